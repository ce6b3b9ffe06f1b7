/*
 * Holds a page's caption, its first-time set-up and its modified flag, and gives the default
 * answers to the sheet's notifications, which agree to everything. The sheet drives the page; the
 * page calls back only to refresh the Apply button and to be forgotten.
 */
#include "platform/ui/CPropertyPage.h"

#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogText.h"

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
    : m_nTemplateId(templateId), m_nCaptionId(captionId)
{
}

CPropertyPage::~CPropertyPage()
{
    // A page may be destroyed before its sheet, which must then drop its pointer and tab. A sheet
    // that goes first has cleared m_pSheet.
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

CString CPropertyPage::GetCaption() const
{
    if (m_psp.dwFlags & PSP_USETITLE)
        return m_psp.pszTitle;
    const UINT id = m_nCaptionId ? m_nCaptionId : m_nTemplateId;
    return id ? CString(DialogText(id)) : CString();
}

BOOL CPropertyPage::InitDialog()
{
    if (m_bInitialised)
        return TRUE;
    // Set first, so that OnInitDialog is not entered again if something it calls comes back here.
    m_bInitialised = true;
    return OnInitDialog();
}

void CPropertyPage::SetModified(BOOL changed)
{
    m_bModified = changed != FALSE;
    if (m_pSheet)
        m_pSheet->UpdateApplyButton();
}

BOOL CPropertyPage::OnInitDialog()
{
    return TRUE;
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

void CPropertyPage::OnHelp()
{
}
