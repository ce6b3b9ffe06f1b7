/*
 * Shows three number edits and two format lists, filled from the five public values when the
 * dialog opens and copied back on OK. The copy back happens after all three numbers have passed
 * their checks, so a refused entry leaves the five values as they were and the dialog open. The
 * list index itself is the stored format value.
 */
#include "dialogs/objects/PreviewCreatorDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <climits>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

QLineEdit* NumberEdit(UINT id, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

// The order of the entries has to match the Format enum, because the index is stored as it is: the
// third entry has index 2, which is Png.
QComboBox* FormatList(UINT id, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::number(id));
    list->addItems({QStringLiteral("JPEG"), QStringLiteral("GIFF"), QStringLiteral("PNG")});
    return list;
}

} // namespace

PreviewCreatorDlg::PreviewCreatorDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Preview Creator"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pThumbnailSize = NumberEdit(IDC_THUMBNAIL_SIZE, this);
    m_pThumbnailFormat = FormatList(IDC_THUMBNAIL_FORMAT, this);
    m_pPreviewSize = NumberEdit(IDC_PREVIEW_SIZE, this);
    m_pPreviewFormat = FormatList(IDC_PREVIEW_FORMAT, this);
    m_pQuality = NumberEdit(IDC_QUALITY, this);
    form->addRow(QStringLiteral("Thumbnail size:"), m_pThumbnailSize);
    form->addRow(QString(), m_pThumbnailFormat);
    form->addRow(QStringLiteral("Preview size:"), m_pPreviewSize);
    form->addRow(QString(), m_pPreviewFormat);
    form->addRow(QStringLiteral("Quality:"), m_pQuality);
    // The limits are written out in this text, so a change to kMinQuality or kMaxQuality has to be
    // made here as well.
    form->addRow(QString(), new QLabel(QStringLiteral("(2 - 255) 2 = best quality "), this));
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

PreviewCreatorDlg::~PreviewCreatorDlg() = default;

// Gives null for an id that is not one of the three edits, the ids of the format lists included.
QLineEdit* PreviewCreatorDlg::GetEdit(UINT id) const
{
    switch (id) {
    case IDC_THUMBNAIL_SIZE: return m_pThumbnailSize;
    case IDC_PREVIEW_SIZE: return m_pPreviewSize;
    case IDC_QUALITY: return m_pQuality;
    default: return nullptr;
    }
}

QComboBox* PreviewCreatorDlg::GetFormatList(UINT id) const
{
    return id == IDC_THUMBNAIL_FORMAT ? m_pThumbnailFormat : id == IDC_PREVIEW_FORMAT ? m_pPreviewFormat : nullptr;
}

BOOL PreviewCreatorDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    m_pThumbnailSize->setText(QString::number(m_nThumbnailSize));
    m_pPreviewSize->setText(QString::number(m_nPreviewSize));
    m_pQuality->setText(QString::number(m_nQuality));
    m_pThumbnailFormat->setCurrentIndex(m_nThumbnailFormat);
    m_pPreviewFormat->setCurrentIndex(m_nPreviewFormat);
    return TRUE;
}

void PreviewCreatorDlg::OnOK()
{
    // Each edit a whole number; the quality within its range too.
    int values[3] = {};
    // The order fixes the meaning of the index below: 2 is the quality, and values[] is read back
    // in the same order.
    QLineEdit* const edits[3] = {m_pThumbnailSize, m_pPreviewSize, m_pQuality};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // The conversion fails for empty text, for "1.5" and for a number too large for an int.
        values[i] = edits[i]->text().trimmed().toInt(&ok);
        // A quality of 2 or 255 passes, 1 or 256 is refused. The two sizes have no limits beyond
        // those of an int.
        const bool inRange = i != 2 || (values[i] >= kMinQuality && values[i] <= kMaxQuality);
        if (!ok || !inRange) {
            // The message names the limits that apply to the refused edit: 2 and 255 for the
            // quality, the whole int range for a size.
            const int low = i == 2 ? kMinQuality : INT_MIN, high = i == 2 ? kMaxQuality : INT_MAX;
            MessageBoxService::ShowText(IDS_NUMBER_RANGE,
                                        CString(FormatChecked(LoadResString(IDS_NUMBER_RANGE), {low, high})),
                                        MB_OK | MB_ICONWARNING, this);
            // The loop stops at the first bad edit, so the user gets one message at a time and can
            // type over the marked text.
            edits[i]->setFocus();
            edits[i]->selectAll();
            return;
        }
    }
    m_nThumbnailSize = values[0];
    m_nPreviewSize = values[1];
    m_nQuality = values[2];
    m_nThumbnailFormat = m_pThumbnailFormat->currentIndex();
    m_nPreviewFormat = m_pPreviewFormat->currentIndex();
    // Called last, so that the members already hold the new values when the dialog ends.
    VCResourceDialog::OnOK();
}
