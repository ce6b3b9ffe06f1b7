/*
 * Supplies the defaults of a settings page: the hooks around Apply do nothing unless overridden,
 * and each activation is reported to the sheet.
 */
#include "web/publish/ui/WebObjectBasePage.h"

#include "web/publish/ui/WebObjectPropSheet.h"

WebObjectBasePage::WebObjectBasePage(UINT templateId, WebObjectPropSheet* sheet, DornelDoc* document,
                                     DrawObject* object, int kind)
    : CPropertyPage(templateId), m_pSheet(sheet), m_pDocument(document), m_pObject(object), m_nKind(kind)
{
    setObjectName(QStringLiteral("WebObjectPage%1").arg(templateId));
}

WebObjectBasePage::~WebObjectBasePage() = default;

// True means success; RunOnePage abandons its folder transaction on false.
bool WebObjectBasePage::Prepare(CmdTransaction& /*transaction*/)
{
    return true;
}

void WebObjectBasePage::Finish(CmdTransaction& /*transaction*/) {}

void WebObjectBasePage::BeforeShow() {}

void WebObjectBasePage::SetPageEnabled(bool enabled)
{
    m_bPageEnabled = enabled;
    // Before initialisation only the flag is stored, and OnPageEnabled is not called for it later
    // from here.
    if (IsInitialised())
        OnPageEnabled();
}

BOOL WebObjectBasePage::OnSetActive()
{
    if (m_pSheet)
        m_pSheet->SetLastPageKind(m_nKind);
    return CPropertyPage::OnSetActive();
}

void WebObjectBasePage::OnHelp()
{
    // Topic 77 lives in a help file the program does not ship.
}
