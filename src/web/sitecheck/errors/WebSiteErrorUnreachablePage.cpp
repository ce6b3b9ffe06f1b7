/*
 * Reports a page that no other page links to, and names it in both texts. The name comes from
 * GetPageName of the base class, so a page without a spread is named by its node in the site tree.
 */
#include "web/sitecheck/errors/WebSiteErrorUnreachablePage.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorUnreachablePage::WebSiteErrorUnreachablePage(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage)
    : WebSitePageError(document, active, spread, sitePage)
{
}

void WebSiteErrorUnreachablePage::GetTitle(CString& out) const
{
    out.Format(LoadResString(6180), GetPageName());
}

void WebSiteErrorUnreachablePage::GetDescription(CString& out) const
{
    out.Format(LoadResString(6111), GetPageName());
}
