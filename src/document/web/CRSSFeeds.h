#pragma once

#include <memory>
#include <vector>

#include "model/links/RSSFeed.h"

// The document's RSS feeds, in order; found by their hash.
class CRSSFeeds
{
public:
    CRSSFeeds() = default;
    CRSSFeeds(const CRSSFeeds&) = delete;
    CRSSFeeds& operator=(const CRSSFeeds&) = delete;

    int GetFeedCount() const { return static_cast<int>(m_feeds.size()); }
    // Null outside the list.
    const RSSFeed* GetFeed(int index) const;
    RSSFeed* GetFeed(int index);
    // The first feed of that hash; null for none or an empty hash.
    const RSSFeed* FindFeed(const CString& hash) const;
    void AddFeed(std::unique_ptr<RSSFeed> feed);
    // Writes the feed files of a site export into its folder. Feeds are not
    // published yet, so nothing is written.
    void ExportFeeds(const CString& outputFolder) const { (void)outputFolder; }
    void Clear() { m_feeds.clear(); }

private:
    std::vector<std::unique_ptr<RSSFeed>> m_feeds;
};
