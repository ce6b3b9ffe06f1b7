// What a link to one of the site's feeds stands for, per agent, with the
// site-address prompt: a missing feed, a feed without a file, a cancelled
// prompt and an address given at the prompt.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSFeed.h"
#include "web/rss/ResolveRSSFeedLink.h"

namespace {

class FeedDocument
{
public:
    FeedDocument()
    {
        auto feed = std::make_unique<RSSFeed>(CString(u"111"));
        feed->GetOutputFile().SetName(CString(u"rss_1.xml"));
        m_Document.GetRSSFeeds()->AddFeed(std::move(feed));
        m_Document.GetRSSFeeds()->AddFeed(std::make_unique<RSSFeed>(CString(u"222")));
    }

    // The prompt: counts its calls, and gives the address unless it is
    // empty (the user cancels).
    std::function<bool()> Prompt(const char16_t* address)
    {
        return [this, address] {
            ++asked;
            if (!*address)
                return false;
            m_Document.SetSiteBaseUrl(CString(address));
            return true;
        };
    }

    std::string Resolve(const char16_t* reference, const std::function<bool()>& prompt)
    {
        return ResolveRSSFeedLink(&m_Document, CString(reference), prompt).ToQString().toStdString();
    }

    DornelDoc m_Document;
    int asked = 0;
};

} // namespace

TEST(ResolveRSSFeedLinkTest, EachAgentGivesItsAddressFromTheSiteAddress)
{
    const struct
    {
        const char16_t* reference;
        const char16_t* site;
        const char* expected;
    } rows[] = {
        {u"111", u"http://example.com/", "rss_1.xml"},
        {u"111_0", u"http://example.com/", "rss_1.xml"},
        {u"111_7", u"http://example.com/", "rss_1.xml"},
        {u"111_x", u"http://example.com/", "rss_1.xml"},
        {u"111_1", u"http://example.com/", "http://fusion.google.com/add?feedurl=http://example.com/rss_1.xml"},
        {u"111_2", u"http://example.com/", "http://add.my.yahoo.com/rss?url=http://example.com/rss_1.xml"},
        {u"111_3", u"http://example.com/", "itpc://example.com/rss_1.xml"},
        {u"111_3", u"  HTTPS://example.com/news", "itpc://example.com/news/rss_1.xml"},
        // The feed's address is one query value: an "&" of the site address
        // cannot cut it.
        {u"111_1", u"http://example.com/a&b/", "http://fusion.google.com/add?feedurl=http://example.com/a%26b/rss_1.xml"},
        {u"999_1", u"http://example.com/", ""},
        {u"222_1", u"http://example.com/", ""},
        {u"", u"http://example.com/", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.reference).toStdString() + " " + QString::fromUtf16(row.site).toStdString());
        FeedDocument feeds;
        feeds.m_Document.SetSiteBaseUrl(CString(row.site));
        EXPECT_EQ(feeds.Resolve(row.reference, feeds.Prompt(u"")), row.expected);
        EXPECT_EQ(feeds.asked, 0) << "a site with an address is never asked";
    }
}

// Without a site address only agents 1 to 3 ask for it; a cancelled
// prompt, or an address that is no web address, leaves the feed's path.
TEST(ResolveRSSFeedLinkTest, TheSiteAddressIsAskedForOnlyWhenAnAgentNeedsIt)
{
    FeedDocument plain;
    EXPECT_EQ(plain.Resolve(u"111_0", plain.Prompt(u"http://example.com/")), "rss_1.xml");
    EXPECT_EQ(plain.asked, 0);

    FeedDocument cancelled;
    EXPECT_EQ(cancelled.Resolve(u"111_3", cancelled.Prompt(u"")), "rss_1.xml");
    EXPECT_EQ(cancelled.asked, 1);
    EXPECT_TRUE(cancelled.m_Document.GetSiteBaseUrl().IsEmpty());

    FeedDocument missing;
    EXPECT_EQ(missing.Resolve(u"999_3", missing.Prompt(u"http://example.com/")), "");
    EXPECT_EQ(missing.asked, 0) << "nothing to subscribe to, nothing asked";

    FeedDocument given;
    EXPECT_EQ(given.Resolve(u"111_3", given.Prompt(u"http://example.com/")), "itpc://example.com/rss_1.xml");
    EXPECT_EQ(given.asked, 1);
    EXPECT_EQ(given.Resolve(u"111_2", given.Prompt(u"")), "http://add.my.yahoo.com/rss?url=http://example.com/rss_1.xml");
    EXPECT_EQ(given.asked, 1) << "asked once: the address is kept";

    FeedDocument local;
    EXPECT_EQ(local.Resolve(u"111_1", local.Prompt(u"file:///tmp/site/")), "rss_1.xml");
}
