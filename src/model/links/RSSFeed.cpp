/*
 * Holds a feed's identifier, output file and channels, and carries them between memory, archive,
 * property tree and published XML. Copying, comparing, archiving and property exchange go through
 * one attribute table, so a new member takes part in them only once it has a row there. The
 * archive helpers are steps of that table and deal with layouts that depend on the schema.
 * Publishing takes its own path: WriteFile collects the text in an RSSFeedText, lets the first
 * channel write its part and hands the bytes to the exporter.
 */
#include "model/links/RSSFeed.h"

#include <mutex>
#include <chrono>

#include <QString>

#include "model/AttributeRows.h"
#include "model/links/IRSSFeedExporter.h"
#include "model/links/RSSAttributeRows.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeedText.h"
#include "model/links/RSSFeedType.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(RSSFeed, VCObject, VERSIONABLE_SCHEMA | 3)

namespace {

constexpr int kCollectionSchema = 3;

// Tells the Embedded row how to treat a WebOutputFile. A file counts as empty when it has no
// stored path name, whatever else it holds. Other makes a differing value from a seed: 0 gives
// "rss_7.xml".
struct OutputFileTraits
{
    static bool IsEmpty(const WebOutputFile& file) { return file.GetStoredPathName().IsEmpty(); }
    static bool Equal(const WebOutputFile& a, const WebOutputFile& b) { return a.IsEqual(b); }
    static WebOutputFile Other(int seed) { return WebOutputFile(CString(QStringLiteral("rss_%1.xml").arg(seed + 7)), nullptr); }
    static void Transform(WebOutputFile&, const V2DLtGeneral&) {}
};

// Before schema 2 a feed held its first channel alone, read into the
// default one; later the count and every channel.
void ArchiveChannels(CArchive& ar, RSSFeed& feed, int schema)
{
    if (schema < 2) {
        // The old layout has no count, so loading needs a channel to read into even when the list
        // has been cleared.
        if (ar.IsLoading() && feed.m_Channels.empty())
            feed.m_Channels.emplace_back(new RSSChannel);
        if (!feed.m_Channels.empty())
            feed.m_Channels.front()->Serialize(ar, schema);
        return;
    }
    const int count = RSSRows::SerializeCount(ar, feed.GetChannelCount());
    if (ar.IsStoring()) {
        for (auto& channel : feed.m_Channels)
            channel->Serialize(ar, schema);
        return;
    }
    // Loaded channels gather in a local list and replace the feed's own only at the end. If
    // reading one throws, the feed keeps the channels it had.
    RSSFeed::Channels channels;
    for (int i = 0; i < count; ++i) {
        Kernel::ClonePtr<RSSChannel> channel(new RSSChannel);
        channel->Serialize(ar, schema);
        channels.push_back(std::move(channel));
    }
    feed.m_Channels = std::move(channels);
}

void ArchiveOutputFile(CArchive& ar, RSSFeed& feed, int)
{
    feed.m_OutputFile.Serialize(ar);
}

} // namespace

// The hash must not contain "_", because ParseRSSFeedLink cuts at the first one. Hashes from
// MakeNewHash hold only digits and perhaps a leading minus sign.
CString MakeRSSFeedLink(const CString& hash, int agent)
{
    return hash + CString(u"_") + CString(QString::number(agent));
}

void ParseRSSFeedLink(const CString& reference, CString& hash, int& agent)
{
    const int separator = reference.Find(u'_');
    hash = separator < 0 ? reference : reference.Left(separator);
    // Stays false when there is no separator, so that case and a bad number both end with agent 0.
    // "-52_3" gives "-52" and 3; "52_3_4" gives "52" and 0, since "3_4" is not a number.
    bool ok = false;
    agent = separator < 0 ? 0 : reference.Mid(separator + 1).ToQString().trimmed().toInt(&ok);
    if (!ok)
        agent = 0;
}

CString GetRSSFeedLinkHash(const CString& reference)
{
    CString hash;
    int agent = 0;
    ParseRSSFeedLink(reference, hash, agent);
    return hash;
}

CString RSSFeed::MakeNewHash()
{
    static std::mutex guard;
    static bool started = false;
    static quint32 last = 0;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    // Only the low 32 bits are kept, so the count wraps. The signed difference below still orders
    // numbers across the wrap: with last 4294967295 and next 3 it is 4, so 3 counts as newer. With
    // last 5002 and next 5001 it is -1, and 5003 is given out.
    quint32 next = static_cast<quint32>(now);
    {
        // The three statics are shared by all callers, so comparing and updating them must happen
        // under one lock, or two threads could get the same number.
        const std::lock_guard lock(guard);
        // A feed made in the same millisecond as the last takes the next
        // number.
        if (started && static_cast<qint32>(next - last) <= 0)
            next = last + 1;
        last = next;
        started = true;
    }
    // Read as a signed 32-bit number, as stored identifiers have it.
    return CString(QString::number(static_cast<qint32>(next)));
}

RSSFeed::RSSFeed() : RSSFeed(MakeNewHash())
{
}

RSSFeed::RSSFeed(const CString& hash) : m_strUIDHash(hash)
{
    m_Channels.emplace_back(new RSSChannel);
}

// Adds no default channel, unlike the other constructors: the list starts empty and is filled from
// the other feed by the table.
RSSFeed::RSSFeed(const RSSFeed& other) : VCObject(other), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

RSSFeed& RSSFeed::operator=(const RSSFeed& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

RSSFeed::~RSSFeed() = default;

bool RSSFeed::IsEqual(const RSSFeed& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<RSSFeed>& RSSFeed::GetAttributeTable()
{
    using namespace Attr;
    using Self = RSSFeed;
    // Built once, on the first call. ArchivedAt gives the archive order, which differs from the
    // row order: hash, channels, output file. The output file and the channels each have a field
    // row for properties and copying and a separate step for the archive.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(RSSFeed), nullptr, ArchiveByPlace{},
        Field(&Self::m_strUIDHash, u"UIDHash", String{}, CString(), Stored).ArchivedAt(0),
        Field(&Self::m_OutputFile, u"OutputFile", Embedded<WebOutputFile, OutputFileTraits>{}, WebOutputFile(),
              Property | Copied),
        Step<Self>(u"OutputFileArchive", 1, &ArchiveOutputFile).ArchivedAt(2),
        Field(&Self::m_Channels, u"Channels", RSSRows::OwnedList<RSSChannel, true>{}, Channels(), Property | Copied),
        Step<Self>(u"ChannelList", 0, &ArchiveChannels).ArchivedAt(1));
    return table;
}

RSSChannel* RSSFeed::GetChannel(int index) const
{
    if (index < 0 || index >= GetChannelCount())
        return nullptr;
    return m_Channels[static_cast<size_t>(index)].get();
}

void RSSFeed::AddChannel(RSSChannel* channel)
{
    if (channel)
        m_Channels.emplace_back(channel);
}

void RSSFeed::SetChannel(int index, const RSSChannel& channel)
{
    if (RSSChannel* held = GetChannel(index))
        *held = channel;
}

void RSSFeed::RemoveChannel(int index)
{
    // GetChannel doubles as the range check, so an index outside the list changes nothing.
    if (GetChannel(index))
        m_Channels.erase(m_Channels.begin() + index);
}

void RSSFeed::ClearChannels()
{
    m_Channels.clear();
}

void RSSFeed::Serialize(CArchive& ar, int schema)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

void RSSFeed::Serialize(CArchive& ar)
{
    int schema = kCollectionSchema;
    VCFF::SerializeSchema(ar, schema);
    // Rejects an unknown schema before any of the feed's data is read with the wrong layout.
    if (schema < 0 || schema > kCollectionSchema)
        throw CArchiveException(CArchiveException::badSchema);
    Serialize(ar, schema);
}

bool RSSFeed::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

void RSSFeed::WriteFile(IRSSFeedExporter& exporter) const
{
    const RSSChannel* channel = GetChannel(0);
    const CString path = exporter.GetFeedOutputPath(*this);
    if (!channel || path.IsEmpty())
        return;
    // The whole file is built in memory and passed on in one call, after the checks above, so a
    // feed without a channel or path never reaches WriteFeedFile.
    RSSFeedText text;
    text.Write(u"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n");
    if (channel->IsPodcast())
        text.Write(u"<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">\r\n");
    else
        text.Write(u"<rss version=\"2.0\">\r\n");
    channel->WriteXml(text, exporter);
    text.Write(u"</rss>\r\n");
    exporter.WriteFeedFile(path, text.ToUtf8());
}
