#pragma once

#include <memory>
#include <vector>

#include "model/links/RSSFeed.h"

class CArchive;
class IClassProperty;
class IRSSFeedExporter;
class RSSFeedVisitor;

// The document's RSS feeds and podcasts, in order; found by their hash.
class CRSSFeeds
{
public:
    // The collection's archive schema in documents of schema 47 and later.
    static constexpr int kSchema = 3;

    CRSSFeeds() = default;
    // Deep copies: each feed with its identifier, file, channels and items.
    CRSSFeeds(const CRSSFeeds& other);
    CRSSFeeds& operator=(const CRSSFeeds& other);
    virtual ~CRSSFeeds();

    int GetFeedCount() const { return static_cast<int>(m_feeds.size()); }
    // Null outside the list.
    RSSFeed* GetFeed(int index) const;
    // The first feed of that hash; null for none or an empty hash.
    RSSFeed* FindFeed(const CString& hash) const;
    // Appends and takes ownership.
    void AddFeed(std::unique_ptr<RSSFeed> feed);
    void AddFeed(RSSFeed* feed) { AddFeed(std::unique_ptr<RSSFeed>(feed)); }
    // Deletes the feed; one not in the collection is ignored.
    void RemoveFeed(const RSSFeed* feed);
    void Clear() { m_feeds.clear(); }
    bool IsEqual(const CRSSFeeds& other) const;

    // "rss_N.xml" for the first N above the feed count that no feed's file
    // has, ignoring case.
    CString MakeUniqueFileName() const;

    // The walk of every feed, channel and item; the visitor's answer.
    int Accept(RSSFeedVisitor& visitor) const;

    // Every feed's file, in order.
    void WriteFeedFiles(IRSSFeedExporter& exporter) const;

    // The document archive's form for documents of schema 35 and later.
    void Serialize(CArchive& ar, int documentSchema);
    // Each feed as an "_item" child of the node.
    void WriteProperties(IClassProperty* node) const;
    // Replaces the feeds by one per "_item" child; false, keeping the
    // feeds there were, when a feed does not read.
    bool ReadProperties(IClassProperty* node);

private:
    std::vector<std::unique_ptr<RSSFeed>> m_feeds;
};
