#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

class WebOutputFile;

// How a link to a feed subscribes to it: the feed's own address, or
// through a reader service.
enum PodcastAgent
{
    RSSStandard = 0,
    GoogleReader = 1,
    MyYahoo = 2,
    ITunes = 3
};

// A link to a feed keeps a reference: the feed's hash, "_" and the agent
// number in decimal.
CString MakeRSSFeedLink(const CString& hash, int agent);
// The text before the first "_" as the hash, the number after it as the
// agent (0 when absent or not a number).
void ParseRSSFeedLink(const CString& reference, CString& hash, int& agent);
// The hash part alone.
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
    explicit RSSFeed(const CString& hash = CString());
    RSSFeed(const RSSFeed& other);
    RSSFeed& operator=(const RSSFeed& other);
    ~RSSFeed();

    const CString& GetHash() const { return m_strHash; }
    int GetChannelCount() const { return static_cast<int>(m_channels.size()); }
    // Null outside the channels held.
    const RSSChannel* GetChannel(int index) const;
    RSSChannel* GetChannel(int index);
    void AddChannel(const RSSChannel& channel) { m_channels.push_back(channel); }
    // Where the feed's file is published: a site folder and its name (no
    // name yet for a new feed).
    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }
    WebOutputFile& GetOutputFile() { return *m_pOutputFile; }

private:
    CString m_strHash;
    // Never null.
    std::unique_ptr<WebOutputFile> m_pOutputFile;
    std::vector<RSSChannel> m_channels;
};
