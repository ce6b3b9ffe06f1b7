/*
 * Checks that RSS feeds survive each way of storing them and that the site treats the files they
 * link to as its own. Small helpers write archive records field by field, so the order of their
 * calls is the stored format that CRSSFeeds::Serialize has to follow. The parameterised test runs
 * one set of checks over several document schemas, and further tests cover refused records, the
 * property form, copies and proposed file names. The remaining tests put feeds into a DornelDoc,
 * save and reopen it or walk it with visitors. Feeds and items made with new are handed to their
 * container and never deleted here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QFile>

#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "document/web/WebFileDirUpdateVisitor.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/visitors/ResourceVisitor.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

void Text(CArchive& ar, const char16_t* text)
{
    CString value(text);
    VCFF::Serialize(ar, value);
}

// The parameter type fixes the width of the field: a count, a literal or an enum value such as
// PodCast is converted to LONG first and so is stored in the same form.
void Long(CArchive& ar, LONG value)
{
    VCFF::Serialize(ar, value);
}

void OutputFile(CArchive& ar, const char16_t* name)
{
    WebOutputFile file(CString(name), nullptr);
    file.Serialize(ar);
}

// One feed of a schema-0 collection: its hash, its first channel's title
// and one item (description, title, address).
void OldFeed(CArchive& ar, const char16_t* hash, const char16_t* title)
{
    Text(ar, hash);
    Text(ar, title);
    Long(ar, 1);
    // The description comes before the title. Both are plain strings, so swapping them would still
    // load without an error and only the comparisons of the two texts would notice.
    Text(ar, u"the article");
    Text(ar, u"First");
    Text(ar, u"http://example.com/first.html");
}

// A collection of schema 3 with one podcast feed of one episode.
void FullFeeds(CArchive& ar)
{
    // The first number is the schema of this record, separate from the document schema passed to
    // Serialize. After it come the number of feeds, then the feed's hash, its number of channels,
    // the channel's title and its number of items.
    Long(ar, 3);
    Long(ar, 1);
    Text(ar, u"4711");
    Long(ar, 1);
    Text(ar, u"Cast");
    Long(ar, 1);
    // The episode.
    Text(ar, u"the episode");
    Text(ar, u"Episode");
    Hyperlink page;
    page.SetURL(CString(u"http://example.com/ep1.html"));
    ar.WriteObject(&page);
    // Both links stay alive to the end of the function. WriteObject recognises an object it has
    // already written by its address, so a second link built at a reused address would be stored
    // as a mere reference to the first.
    Hyperlink media;
    media.SetURL(CString(u"http://example.com/ep1.mp3"));
    ar.WriteObject(&media);
    DWORD size = 1234;
    VCFF::Serialize(ar, size);
    ar << COleDateTimeSpan(0, 1, 2, 3);
    ar << COleDateTime(46390.5);
    Long(ar, 0);
    Text(ar, u"Talk");
    bool block = true;
    VCFF::Serialize(ar, block);
    Text(ar, u"me@example.com");
    Text(ar, u"Me");
    Text(ar, u"words");
    Text(ar, u"all about it");
    // The rest of the channel.
    Long(ar, PodCast);
    Text(ar, u"the cast");
    // A null object is stored as a marker of its own, so the fields after it keep their place.
    // Leaving the two calls out would shift all that follows.
    ar.WriteObject(nullptr);
    ar.WriteObject(nullptr);
    Text(ar, u"en");
    Long(ar, 1);
    Text(ar, u"Radio");
    // Comes back as the iTunes category, which the test compares with 12.
    Long(ar, 12);
    bool notBlocked = false;
    VCFF::Serialize(ar, notBlocked);
    Text(ar, u"Author");
    Text(ar, u"web@example.com");
    Text(ar, u"(c)");
    Text(ar, u"keys");
    Text(ar, u"sum");
    // The output file closes the feed's record, after all of its channels, just as it follows each
    // feed in the older form from schema 36 on.
    OutputFile(ar, u"cast.xml");
}

struct SchemaCase
{
    const char* name;
    // Goes to Serialize and selects the form to read: below 47 the short records of OldFeed, from
    // 47 on the full ones of FullFeeds.
    int documentSchema;
    std::function<void(CArchive&)> write;
    const char16_t* fileName; // of the first feed; empty when none is held
};

class StoredSchemas : public testing::TestWithParam<SchemaCase>
{
};

TEST_P(StoredSchemas, AreReadWholeWithWhatTheirSchemaHolds)
{
    const SchemaCase& c = GetParam();
    CRSSFeeds feeds;
    const QByteArray bytes = ArchiveBytes(c.write);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { feeds.Serialize(ar, c.documentSchema); }), 0);
    // At least one and not exactly one, because the schema 36 case stores two feeds. The checks
    // below look at the first.
    ASSERT_GE(feeds.GetFeedCount(), 1);
    const RSSFeed& feed = *feeds.GetFeed(0);
    EXPECT_EQ(feed.GetOutputFile().GetName(), CString(c.fileName));
    ASSERT_EQ(feed.GetChannelCount(), 1);
    const RSSChannel& channel = *feed.GetChannel(0);
    ASSERT_EQ(channel.GetItemCount(), 1);
    const RSSItem& item = *channel.GetItem(0);
    ASSERT_NE(item.GetItemLink(), nullptr);
    EXPECT_EQ(item.GetItemLink()->GetType(), Hyperlink::InternetPage);
    // The short records hold only a hash, a title and three texts for each item. Whatever else a
    // channel has must therefore show its default, such as the plain type and -1 for the explicit
    // setting, and the checks of the full record do not apply.
    if (c.documentSchema < 47) {
        EXPECT_EQ(channel.GetType(), RSSFeedPlain);
        EXPECT_EQ(channel.GetExplicit(), -1);
        EXPECT_EQ(item.GetTitle(), CString(u"First"));
        EXPECT_EQ(item.GetDescription(), CString(u"the article"));
        EXPECT_EQ(item.GetItemLink()->GetURL(), CString(u"http://example.com/first.html"));
        return;
    }
    EXPECT_EQ(feed.GetHash(), CString(u"4711"));
    EXPECT_EQ(channel.GetType(), PodCast);
    EXPECT_EQ(channel.GetITunesCategory(), 12);
    EXPECT_EQ(channel.GetSummary(), CString(u"sum"));
    EXPECT_EQ(item.GetEnclosureFileSize(), 1234u);
    // The episode was written as 0 days, 1 hour, 2 minutes and 3 seconds: 3600 + 120 + 3 = 3723.
    EXPECT_EQ(item.GetDuration().GetTotalSecondsRounded(), 3723);
    EXPECT_TRUE(item.GetBlock());
    EXPECT_EQ(item.GetSummary(), CString(u"all about it"));
    // What was read is written again byte for byte.
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { feeds.Serialize(ar, c.documentSchema); }), bytes);
}

// The cases sit on both sides of each change of format: 35 and 36 for the output file, 46 and 47
// for the full records. A limit that is off by one in the reader makes one of each pair fail.
INSTANTIATE_TEST_SUITE_P(
    CRSSFeedsTest, StoredSchemas,
    testing::Values(SchemaCase{"Schema35HasNoFiles", 35,
                               [](CArchive& ar) {
                                   Long(ar, 1);
                                   OldFeed(ar, u"11", u"News");
                               },
                               u""},
                    SchemaCase{"Schema36HasTheFileAfterEachFeed", 36,
                               [](CArchive& ar) {
                                   // Two feeds, so that the file name stands between records. A
                                   // reader that looked for the names after all the feeds would
                                   // take the first name for the second feed's hash.
                                   Long(ar, 2);
                                   OldFeed(ar, u"11", u"News");
                                   OutputFile(ar, u"news.xml");
                                   OldFeed(ar, u"12", u"More");
                                   OutputFile(ar, u"more.xml");
                               },
                               u"news.xml"},
                    SchemaCase{"Schema46IsStillTheFirstForm", 46,
                               [](CArchive& ar) {
                                   Long(ar, 1);
                                   OldFeed(ar, u"11", u"News");
                                   OutputFile(ar, u"news.xml");
                               },
                               u"news.xml"},
                    SchemaCase{"Schema47HoldsTheWholeRecords", 47, FullFeeds, u"cast.xml"}),
    [](const testing::TestParamInfo<SchemaCase>& info) { return std::string(info.param.name); });

TEST(CRSSFeedsTest, AnEarlierBuildsEmptyRecordReadsAsNoFeeds)
{
    CRSSFeeds feeds;
    // Nothing follows the 0. At this document schema a record normally opens with its own schema
    // number, so reading has to stop there without looking for a count that would run past the
    // end.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) { Long(ar, 0); });
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { feeds.Serialize(ar, 54); }), 0);
    EXPECT_EQ(feeds.GetFeedCount(), 0);
}

// The first number means something different in the two loads. At document schema 40 it is the
// number of feeds, so -1 is a bad index; at 47 it is the schema of the record, and 4 lies past the
// 3 that FullFeeds uses. Neither failed load may leave a feed behind.
TEST(CRSSFeedsTest, ACountBelowZeroOrASchemaFromTheFutureIsRefused)
{
    CRSSFeeds feeds;
    EXPECT_EQ(ArchiveLoadCause(ArchiveBytes([](CArchive& ar) { Long(ar, -1); }),
                               [&](CArchive& ar) { feeds.Serialize(ar, 40); }),
              CArchiveException::badIndex);
    EXPECT_EQ(ArchiveLoadCause(ArchiveBytes([](CArchive& ar) { Long(ar, 4); }),
                               [&](CArchive& ar) { feeds.Serialize(ar, 47); }),
              CArchiveException::badSchema);
    EXPECT_EQ(feeds.GetFeedCount(), 0);
}

// The proposal is not the lowest free name: at the end rss_1.xml is free and rss_4.xml is still
// expected. The results fit a search that starts at the number of feeds plus one. With no feeds
// that is 1; with two it is 3, which RSS_3.XML occupies despite its capitals, so 4 follows.
TEST(CRSSFeedsTest, TheProposedFileNameSkipsNamesTakenInAnyCase)
{
    CRSSFeeds feeds;
    EXPECT_EQ(feeds.MakeUniqueFileName(), CString(u"rss_1.xml"));
    auto* first = new RSSFeed;
    first->GetOutputFile().SetName(CString(u"rss_2.xml"));
    auto* second = new RSSFeed;
    second->GetOutputFile().SetName(CString(u"RSS_3.XML"));
    feeds.AddFeed(first);
    feeds.AddFeed(second);
    EXPECT_EQ(feeds.MakeUniqueFileName(), CString(u"rss_4.xml"));
}

TEST(CRSSFeedsTest, TheRssForkKeepsExactlyTheStoredChannels)
{
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* fork = session.GetRoot();
    // Feeds and channels use the same child name, and only the depth tells them apart: an item
    // under the fork is a feed, an item under a feed is a channel.
    IClassProperty* feed = fork->AddChild(u"_item");
    feed->SetValue(u"UIDHash", CVariant(CString(u"99")));
    feed->AddChild(u"_item")->SetValue(u"Title", CVariant(CString(u"One")));
    feed->AddChild(u"_item")->SetValue(u"Title", CVariant(CString(u"Two")));
    CRSSFeeds feeds;
    ASSERT_TRUE(feeds.ReadProperties(fork));
    ASSERT_EQ(feeds.GetFeedCount(), 1);
    // A new RSSFeed already has a channel, which other tests here use straight after creating one.
    // Reading has to replace it, so two stored channels must give 2 and not 3.
    ASSERT_EQ(feeds.GetFeed(0)->GetChannelCount(), 2);
    EXPECT_EQ(feeds.GetFeed(0)->GetHash(), CString(u"99"));
    EXPECT_EQ(feeds.GetFeed(0)->GetChannel(1)->GetTitle(), CString(u"Two"));
}

TEST(CRSSFeedsTest, BothFormsAndACopyKeepEveryFeed)
{
    CRSSFeeds feeds;
    auto* feed = new RSSFeed;
    feed->GetOutputFile().SetName(CString(u"rss_1.xml"));
    feed->GetChannel(0)->SetType(PodCast);
    auto* item = new RSSItem;
    // The title contains characters that have a meaning in markup, so a form that stores text
    // without escaping where it needs to would not return it unchanged.
    item->SetTitle(CString(u"Episode <1> & more"));
    item->SetEnclosureMimeType(CString(u"audio/mpeg"));
    feed->GetChannel(0)->AddItem(item);
    feeds.AddFeed(feed);
    feeds.AddFeed(new RSSFeed);

    const CRSSFeeds copy(feeds);
    EXPECT_TRUE(copy.IsEqual(feeds));
    // The second feed was left at its defaults, and its hash still has to match. A copy that drew
    // a new hash would no longer be found by a lookup such as FindRSSFeed.
    EXPECT_EQ(copy.GetFeed(1)->GetHash(), feeds.GetFeed(1)->GetHash());

    VCClassPropertySession write(nullptr, false, false);
    feeds.WriteProperties(write.GetRoot());
    CRSSFeeds read;
    // Starts with a feed of its own, so that reading has to replace the contents. If it appended,
    // there would be three feeds and the comparison would fail.
    read.AddFeed(new RSSFeed);
    ASSERT_TRUE(read.ReadProperties(write.GetRoot()));
    EXPECT_TRUE(read.IsEqual(feeds));

    CRSSFeeds archived;
    ArchiveRoundTrip([&](CArchive& ar) { feeds.Serialize(ar, 54); },
                     [&](CArchive& ar) { archived.Serialize(ar, 54); });
    ASSERT_EQ(archived.GetFeedCount(), 2);
    // The archive has no place for the MIME type; everything else comes back.
    archived.GetFeed(0)->GetChannel(0)->GetItem(0)->SetEnclosureMimeType(CString(u"audio/mpeg"));
    EXPECT_TRUE(archived.IsEqual(feeds));
}

} // namespace

namespace {

// A renamed folder takes the feeds' files and the file links of their
// channels and items with it.
TEST(CRSSFeedsTest, AMovedFolderTakesTheFeedFilesAndLinksWithIt)
{
    DornelDoc document;
    auto* feed = new RSSFeed;
    // The folder is kept apart from the file name. The move below changes only the saved path, and
    // the name set next plays no part in it.
    feed->GetOutputFile().SetSavedPath(CString(u"feeds/old/"));
    feed->GetOutputFile().SetName(CString(u"news.xml"));
    auto* item = new RSSItem;
    auto media = std::make_unique<Hyperlink>();
    media->SetFile(nullptr, CString(u"feeds/old/media/"));
    // The enclosure is put in place directly and its ownership moves to the item. The link names a
    // folder only and has no resource behind it.
    item->m_pEnclosure = std::move(media);
    feed->GetChannel(0)->AddItem(item);
    auto* other = new RSSFeed;
    other->GetOutputFile().SetSavedPath(CString(u"elsewhere/"));
    document.GetRSSFeeds()->AddFeed(feed);
    document.GetRSSFeeds()->AddFeed(other);

    // The old folder is matched as the beginning of a path and the rest is kept: feeds/old/media/
    // becomes feeds/new/media/, while elsewhere/ does not start with it and stays as it is.
    WebFileDirUpdateVisitor update(document, CString(u"feeds/old/"), CString(u"feeds/new/"));
    update.Run();
    EXPECT_EQ(feed->GetOutputFile().GetSavedPath(), CString(u"feeds/new/"));
    EXPECT_EQ(item->GetEnclosure()->GetOutputFile().GetSavedPath(), CString(u"feeds/new/media/"));
    EXPECT_EQ(other->GetOutputFile().GetSavedPath(), CString(u"elsewhere/"));
}

} // namespace

namespace {

// A site saved with its feeds and opened again has them all: the open reads
// into a document of its own and takes its contents over.
TEST(CRSSFeedsTest, ASavedSiteOpensWithItsFeeds)
{
    TempDir dir;
    const CString path(dir.File(QStringLiteral("feeds.tsy")));
    CString hash;
    {
        // Lives in a scope of its own, so it is gone before the file is opened again. What the
        // second document shows can then only come from the saved file.
        DornelDoc document;
        document.OnNewDocument();
        auto* feed = new RSSFeed;
        feed->GetOutputFile().SetName(CString(u"rss_1.xml"));
        feed->GetChannel(0)->SetTitle(CString(u"News"));
        auto* item = new RSSItem;
        item->SetTitle(CString(u"First"));
        feed->GetChannel(0)->AddItem(item);
        // Taken before the document goes away. It is the key by which the reopened document is
        // asked for the same feed.
        hash = feed->GetHash();
        document.GetRSSFeeds()->AddFeed(feed);
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(path));
    }
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    ASSERT_EQ(1, reopened.GetRSSFeeds()->GetFeedCount());
    const RSSFeed* feed = reopened.FindRSSFeed(hash);
    ASSERT_NE(nullptr, feed);
    EXPECT_EQ(CString(u"News"), feed->GetChannel(0)->GetTitle());
    ASSERT_EQ(1, feed->GetChannel(0)->GetItemCount());
    EXPECT_EQ(CString(u"First"), feed->GetChannel(0)->GetItem(0)->GetTitle());
}

// An episode's enclosure and a channel's image embedded in the site and used
// by nothing else still open with the site, their bytes inside it: the files
// they came from are gone by then.
TEST(CRSSFeedsTest, FilesEmbeddedOnlyByAFeedOpenWithTheSite)
{
    TempDir dir;
    const CString path(dir.File(QStringLiteral("podcast.tsy")));
    // The order matters: the episode is at index 0 and the cover at index 1. The array of links
    // near the end of the test uses the same order, so that one index pairs a link with its name
    // and bytes.
    const struct
    {
        QString name;
        QByteArray bytes;
    } files[] = {{QStringLiteral("episode.mp3"), QByteArray("ID3 episode one sound")},
                 {QStringLiteral("cover.png"), QByteArray("\x89PNG cover bytes")}};
    for (const auto& file : files) {
        QFile out(dir.File(file.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The QFile is local to the loop body, so its destructor closes and flushes it at the end
        // of each pass. The bytes are on disk before the import below reads them.
        out.write(file.bytes);
    }
    CString hash;
    {
        DornelDoc document;
        document.OnNewDocument();
        document.SetQuiet(true);
        // When the import gives no resource, the link comes back without a file. Each caller
        // therefore asserts GetLinkFile before it uses the link, which makes a failed import show
        // up here and not after reopening.
        auto linkTo = [&](const QString& name) {
            Kernel::CPtr<VorelGDI::DocResource> resource = document.GetResourceManager()->FindOrImportResource(
                CString(dir.File(name)), true, RUNTIME_CLASS(FileResource));
            Hyperlink link;
            if (resource)
                link.SetFile(resource.get(), CString());
            return link;
        };
        auto* feed = new RSSFeed;
        feed->GetOutputFile().SetName(CString(u"rss_1.xml"));
        const Hyperlink image = linkTo(files[1].name);
        ASSERT_NE(nullptr, image.GetLinkFile());
        feed->GetChannel(0)->SetImage(&image);
        auto* item = new RSSItem;
        const Hyperlink enclosure = linkTo(files[0].name);
        ASSERT_NE(nullptr, enclosure.GetLinkFile());
        item->SetEnclosure(&enclosure);
        feed->GetChannel(0)->AddItem(item);
        hash = feed->GetHash();
        document.GetRSSFeeds()->AddFeed(feed);
        ASSERT_TRUE(document.SavePackageFile(path));
    }
    // Removes the sources before the site is opened again, so a link that merely remembered the
    // old path could not deliver the bytes compared below.
    for (const auto& file : files)
        ASSERT_TRUE(QFile::remove(dir.File(file.name)));

    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    const RSSFeed* feed = reopened.FindRSSFeed(hash);
    ASSERT_NE(nullptr, feed);
    ASSERT_EQ(1, feed->GetChannel(0)->GetItemCount());
    const Hyperlink* links[] = {feed->GetChannel(0)->GetItem(0)->GetEnclosure(), feed->GetChannel(0)->GetImage()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(files[i].name.toStdString());
        ASSERT_NE(nullptr, links[i]);
        VorelGDI::DocResource* resource = links[i]->GetLinkFile();
        ASSERT_NE(nullptr, resource);
        EXPECT_TRUE(resource->IsEmbedded());
        // The copy gets a name of its own, so what is read back comes from CopyResourceTo and not
        // from a leftover source. Comparing the whole contents also catches bytes that were cut
        // short, which the embedded flag alone would not.
        const QString copy = dir.File(QStringLiteral("copy-") + files[i].name);
        ASSERT_TRUE(resource->CopyResourceTo(CString(copy)));
        QFile in(copy);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(files[i].bytes, in.readAll());
    }
}

} // namespace

// The site's own resources include the files its feeds link to (a channel's
// site link and image, an article's link and enclosure), so nothing that
// asks which files the site uses takes them for unused; links to pages and
// the walk without the site's own resources report none.
TEST(CRSSFeedsTest, TheSitesResourcesIncludeTheFilesItsFeedsLinkTo)
{
    DornelDoc document;
    document.OnNewDocument();
    document.SetQuiet(true);
    // The paths need not exist: the walk below compares names and never reads the files. The link
    // is returned by pointer, and the callers pass it on with get() while the temporary still
    // lives.
    const auto fileLink = [](const char16_t* path) {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        auto link = std::make_unique<Hyperlink>();
        link->SetFile(resource.get(), CString());
        return link;
    };
    auto* feed = new RSSFeed;
    RSSChannel* channel = feed->GetChannel(0);
    // The temporary link is destroyed at the end of this statement, as are those below. The later
    // walk finds their files only because the setters keep a copy of what they are given.
    channel->SetSiteLink(fileLink(u"/nowhere/about.pdf").get());
    channel->SetImage(fileLink(u"/nowhere/cover.png").get());
    auto* item = new RSSItem;
    Hyperlink page;
    // Points to a page and not to a file, so it must add nothing to the names collected below.
    page.SetSitePage(0);
    item->SetItemLink(&page);
    item->SetEnclosure(fileLink(u"/nowhere/episode.mp3").get());
    channel->AddItem(item);
    document.GetRSSFeeds()->AddFeed(feed);

    // The flag becomes the visitor's second argument and decides whether the document's own
    // resources are walked. A new visitor for each call keeps the links of one walk out of the
    // next.
    const auto found = [&](bool includeDocument) {
        ResourceVisitor visitor(false, includeDocument);
        visitor.VisitDocument(&document);
        std::vector<QString> names;
        // A link can be reported without a resource. It is skipped, since there is no file name to
        // read from it.
        for (const auto& link : visitor.GetLinks())
            if (link->Resource)
                names.push_back(link->Resource->GetFileName().ToQString());
        return names;
    };
    const std::vector<QString> all = found(true);
    // Exactly one is expected for each file: 0 would mean that a kind of link was passed over, and
    // 2 that the walk came to the same link twice.
    for (const char* name : {"/nowhere/about.pdf", "/nowhere/cover.png", "/nowhere/episode.mp3"})
        EXPECT_EQ(std::count(all.begin(), all.end(), QString::fromUtf8(name)), 1) << name;
    const std::vector<QString> objectsOnly = found(false);
    EXPECT_EQ(std::count(objectsOnly.begin(), objectsOnly.end(), QStringLiteral("/nowhere/episode.mp3")), 0);
}
