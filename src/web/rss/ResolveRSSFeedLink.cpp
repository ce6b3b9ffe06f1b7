/*
 * Looks up the feed named by a link reference and returns its path in the site, or builds an
 * agent's subscribe address once a site address is known.
 */
#include "web/rss/ResolveRSSFeedLink.h"

#include "document/DornelDoc.h"
#include "model/links/PodcastAgent.h"
#include "model/links/RSSFeed.h"
#include "web/export/FeedSubscribeAddress.h"
#include "web/export/HtmlEscape.h"
#include "web/export/visitors/WebAbsoluteLinkVisitor.h"

CString ResolveRSSFeedLink(DornelDoc* document, const CString& reference, const std::function<bool()>& askSiteUrl)
{
    CString hash;
    int agent = RSSStandard;
    ParseRSSFeedLink(reference, hash, agent);
    const RSSFeed* feed = document && !hash.IsEmpty() ? document->FindRSSFeed(hash) : nullptr;
    const CString path = feed ? FeedSubscribeAddress::FeedPath(document, *feed) : CString();
    // An unknown feed also ends here, with an empty path.
    if (path.IsEmpty() || !FeedSubscribeAddress::NeedsSiteAddress(agent))
        return path;
    WebAbsoluteLinkVisitor links(document);
    if (!links.CheckSiteUrl(true, askSiteUrl))
        return path;
    // Only the joined address gets the escaped path; the fallbacks return it unescaped.
    const CString feedAddress = FeedSubscribeAddress::JoinSiteUrl(document->GetSiteBaseUrl(), EncodeUrlPath(path));
    return feedAddress.IsEmpty() ? path : FeedSubscribeAddress::ForAgent(agent, feedAddress);
}
