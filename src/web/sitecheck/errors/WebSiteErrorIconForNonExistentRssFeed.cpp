/*
 * Reports an RSS icon whose feed is missing and fixes it by deleting the icon object. The edit
 * command offers the other way out, opening the feed editor on the same object, and the retest
 * looks for the feed again.
 */
#include "web/sitecheck/errors/WebSiteErrorIconForNonExistentRssFeed.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandRSSFeedObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorIconForNonExistentRssFeed::WebSiteErrorIconForNonExistentRssFeed(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorIconForNonExistentRssFeed::GetTitle(CString& out) const
{
    out = LoadResString(6170);
}

void WebSiteErrorIconForNonExistentRssFeed::GetDescription(CString& out) const
{
    out = LoadResString(6097);
}

bool WebSiteErrorIconForNonExistentRssFeed::PrimaryFix(CmdTransaction& transaction, bool)
{
    // The object is tested again before it is deleted, so one that is not an RSS feed object
    // stays; true is returned either way.
    if (IsRssFeedObject(m_pObject))
        DeleteObject(transaction, m_pObject);
    return true;
}

void WebSiteErrorIconForNonExistentRssFeed::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandRSSFeedObject(m_pDocument, m_pObject));
}

int WebSiteErrorIconForNonExistentRssFeed::Retest()
{
    return IsButtonFeedMissing(m_pDocument, m_pObject) ? 1 : 0;
}
