#include "document/web/CRSSFeeds.h"

const RSSFeed* CRSSFeeds::GetFeed(int index) const
{
    if (index < 0 || index >= GetFeedCount())
        return nullptr;
    return m_feeds[static_cast<size_t>(index)].get();
}

RSSFeed* CRSSFeeds::GetFeed(int index)
{
    return const_cast<RSSFeed*>(static_cast<const CRSSFeeds*>(this)->GetFeed(index));
}

const RSSFeed* CRSSFeeds::FindFeed(const CString& hash) const
{
    if (hash.IsEmpty())
        return nullptr;
    for (const auto& feed : m_feeds)
        if (feed->GetHash() == hash)
            return feed.get();
    return nullptr;
}

void CRSSFeeds::AddFeed(std::unique_ptr<RSSFeed> feed)
{
    if (feed)
        m_feeds.push_back(std::move(feed));
}
