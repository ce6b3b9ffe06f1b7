/*
 * Owns the document's RSS feeds and copies, compares, names, walks and stores them. Feeds are
 * handed out as plain pointers that stay valid until the feed is removed or the list is cleared or
 * replaced. There are two stored forms: Serialize for the binary archive, whose layout depends on
 * the document schema, and the property form of WriteProperties and ReadProperties.
 */
#include "document/web/CRSSFeeds.h"

#include <QString>
#include <QVector>

#include "model/links/RSSAttributeRows.h"
#include "model/visitors/RSSFeedVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT kFileNameFormat = 5157;

} // namespace

CRSSFeeds::CRSSFeeds(const CRSSFeeds& other)
{
    *this = other;
}

CRSSFeeds& CRSSFeeds::operator=(const CRSSFeeds& other)
{
    if (this == &other)
        return *this;
    // The copies are built aside, so an exception while copying a feed leaves this collection
    // unchanged. Afterwards, feed pointers taken from it earlier are no longer valid.
    std::vector<std::unique_ptr<RSSFeed>> feeds;
    feeds.reserve(other.m_feeds.size());
    for (const auto& feed : other.m_feeds)
        feeds.push_back(std::make_unique<RSSFeed>(*feed));
    m_feeds = std::move(feeds);
    return *this;
}

CRSSFeeds::~CRSSFeeds() = default;

RSSFeed* CRSSFeeds::GetFeed(int index) const
{
    if (index < 0 || index >= GetFeedCount())
        return nullptr;
    return m_feeds[static_cast<size_t>(index)].get();
}

RSSFeed* CRSSFeeds::FindFeed(const CString& hash) const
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

void CRSSFeeds::RemoveFeed(const RSSFeed* feed)
{
    for (auto it = m_feeds.begin(); it != m_feeds.end(); ++it)
        if (it->get() == feed) {
            m_feeds.erase(it);
            // Returning at once matters: erase has invalidated the iterator the loop would
            // advance.
            return;
        }
}

// Order counts: the same feeds in another order are not equal.
bool CRSSFeeds::IsEqual(const CRSSFeeds& other) const
{
    if (m_feeds.size() != other.m_feeds.size())
        return false;
    for (size_t i = 0; i < m_feeds.size(); ++i)
        if (!m_feeds[i]->IsEqual(*other.m_feeds[i]))
            return false;
    return true;
}

CString CRSSFeeds::MakeUniqueFileName() const
{
    CString format = LoadResString(kFileNameFormat);
    // Without a "%d" each number would give the same name, and once that name was taken the loop
    // would never end.
    if (!format.ToQString().contains(QStringLiteral("%d")))
        format = CString(u"rss_%d.xml");
    // With two feeds and the fallback format, rss_3.xml is tried first, and rss_4.xml if a feed
    // already has that. The name is not reserved: until a feed's output file takes it, another
    // call returns the same one.
    for (int n = GetFeedCount() + 1;; ++n) {
        CString name;
        name.Format(format, n);
        bool taken = false;
        for (const auto& feed : m_feeds)
            if (feed->GetOutputFile().GetStoredPathName().CompareNoCase(name) == 0) {
                taken = true;
                break;
            }
        if (!taken)
            return name;
    }
}

int CRSSFeeds::Accept(RSSFeedVisitor& visitor) const
{
    // The visitor takes an array of plain pointers, so one is built for the walk; the feeds remain
    // owned by the collection.
    std::vector<RSSFeed*> feeds;
    feeds.reserve(m_feeds.size());
    for (const auto& feed : m_feeds)
        feeds.push_back(feed.get());
    return visitor.VisitFeeds(feeds.data(), static_cast<int>(feeds.size()));
}

void CRSSFeeds::WriteFeedFiles(IRSSFeedExporter& exporter) const
{
    for (const auto& feed : m_feeds)
        feed->WriteFile(exporter);
}

void CRSSFeeds::Serialize(CArchive& ar, int documentSchema)
{
    // Older documents have no feed data, so the archive is neither read nor written.
    if (documentSchema < 35)
        return;
    int schema = 0;
    // Documents 35 to 46 carry no schema number of their own, and schema stays 0 for them. From 47
    // on, storing writes kSchema, while loading replaces it with the stored number and refuses one
    // outside 0 to 3. So a feed's file follows it in documents 36 to 46 only: 35 is too old, and
    // from 47 on a zero has already returned.
    if (documentSchema >= 47) {
        schema = kSchema;
        VCFF::SerializeSchema(ar, schema);
        if (schema < 0 || schema > kSchema)
            throw CArchiveException(CArchiveException::badSchema);
        // Earlier builds of this program wrote a single zero here for a
        // site without feeds.
        if (schema == 0)
            return;
    }
    // Schema 0 documents from 36 on hold each feed's file after the feed.
    const bool fileAfterFeed = documentSchema >= 36 && schema == 0;
    const int count = RSSRows::SerializeCount(ar, GetFeedCount());
    if (ar.IsStoring()) {
        for (auto& feed : m_feeds) {
            feed->Serialize(ar, schema);
            if (fileAfterFeed)
                feed->GetOutputFile().Serialize(ar);
        }
        return;
    }
    // Feeds are read aside first, so an exception part way through adds none of them. Loading then
    // appends to the feeds already present, unlike ReadProperties, which replaces them.
    std::vector<std::unique_ptr<RSSFeed>> read;
    for (int i = 0; i < count; ++i) {
        auto feed = std::make_unique<RSSFeed>();
        feed->Serialize(ar, schema);
        if (fileAfterFeed)
            feed->GetOutputFile().Serialize(ar);
        read.push_back(std::move(feed));
    }
    for (auto& feed : read)
        m_feeds.push_back(std::move(feed));
}

void CRSSFeeds::WriteProperties(IClassProperty* node) const
{
    if (!node)
        return;
    for (const auto& feed : m_feeds)
        feed->GetProperties(node->AddChild(u"_item"));
}

bool CRSSFeeds::ReadProperties(IClassProperty* node)
{
    // No node counts as success and keeps the present feeds, whereas a node without "_item"
    // children empties the list.
    if (!node)
        return true;
    QVector<IClassProperty*> children;
    node->GetChildren(u"_item", children);
    std::vector<std::unique_ptr<RSSFeed>> read;
    for (IClassProperty* child : children) {
        auto feed = std::make_unique<RSSFeed>();
        if (!feed->SetProperties(child))
            return false;
        read.push_back(std::move(feed));
    }
    m_feeds = std::move(read);
    return true;
}
