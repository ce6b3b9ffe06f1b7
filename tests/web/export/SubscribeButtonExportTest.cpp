/*
 * Puts subscribe buttons on two pages of a document, publishes the site to a temporary folder and
 * reads the HTML back to see which link surrounds each picture. Feeds are stored under a hash and
 * buttons name their feed by the same hash, so the two meet only through that string. A regular
 * expression reduces each page to pairs of address and text, compared in the order the buttons
 * were added. The buttons in memory are looked at last, because that check is about what
 * publishing leaves on them.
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
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/mfc/CRect.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/objects/RSSFeedObject.h"

namespace {

// The hash is the key by which a button finds this feed. Channel 0 is used without being added
// here, so a new feed has to come with one.
void AddFeed(DornelDoc& document, const char16_t* hash, const char16_t* title, const char16_t* fileName, bool podcast)
{
    auto feed = std::make_unique<RSSFeed>(CString(hash));
    // Without the flag the channel keeps the type a new feed starts with.
    if (podcast)
        feed->GetChannel(0)->SetType(PodCast);
    feed->GetChannel(0)->m_strTitle = CString(title);
    // A set name makes the published address predictable, which the expected links depend on.
    feed->GetOutputFile().SetExplicitName(CString(fileName));
    document.GetRSSFeeds()->AddFeed(std::move(feed));
}

// The hash is not checked against the document's feeds, so a button can be made for a feed that
// does not exist.
RSSFeedObject* AddButton(DornelDoc& document, int page, int left, const char16_t* hash, int type, int agent)
{
    auto* button = new RSSFeedObject;
    button->SetFeedData(CString(hash), type, agent);
    // Buttons are 30000 units wide and the callers step by 60000, so neighbours on a page never
    // overlap.
    button->FitToRect(CRect(left, 75000, left + 30000, 105000), false);
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(button, true);
    return button;
}

// Each published picture with the link around it: (href, alt).
QList<QPair<QString, QString>> LinkedPictures(const QString& page)
{
    QList<QPair<QString, QString>> found;
    // The captures are raw markup, so an ampersand in a title is seen as &amp; here. A picture
    // outside a link is not found at all.
    const QRegularExpression linked(
        QStringLiteral("<a href=\"([^\"]*)\"[^>]*>\\s*<img [^>]*alt=\"([^\"]*)\"[^>]*></a>"));
    for (auto it = linked.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found << qMakePair(match.captured(1), match.captured(2));
    }
    return found;
}

} // namespace

// Every button is its picture inside the link to its feed, by the agent
// chosen, with the feed's title as its text; a button whose feed is gone
// publishes nothing. Pages are written on every core at once, so that a
// link kept on a shared button would show on the wrong page.
TEST(SubscribeButtonExportTest, EachButtonLinksItsPictureToItsFeedByItsAgent)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // The ampersand in the address shows the two encodings apart: %26 inside another address's
    // query, &amp; where the feed's own address is the link.
    document.GetKeyValues().m_strSiteBaseUrl = CString(u"http://www.example.org/a&b/");
    AddFeed(document, u"101", u"News & views", u"rss_1.xml", false);
    AddFeed(document, u"202", u"Talk", u"rss_2.xml", true);
    AddButton(document, 0, 40000, u"101", RSSFeedObject::PlainFeed, 0);
    AddButton(document, 0, 100000, u"202", RSSFeedObject::PodCast, 1);
    AddButton(document, 0, 160000, u"202", RSSFeedObject::PodCast, 3);
    AddButton(document, 0, 220000, u"gone", RSSFeedObject::PlainFeed, 0);
    // This is the feed of two buttons on the first page with another agent, so a link carried over
    // between pages would be noticed.
    AddButton(document, 1, 40000, u"202", RSSFeedObject::PodCast, 2);
    TempDir out;
    ASSERT_TRUE(PublishSiteOnAllCores(document, out.Path()));
    const QDir folder(out.Path());

    const QString first = QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("index.html"))));
    // The plain feed links by its bare file name, agent 1 passes the full address as a query
    // value, and agent 3 only changes the scheme. The button for "gone" has no entry.
    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("rss_1.xml"), QStringLiteral("News &amp; views")},
        {QStringLiteral("http://fusion.google.com/add?feedurl=http://www.example.org/a%26b/rss_2.xml"),
         QStringLiteral("Talk")},
        {QStringLiteral("itpc://www.example.org/a&amp;b/rss_2.xml"), QStringLiteral("Talk")},
    };
    EXPECT_EQ(LinkedPictures(first), expected) << first.toStdString();
    EXPECT_EQ(first.count(QStringLiteral("id=\"rss_")), 3) << "the button of a deleted feed writes nothing";
    EXPECT_TRUE(IsValidHtml401(folder.filePath(QStringLiteral("index.html"))));

    const QString second = QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("page2.html"))));
    EXPECT_EQ(LinkedPictures(second),
              (QList<QPair<QString, QString>>{
                  {QStringLiteral("http://add.my.yahoo.com/rss?url=http://www.example.org/a%26b/rss_2.xml"),
                   QStringLiteral("Talk")}}))
        << second.toStdString();
    EXPECT_TRUE(IsValidHtml401(folder.filePath(QStringLiteral("page2.html"))));
    // The buttons keep no link of their own after publishing.
    DrawObjectListVisitor buttons(RUNTIME_CLASS(RSSFeedObject));
    buttons.Walk(document.GetSpreadOfPage(0));
    // Four, not three: the button without a feed stays in the document although it wrote nothing.
    ASSERT_EQ(buttons.Objects.GetSize(), 4);
    for (int i = 0; i < buttons.Objects.GetSize(); ++i)
        EXPECT_EQ(buttons.Objects[i]->GetHyperlink(), nullptr);
}
