/*
 * Carries values between the settings object and a page's controls as the page is shown, left or
 * applied.
 */
#include "pdf/ui/PdfSettingsPage.h"

PdfSettingsPage::PdfSettingsPage(PublishPDFSettings& settings, const char16_t* title)
    : CPropertyPage(0), m_rSettings(settings)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(title);
}

BOOL PdfSettingsPage::OnSetActive()
{
    // Before initialisation there are no controls to fill; the pages' OnInitDialog shows the
    // values itself.
    if (IsInitialised())
        ShowValues();
    return CPropertyPage::OnSetActive();
}

BOOL PdfSettingsPage::OnKillActive()
{
    // Refused values must not reach the settings.
    if (!Validate())
        return FALSE;
    TakeValues();
    return CPropertyPage::OnKillActive();
}

BOOL PdfSettingsPage::OnApply()
{
    if (!Validate())
        return FALSE;
    TakeValues();
    return CPropertyPage::OnApply();
}
