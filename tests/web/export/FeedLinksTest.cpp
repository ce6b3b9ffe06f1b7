/*
 * Checks how links to a site's RSS feeds are exported, first by resolving single links and then by
 * publishing a site and reading its pages. A link's reference is a feed's hash and an agent number
 * joined by an underscore, so "101_3" is feed 101 through agent 3. The helpers add feeds, linked
 * shapes and linked words to a document, which has to be complete before it is published. The
 * second test then picks the feed elements out of the written HTML and compares them as whole
 * strings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <memory>

#include "document/DocumentKeyValues.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/export/HTMLExport.h"
#include "web/export/PageTextObjects.h"

namespace {

// The document takes the feed over, so the raw pointer is read before the move and the caller must
// not delete it. A null fileName leaves the feed without an explicit output name, which is the
// state the unnamed case needs.
RSSFeed* AddFeed(DornelDoc& document, const char16_t* hash, const char16_t* title, const char16_t* fileName)
{
    auto feed = std::make_unique<RSSFeed>(CString(hash));
    feed->GetChannel(0)->m_strTitle = CString(title);
    if (fileName)
        feed->GetOutputFile().SetExplicitName(CString(fileName));
    RSSFeed* added = feed.get();
    document.GetRSSFeeds()->AddFeed(std::move(feed));
    return added;
}

void AddLinkedShape(DornelDoc& document, int page, int left, const CString& reference)
{
    auto* shape = new QuickShape;
    shape->SetSize(CSize(60000, 45000));
    shape->SetTransform(V2DLtTranslate(left, 75000));
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(shape, true);
    auto* link = new Hyperlink;
    link->SetRSSFeed(reference);
    shape->SetHyperlink(link);
}

// The range is half open: in "news and podcast", 0 to 4 covers "news" and 9 to 16 covers
// "podcast". The frame is composed again at the end because its glyph attributes have changed.
void LinkWords(Frame& frame, int from, int to, const CString& reference)
{
    const Kernel::CPtr<Story::CHyperLinkAtt> link(new Story::CHyperLinkAtt(Hyperlink::RssFeed));
    link->SetString(reference);
    Story::CGlyphAttsDelta linked;
    linked.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    frame.GetStory(0)->GetParagraph(0)->ApplyGlyphDelta(from, to, linked);
    frame.Compose();
}

// The pattern ends at the first '>', so it relies on the title being escaped. A raw '>' in a title
// such as "News <views>" would cut the match short and fail the comparison with the expected
// element.
QStringList FeedLinkElements(const QString& page)
{
    QStringList found;
    const QRegularExpression element(QStringLiteral("<link rel=\"alternate\" type=\"application/rss\\+xml\"[^>]*>"));
    for (auto it = element.globalMatch(page); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

} // namespace

// A link to one of the site's feeds leads to the feed's file, or through a
// reader service to the feed's address on the site; a feed the site lacks,
// or one whose file has no name yet, gives no address.
TEST(FeedLinksTest, AFeedLinkLeadsToTheFeedFileOrAReaderService)
{
    struct Case
    {
        const char* name;
        const char16_t* siteAddress;
        const char16_t* reference;
        const char16_t* href;
    };
    // The same feed, 101, runs through most rows while the agent and the site's address vary. With
    // no address, "101_3" falls back to the relative rss_1.xml; with one, agent 3 swaps "http" for
    // "itpc", and agents 1 and 2 append the full feed address to a service's URL. An '&' in the
    // site's address has to arrive as %26, or it would start a second query parameter.
    const Case cases[] = {
        {"the feed's own address", u"", u"101_0", u"rss_1.xml"},
        {"a reference without an agent", u"", u"101", u"rss_1.xml"},
        {"an unknown agent stands for the feed's own address", u"", u"101_7", u"rss_1.xml"},
        {"a reader service needs the site's address", u"", u"101_3", u"rss_1.xml"},
        {"a feed the site lacks", u"", u"999_0", u""},
        {"a feed whose file has no name", u"", u"202_0", u""},
        {"iTunes drops the scheme", u" http://www.example.org/ ", u"101_3", u"itpc://www.example.org/rss_1.xml"},
        {"Google Reader", u"http://www.example.org/", u"101_1",
         u"http://fusion.google.com/add?feedurl=http://www.example.org/rss_1.xml"},
        {"My Yahoo!", u"https://www.example.org/shop/", u"101_2",
         u"http://add.my.yahoo.com/rss?url=https://www.example.org/shop/rss_1.xml"},
        {"the site's address goes in as one query value", u"http://www.example.org/a&b/", u"101_1",
         u"http://fusion.google.com/add?feedurl=http://www.example.org/a%26b/rss_1.xml"},
        {"the own address stays relative with a site address", u"http://www.example.org/", u"101_0",
         u"rss_1.xml"},
    };
    // Each row gets a document and exporter of its own, so no base address or feed carries over to
    // the next.
    for (const Case& c : cases) {
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        AddFeed(document, u"101", u"News", u"rss_1.xml");
        AddFeed(document, u"202", u"Unnamed", nullptr);
        // As a stored site keeps it, blanks and all.
        document.GetKeyValues().m_strSiteBaseUrl = CString(c.siteAddress);
        // Nothing is written to disk here; the exporter only needs its mode and a current page
        // before it resolves the link.
        HTMLExport exporter(&document, {0, 1, 2}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.MakePageCurrent(0);
        Hyperlink link;
        link.SetRSSFeed(CString(c.reference));
        CString href, target, attributes;
        exporter.ResolveHyperlink(&link, href, target, attributes, nullptr, false, false);
        // Only the address is compared; the target and the extra attributes are filled by the call
        // but not checked.
        EXPECT_EQ(href, CString(c.href)) << c.name << ": " << href.ToQString().toStdString();
    }
}

// Each page names in its head the feeds its links lead to, once each and in
// the site's order of feeds, from object links and text links alike; a feed
// no link of the page leads to is not named. The title is escaped and the
// pages validate.
TEST(FeedLinksTest, APageNamesTheFeedsItLinksToOnceInItsHead)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // The feeds go in as 202, 101, 303 although the first page links to 101 before 202. Podcast
    // coming first in the result therefore shows that the order of feeds decides, not the order of
    // links.
    AddFeed(document, u"202", u"Podcast", u"rss_2.xml");
    AddFeed(document, u"101", u"News \"&\" <views>", u"rss_1.xml");
    AddFeed(document, u"303", u"Unlinked", u"rss_3.xml");
    AddLinkedShape(document, 0, 40000, CString(u"101_0"));
    Frame* frame = AddTextFrame(document, 0, CRect(40000, 150000, 400000, 200000), QStringLiteral("news and podcast"));
    // The words link to feed 101 as the shape does, but through agent 3 instead of 0. Both count
    // as one feed, so the page's head still has two elements and not three.
    LinkWords(*frame, 0, 4, CString(u"101_3"));
    LinkWords(*frame, 9, 16, CString(u"202_0"));
    AddLinkedShape(document, 1, 40000, CString(u"202_2"));
    TempDir out;
    ASSERT_TRUE(PublishSiteOnAllCores(document, out.Path()));
    const QDir folder(out.Path());
    const QString first = QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("index.html"))));
    const QStringList firstLinks = FeedLinkElements(first);
    // Stops the test on a wrong count, because the next checks index the first two entries.
    ASSERT_EQ(firstLinks.size(), 2) << first.toStdString();
    EXPECT_EQ(firstLinks[0], QStringLiteral(
                                 "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Podcast\" href=\"rss_2.xml\">"));
    EXPECT_EQ(firstLinks[1], QStringLiteral("<link rel=\"alternate\" type=\"application/rss+xml\" title=\"News "
                                            "&quot;&amp;&quot; &lt;views&gt;\" href=\"rss_1.xml\">"));
    EXPECT_LT(first.indexOf(firstLinks[1]), first.indexOf(QStringLiteral("</head>")));
    // The shape's address may be the last attribute of its tag or be followed by another one, so
    // both spellings are accepted.
    EXPECT_TRUE(first.contains(QStringLiteral("href=\"rss_1.xml\"><")) ||
                first.contains(QStringLiteral("href=\"rss_1.xml\" ")))
        << "the shape's own link";
    EXPECT_TRUE(IsValidHtml401(folder.filePath(QStringLiteral("index.html"))));
    const QString second = QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("page2.html"))));
    EXPECT_EQ(FeedLinkElements(second),
              QStringList{QStringLiteral(
                  "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Podcast\" href=\"rss_2.xml\">")});
    EXPECT_TRUE(IsValidHtml401(folder.filePath(QStringLiteral("page2.html"))));
    // The third page has no feed link at all, so its head names none, though the site has three
    // feeds.
    EXPECT_TRUE(FeedLinkElements(QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("page3.html"))))).isEmpty());
}
