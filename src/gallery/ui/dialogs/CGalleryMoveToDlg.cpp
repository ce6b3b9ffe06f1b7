/*
 * Builds a one-field dialog and, on OK, turns the typed row number into the target position.
 * Blank, unreadable or out-of-range input shows a message and leaves the dialog open; only an
 * accepted number goes on to the base class's OnOK.
 */
#include "gallery/ui/dialogs/CGalleryMoveToDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

enum : UINT
{
    IDS_SELECT_A_LINE = 2768,
    IDS_LINE_OUT_OF_RANGE = 2769,
};

} // namespace

CGalleryMoveToDlg::CGalleryMoveToDlg(int rowCount, int markedCount, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nRowCount(rowCount), m_nMarkedCount(markedCount)
{
    setObjectName(QStringLiteral("CGalleryMoveToDlg"));
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pLine = new QLineEdit(this);
    m_pLine->setObjectName(QString::number(IDC_LINE));
    // The pattern keeps out signs and letters but lets an empty field through, so OnOK has to deal
    // with blank text itself.
    m_pLine->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pLine));
    form->addRow(DialogText(IDC_LINE), m_pLine);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void CGalleryMoveToDlg::OnOK()
{
    const QString typed = m_pLine->text().trimmed();
    if (typed.isEmpty()) {
        MessageBoxService::Show(IDS_SELECT_A_LINE, MB_OK | MB_ICONWARNING, this);
        return;
    }
    bool ok = false;
    const qlonglong n = typed.toLongLong(&ok);
    // The upper limit is tested before the cast, so a number too big for int is never narrowed.
    m_nTarget = ok && n <= m_nRowCount ? int(n) : -1;
    if (!ok || n <= 0 || n > m_nRowCount) {
        MessageBoxService::ShowText(
            IDS_LINE_OUT_OF_RANGE,
            CString(LoadResString(IDS_LINE_OUT_OF_RANGE).ToQString() + u' ' + QString::number(m_nRowCount)),
            MB_OK | MB_ICONWARNING, this);
        return;
    }
    // With 10 rows and 3 marked, 9 gives 12 > 10 and becomes 8, so the block fills rows 8 to 10; 7
    // gives 10 and stays 7.
    if (m_nTarget + m_nMarkedCount > m_nRowCount)
        m_nTarget = m_nRowCount - m_nMarkedCount + 1;
    VCResourceDialog::OnOK();
}
