#include "web/sitemanager/WebResourceListItemRedirect.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemRedirect, WebResourceListItemHyperlink)

WebResourceListItemRedirect::WebResourceListItemRedirect(DornelDoc* document, Spread* spread)
    : WebResourceListItemHyperlink(document), m_pSpread(spread)
{
    SetEditAction(new WebEditCommandSpread(spread, 0));
}

Hyperlink* WebResourceListItemRedirect::GetHyperlink() const
{
    const WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    return page ? page->GetRedirectLink() : nullptr;
}

void WebResourceListItemRedirect::GetUsage(CString& usage) const
{
    usage = LoadResString(IdsUsage);
}

void WebResourceListItemRedirect::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                          WebResourceVisitor& visitor)
{
    const WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    if (!page || !GetDocument())
        return;
    auto command = Kernel::CPtr<WebPagePropertiesCmd>(
        new WebPagePropertiesCmd(*GetDocument(), m_pSpread->GetSpreadNumber()));
    command->SetRedirect(MakeReplacementLink(resource).get(), page->GetRedirectInterval());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    visitor.AddRow(new WebResourceListItemRedirect(GetDocument(), m_pSpread));
}
