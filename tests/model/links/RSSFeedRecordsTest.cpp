/*
 * Checks the records behind RSS feeds and podcasts: a feed holds channels, a channel holds items,
 * and channels and items hold links. Much of it concerns ownership, that is, which calls copy an
 * object, which take it over and which hand it back. Other tests cover the feed's identifier, the
 * text reference that joins an identifier with an agent number, and the category table. The last
 * two read an item in an older layout and a channel in the property form.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/Hyperlink.h"
#include "model/links/ITunesCategory.h"
#include "model/links/ITunesCategoryTable.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "platform/kernel/EnumName.h"
#include "support/RoundTrip.h"

namespace {

// The caller owns the link. Tests pass get() to a setter that copies and release() to a call that
// takes the link over.
std::unique_ptr<Hyperlink> LinkTo(const char16_t* address)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(CString(address));
    return link;
}

TEST(RSSFeedRecordsTest, ANewFeedHasOnePlainChannelWithNothingStated)
{
    const RSSFeed feed;
    ASSERT_EQ(feed.GetChannelCount(), 1);
    const RSSChannel& channel = *feed.GetChannel(0);
    EXPECT_EQ(channel.GetType(), RSSFeedPlain);
    // The value -1 means that nothing was stated, which keeps it apart from a plain no.
    EXPECT_EQ(channel.GetExplicit(), -1);
    EXPECT_EQ(channel.GetITunesCategory(), Category_NotSet);
    EXPECT_EQ(channel.GetItemCount(), 0);
    EXPECT_FALSE(feed.GetHash().IsEmpty());
    const RSSItem item;
    EXPECT_EQ(item.GetExplicit(), -1);
    EXPECT_EQ(item.GetDuration().GetStatus(), COleDateTimeSpan::null);
    // A new item already has a valid publication date, whereas its duration starts out as null.
    EXPECT_EQ(item.GetPublicationDate().GetStatus(), COleDateTime::valid);
}

TEST(RSSFeedRecordsTest, SettingTheTypeNamesTheChannel)
{
    RSSChannel channel;
    channel.SetType(PodCast);
    EXPECT_EQ(channel.GetTitle(), CString(u"New PodCast"));
    EXPECT_TRUE(channel.IsPodcast());
    // Changing the type again replaces the title that the first call had set.
    channel.SetType(RSSFeedPlain);
    EXPECT_EQ(channel.GetTitle(), CString(u"New RSS Feed"));
}

TEST(RSSFeedRecordsTest, FeedsMadeInOneMillisecondHaveTheirOwnIdentifiers)
{
    std::set<QString> seen;
    // Each feed is destroyed before the next one is made, and a set drops repeated values. Only
    // 2000 different identifiers can therefore give a size of 2000.
    for (int i = 0; i < 2000; ++i)
        seen.insert(RSSFeed().GetHash().ToQString());
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(RSSFeedRecordsTest, ACopyKeepsTheIdentifierAndOwnsItsLinks)
{
    RSSFeed feed;
    // The temporary link is destroyed at the end of this statement, so the channel has to keep a
    // copy of its own.
    feed.GetChannel(0)->SetSiteLink(LinkTo(u"http://example.com/").get());
    feed.GetChannel(0)->AddItem(new RSSItem);
    RSSFeed copy(feed);
    EXPECT_EQ(copy.GetHash(), feed.GetHash());
    EXPECT_TRUE(copy.IsEqual(feed));
    ASSERT_NE(copy.GetChannel(0)->GetSiteLink(), feed.GetChannel(0)->GetSiteLink());
    ASSERT_NE(copy.GetChannel(0)->GetItem(0), feed.GetChannel(0)->GetItem(0));
    // Changing the copy's item must not reach the original. If both shared one item, the feeds
    // would still compare as equal.
    copy.GetChannel(0)->GetItem(0)->SetTitle(CString(u"changed"));
    EXPECT_FALSE(copy.IsEqual(feed));
}

TEST(RSSFeedRecordsTest, ItemsAreFoundSwappedAndRemovedByPointer)
{
    RSSChannel channel;
    auto* first = new RSSItem;
    auto* second = new RSSItem;
    channel.AddItem(first);
    channel.AddItem(second);
    const RSSItem stranger;
    EXPECT_EQ(channel.FindItem(second), 1);
    EXPECT_EQ(channel.FindItem(&stranger), -1);
    // One of the two items is not in the channel, so the swap is refused and the order stays as it
    // was.
    EXPECT_FALSE(channel.SwapItemsByPointer(first, &stranger));
    EXPECT_EQ(channel.GetItem(0), first);
    EXPECT_TRUE(channel.SwapItemsByPointer(first, second));
    EXPECT_EQ(channel.GetItem(0), second);
    channel.RemoveItem(&stranger);
    EXPECT_EQ(channel.GetItemCount(), 2);
    // The order is second, first after the swap, so removing second leaves first at index 0.
    channel.RemoveItem(second);
    ASSERT_EQ(channel.GetItemCount(), 1);
    EXPECT_EQ(channel.GetItem(0), first);
}

TEST(RSSFeedRecordsTest, ExchangingALinkPassesOwnershipBothWays)
{
    RSSItem item;
    // The item takes over this link, so the test gives up its own hold on it. The call returns the
    // link held before, which is null the first time.
    Hyperlink* given = LinkTo(u"http://example.com/a").release();
    EXPECT_EQ(item.ExchangeEnclosure(given), nullptr);
    EXPECT_EQ(item.GetEnclosure(), given);
    // The item lets go of the link here and the caller becomes its owner, so a unique_ptr receives
    // it.
    std::unique_ptr<Hyperlink> back(item.ExchangeEnclosure(nullptr));
    EXPECT_EQ(back.get(), given);
    EXPECT_EQ(item.GetEnclosure(), nullptr);
}

TEST(RSSFeedRecordsTest, LinkReferencesCarryTheHashAndTheAgent)
{
    struct Case
    {
        const char16_t* reference;
        const char16_t* hash;
        int agent;
    } cases[] = {
        {u"123_3", u"123", 3}, {u"-45_0", u"-45", 0}, {u"77", u"77", 0}, {u"88_x", u"88", 0}, {u"9_1_2", u"9", 0},
    };
    // The reference is cut at its first underscore, and a rest that is not a number gives agent 0:
    // "9_1_2" yields hash "9" and agent 0. A minus sign belongs to the hash.
    for (const Case& c : cases) {
        CString hash;
        // Starts at -1, so an agent of 0 must have been written by the call.
        int agent = -1;
        ParseRSSFeedLink(CString(c.reference), hash, agent);
        EXPECT_EQ(hash, CString(c.hash)) << CString(c.reference).ToQString().toStdString();
        EXPECT_EQ(agent, c.agent) << CString(c.reference).ToQString().toStdString();
    }
    EXPECT_EQ(MakeRSSFeedLink(CString(u"123"), 2), CString(u"123_2"));
    EXPECT_EQ(GetRSSFeedLinkHash(CString(u"123_2")), CString(u"123"));
}

TEST(RSSFeedRecordsTest, TheCategoryTableListsTheFiftySixCategoriesInOrder)
{
    EXPECT_EQ(ITunesCategoryTable::GetCount(), 56);
    EXPECT_EQ(ITunesCategoryTable::GetValue(0), 1);
    EXPECT_EQ(ITunesCategoryTable::GetTextId(0), 5181u);
    EXPECT_EQ(ITunesCategoryTable::GetTextId(55), 5236u);
    EXPECT_EQ(ITunesCategoryTable::IndexOf(0), -1);
    EXPECT_EQ(ITunesCategoryTable::IndexOf(57), -1);
    // Values count from 1 and positions from 0, so value 25 sits at 24. Text ids run along with
    // the positions: 5181 + 55 = 5236.
    EXPECT_EQ(ITunesCategoryTable::IndexOf(25), 24);
    EXPECT_EQ(Kernel::GetEnumName(GetITunesCategoryNames(), 25), CString(u"GovernmentOrganizations_Non_Profit"));
    // Value 0 has a name although the table does not list it.
    EXPECT_EQ(Kernel::GetEnumName(GetITunesCategoryNames(), 0), CString(u"Category_NotSet"));
}

// An item of schema 2 or older holds its article's address as a text,
// which becomes an internet-page link; the podcast fields keep defaults.
TEST(RSSFeedRecordsTest, AnOldItemGetsItsLinkFromTheStoredAddress)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        // The old layout puts the text before the title. The schema number is not among the bytes;
        // the caller passes it to Serialize.
        ar << CString(u"the text") << CString(u"the title") << CString(u"http://example.com/a");
    });
    RSSItem item;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { item.Serialize(ar, 2); }), 0);
    EXPECT_EQ(item.GetDescription(), CString(u"the text"));
    EXPECT_EQ(item.GetTitle(), CString(u"the title"));
    ASSERT_NE(item.GetItemLink(), nullptr);
    EXPECT_EQ(item.GetItemLink()->GetType(), Hyperlink::InternetPage);
    EXPECT_EQ(item.GetItemLink()->GetURL(), CString(u"http://example.com/a"));
    EXPECT_EQ(item.GetExplicit(), -1);
    EXPECT_EQ(item.GetEnclosure(), nullptr);
}

TEST(RSSFeedRecordsTest, ThePropertyFormReadsTheTypeAndCategoryByName)
{
    RSSChannel channel;
    // Sets the field directly, because SetType would also set a title.
    channel.m_nType = PodCast;
    channel.m_nITunesCategory = 25;
    channel.m_strTitle = CString(u"Cast");
    std::unique_ptr<RSSChannel> read = PropertyRoundTrip<RSSChannel>(channel, false);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsEqual(channel));
}

} // namespace
