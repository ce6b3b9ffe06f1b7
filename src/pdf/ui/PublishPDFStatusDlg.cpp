/*
 * Shows which page is being written and how many are done, and turns a press of Cancel into an
 * answer the publishing loop can poll. The expected order is Start with the page count, then
 * SetPage and Continue for each page, then Finish. Nothing here runs an event loop of its own, so
 * the window paints and hears clicks only while Start or Continue process events.
 */
#include "pdf/ui/PublishPDFStatusDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogText.h"

PublishPDFStatusDlg::PublishPDFStatusDlg(QWidget* parent)
    : QDialog(parent), m_pProgress(new QProgressBar(this)), m_pText(new QLabel(this))
{
    setObjectName(QStringLiteral("PublishPDFStatusDlg"));
    setWindowTitle(QStringLiteral("Publish PDF"));
    setModal(false);
    m_pProgress->setObjectName(QString::number(IDC_PROGRESS));
    m_pProgress->setTextVisible(false);
    m_pText->setObjectName(QString::number(IDC_TEXT));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(m_pProgress);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    layout->addWidget(buttons);
}

PublishPDFStatusDlg::~PublishPDFStatusDlg() = default;

void PublishPDFStatusDlg::SetPageCount(unsigned count)
{
    m_nPageCount = count;
    m_nCurrentPage = 0;
    // A count of 0 gives the range 0 to 0, which Qt draws as a busy indicator.
    m_pProgress->setRange(0, int(count));
    m_pProgress->setValue(0);
    UpdateText();
}

void PublishPDFStatusDlg::StepPage()
{
    // The page stops at the last one while the bar can still fill: with 3 pages, three steps leave
    // m_nCurrentPage at 2 and the bar at 3.
    if (m_nPageCount > 0 && m_nCurrentPage < m_nPageCount - 1)
        ++m_nCurrentPage;
    m_pProgress->setValue(std::min(m_pProgress->value() + 1, m_pProgress->maximum()));
    UpdateText();
}

void PublishPDFStatusDlg::UpdateText()
{
    const unsigned shown = m_nPageCount == 0 ? 0 : m_nCurrentPage + 1;
    CString text;
    text.Format(LoadResString(IDS_PAGE_OF), shown, m_nPageCount);
    m_pText->setText(text.ToQString());
}

void PublishPDFStatusDlg::Start(unsigned pages)
{
    SetPageCount(pages);
    show();
    QApplication::processEvents();
}

// SetPage(3) of 5 steps twice from the start, so the text says page 3 and the bar stands at 2. A
// lower page never moves anything back.
void PublishPDFStatusDlg::SetPage(unsigned page)
{
    // Publishing names the page it starts; the bar counts the ones done.
    while (m_nPageCount > 0 && m_nCurrentPage + 1 < std::min(page, m_nPageCount))
        StepPage();
}

bool PublishPDFStatusDlg::Continue()
{
    // A waiting click on Cancel is delivered here, so the flag must be read after this call.
    QApplication::processEvents();
    return !m_bCancelled;
}

void PublishPDFStatusDlg::Finish()
{
    m_pProgress->setValue(m_pProgress->maximum());
    hide();
}

// The Cancel button, Escape and closing the window all arrive here, so each sets the flag before
// the dialog hides.
void PublishPDFStatusDlg::reject()
{
    m_bCancelled = true;
    QDialog::reject();
}
