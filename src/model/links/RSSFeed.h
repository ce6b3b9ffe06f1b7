#pragma once

#include <memory>
#include <vector>

#include "model/links/PodcastAgent.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class IRSSFeedExporter;
class RSSChannel;
template <typename Owner> class AttributeTable;

// A link to a feed keeps a reference: the feed's hash, "_" and the agent
// number in decimal.
CString MakeRSSFeedLink(const CString& hash, int agent);
// The text before the first "_" as the hash, the number after it as the
// agent (0 when absent or not a number).
void ParseRSSFeedLink(const CString& reference, CString& hash, int& agent);
// The hash part alone.
CString GetRSSFeedLinkHash(const CString& reference);

// One of the document's feeds or podcasts: its identifier, the file it is
// published as, and its channels (the editors and the file use the first).
class RSSFeed : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(RSSFeed)

public:
    using Channels = std::vector<Kernel::ClonePtr<RSSChannel>>;

    // A new identifier and one channel with its defaults.
    RSSFeed();
    // With that identifier (and the default channel).
    explicit RSSFeed(const CString& hash);
    RSSFeed(const RSSFeed& other);
    RSSFeed& operator=(const RSSFeed& other);
    ~RSSFeed() override;

    RSSFeed* Clone() const { return new RSSFeed(*this); }
    bool IsEqual(const RSSFeed& other) const;

    const CString& GetHash() const { return m_strUIDHash; }
    void SetHash(const CString& hash) { m_strUIDHash = hash; }

    int GetChannelCount() const { return static_cast<int>(m_Channels.size()); }
    // Null outside the channels held.
    RSSChannel* GetChannel(int index) const;
    // Takes ownership.
    void AddChannel(RSSChannel* channel);
    // Copies the channel into the one at the index.
    void SetChannel(int index, const RSSChannel& channel);
    void RemoveChannel(int index);
    void ClearChannels();

    // Where the feed's file is published: a site folder and its name (no
    // name yet for a new feed).
    const WebOutputFile& GetOutputFile() const { return m_OutputFile; }
    WebOutputFile& GetOutputFile() { return m_OutputFile; }

    // The archive form of the collection's schema (the output file only
    // from schema 1).
    void Serialize(CArchive& ar, int schema);
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The feed's file, from its first channel; a feed whose file has no
    // name is left out.
    void WriteFile(IRSSFeedExporter& exporter) const;

    static const AttributeTable<RSSFeed>& GetAttributeTable();
    // A decimal text no feed made in this run has had: the millisecond
    // count, moved on past the last one given.
    static CString MakeNewHash();

    CString m_strUIDHash;
    WebOutputFile m_OutputFile;
    Channels m_Channels;
};
