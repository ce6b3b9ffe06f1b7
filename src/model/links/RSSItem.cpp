/*
 * Holds one article or episode and writes it as an item element of the feed. An attribute table
 * drives copying, comparing, archiving and property exchange, while WriteXml reads the members
 * directly. The item owns its two links: the setters store clones, and the exchange methods pass
 * ownership in both directions. Older archives keep an address text in place of the link, which a
 * step of the table turns into a Hyperlink on loading.
 */
#include "model/links/RSSItem.h"

#include <QDateTime>

#include "model/AttributeRows.h"
#include "model/Hyperlink.h"
#include "model/links/IRSSFeedExporter.h"
#include "model/links/RSSAttributeRows.h"
#include "model/links/RSSFeedText.h"
#include "model/links/RSSFeedType.h"
#include "model/webinfo/WebEditCommandRSSItem.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(RSSItem, VCObject, VERSIONABLE_SCHEMA | 3)

namespace {

constexpr int kCollectionSchema = 3;

// Items of schema 2 and older hold the article's address as a text.
void OldUrl(CArchive& ar, RSSItem& item, int)
{
    // When storing in an old schema, only a link of type InternetPage has an address to write; any
    // other link, or none, goes out as an empty text.
    const Hyperlink* link = item.GetItemLink();
    CString url = link && link->GetType() == Hyperlink::InternetPage ? link->GetURL() : CString();
    VCFF::Serialize(ar, url);
    if (ar.IsLoading()) {
        // A local link is enough because SetItemLink keeps a clone. An empty text also leaves the
        // item with a link object.
        Hyperlink link;
        link.SetURL(url);
        item.SetItemLink(&link);
    }
}

// h:mm:ss of the span brought to the nearest second. Hours are the whole
// hours, so an episode of a day or more keeps its length.
CString FormatDuration(const COleDateTimeSpan& span)
{
    const long long total = span.GetTotalSecondsRounded();
    // The sign is taken off in unsigned arithmetic, as negating the lowest long long would
    // overflow. 3725 seconds become "1:02:05", 90061 become "25:01:01" and -5 become "-0:00:05".
    const unsigned long long magnitude =
        total < 0 ? 0ULL - static_cast<unsigned long long>(total) : static_cast<unsigned long long>(total);
    CString text;
    text.Format(u"%s%llu:%02d:%02d", CString(total < 0 ? u"-" : u""), magnitude / 3600,
                int(magnitude / 60 % 60), int(magnitude % 60));
    return text;
}

} // namespace

COleDateTime CurrentUtcDate()
{
    // The fields are taken after the change to UTC, so the stored date carries UTC values that
    // FormatRfc822Date can label GMT without converting.
    const QDateTime utc = COleDateTime::GetCurrentDateTime().toUTC();
    return COleDateTime::FromFields(utc.date(), utc.time());
}

RSSItem::RSSItem() : m_PublicationDate(CurrentUtcDate())
{
    // A null status marks the duration as not given, and WriteXml then leaves out the duration
    // element.
    m_Duration.SetStatus(COleDateTimeSpan::null);
}

RSSItem::RSSItem(const RSSItem& other) : VCObject(other), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

RSSItem& RSSItem::operator=(const RSSItem& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

RSSItem::~RSSItem() = default;

bool RSSItem::IsEqual(const RSSItem& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<RSSItem>& RSSItem::GetAttributeTable()
{
    using namespace Attr;
    using Self = RSSItem;
    // Gives the Duration row the same default as the constructor's. The table is static, so this
    // value is used only by the call that builds it.
    COleDateTimeSpan noDuration;
    noDuration.SetStatus(COleDateTimeSpan::null);
    // In the order of the property form; the archive holds the description
    // before the title, and the podcast fields only from schema 3 (without
    // the MIME type, which only the package keeps).
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(RSSItem), nullptr, ArchiveByPlace{},
        Field(&Self::m_strTitle, u"Title", String{}, CString(), Stored).ArchivedAt(1),
        Field(&Self::m_strDescription, u"Description", String{}, CString(), Stored).ArchivedAt(0),
        Step<Self>(u"OldUrl", 0, 3, &OldUrl).ArchivedAt(2),
        Field(&Self::m_pItemLink, u"ItemLink", RSSRows::Link{}, nullptr, Stored).Stored(3).ArchivedAt(3),
        Field(&Self::m_pEnclosure, u"Enclosure", RSSRows::Link{}, nullptr, Stored).Stored(3).ArchivedAt(4),
        Field(&Self::m_nEnclosureFileSize, u"EnclosureFileSize", Dword{}, DWORD(0), Stored).Stored(3).ArchivedAt(5),
        Field(&Self::m_strEnclosureMimeType, u"EnclosureMimeType", String{}, CString(), Property | Copied),
        Field(&Self::m_Duration, u"Duration", RSSRows::Span{}, noDuration, Stored).Stored(3).ArchivedAt(6),
        Field(&Self::m_PublicationDate, u"PublicationDate", RSSRows::Date{}, COleDateTime(), Stored)
            .Stored(3)
            .ArchivedAt(7),
        Field(&Self::m_nExplicit, u"Explicit", Int{}, -1, Stored).Stored(3).ArchivedAt(8),
        Field(&Self::m_strCategory, u"Category", String{}, CString(), Stored).Stored(3).ArchivedAt(9),
        Field(&Self::m_bBlock, u"Block", Bool{}, false, Stored).Stored(3).ArchivedAt(10),
        Field(&Self::m_strAuthorEmail, u"AuthorEmail", String{}, CString(), Stored).Stored(3).ArchivedAt(11),
        Field(&Self::m_strAuthorName, u"AuthorName", String{}, CString(), Stored).Stored(3).ArchivedAt(12),
        Field(&Self::m_strKeywords, u"Keywords", String{}, CString(), Stored).Stored(3).ArchivedAt(13),
        Field(&Self::m_strSummary, u"Summary", String{}, CString(), Stored).Stored(3).ArchivedAt(14));
    return table;
}

void RSSItem::SetItemLink(const Hyperlink* link)
{
    // The clone is made before reset frees the old link, so passing the item's own link works.
    m_pItemLink.reset(link ? link->Clone() : nullptr);
}

void RSSItem::SetEnclosure(const Hyperlink* link)
{
    m_pEnclosure.reset(link ? link->Clone() : nullptr);
}

Hyperlink* RSSItem::ExchangeItemLink(Hyperlink* link)
{
    // release gives up the held link without deleting it; the caller must then delete or store it.
    // The link given must be a different object from the one held, or both sides would own it.
    Hyperlink* previous = m_pItemLink.release();
    m_pItemLink.reset(link);
    return previous;
}

Hyperlink* RSSItem::ExchangeEnclosure(Hyperlink* link)
{
    Hyperlink* previous = m_pEnclosure.release();
    m_pEnclosure.reset(link);
    return previous;
}

void RSSItem::Serialize(CArchive& ar, int schema)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

void RSSItem::Serialize(CArchive& ar)
{
    int schema = kCollectionSchema;
    VCFF::SerializeSchema(ar, schema);
    // Schemas run from 0 to 3. Anything else stops here, before the table reads fields from a
    // layout it does not know.
    if (schema < 0 || schema > kCollectionSchema)
        throw CArchiveException(CArchiveException::badSchema);
    Serialize(ar, schema);
}

bool RSSItem::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

// Writes the elements in a fixed order, leaving out those whose value is not set; only the title
// is written even when empty. A podcast takes its address from the enclosure and ignores the item
// link, while a plain feed does the reverse.
void RSSItem::WriteXml(RSSFeedText& target, int channelType, IRSSFeedExporter& exporter) const
{
    const bool podcast = channelType == PodCast;
    // A link of type 0 counts as no link, just like a null pointer.
    const auto used = [](const Hyperlink* link) { return link && link->GetType() != 0; };
    target.Write(u"<item>\r\n");
    target.Indent();
    target.WriteFormat(u"<title>%s</title>\r\n", EscapeFeedText(m_strTitle));
    if (!m_strDescription.IsEmpty()) {
        const CString description = EscapeFeedText(m_strDescription);
        target.WriteFormat(u"<description>%s</description>\r\n", description);
        if (podcast)
            target.WriteFormat(u"<itunes:subtitle>%s</itunes:subtitle>\r\n", description);
    }
    // The edit command takes a non-const item, though this method is const. The command tells the
    // exporter which item and which of its links an address belongs to.
    auto* self = const_cast<RSSItem*>(this);
    if (podcast) {
        if (used(m_pEnclosure.get())) {
            WebEditCommandRSSItem action(self, WebEditCommandRSSItem::EnclosurePart);
            const CString address = EscapeFeedText(exporter.ResolveFeedAddress(*m_pEnclosure, action));
            // The stored size is the starting value. For a link of type 4 with a link file, the
            // file's data size replaces it, with a negative size written as 0: a stored 1000 and a
            // file of 2048 bytes give 2048.
            qint64 length = m_nEnclosureFileSize;
            if (m_pEnclosure->GetType() == 4 && m_pEnclosure->GetLinkFile())
                length = std::max<qint64>(0, m_pEnclosure->GetLinkFile()->GetDataSize());
            // The element is written in pieces without a line break until "/>", so RSSFeedText
            // keeps it on one line whether or not a MIME type follows.
            target.WriteFormat(u"<enclosure url=\"%s\" length=\"%lld\" ", address, static_cast<long long>(length));
            if (!m_strEnclosureMimeType.IsEmpty())
                target.WriteFormat(u"type=\"%s\" ", EscapeFeedText(m_strEnclosureMimeType));
            target.Write(u"/>\r\n");
            // The enclosure's address serves as the episode's link too, so it is resolved and
            // escaped once for both.
            target.WriteFormat(u"<link>%s</link>\r\n", address);
        }
        if (m_Duration.GetStatus() == COleDateTimeSpan::valid)
            target.WriteFormat(u"<itunes:duration>%s</itunes:duration>\r\n", FormatDuration(m_Duration));
    } else if (used(m_pItemLink.get())) {
        WebEditCommandRSSItem action(self, WebEditCommandRSSItem::LinkPart);
        target.WriteFormat(u"<link>%s</link>\r\n", EscapeFeedText(exporter.ResolveFeedAddress(*m_pItemLink, action)));
    }
    if (m_PublicationDate.GetStatus() == COleDateTime::valid) {
        const CString date = FormatRfc822Date(m_PublicationDate);
        // A date can have a valid status and still fail to convert, in which case FormatRfc822Date
        // returns an empty text and no element is written.
        if (!date.IsEmpty())
            target.WriteFormat(u"<pubDate>%s</pubDate>\r\n", date);
    }
    if (podcast)
        WriteITunesExplicit(target, m_nExplicit);
    if (!m_strCategory.IsEmpty())
        target.WriteFormat(u"<category>%s</category>\r\n", EscapeFeedText(m_strCategory));
    if (podcast && m_bBlock)
        target.Write(u"<itunes:block>yes</itunes:block>\r\n");
    // The author's e-mail goes into both kinds of feed; the name, keywords and summary below use
    // itunes elements and are for podcasts alone.
    if (!m_strAuthorEmail.IsEmpty())
        target.WriteFormat(u"<author>%s</author>\r\n", EscapeFeedText(m_strAuthorEmail));
    if (podcast) {
        if (!m_strAuthorName.IsEmpty())
            target.WriteFormat(u"<itunes:author>%s</itunes:author>\r\n", EscapeFeedText(m_strAuthorName));
        if (!m_strKeywords.IsEmpty())
            target.WriteFormat(u"<itunes:keywords>%s</itunes:keywords>\r\n", EscapeFeedText(m_strKeywords));
        if (!m_strSummary.IsEmpty())
            target.WriteFormat(u"<itunes:summary>%s</itunes:summary>\r\n", EscapeFeedText(m_strSummary));
    }
    // The level must drop before the closing tag is written, so that the tag lines up with the
    // opening one.
    target.Outdent();
    target.Write(u"</item>\r\n");
}
