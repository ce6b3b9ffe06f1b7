/*
 * Row for the redirect target of a page. GetHyperlink goes from the spread to its page properties
 * and on to the link, while the description is a fixed string that does not name the page.
 */
#include "web/publish/WebFileTreeItemRedirect.h"

#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRedirect, WebFileTreeItemHyperlink)

WebFileTreeItemRedirect::WebFileTreeItemRedirect(DornelDoc* document, Spread* spread)
    : WebFileTreeItemHyperlink(document), m_pSpread(spread)
{
    SetEditAction(new WebEditCommandSpread(spread, 0));
}

Hyperlink* WebFileTreeItemRedirect::GetHyperlink() const
{
    // A null spread, or one without page properties, gives a null link.
    return m_pSpread && m_pSpread->GetPageProperties() ? m_pSpread->GetPageProperties()->GetRedirectLink()
                                                       : nullptr;
}

CString WebFileTreeItemRedirect::GetDescription() const
{
    return LoadResString(IdsDescription);
}
