/*
 * Builds the payment pages step from the wizard's payment fields and reads it back when the user
 * goes on. OnInitDialog creates the controls, and Check copies them into a working set that
 * replaces the wizard's fields only once both limited texts have passed. The advanced settings
 * take another path: OnEdit writes them to the wizard as soon as its dialog is accepted, so Check
 * never reads them from a control.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizPaymentPages.h"

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ui/ECommAdvancedDlg.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

namespace {

// The history names are patterns whose %d takes the number of an entry; building a box and saving
// it must use the same pair of section and pattern.
const char16_t kSection[] = u"Web";
const char16_t kPageStyleHistory[] = u"PaypalPageStyle%d";
const char16_t kContinueHistory[] = u"PaypalContinueText%d";
const char16_t kSuccessHistory[] = u"PayPalSuccessURL%d";
const char16_t kCancelHistory[] = u"PayPalCancelledURL%d";

} // namespace

PaypalButtonWizPaymentPages::PaypalButtonWizPaymentPages(PaypalButtonWizard& wizard)
    : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizPaymentPages"));
    setWindowTitle(QStringLiteral("Payment Pages"));
}

BOOL PaypalButtonWizPaymentPages::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    const PaypalPaymentFields& payment = m_Wizard.GetFields().m_Payment;
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pPageStyle = ECommWizardText::MakeHistoryBox(this, kSection, kPageStyleHistory, payment.m_strPageStyle);
    m_pContinue =
        ECommWizardText::MakeHistoryBox(this, kSection, kContinueHistory, payment.m_strContinueText);
    m_pCountry = new QComboBox(this);
    // "(Default)" first, then the countries sorted by name.
    m_pCountry->addItem(LoadResString(IDS_DEFAULT_COUNTRY).ToQString(), QString());
    // The countries are copied into a vector because the sort needs a sequence it can reorder; the
    // "(Default)" entry is added before and so stays at index 0.
    std::vector<PaypalPaymentFields::LoginCountry> countries;
    for (int i = 0; i < PaypalPaymentFields::GetLoginCountryCount(); ++i)
        countries.push_back(PaypalPaymentFields::GetLoginCountry(i));
    // The comparison follows the user's locale, so accented names sort where a reader expects them
    // and the order can differ between systems.
    std::sort(countries.begin(), countries.end(), [](const auto& a, const auto& b) {
        return QString::fromUtf16(a.name).localeAwareCompare(QString::fromUtf16(b.name)) < 0;
    });
    for (const auto& country : countries)
        m_pCountry->addItem(QString::fromUtf16(country.name), QString::fromUtf16(country.code));
    // An empty code selects "(Default)" directly. A code missing from the table makes findData
    // return -1, which the next step also turns into index 0.
    const int selected =
        payment.m_strLoginCountry.IsEmpty() ? 0 : m_pCountry->findData(payment.m_strLoginCountry.ToQString());
    m_pCountry->setCurrentIndex(selected < 0 ? 0 : selected);
    m_pSuccess = ECommWizardText::MakeHistoryBox(this, kSection, kSuccessHistory, payment.m_strSuccessUrl);
    m_pCancel = ECommWizardText::MakeHistoryBox(this, kSection, kCancelHistory, payment.m_strCancelUrl);
    m_pEdit = new QPushButton(QStringLiteral("&Edit"), this);
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    fields->addRow(QStringLiteral("Page style:"), m_pPageStyle);
    fields->addRow(QStringLiteral("Login page language:"), m_pCountry);
    fields->addRow(QStringLiteral("Successful payment page:"), m_pSuccess);
    fields->addRow(QStringLiteral("Continue button text:"), m_pContinue);
    fields->addRow(QStringLiteral("Cancelled payment page:"), m_pCancel);
    fields->addRow(QStringLiteral("Advanced custom settings:"), m_pEdit);
    layout->addLayout(fields);
    layout->addStretch(1);
    // The tip is set on the Edit button, so this must come after the button is created.
    UpdateTip();
    return answer;
}

void PaypalButtonWizPaymentPages::UpdateTip()
{
    m_pEdit->setToolTip(m_Wizard.GetFields().m_Payment.m_Advanced.ToString().ToQString());
}

void PaypalButtonWizPaymentPages::OnEdit()
{
    // The dialog works on a copy, so cancelling it leaves the wizard's settings as they were.
    NameValueList edited(m_Wizard.GetFields().m_Payment.m_Advanced);
    if (ECommAdvancedDlg::EditAdvancedOptions(edited, this))
        m_Wizard.GetFields().m_Payment.m_Advanced.Assign(edited);
    UpdateTip();
}

bool PaypalButtonWizPaymentPages::Check()
{
    // Starting from a copy carries the advanced settings through unchanged and keeps a failed
    // check from altering the wizard's fields.
    PaypalPaymentFields payment = m_Wizard.GetFields().m_Payment;
    if (!ECommOptionText::ReadLimited(m_pPageStyle, payment.m_strPageStyle,
                                      PaypalPaymentFields::kMaxPageStyle))
        return false;
    // The history is saved as soon as its own text passes, so a page style stays in the history
    // even when the continue text is then refused.
    VUIDlgUtils::SaveHistory(payment.m_strPageStyle, kSection, kPageStyleHistory, VUIDlgUtils::kMaxHistory,
                             m_pPageStyle);
    if (!ECommOptionText::ReadLimited(m_pContinue, payment.m_strContinueText,
                                      PaypalPaymentFields::kMaxContinueText))
        return false;
    VUIDlgUtils::SaveHistory(payment.m_strContinueText, kSection, kContinueHistory, VUIDlgUtils::kMaxHistory,
                             m_pContinue);
    // The item data holds the country code, not the name shown; "(Default)" gives an empty string.
    payment.m_strLoginCountry = CString(m_pCountry->currentData().toString());
    payment.m_strSuccessUrl = CString(m_pSuccess->currentText());
    VUIDlgUtils::SaveHistory(payment.m_strSuccessUrl, kSection, kSuccessHistory, VUIDlgUtils::kMaxHistory,
                             m_pSuccess);
    payment.m_strCancelUrl = CString(m_pCancel->currentText());
    VUIDlgUtils::SaveHistory(payment.m_strCancelUrl, kSection, kCancelHistory, VUIDlgUtils::kMaxHistory,
                             m_pCancel);
    m_Wizard.GetFields().m_Payment = payment;
    // Only these three values are carried over to later wizards. The success and cancel pages come
    // back through their histories alone, and the advanced settings are not remembered here.
    PaypalPaymentFields& remembered = PaypalButtonWizard::Remembered().m_Payment;
    remembered.m_strPageStyle = payment.m_strPageStyle;
    remembered.m_strContinueText = payment.m_strContinueText;
    remembered.m_strLoginCountry = payment.m_strLoginCountry;
    return true;
}
