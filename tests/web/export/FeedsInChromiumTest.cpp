// A published site with a feed, served from 127.0.0.1 and opened in
// headless Chromium: the page's feed link, a subscribe button for each
// agent, and a hosted reader whose frame the stand-in render page answers
// from the published feed.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "document/DocumentKeyValues.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/ServedFolder.h"
#include "support/web/SitePublish.h"
#include "web/objects/IRSSObject.h"
#include "web/objects/RSSFeedObject.h"

namespace {

// The render page of the reader service: reads the feed its "src" names
// and lists the feed's article titles.
class RenderService
{
public:
    // The port is bound before the thread starts, so Port() is valid as soon as the constructor
    // returns and the thread only has to listen.
    RenderService()
    {
        // The handler runs on the server's threads while the test reads the pages from its own, so
        // the list is touched only under the mutex.
        m_server.Get("/rss/render.php", [this](const httplib::Request& request, httplib::Response& response) {
            const QUrl feed(QString::fromStdString(request.get_param_value("src")));
            // Only the port and the path of the "src" address are used; the host is fixed to the
            // local machine.
            httplib::Client client("127.0.0.1", feed.port());
            const auto answer = client.Get(feed.path().toStdString());
            std::string page = "<html><body>";
            // A feed that can't be fetched still yields a page and an entry in the list, only
            // without titles, so the test can tell "never asked" from "asked but nothing read".
            if (answer && answer->status == 200) {
                const QString text = QString::fromStdString(answer->body);
                // The title has to follow the item's opening tag directly, which keeps the
                // channel's own title, "News", out of the list.
                const QRegularExpression item(QStringLiteral("<item>\\s*<title>([^<]*)</title>"));
                for (auto it = item.globalMatch(text); it.hasNext();)
                    page += "<p class='title'>" + it.next().captured(1).toStdString() + "</p>";
            }
            page += "</body></html>";
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pages.push_back(page);
            response.set_content(page, "text/html");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~RenderService()
    {
        // Listening ends only when the server is stopped, so joining first would wait for ever.
        // The thread must also be joined before it is destroyed, or the program terminates.
        m_server.stop();
        m_thread.join();
    }
    int Port() const { return m_port; }
    // Hands out a copy made under the lock, so the caller can walk it while requests still come
    // in.
    std::vector<std::string> Pages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pages;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_pages;
};

// The installation's render host while it lives.
class RenderHostSetting
{
public:
    // Writes the host into an install registry inside a temporary folder and points the
    // application's registry at it. The user file is redirected too, so the settings of whoever
    // runs the test take no part.
    explicit RenderHostSetting(const QString& host)
    {
        const QString install = m_dir.File(QStringLiteral("share/registry.txt"));
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(install));
        EXPECT_TRUE(registry.Set(u"Misc", u"VwrUri", CString(host)));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user/registry.txt")), install);
    }
    // The default files are put back in the destructor's body, which runs before m_dir is
    // destroyed, so the registry no longer names the folder when that goes.
    ~RenderHostSetting()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

// Each "href" of the elements of the tag that Chromium's document holds.
QStringList Hrefs(const QString& dom, const QString& tag)
{
    QStringList found;
    // The blank after the tag name matters: looking for "a" must not match longer names such as
    // "abbr". Chromium writes '&' in attributes as an entity, which is turned back so that
    // addresses compare as plain text.
    const QRegularExpression element(QStringLiteral("<%1 [^>]*href=\"([^\"]*)\"").arg(tag));
    for (auto it = element.globalMatch(dom); it.hasNext();)
        found << it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return found;
}

} // namespace

TEST(FeedsInChromiumTest, TheFeedLinkButtonsAndReaderResolveOnTheServedSite)
{
    TempDir out;
    // The servers start before the document is built because their ports, chosen at run time, go
    // into the site's base address and the render host setting.
    FolderServer site(out.Path());
    RenderService render;
    RenderHostSetting host(QStringLiteral("127.0.0.1:%1").arg(render.Port()));
    const QString siteUrl = QStringLiteral("http://127.0.0.1:%1/").arg(site.Port());

    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    document.GetKeyValues().m_strSiteBaseUrl = CString(siteUrl);
    auto feed = std::make_unique<RSSFeed>(CString(u"101"));
    feed->GetOutputFile().SetExplicitName(CString(u"rss_1.xml"));
    RSSChannel* channel = feed->GetChannel(0);
    channel->m_strTitle = CString(u"News");
    for (const char16_t* title : {u"First story", u"Second story"}) {
        auto* item = new RSSItem;
        item->SetTitle(CString(title));
        channel->AddItem(item);
    }
    document.GetRSSFeeds()->AddFeed(std::move(feed));
    Layer* layer = document.GetSpreadOfPage(0)->GetNextLayer();
    auto* box = new QuickShape;
    box->FitToRect(CRect(36000, 300000, 66000, 330000), false);
    auto* link = new Hyperlink;
    link->SetRSSFeed(CString(u"101_0"));
    box->SetHyperlink(link);
    layer->AddObject(box, true);
    // One button for each agent from 0 to 3, side by side 40000 units apart and 30000 wide, so
    // they don't overlap: agent 3 spans 160000 to 190000.
    for (int agent = 0; agent < 4; ++agent) {
        auto* button = new RSSFeedObject;
        button->SetFeedData(CString(u"101"), RSSFeedObject::PlainFeed, agent);
        button->FitToRect(CRect(40000 + agent * 40000, 75000, 70000 + agent * 40000, 105000), false);
        layer->AddObject(button, true);
    }
    auto* reader = new IRSSObject;
    // The reader gets the full address, since the render service takes the port to fetch from out
    // of it.
    reader->m_strTarget = CString(siteUrl + QStringLiteral("rss_1.xml"));
    reader->FitToRect(CRect(36000, 400000, 186000, 561000), false);
    layer->AddObject(reader, true);
    ASSERT_TRUE(PublishSiteOnAllCores(document, out.Path()));

    const QString dom = DumpServedPage(site.Url(QStringLiteral("index.html")));
    ASSERT_FALSE(dom.isEmpty());
    EXPECT_TRUE(dom.contains(QStringLiteral("<link rel=\"alternate\" type=\"application/rss+xml\" title=\"News\" "
                                            "href=\"rss_1.xml\">")))
        << dom.toStdString();
    const QStringList links = Hrefs(dom, QStringLiteral("a"));
    const QString feedAddress = siteUrl + QStringLiteral("rss_1.xml");
    // Colons and slashes are left as they are. The address holds nothing else that needs encoding,
    // so here the query equals the plain feed address.
    const QString query = QString::fromLatin1(QUrl::toPercentEncoding(feedAddress, ":/"));
    for (const QString& wanted :
         {QStringLiteral("rss_1.xml"), QStringLiteral("http://fusion.google.com/add?feedurl=") + query,
          QStringLiteral("http://add.my.yahoo.com/rss?url=") + query,
          QStringLiteral("itpc://127.0.0.1:%1/rss_1.xml").arg(site.Port())})
        EXPECT_TRUE(links.contains(wanted)) << wanted.toStdString() << "\n" << links.join(u'\n').toStdString();

    // Chromium loaded the reader's frame; the render page read the
    // published feed and showed its articles.
    const std::vector<std::string> pages = render.Pages();
    // Calling back() on an empty list is undefined, so the test stops here if no frame was ever
    // requested.
    ASSERT_FALSE(pages.empty()) << dom.toStdString();
    // Both titles are searched for as one string, which checks their order and that nothing stands
    // between them.
    EXPECT_NE(pages.back().find("<p class='title'>First story</p><p class='title'>Second story</p>"),
              std::string::npos)
        << pages.back();
}
