/*
 * Keeps one feed or podcast channel with its items and links, and carries it to and from storage
 * and out as feed XML. One attribute table lists the fields, and copying, comparing, property
 * exchange and archiving all run through it, so a new field needs a row there. The XML is written
 * by hand in WriteXml and needs its own change. The channel owns its items; callers hold plain
 * pointers to them, by which items are also looked up.
 */
#include "model/links/RSSChannel.h"

#include <algorithm>

#include "model/AttributeRows.h"
#include "model/Hyperlink.h"
#include "model/links/IRSSFeedExporter.h"
#include "model/links/ITunesCategory.h"
#include "model/links/ITunesCategoryTable.h"
#include "model/links/RSSAttributeRows.h"
#include "model/links/RSSFeedText.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/webinfo/WebEditCommandRSSChannel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(RSSChannel, VCObject, VERSIONABLE_SCHEMA | 3)

namespace {

// The schema written, and the highest one accepted on reading.
constexpr int kCollectionSchema = 3;
constexpr UINT kNewPodcastText = 5239;
constexpr UINT kNewFeedText = 5240;

constexpr Kernel::EnumName kTypeNames[] = {{RSSFeedPlain, u"RSSFeed"}, {PodCast, u"PodCast"}};

// The item count and each item, read into new items appended in order.
void ArchiveItems(CArchive& ar, RSSChannel& channel, int schema)
{
    // When storing, this writes the channel's own count and hands it back; when reading, the count
    // comes from the archive and the one passed in is replaced.
    const int count = RSSRows::SerializeCount(ar, channel.GetItemCount());
    if (ar.IsStoring()) {
        for (auto& item : channel.m_Items)
            item->Serialize(ar, schema);
        return;
    }
    // Items gather in a local list, so an exception halfway through leaves the channel's earlier
    // items in place.
    RSSChannel::Items items;
    for (int i = 0; i < count; ++i) {
        Kernel::ClonePtr<RSSItem> item(new RSSItem);
        item->Serialize(ar, schema);
        items.push_back(std::move(item));
    }
    channel.m_Items = std::move(items);
}

// "&" as the entity, nothing else changed: the category texts hold no
// other XML character.
CString CategoryText(const char16_t* text)
{
    QString value = QString::fromUtf16(text);
    value.replace(u'&', QStringLiteral("&amp;"));
    return CString(value);
}

} // namespace

RSSChannel::RSSChannel() = default;

// The links are unique pointers and cannot be copied member by member, so the members start with
// their defaults and the table then copies each field by its row's rule.
RSSChannel::RSSChannel(const RSSChannel& other) : VCObject(other), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

RSSChannel& RSSChannel::operator=(const RSSChannel& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// Defined here and not in the header, because the header only declares Hyperlink and RSSItem, and
// deleting them needs the full types.
RSSChannel::~RSSChannel() = default;

bool RSSChannel::IsEqual(const RSSChannel& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

// The table is built once, on the first call. Items have two entries: the Items row serves the
// property form and copying, while the ItemList step archives them through ArchiveItems. The
// ArchivedAt places are the archive's layout: title 0, items 1, type 2 and so on. Changing one
// would misread archives already written, whereas a new field can take the next free place under a
// higher schema.
const AttributeTable<RSSChannel>& RSSChannel::GetAttributeTable()
{
    using namespace Attr;
    using Self = RSSChannel;
    Enum type;
    type.names = kTypeNames;
    type.missingIsDefault = true;
    Enum category;
    category.names = GetITunesCategoryNames();
    category.missingIsDefault = true;
    // In the order of the property form; the archive holds the title and
    // the items first, and the other fields only from schema 3.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(RSSChannel), nullptr, ArchiveByPlace{},
        Field(&Self::m_Items, u"Items", RSSRows::OwnedList<RSSItem, false>{}, Items(), Property | Copied),
        Step<Self>(u"ItemList", 0, &ArchiveItems).ArchivedAt(1),
        Field(&Self::m_nType, u"Type", type, int(RSSFeedPlain), Stored).Stored(3).ArchivedAt(2),
        Field(&Self::m_strTitle, u"Title", String{}, CString(), Stored).ArchivedAt(0),
        Field(&Self::m_strDescription, u"Description", String{}, CString(), Stored).Stored(3).ArchivedAt(3),
        Field(&Self::m_pSiteLink, u"SiteLink", RSSRows::Link{}, nullptr, Stored).Stored(3).ArchivedAt(4),
        Field(&Self::m_pImage, u"Image", RSSRows::Link{}, nullptr, Stored).Stored(3).ArchivedAt(5),
        Field(&Self::m_strLangCode, u"LangCode", String{}, CString(), Stored).Stored(3).ArchivedAt(6),
        Field(&Self::m_nExplicit, u"Explicit", Int{}, -1, Stored).Stored(3).ArchivedAt(7),
        Field(&Self::m_strCategory, u"Category", String{}, CString(), Stored).Stored(3).ArchivedAt(8),
        Field(&Self::m_nITunesCategory, u"ITunesSubCategory", category, int(Category_NotSet), Stored)
            .Stored(3)
            .ArchivedAt(9),
        Field(&Self::m_bBlock, u"Block", Bool{}, false, Stored).Stored(3).ArchivedAt(10),
        Field(&Self::m_strAuthorName, u"AuthorName", String{}, CString(), Stored).Stored(3).ArchivedAt(11),
        Field(&Self::m_strWebmaster, u"Webmaster", String{}, CString(), Stored).Stored(3).ArchivedAt(12),
        Field(&Self::m_strCopyright, u"Copyright", String{}, CString(), Stored).Stored(3).ArchivedAt(13),
        Field(&Self::m_strKeywords, u"Keywords", String{}, CString(), Stored).Stored(3).ArchivedAt(14),
        Field(&Self::m_strSummary, u"Summary", String{}, CString(), Stored).Stored(3).ArchivedAt(15));
    return table;
}

// The title is overwritten each time, so a title of the caller's own has to be set after the type.
// Any type other than PodCast gets the feed's title.
void RSSChannel::SetType(int type)
{
    m_nType = type;
    m_strTitle = LoadResString(type == PodCast ? kNewPodcastText : kNewFeedText);
}

bool RSSChannel::IsPodcast() const
{
    return m_nType == PodCast;
}

RSSItem* RSSChannel::GetItem(int index) const
{
    // The test comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_Items[static_cast<size_t>(index)].get();
}

void RSSChannel::SetItem(int index, const RSSItem& item)
{
    // The held item is assigned to, not replaced, so pointers to it stay valid. An index outside
    // the list does nothing.
    if (RSSItem* held = GetItem(index))
        *held = item;
}

int RSSChannel::FindItem(const RSSItem* item) const
{
    // Compares addresses, not contents: an equal copy of an item is not found.
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_Items[static_cast<size_t>(i)].get() == item)
            return i;
    return -1;
}

void RSSChannel::SwapItems(int a, int b)
{
    // GetItem serves as the range check here; if either index is outside the list, nothing moves.
    if (GetItem(a) && GetItem(b))
        std::swap(m_Items[static_cast<size_t>(a)], m_Items[static_cast<size_t>(b)]);
}

bool RSSChannel::SwapItemsByPointer(const RSSItem* a, const RSSItem* b)
{
    const int first = FindItem(a);
    const int second = FindItem(b);
    if (first < 0 || second < 0)
        return false;
    SwapItems(first, second);
    return true;
}

void RSSChannel::AddItem(RSSItem* item)
{
    // A null is dropped because writing and archiving call through each entry without testing it.
    // The same pointer must not be added twice, since each entry would own it.
    if (item)
        m_Items.emplace_back(item);
}

void RSSChannel::RemoveItem(const RSSItem* item)
{
    const int index = FindItem(item);
    // Pointers to the removed item become invalid, and the items after it move down one index.
    if (index >= 0)
        m_Items.erase(m_Items.begin() + index);
}

void RSSChannel::SetSiteLink(const Hyperlink* link)
{
    // The clone is made before the old link is deleted, so passing in the link already held works.
    m_pSiteLink.reset(link ? link->Clone() : nullptr);
}

void RSSChannel::SetImage(const Hyperlink* link)
{
    m_pImage.reset(link ? link->Clone() : nullptr);
}

Hyperlink* RSSChannel::ExchangeSiteLink(Hyperlink* link)
{
    // The old link is released first, as reset would otherwise delete it before it is returned.
    // The caller then owns the returned link, which may be null.
    Hyperlink* previous = m_pSiteLink.release();
    m_pSiteLink.reset(link);
    return previous;
}

Hyperlink* RSSChannel::ExchangeImage(Hyperlink* link)
{
    Hyperlink* previous = m_pImage.release();
    m_pImage.reset(link);
    return previous;
}

// Neither writes nor reads a schema number: the caller has to supply the one that applies to the
// archive.
void RSSChannel::Serialize(CArchive& ar, int schema)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

void RSSChannel::Serialize(CArchive& ar)
{
    int schema = kCollectionSchema;
    VCFF::SerializeSchema(ar, schema);
    // When reading, the 3 has by now been replaced by the archive's number. 0 to 3 go on; 4 or -1
    // throws before any field is touched.
    if (schema < 0 || schema > kCollectionSchema)
        throw CArchiveException(CArchiveException::badSchema);
    Serialize(ar, schema);
}

bool RSSChannel::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

// Elements come in a fixed order, with the iTunes ones mixed in for podcasts only. Empty optional
// texts write no element, while title and description are always written.
void RSSChannel::WriteXml(RSSFeedText& target, IRSSFeedExporter& exporter) const
{
    const bool podcast = IsPodcast();
    // A link of type 0 counts as no link, just like a null one.
    const auto used = [](const Hyperlink* link) { return link && link->GetType() != 0; };
    // The command objects below take a channel that is not const, while this method is const.
    auto* self = const_cast<RSSChannel*>(this);
    target.Write(u"<channel>\r\n");
    // Escaped once and used for both the description and the podcast subtitle; escaping the result
    // again would spoil its entities.
    const CString description = EscapeFeedText(m_strDescription);
    target.WriteFormat(u"<title>%s</title>\r\n", EscapeFeedText(m_strTitle));
    target.WriteFormat(u"<description>%s</description>\r\n", description);
    if (podcast)
        target.WriteFormat(u"<itunes:subtitle>%s</itunes:subtitle>\r\n", description);
    if (used(m_pSiteLink.get())) {
        // The number tells the two links apart: 1 goes with the site link, 2 with the image.
        WebEditCommandRSSChannel action(self, 1);
        const CString address = exporter.ResolveFeedAddress(*m_pSiteLink, action);
        // A link that resolves to nothing leaves its element out, so no empty address reaches the
        // feed.
        if (!address.IsEmpty())
            target.WriteFormat(u"<link>%s</link>\r\n", EscapeFeedText(address));
    }
    if (podcast && used(m_pImage.get())) {
        WebEditCommandRSSChannel action(self, 2);
        const CString address = exporter.ResolveFeedAddress(*m_pImage, action);
        if (!address.IsEmpty())
            target.WriteFormat(u"<itunes:image href=\"%s\" />\r\n", EscapeFeedText(address));
    }
    if (!m_strLangCode.IsEmpty())
        target.WriteFormat(u"<language>%s</language>\r\n", EscapeFeedText(m_strLangCode));
    if (podcast)
        WriteITunesExplicit(target, m_nExplicit);
    if (!m_strCategory.IsEmpty())
        target.WriteFormat(u"<category>%s</category>\r\n", EscapeFeedText(m_strCategory));
    if (podcast) {
        WriteITunesCategory(target);
        if (m_bBlock)
            target.Write(u"<itunes:block>yes</itunes:block>\r\n");
        if (!m_strAuthorName.IsEmpty())
            target.WriteFormat(u"<itunes:author>%s</itunes:author>\r\n", EscapeFeedText(m_strAuthorName));
        // The outer test keeps the owner element from being written empty. With only a webmaster
        // set, it holds just the e-mail element.
        if (!m_strAuthorName.IsEmpty() || !m_strWebmaster.IsEmpty()) {
            target.Write(u"<itunes:owner>\r\n");
            target.Indent();
            if (!m_strAuthorName.IsEmpty())
                target.WriteFormat(u"<itunes:name>%s</itunes:name>\r\n", EscapeFeedText(m_strAuthorName));
            if (!m_strWebmaster.IsEmpty())
                target.WriteFormat(u"<itunes:email>%s</itunes:email>\r\n", EscapeFeedText(m_strWebmaster));
            target.Outdent();
            target.Write(u"</itunes:owner>\r\n");
        }
    }
    // Outside the podcast test, so a podcast with a webmaster carries that text twice: here and in
    // the owner element.
    if (!m_strWebmaster.IsEmpty())
        target.WriteFormat(u"<webMaster>%s</webMaster>\r\n", EscapeFeedText(m_strWebmaster));
    if (!m_strCopyright.IsEmpty())
        target.WriteFormat(u"<copyright>%s</copyright>\r\n", EscapeFeedText(m_strCopyright));
    if (podcast) {
        if (!m_strKeywords.IsEmpty())
            target.WriteFormat(u"<itunes:keywords>%s</itunes:keywords>\r\n", EscapeFeedText(m_strKeywords));
        if (!m_strSummary.IsEmpty())
            target.WriteFormat(u"<itunes:summary>%s</itunes:summary>\r\n", EscapeFeedText(m_strSummary));
    }
    // Items follow in list order, each told the channel's type, since an item is written without
    // access to its channel.
    for (const auto& item : m_Items)
        item->WriteXml(target, m_nType, exporter);
    target.Write(u"</channel>\r\n");
}

void RSSChannel::WriteITunesCategory(RSSFeedText& target) const
{
    const ITunesCategoryTable::Entry* entry = ITunesCategoryTable::Find(m_nITunesCategory);
    // A category number without a table entry writes nothing.
    if (!entry)
        return;
    // An entry with an empty sub text is a top category alone and becomes one closed element;
    // otherwise the sub category is nested inside the top one.
    if (!entry->sub[0]) {
        target.WriteFormat(u"<itunes:category text=\"%s\" />\r\n", CategoryText(entry->top));
        return;
    }
    target.WriteFormat(u"<itunes:category text=\"%s\">\r\n", CategoryText(entry->top));
    target.WriteFormat(u"\t<itunes:category text=\"%s\" />\r\n", CategoryText(entry->sub));
    target.Write(u"</itunes:category>\r\n");
}
