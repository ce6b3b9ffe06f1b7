/*
 * Shows the designs of one gallery category in a single row and redraws the Flash previews on
 * request. OnInitDialog builds one grid cell per item. OnGenerate locks the controls, sets the
 * Flash items playing and starts the timer; OnTimer stops both, renders the previews again and
 * unlocks the controls. The cells take their picture from the items, so a grid refresh is enough
 * to show the new previews. A null category counts as an empty one throughout.
 */
#include "ui/panels/CWizardModeGalleryDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogText.h"
#include "ui/panels/CWizardModeGalleryGridCell.h"

namespace {

constexpr int kLongestInterval = 59999;

} // namespace

// One rectangle shared by all instances of the dialog. It starts empty, so the first dialog keeps
// the size set in its constructor.
QRect& CWizardModeGalleryDlg::SavedRect()
{
    static QRect saved;
    return saved;
}

CWizardModeGalleryDlg::CWizardModeGalleryDlg(DornelDoc* document, const CString& fileName, GalleryCategory* category,
                                             QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_strFileName(fileName), m_pCategory(category)
{
    setObjectName(QStringLiteral("CWizardModeGalleryDlg"));
    setWindowTitle(DialogText(IDD));
    setSizeGripEnabled(true);
    if (QWidget* top = parent ? parent->window() : nullptr)
        setWindowIcon(top->windowIcon());
    else
        setWindowIcon(QApplication::windowIcon());
    // The timer would repeat; OnTimer stops it first thing, so each Generate gets one round.
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &CWizardModeGalleryDlg::OnTimer);

    auto* layout = new QVBoxLayout(this);
    m_pFile = new QLabel(this);
    m_pFile->setObjectName(QString::number(IDC_FILE));
    layout->addWidget(m_pFile);
    m_pPreviews = new QGroupBox(DialogText(IDC_PREVIEWS), this);
    m_pPreviews->setObjectName(QString::number(IDC_PREVIEWS));
    auto* inside = new QVBoxLayout(m_pPreviews);
    inside->setContentsMargins(5, 15, 5, 5);
    m_pGrid = new VorelUiGdi::CGridCtrl(m_pPreviews);
    m_pGrid->setMinimumHeight(kCellSize + 4);
    inside->addWidget(m_pGrid);
    layout->addWidget(m_pPreviews, 1);

    auto* row = new QHBoxLayout;
    m_pInterval = new QLineEdit(this);
    m_pInterval->setObjectName(QString::number(IDC_INTERVAL));
    // The validator only keeps the text to digits within six places; OnGenerate applies the
    // narrower range.
    m_pInterval->setValidator(new QIntValidator(0, 999999, m_pInterval));
    row->addWidget(m_pInterval);
    m_pGenerate = new QPushButton(DialogText(IDC_GENERATE), this);
    m_pGenerate->setObjectName(QString::number(IDC_GENERATE));
    connect(m_pGenerate, &QPushButton::clicked, this, &CWizardModeGalleryDlg::OnGenerate);
    row->addWidget(m_pGenerate);
    row->addStretch(1);
    m_pOk = new QPushButton(DialogText(IDS_BUTTON_OK), this);
    m_pOk->setObjectName(QString::number(IDOK));
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    row->addWidget(m_pOk);
    layout->addLayout(row);
    resize(560, 260);
}

CWizardModeGalleryDlg::~CWizardModeGalleryDlg()
{
    // A dialog destroyed before its initialisation leaves the remembered place as it was.
    if (IsInitialised())
        SavedRect() = geometry();
}

BOOL CWizardModeGalleryDlg::OnInitDialog()
{
    if (!SavedRect().isEmpty())
        setGeometry(SavedRect());
    m_pFile->setText(DialogText(IDC_FILE).replace(QStringLiteral("%s"), m_strFileName.ToQString()));
    m_pInterval->setText(QString::number(m_nInterval));
    m_pGrid->SetCellWidth(kCellSize, false);
    m_pGrid->SetCellHeight(kCellSize, false);
    const int count = m_pCategory ? m_pCategory->GetItemCount() : 0;
    for (int i = 0; i < count; ++i)
        m_pGrid->AddItem(new CWizardModeGalleryGridCell(m_pCategory->GetItem(i), m_pGrid), false);
    // One row however wide the dialog grows.
    m_pGrid->SetRowsCols(1, count);
    m_pGrid->Refresh(true);
    return TRUE;
}

// The list leaves out the previews' group box, which stays enabled while its grid is disabled.
void CWizardModeGalleryDlg::EnableControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_pFile, m_pInterval, m_pGenerate, m_pOk, m_pGrid})
        control->setEnabled(enable);
}

void CWizardModeGalleryDlg::OnGenerate()
{
    // Locked until OnTimer, so the interval can't be edited nor a second round started while the
    // designs play.
    EnableControls(false);
    bool ok = false;
    const int typed = m_pInterval->text().trimmed().toInt(&ok);
    // Text that is no number or lies outside the range keeps the last good interval, which is then
    // written back to the field: after 2000, typing 0 or 60000 shows 2000 again.
    if (ok && typed >= 1 && typed <= kLongestInterval)
        m_nInterval = typed;
    m_pInterval->setText(QString::number(m_nInterval));
    const int count = m_pCategory ? m_pCategory->GetItemCount() : 0;
    for (int i = 0; i < count; ++i)
        if (GalleryItem* item = m_pCategory->GetItem(i); item && item->IsFlash())
            item->SetPlaying(true);
    // Started even when no design is Flash, since OnTimer is what enables the controls again.
    m_timer.start(m_nInterval);
}

void CWizardModeGalleryDlg::OnTimer()
{
    m_timer.stop();
    const int count = m_pCategory ? m_pCategory->GetItemCount() : 0;
    for (int i = 0; i < count; ++i)
        if (GalleryItem* item = m_pCategory->GetItem(i); item && item->IsFlash()) {
            // Playing was switched on in OnGenerate for the same items; it ends here before the
            // new still is rendered.
            item->SetPlaying(false);
            item->RenderPreviewAlways(m_pDocument);
        }
    m_pGrid->Refresh(true);
    EnableControls(true);
}
