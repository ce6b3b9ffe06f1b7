#include "pdf/ui/forms/CFormSubmitWizardPage.h"

#include <QVBoxLayout>

#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/services/MessageBoxService.h"

CFormSubmitWizardPage::CFormSubmitWizardPage(UINT templateId, CFormSubmitWizard& wizard, const char* hint)
    : CPropertyPage(templateId, UINT(CFormSubmitWizard::IDS_CAPTION)), m_rWizard(wizard), m_hint(hint)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL CFormSubmitWizardPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(QString::fromUtf8(m_hint));
    layout->addWidget(hint);
    BuildControls(*layout);
    layout->addStretch();
    return TRUE;
}

BOOL CFormSubmitWizardPage::OnSetActive()
{
    m_rWizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

LRESULT CFormSubmitWizardPage::Refuse(UINT stringId, QWidget* focus)
{
    MessageBoxService::Show(stringId, MB_OK | MB_ICONERROR, this);
    if (focus)
        focus->setFocus();
    return -1;
}
