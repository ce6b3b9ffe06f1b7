/*
 * Reports a resource whose file has changed, with fixed texts for title and description, and
 * deletes the resource row it was given when it is destroyed itself.
 */
#include "web/sitecheck/WebSiteErrorResourceNeedsUpdating.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"
#include "web/sitemanager/WebResourceListItem.h"

// The base is built before m_pItem is set, so the spread is read from the parameter.
WebSiteErrorResourceNeedsUpdating::WebSiteErrorResourceNeedsUpdating(DornelDoc* document, bool active, WebResourceListItem* item)
    : WebSitePageError(document, active, item ? item->GetSpread() : nullptr, nullptr), m_pItem(item)
{
}

void WebSiteErrorResourceNeedsUpdating::GetTitle(CString& out) const
{
    out = LoadResString(6154);
}

void WebSiteErrorResourceNeedsUpdating::GetDescription(CString& out) const
{
    out = LoadResString(6083);
}

WebSiteErrorResourceNeedsUpdating::~WebSiteErrorResourceNeedsUpdating()
{
    delete m_pItem;
}
