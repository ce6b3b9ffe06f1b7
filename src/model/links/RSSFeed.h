#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The part of a feed reference (feed hash, "_", channel index) that names
// the feed.
CString GetRSSFeedLinkHash(const CString& reference);

// An item of a feed's channel: its link and the file it encloses.
struct RSSItem
{
    CString m_strLink;
    CString m_strEnclosure;
    int m_nEnclosureLength = 0;
    CString m_strEnclosureType;
};

// A channel of a document's feed, as links describe it.
struct RSSChannel
{
    enum Kind
    {
        Plain = 0,
        Podcast = 1
    };
    int m_nKind = Plain;
    CString m_strTitle;
    CString m_strLink;
    CString m_strImage;
    std::vector<RSSItem> m_items;
};

// A document's RSS feed, found by its hash; links use its first channel.
class RSSFeed
{
public:
    explicit RSSFeed(const CString& hash = CString()) : m_strHash(hash) {}

    const CString& GetHash() const { return m_strHash; }
    int GetChannelCount() const { return static_cast<int>(m_channels.size()); }
    // Null outside the channels held.
    const RSSChannel* GetChannel(int index) const;
    RSSChannel* GetChannel(int index);
    void AddChannel(const RSSChannel& channel) { m_channels.push_back(channel); }

private:
    CString m_strHash;
    std::vector<RSSChannel> m_channels;
};
