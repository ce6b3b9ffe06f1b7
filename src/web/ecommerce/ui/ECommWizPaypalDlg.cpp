/*
 * Collects the PayPal settings on a wizard page: account address, handling charge, sandbox use and
 * basket window. The controls are filled from the public members when the page is built, and the
 * members are written back in OnWizardFinish only after both the address and the charge have
 * passed. The wizard is asked for one thing, whether PayPal is the only provider, which decides
 * where Back leads.
 */
#include "web/ecommerce/ui/ECommWizPaypalDlg.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ui/ECommConfigWizard.h"
#include "web/ecommerce/ui/ECommReferralFailDlg.h"
#include "web/ecommerce/ui/ECommWizIntlStartDlg.h"
#include "web/ecommerce/ui/ECommWizStartDlg.h"
#include "web/ecommerce/ui/ECommWizardText.h"

namespace {

const char16_t kSection[] = u"Web";
const char16_t kHistory[] = u"PayPalEmail%d";

} // namespace

// The wizard is held by reference and must outlive the page.
ECommWizPaypalDlg::ECommWizPaypalDlg(ECommConfigWizard& wizard) : CPropertyPage(IDD), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("ECommWizPaypalDlg"));
    setWindowTitle(QStringLiteral("PayPal Configuration"));
}

BOOL ECommWizPaypalDlg::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pAddress = new QComboBox(this);
    m_pAddress->setEditable(true);
    m_pAddress->setObjectName(QString::number(IDC_ADDRESS));
    ECommWizardText::FillHistoryAround(m_pAddress, kSection, kHistory, m_strAddress);
    fields->addRow(QStringLiteral("PayPal email address:"), m_pAddress);
    CString charge;
    // The charge is shown with two decimals and Finish reads the shown text, so 1.5 appears as
    // "1.50", and a held 1.239 appears as "1.24" and loses its third decimal.
    charge.Format(u"%.2f", m_dCharge);
    m_pCharge = new QLineEdit(charge.ToQString(), this);
    m_pCharge->setObjectName(QString::number(IDC_CHARGE));
    fields->addRow(QStringLiteral("Cart handling charge:"), m_pCharge);
    layout->addLayout(fields);
    m_pSameWindow = new QRadioButton(QStringLiteral("Show shopping basket in same window"), this);
    m_pSameWindow->setObjectName(QString::number(IDC_SAME_WINDOW));
    m_pNewWindow = new QRadioButton(QStringLiteral("Show shopping basket in a separate window"), this);
    m_pNewWindow->setObjectName(QString::number(IDC_NEW_WINDOW));
    (m_bNamedWindow ? m_pNewWindow : m_pSameWindow)->setChecked(true);
    layout->addWidget(m_pSameWindow);
    layout->addWidget(m_pNewWindow);
    m_pSandbox =
        new QCheckBox(QStringLiteral("Use the Sandbox for PayPal forms on this site (Uncheck this when "
                                     "publishing the live version of your site)"),
                      this);
    m_pSandbox->setObjectName(QString::number(IDC_SANDBOX));
    m_pSandbox->setChecked(m_bSandbox);
    layout->addWidget(m_pSandbox);
    auto* more = new QPushButton(QStringLiteral("Find Out More"), this);
    more->setObjectName(QString::number(IDC_FIND_OUT_MORE));
    // The developer address comes from the string resources; if the browser can't open it, it is
    // shown for copying.
    connect(more, &QPushButton::clicked, this, [this] {
        ECommReferralFailDlg::OpenOrShow(LoadResString(IDS_DEVELOPER_ADDRESS),
                                         CString(u"PayPal Developer Center"), this);
    });
    layout->addWidget(more);
    layout->addStretch(1);
    return answer;
}

BOOL ECommWizPaypalDlg::OnSetActive()
{
    // This is the last page on its route, so it offers Finish in place of Next.
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

LRESULT ECommWizPaypalDlg::OnWizardBack()
{
    // Two start pages lead here, and Back must return to the one this wizard uses.
    return m_Wizard.IsPaypalOnly() ? ECommWizIntlStartDlg::IDD : ECommWizStartDlg::IDD;
}

BOOL ECommWizPaypalDlg::OnWizardFinish()
{
    const CString address(m_pAddress->currentText().trimmed());
    // The address is checked before the history is touched, so an empty one is never stored there.
    if (address.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pAddress, IDS_ENTER_ADDRESS);
        return FALSE;
    }
    // Stored before the charge is read: a bad charge keeps the page open, but the address is
    // already in the history.
    VUIDlgUtils::SaveHistory(address, kSection, kHistory, VUIDlgUtils::kMaxHistory, m_pAddress);
    double charge = 0.0;
    // The amount goes into a local first, so a text that is not a number leaves the held charge
    // alone.
    if (!ECommWizardText::ReadAmount(m_pCharge->text(), charge)) {
        VUIDlgUtils::InvalidInput(m_pCharge, IDS_CHARGE_NOT_A_NUMBER);
        return FALSE;
    }
    // All four members are set together, past the last point where the page can refuse.
    m_strAddress = address;
    m_dCharge = charge;
    m_bSandbox = m_pSandbox->isChecked();
    m_bNamedWindow = m_pNewWindow->isChecked();
    return TRUE;
}
