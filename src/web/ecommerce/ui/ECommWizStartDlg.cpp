/*
 * Builds the page where the user picks a cart provider and sends the wizard on to that provider's
 * own page. One table, kRows, drives the controls, the sign-up addresses and the choice of the
 * next page. Clicks on a radio button, a logo or a sign-up button all pass through SetProvider,
 * which keeps m_nProvider, the checked button and the sheet's Next button in step. OnWizardNext
 * then looks the number up in the table.
 */
#include "web/ecommerce/ui/ECommWizStartDlg.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "model/links/ECommActionInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommReferralFailDlg.h"
#include "web/ecommerce/ui/ECommWizMalsDlg.h"
#include "web/ecommerce/ui/ECommWizPaypalDlg.h"
#include "web/ecommerce/ui/ECommWizRomanDlg.h"

namespace {

// One provider with its control ids, the string id of its sign-up address, its captions and the
// page that Next opens.
struct ProviderRow
{
    // The getters look in slot provider - 1, so row i has to hold provider number i + 1;
    // reordering the rows alone would check the wrong button.
    int provider;
    UINT radio, logo, signUp, address;
    const char* name;
    const char* signUpCaption;
    UINT page;
};

// In the page's order; the sign-up addresses are string-table entries.
const ProviderRow kRows[] = {
    {ECommActionInfo::PayPal, ECommWizStartDlg::IDC_PAYPAL, ECommWizStartDlg::IDC_PAYPAL_LOGO,
     ECommWizStartDlg::IDC_PAYPAL_SIGNUP, 2197, "PayPal", "Sign Up to PayPal", ECommWizPaypalDlg::IDD},
    {ECommActionInfo::Roman, ECommWizStartDlg::IDC_ROMAN, ECommWizStartDlg::IDC_ROMAN_LOGO,
     ECommWizStartDlg::IDC_ROMAN_SIGNUP, 2206, "RomanCart", "Sign Up to RomanCart", ECommWizRomanDlg::IDD},
    {ECommActionInfo::Mals, ECommWizStartDlg::IDC_MALS, ECommWizStartDlg::IDC_MALS_LOGO,
     ECommWizStartDlg::IDC_MALS_SIGNUP, 2151, "Mal's E-Commerce", "Sign Up to Mal's E-Commerce",
     ECommWizMalsDlg::IDD},
};

} // namespace

ECommWizStartDlg::ECommWizStartDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("ECommWizStartDlg"));
    setWindowTitle(QStringLiteral("E-Commerce Configuration"));
}

BOOL ECommWizStartDlg::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        const ProviderRow& row = kRows[i];
        m_pChoices[i] = new QRadioButton(QString::fromUtf8(row.name), this);
        m_pChoices[i]->setObjectName(QString::number(row.radio));
        // The lambda keeps its own copy of the row, so nothing refers to the loop variable after
        // the loop ends.
        connect(m_pChoices[i], &QRadioButton::clicked, this, [this, row] { SetProvider(row.provider); });
        // The logo is a picture the user can click like the radio button.
        auto* logo = new QPushButton(QString::fromUtf8(row.name), this);
        logo->setFlat(true);
        logo->setObjectName(QString::number(row.logo));
        connect(logo, &QPushButton::clicked, this, [this, row] { SetProvider(row.provider); });
        m_pLogos[i] = logo;
        m_pSignUps[i] = new QPushButton(QStringLiteral("Sign Up Now"), this);
        m_pSignUps[i]->setObjectName(QString::number(row.signUp));
        connect(m_pSignUps[i], &QPushButton::clicked, this, [this, row] { SignUp(row.provider); });
        layout->addWidget(m_pChoices[i], i, 0);
        layout->addWidget(logo, i, 1);
        layout->addWidget(m_pSignUps[i], i, 2);
    }
    layout->setRowStretch(3, 1);
    // Runs once the buttons exist, so a provider set before the page was created shows as checked
    // now.
    SetProvider(m_nProvider);
    return answer;
}

// Numbers outside 1 to 3 give null, and so does a valid number before OnInitDialog has filled the
// arrays.
QRadioButton* ECommWizStartDlg::GetProviderButton(int provider) const
{
    return provider >= 1 && provider <= 3 ? m_pChoices[provider - 1] : nullptr;
}

QAbstractButton* ECommWizStartDlg::GetLogoButton(int provider) const
{
    return provider >= 1 && provider <= 3 ? m_pLogos[provider - 1] : nullptr;
}

QAbstractButton* ECommWizStartDlg::GetSignUpButton(int provider) const
{
    return provider >= 1 && provider <= 3 ? m_pSignUps[provider - 1] : nullptr;
}

void ECommWizStartDlg::SetProvider(int provider)
{
    // Anything outside 1 to 3 becomes 0, no choice: 4 is stored as 0, and Next is then disabled.
    // Checking the button from code emits no clicked signal, so this does not call itself again.
    m_nProvider = provider >= 1 && provider <= 3 ? provider : 0;
    if (QRadioButton* button = GetProviderButton(m_nProvider))
        button->setChecked(true);
    UpdateWizardButtons();
}

void ECommWizStartDlg::UpdateWizardButtons()
{
    // The buttons belong to the whole sheet, so a change made while another page is showing must
    // leave them alone. OnSetActive sets them when this page comes up.
    if (CPropertySheet* sheet = GetSheet(); sheet && sheet->GetActivePage() == this)
        sheet->SetWizardButtons(m_nProvider ? PSWIZB_NEXT : 0);
}

BOOL ECommWizStartDlg::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(m_nProvider ? PSWIZB_NEXT : 0);
    return TRUE;
}

// Returns the number of the provider's page. Without a choice no row matches 0, so the user gets
// the message and -1 keeps the wizard here.
LRESULT ECommWizStartDlg::OnWizardNext()
{
    for (const ProviderRow& row : kRows)
        if (row.provider == m_nProvider)
            return row.page;
    MessageBoxService::Show(IDS_CHOOSE_PROVIDER, MB_OK | MB_ICONWARNING, this);
    return -1;
}

void ECommWizStartDlg::SignUp(int provider)
{
    // Asking to sign up also selects that provider, so the radio button and Next follow the click.
    SetProvider(provider);
    for (const ProviderRow& row : kRows)
        if (row.provider == provider)
            ECommReferralFailDlg::OpenOrShow(LoadResString(row.address),
                                             CString(QString::fromUtf8(row.signUpCaption)), this);
}
