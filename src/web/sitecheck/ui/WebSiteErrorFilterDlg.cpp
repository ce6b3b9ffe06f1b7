/*
 * Shows the kinds of problem for switching on and off and passes the edits to the checker only on
 * OK. OnInitDialog fills the list from m_pEngine, the user changes the list's own copy, and OnOK
 * writes it back. The window's place is shared by all instances through a static rectangle.
 */
#include "web/sitecheck/ui/WebSiteErrorFilterDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/sitecheck/WebSiteErrorDetector.h"
#include "web/sitecheck/ui/WebSiteErrorFilterListCtrl.h"

namespace {
// Where the dialog stood when last closed, for the rest of the run.
QRect s_LastRect;
constexpr int kColumnWidth = 350;
} // namespace

WebSiteErrorFilterDlg::WebSiteErrorFilterDlg(QWidget* parent, WebSiteChecker* engine)
    : VCResourceDialog(IDD, parent), m_pEngine(engine)
{
    setWindowTitle(QStringLiteral("Problem Filter"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    m_pList = new WebSiteErrorFilterListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setMinimumWidth(kColumnWidth);
    layout->addWidget(m_pList, 1);
    auto* buttons = new QHBoxLayout;
    m_pRestore = new QPushButton(QStringLiteral("Restore Defaults"), this);
    m_pRestore->setObjectName(QString::number(IDC_RESTORE_DEFAULTS));
    m_pRestore->setAutoDefault(false);
    buttons->addWidget(m_pRestore);
    buttons->addStretch(1);
    buttons->addWidget(MakeOkCancelButtons(*this));
    layout->addLayout(buttons);
    connect(m_pRestore, &QPushButton::clicked, this, [this] { m_pList->RestoreDefaults(); });
    resize(400, 480);
}

BOOL WebSiteErrorFilterDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    setWindowIcon(QApplication::windowIcon());
    // The rectangle is invalid until a dialog has been hidden once, so the first one keeps its
    // default size.
    if (s_LastRect.isValid())
        setGeometry(s_LastRect);
    m_pList->Fill(m_pEngine);
    return TRUE;
}

void WebSiteErrorFilterDlg::OnOK()
{
    // Counted from the rows, so the number covers kinds that were already off as well as those
    // just switched off.
    m_nDisabled = m_pList->GetDisabledCount();
    m_pList->Apply(m_pEngine);
    VCResourceDialog::OnOK();
}

void WebSiteErrorFilterDlg::hideEvent(QHideEvent* event)
{
    // Hiding happens on OK and on Cancel alike, so both remember the place.
    s_LastRect = geometry();
    VCResourceDialog::hideEvent(event);
}
