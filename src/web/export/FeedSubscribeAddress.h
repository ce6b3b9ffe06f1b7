#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class RSSFeed;

// The addresses links to one of the site's feeds lead to: the feed's file,
// or for a reader service or the podcast agent, its subscribe address for
// the feed's address on the site.
class FeedSubscribeAddress
{
public:
    // Agents 1 to 3 need the feed's address on the site.
    static bool NeedsSiteAddress(int agent);
    // The feed file's path in the site (its folder's web path and its
    // name); empty while the file has no name or the name is no file name.
    static CString FeedPath(DornelDoc* document, const RSSFeed& feed);
    // The site address, "/" added unless it ends in one, with the relative
    // address resolved against it; empty without an absolute http or https
    // site address.
    static CString JoinSiteUrl(const CString& siteUrl, const CString& relative);
    // The agent's address for the feed at that absolute address: the
    // services' add addresses carry it as one query value, the podcast
    // agent's "itpc://" takes it without its scheme; any other agent gives
    // the address itself.
    static CString ForAgent(int agent, const CString& feedAddress);
};
