/*
 * Gathers the hashes of feed links: both visit methods hand their reference to Add, which keeps
 * each hash once, and return 0 so that the walk goes on.
 */
#include "web/export/visitors/FeedLinkVisitor.h"

#include <algorithm>

#include "model/Hyperlink.h"
#include "model/links/RSSFeed.h"
#include "platform/story/atts/CHyperLinkAtt.h"

int FeedLinkVisitor::VisitLink(Hyperlink& link)
{
    if (link.GetType() == Hyperlink::RssFeed)
        Add(link.GetRSSFeed());
    return 0;
}

int FeedLinkVisitor::VisitTextLink(const Story::CHyperLinkAtt& link)
{
    // Text keeps the link kinds under the same numbers, the reference as
    // its string.
    if (link.GetType() == Hyperlink::RssFeed)
        Add(link.GetString());
    return 0;
}

bool FeedLinkVisitor::LinksTo(const CString& hash) const
{
    return !hash.IsEmpty() && std::find(m_Hashes.begin(), m_Hashes.end(), hash) != m_Hashes.end();
}

void FeedLinkVisitor::Add(const CString& reference)
{
    const CString hash = GetRSSFeedLinkHash(reference);
    // References that give an empty hash are dropped, and LinksTo answers false for an empty one.
    if (!hash.IsEmpty() && !LinksTo(hash))
        m_Hashes.push_back(hash);
}
