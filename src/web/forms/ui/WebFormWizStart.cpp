/*
 * Offers three ways to create a form and routes the wizard accordingly. SetChoice serves both
 * clicks and callers, keeping m_nChoice, the radio buttons and the sheet's buttons in step. The
 * standard and wizard choices leave through OnWizardNext, the blank one through OnWizardFinish.
 */
#include "web/forms/ui/WebFormWizStart.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/CPropertySheet.h"
#include "web/forms/ui/WebFormWizard.h"

namespace {

// These equal the IDD values of WebFormWizStandard and WebFormWizContents.
constexpr UINT kStandardPage = 20743;
constexpr UINT kContentsPage = 20739;

} // namespace

WebFormWizStart::WebFormWizStart(WebFormWizard& wizard) : CPropertyPage(IDD), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("WebFormWizStart"));
}

BOOL WebFormWizStart::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    // The order must follow the Choice enum, because the index is passed to SetChoice: entry 1 is
    // ChooseStandard.
    const struct
    {
        UINT id;
        const char* text;
    } choices[] = {{IDC_WIZARD, "Create a new form with the wizard"},
                   {IDC_STANDARD, "Use and adapt a standard form"},
                   {IDC_BLANK, "Create a blank form so I can add controls in the editor"}};
    for (int i = 0; i < 3; ++i) {
        m_pChoices[i] = new QRadioButton(QString::fromUtf8(choices[i].text), this);
        m_pChoices[i]->setObjectName(QString::number(choices[i].id));
        // Uses clicked, which setChecked does not emit, so SetChoice does not call itself again.
        connect(m_pChoices[i], &QRadioButton::clicked, this, [this, i] { SetChoice(i); });
        layout->addWidget(m_pChoices[i]);
    }
    layout->addStretch(1);
    m_pChoices[m_nChoice]->setChecked(true);
    return answer;
}

void WebFormWizStart::SetChoice(int choice)
{
    if (choice < ChooseWizard || choice > ChooseBlank)
        return;
    m_nChoice = choice;
    // The buttons are null until OnInitDialog, which then checks the one for the stored choice.
    if (m_pChoices[choice])
        m_pChoices[choice]->setChecked(true);
    UpdateWizardButtons();
}

void WebFormWizStart::UpdateWizardButtons()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(m_nChoice == ChooseBlank ? PSWIZB_FINISH : PSWIZB_NEXT);
}

BOOL WebFormWizStart::OnSetActive()
{
    UpdateWizardButtons();
    return TRUE;
}

LRESULT WebFormWizStart::OnWizardNext()
{
    if (m_nChoice == ChooseStandard)
        return kStandardPage;
    // Clears the standard form explicitly, as an earlier trip through the standard page may have
    // handed one over.
    m_Wizard.SetStandardForm(nullptr);
    return kContentsPage;
}

BOOL WebFormWizStart::OnWizardFinish()
{
    // Other choices leave the wizard's result untouched.
    if (m_nChoice == ChooseBlank)
        m_Wizard.SetResult(WebFormWizard::ResultBlankForm);
    return TRUE;
}

void WebFormWizStart::OnHelp()
{
    m_Wizard.ShowHelp(HelpId);
}
