/*
 * Carries the shared part of a hyperlink dialog panel: it builds the controls once and unwraps a
 * HyperlinkTree, handing its Hyperlink to the plain load and update methods.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupControl.h"

#include "model/site/HyperlinkTree.h"
#include "platform/common/ResourceStrings.h"

WebHyperlinkSetupControl::WebHyperlinkSetupControl(UINT templateId, DornelDoc* document, WebHyperlinkSetup* dialog)
    : m_nTemplateId(templateId), m_pDocument(document), m_pDialog(dialog), m_strTitle(LoadResString(templateId))
{
    setObjectName(QString::number(templateId));
}

WebHyperlinkSetupControl::~WebHyperlinkSetupControl() = default;

void WebHyperlinkSetupControl::LoadLinkWithSeparators(const HyperlinkTree* link)
{
    // A null tree becomes a null link here, so an override of LoadLink must accept null.
    LoadLink(link ? &link->GetHyperlink() : nullptr);
}

void WebHyperlinkSetupControl::UpdateLinkWithSeparators(HyperlinkTree* link, bool targetAllowed)
{
    if (link)
        UpdateLink(&link->GetHyperlink(), targetAllowed);
}

void WebHyperlinkSetupControl::InitPanel()
{
    if (m_bPanelInitialised)
        return;
    // Set before the virtual call, so a nested InitPanel during the build returns at once.
    m_bPanelInitialised = true;
    OnInitPanel();
}
