/*
 * Shows, for one page, its file count, total size and estimated load time at several connection
 * speeds. The constructor only lays out empty labels, each named after its control id;
 * OnInitDialog then finds them through GetField and fills in the texts. The arithmetic and the
 * wording sit in two static functions that need no dialog.
 */
#include "web/publish/ui/DownloadEstimationDlg.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/common/strings/StrFormatKBSize.h"
#include "platform/mfc/StringFormat.h"

namespace
{
struct SpeedRow
{
    UINT id;
    const char* name;
};
// A row's position picks both its grid line and its entry in the EstimateSeconds result, so the
// two orders must stay the same.
constexpr SpeedRow kSpeeds[DownloadEstimationDlg::kSpeedCount] = {
    {DownloadEstimationDlg::IDC_MODEM, "56K modem"}, {DownloadEstimationDlg::IDC_1MB, "1Mb/s"},
    {DownloadEstimationDlg::IDC_2MB, "2Mb/s"},       {DownloadEstimationDlg::IDC_4MB, "4Mb/s"},
    {DownloadEstimationDlg::IDC_8MB, "8Mb/s"}};

QLabel* MakeField(QWidget* parent, UINT id)
{
    auto* field = new QLabel(parent);
    // The decimal id is the key that GetField searches for.
    field->setObjectName(QString::number(id));
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return field;
}
}  // namespace

DownloadEstimationDlg::DownloadEstimationDlg(const CString& pageName, std::uint64_t totalSize, int fileCount,
                                             QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strPageName(pageName), m_nTotalSize(totalSize), m_nFileCount(fileCount)
{
    setWindowTitle(QStringLiteral("Download Time Estimation"));
    auto* layout = new QVBoxLayout(this);
    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("Page:"), MakeField(this, IDC_PAGE));
    facts->addRow(QStringLiteral("Number of files:"), MakeField(this, IDC_FILE_COUNT));
    facts->addRow(QStringLiteral("Total size:"), MakeField(this, IDC_TOTAL_SIZE));
    layout->addLayout(facts);

    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Connection speed"), frame), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Estimated download time"), frame), 0, 1);
    for (int row = 0; row < kSpeedCount; ++row)
    {
        grid->addWidget(new QLabel(QString::fromLatin1(kSpeeds[row].name), frame), row + 1, 0);
        grid->addWidget(MakeField(frame, kSpeeds[row].id), row + 1, 1);
    }
    layout->addWidget(frame);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QString::number(IDCANCEL));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
    // Ties the dialog to its layout's size hint, so it grows to fit the texts set later and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::array<std::int64_t, DownloadEstimationDlg::kSpeedCount>
DownloadEstimationDlg::EstimateSeconds(std::uint64_t totalSize, int fileCount)
{
    // Each file costs a round trip besides its bytes; a slow line pays
    // for four more, a fast one for forty (the page's own requests).
    const auto size = static_cast<std::int64_t>(std::min<std::uint64_t>(totalSize, INT64_MAX));
    // Widened to 64 bits so that the products below are not computed in int.
    const std::int64_t files = fileCount;
    // Both sums are in milliseconds until the division by 1000. For 10 files and 100000 bytes the
    // modem needs (14 * 500 + 20000) / 1000 = 27 seconds and the fast line (50 * 25 + 1000) / 1000
    // = 2.
    const std::int64_t modem = ((files + 4) * 500 + size / 5) / 1000;
    const std::int64_t fast = ((files + 40) * 25 + size / 100) / 1000;
    // The faster lines are fractions of the 1 Mb/s time, raised to at least one second: a fast
    // value of 2 gives 1, 1 and 1, where the last two would otherwise be 0. The first two values
    // need no such floor, as no files and no bytes already give 2 and 1.
    return {modem, fast, std::max<std::int64_t>(fast / 2, 1), std::max<std::int64_t>(fast / 4, 1),
            std::max<std::int64_t>(fast / 8, 1)};
}

CString DownloadEstimationDlg::FormatEstimate(std::int64_t seconds)
{
    CString text;
    // Exactly 60 still reads as seconds; 61 becomes 1 minute, 1 second. The casts match the int
    // that %d expects.
    if (seconds <= 60)
        text.Format(LoadResString(IDS_SECONDS), static_cast<int>(seconds));
    else
        text.Format(LoadResString(IDS_MINUTES_SECONDS), static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    return text;
}

QLabel* DownloadEstimationDlg::GetField(UINT id) const
{
    // The search is recursive, so it also reaches the speed labels inside the group box. An id
    // without a label gives null.
    return findChild<QLabel*>(QString::number(id));
}

BOOL DownloadEstimationDlg::OnInitDialog()
{
    GetField(IDC_PAGE)->setText(m_strPageName.ToQString());
    GetField(IDC_FILE_COUNT)->setText(QString::number(m_nFileCount));
    GetField(IDC_TOTAL_SIZE)->setText(StrFormatKBSizeW(m_nTotalSize, 32).ToQString());
    const auto estimates = EstimateSeconds(m_nTotalSize, m_nFileCount);
    for (int row = 0; row < kSpeedCount; ++row)
        GetField(kSpeeds[row].id)->setText(FormatEstimate(estimates[row]).ToQString());
    return TRUE;
}
