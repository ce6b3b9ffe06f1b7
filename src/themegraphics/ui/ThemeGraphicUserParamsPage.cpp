/*
 * Base of the settings pages, which gives the tab the parameter's name as title, clears the help
 * flag and leaves the values to derived pages.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsPage.h"

ThemeGraphicUserParamsPage::ThemeGraphicUserParamsPage(UINT templateId, ThemeGraphicUserParamsDlg* dialog,
                                                       const CString& name)
    : CPropertyPage(templateId), m_pDialog(dialog), m_strName(name)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
    m_psp.pszTitle = name;
}

ThemeGraphicUserParamsPage::~ThemeGraphicUserParamsPage() = default;
