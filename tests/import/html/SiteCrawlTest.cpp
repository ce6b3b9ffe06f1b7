/*
 * Runs the site crawl against real web servers on the loopback address and compares the pages it
 * makes, the problems it reports and the paths it asks for. A test first puts pages and redirects
 * on the servers, then crawls into a document and reads the page names back. The second server
 * plays the foreign site, and its log shows whether the crawl went there. Requests are answered on
 * other threads than the test's, so pages, redirects and log share one mutex.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <QFile>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <thread>

#include "document/DornelDoc.h"
#include "import/html/IWebImportHtmlOwner.h"
#include "import/html/WebImportHtmlSiteCrawl.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/TempDir.h"

using namespace Qt::StringLiterals;

namespace
{
// A web server on 127.0.0.1 whose pages are given by path, with the log of
// every path asked for.
class SiteServer
{
public:
    SiteServer()
    {
        // Logged before the answer goes: the client never sees an answer
        // whose request is not in the log yet.
        m_server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            // Held while the answer is put together, since the test may add pages or redirects at
            // the same time.
            std::lock_guard<std::mutex> lock(m_mutex);
            const QString path = QString::fromStdString(request.path);
            m_log << path;
            // A redirect wins over a page at the same path. A path can therefore be turned into a
            // redirect later, but adding a page doesn't turn it back.
            auto redirect = m_redirects.find(path);
            if (redirect != m_redirects.end()) {
                response.set_redirect(redirect->second.toStdString());
                return;
            }
            // An unknown path gives 404, though it is in the log by then, so tests also see
            // requests that found nothing.
            auto page = m_pages.find(path);
            if (page == m_pages.end()) {
                response.status = 404;
                return;
            }
            response.set_content(page->second.toStdString(), path.endsWith(u".xml") ? "text/xml" : "text/html");
        });
        // The system picks a free port, so the two servers never clash. It has to be known before
        // Url can build an address.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, so it gets a thread of its own.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the loop runs is lost, and the join would wait for ever.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SiteServer()
    {
        // The stop ends the listening loop, without which the join would not return. Both come
        // before the members the handler uses are destroyed.
        m_server.stop();
        m_thread.join();
    }
    void Page(const QString& path, const QString& html)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pages[path] = html;
    }
    void Redirect(const QString& path, const QString& to)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_redirects[path] = to;
    }
    QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }
    int Port() const { return m_port; }
    // Gives a copy made under the lock, so the caller can go through it while more requests
    // arrive.
    QStringList Log()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<QString, QString> m_pages;
    std::map<QString, QString> m_redirects;
    QStringList m_log;
    int m_port = 0;
};

// Keeps the problems a crawl reports, each as one row of type and description, and ignores the
// progress and status calls. The rows of several crawls add up.
class ProblemRows : public IWebImportHtmlOwner
{
public:
    QStringList rows;
    void SetActionText(const CString&) override {}
    void SetStatusText(const CString&) override {}
    void AddProblem(const CString& type, const CString& description) override
    {
        rows << type.ToQString() + u" / "_s + description.ToQString();
    }
    void SetProgressRange(int) override {}
    void SetProgressPosition(int) override {}
};

// Each path serves as both the address and the text of its link. The paths go in as given, so
// relative ones are left for the crawl to resolve.
QString Links(std::initializer_list<const char*> paths)
{
    QString html;
    for (const char* path : paths)
        html += QStringLiteral("<a href=\"%1\">%1</a> ").arg(QString::fromUtf8(path));
    return html;
}

// The names come in spread order, so comparing the lists also checks the order in which pages were
// placed.
QStringList PageNames(DornelDoc& document)
{
    QStringList names;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        names << document.GetSpread(i)->GetPageProperties()->GetPageName().ToQString();
    return names;
}

// Gives each test its own servers, document and problem list, as gtest builds the fixture anew
// every time, so logs and rows start empty. Crawl works on the fixture's document; a test that
// crawls again uses CrawlFresh, where only the new start page is there beforehand.
class SiteCrawlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.SetQuiet(true);
        document.OnNewDocument();
        // index -> a, b; a -> c; c -> d; b -> a again.
        site.Page(u"/index.html"_s, u"<title>index</title>"_s + Links({"a.html", "b.html#x", "index.html"}));
        site.Page(u"/a.html"_s, u"<title>a</title>"_s + Links({"c.html"}));
        site.Page(u"/b.html"_s, u"<title>b</title>"_s + Links({"a.html"}));
        site.Page(u"/c.html"_s, u"<title>c</title>"_s + Links({"d.html"}));
        site.Page(u"/d.html"_s, u"<title>d</title>"_s);
    }
    QStringList Crawl(const QString& path, int depth, const HtmlFetchLimits& limits = HtmlFetchLimits())
    {
        return CrawlInto(document, path, depth, limits);
    }
    // The pages a crawl from the site's path gives in a new site.
    QStringList CrawlFresh(const QString& path, int depth)
    {
        DornelDoc fresh;
        fresh.SetQuiet(true);
        fresh.OnNewDocument();
        return CrawlInto(fresh, path, depth, HtmlFetchLimits());
    }
    QStringList CrawlInto(DornelDoc& target, const QString& path, int depth, const HtmlFetchLimits& limits)
    {
        WebImportHtmlSiteCrawl crawl(&target, &problems, nullptr);
        crawl.SetLimits(limits);
        WebImportHtmlSiteCrawl::Options options;
        options.optionWord = 0x8 | 0x4;
        options.depth = depth;
        crawl.Run(site.Url(path), options);
        return PageNames(target);
    }
    DornelDoc document;
    SiteServer site;
    // The same address on another port, which the crawl already has to treat as a different site.
    SiteServer other;
    ProblemRows problems;
};

TEST_F(SiteCrawlTest, DepthGivesExactlyThePagesOfThoseLevels)
{
    struct Case
    {
        int depth;
        QStringList pages;
    };
    // Depth counts the links followed from the source: 0 gives index alone, 1 adds a and b, and 3
    // reaches d by way of a and c. The links from index to itself and to b.html#x add no further
    // page. At depth 0 a.html isn't asked for, so three crawls fetch it twice.
    for (const Case& c : {Case{0, {"index"}}, Case{1, {"index", "a", "b"}}, Case{3, {"index", "a", "b", "c", "d"}}})
        EXPECT_EQ(CrawlFresh(u"/index.html"_s, c.depth), c.pages) << "depth " << c.depth;
    // a.html, linked from index and b, came once each time.
    EXPECT_EQ(site.Log().count(u"/a.html"_s), 2);
    EXPECT_TRUE(problems.rows.isEmpty()) << problems.rows.join(u'\n').toStdString();
}

TEST_F(SiteCrawlTest, AFramesetUsesNoLevel)
{
    site.Page(u"/frames.html"_s, u"<frameset cols='*,*'><frame src='a.html'><frame src='b.html'></frameset>"_s);
    // The frames a and b stand on the frameset's own level, so the one level allowed still reaches
    // c from a. Page d would need a second one. The frameset has no title and shows as untitled.
    EXPECT_EQ(Crawl(u"/frames.html"_s, 1), (QStringList{"<Untitled>", "a", "b", "c"}));
}

TEST_F(SiteCrawlTest, ASitemapWithoutUrlsImportsOnlyTheSource)
{
    // A sitemap with no entries counts as none, so the crawl follows links from the source as
    // usual.
    site.Page(u"/Sitemap.xml"_s, u"<urlset></urlset>"_s);
    EXPECT_EQ(Crawl(u"/index.html"_s, 1), (QStringList{"index", "a", "b"}));
    // Now the sitemap has entries, and the source's own links no longer count. From index.html a
    // depth of 2 would give index, a, b and c; instead d comes alone.
    site.Page(u"/Sitemap.xml"_s,
              QStringLiteral("<urlset><url><loc>%1</loc></url><url><loc>%2</loc></url></urlset>")
                  .arg(site.Url(u"/d.html"_s), other.Url(u"/evil.html"_s)));
    // The sitemap names the pages; its entry on the other host is skipped.
    EXPECT_EQ(CrawlFresh(u"/index.html"_s, 2), QStringList{"d"});
    EXPECT_TRUE(other.Log().isEmpty()) << other.Log().join(u' ').toStdString();
}

TEST_F(SiteCrawlTest, HostilePagesStayOnTheSiteAndWithinTheLimits)
{
    // A chain of sixty pages, at a depth of 9999, against a limit of 20.
    for (int i = 0; i < 60; ++i)
        site.Page(QStringLiteral("/chain%1.html").arg(i), QStringLiteral("<title>c%1</title><a href='chain%2.html'>n</a>").arg(i).arg(i + 1));
    // Each link tries another way off the site: the other port, the name localhost for this same
    // server, program and PDF files elsewhere, a local file, and a host name that merely begins
    // with the server's address.
    site.Page(u"/start.html"_s,
              u"<title>start</title>"_s +
                  Links({"chain0.html", "big.html", "away.html", "loop.html"}) +
                  QStringLiteral("<a href='%1'>o</a><a href='http://localhost:%2/index.html'>l</a>"
                                 "<a href='%3'>exe</a><a href='%4'>pdf</a><a href='file:///etc/passwd'>f</a>"
                                 "<a href='http://127.0.0.1:%2.evil.org/'>e</a><img src='%5'>")
                      .arg(other.Url(u"/page.html"_s))
                      .arg(site.Port())
                      .arg(other.Url(u"/tool.exe"_s), other.Url(u"/doc.pdf"_s), other.Url(u"/picture.png"_s)));
    site.Page(u"/big.html"_s, QString(11 * 1024 * 1024, u'x'));
    site.Redirect(u"/away.html"_s, other.Url(u"/landing.html"_s));
    // These two lead to each other without end, so the test finishes only if the crawl gives up on
    // such a ring by itself.
    site.Redirect(u"/loop.html"_s, u"/loop2.html"_s);
    site.Redirect(u"/loop2.html"_s, u"/loop.html"_s);
    other.Page(u"/landing.html"_s, u"<title>landed</title>"_s);
    HtmlFetchLimits limits;
    // The depth is far larger than the chain is long, so only this limit can cut the chain short.
    limits.pagesPerRun = 20;
    QStringList pages = Crawl(u"/start.html"_s, 9999, limits);
    EXPECT_FALSE(pages.contains(u"landed"_s));
    // start and c0 to c18 would already make 20 pages, so c30 lies out of reach.
    EXPECT_FALSE(pages.contains(u"c30"_s));
    EXPECT_LE(pages.size(), 20);
    // Nothing on the other host but the picture the page shows (no layout
    // here, so not even that).
    for (const QString& path : other.Log())
        EXPECT_EQ(path, u"/picture.png"_s);
    // The pages within the limit, and the sitemap asked for first.
    EXPECT_LE(site.Log().size(), 21);
    // Only the localhost link leads to this page, and that name counts as another host although it
    // reaches the same server.
    EXPECT_FALSE(site.Log().contains(u"/index.html"_s));
    const QString rows = problems.rows.join(u'\n');
    // Running into the limit must not pass in silence: the user gets a row that names the number.
    EXPECT_TRUE(rows.contains(u"limit of 20 pages"_s)) << rows.toStdString();
}

TEST_F(SiteCrawlTest, ARedirectOffTheSiteIsAnInvalidAddress)
{
    site.Redirect(u"/away.html"_s, other.Url(u"/landing.html"_s));
    other.Page(u"/landing.html"_s, u"<title>landed</title>"_s);
    // Nothing imported: the new site keeps its start page.
    EXPECT_EQ(Crawl(u"/away.html"_s, 0), QStringList{"Home"});
    // An empty log means the redirect's target is judged before it is requested, not after its
    // answer came.
    EXPECT_TRUE(other.Log().isEmpty());
    ASSERT_EQ(problems.rows.size(), 1);
    EXPECT_TRUE(problems.rows[0].startsWith(u"Invalid URL / "_s)) << problems.rows[0].toStdString();
}

// The list an upload leaves beside the pages names the site document only
// as one file name in the source's folder: nothing else is fetched.
TEST_F(SiteCrawlTest, TheUploadsListGivesTheDocumentOnlyBesideThePages)
{
    // 27 characters, the size the lists below give for it.
    const QString bytes = u"the published site document"_s;
    site.Page(u"/site/index.html"_s, u"<title>index</title>"_s);
    // The same bytes lie wherever a refused name on this server could lead, so a wrong fetch would
    // bring back a real file and not just a 404.
    site.Page(u"/site/road.tsy"_s, bytes);
    site.Page(u"/site/ROAD.TSY"_s, bytes);
    site.Page(u"/road.tsy"_s, bytes);
    site.Page(u"/site/sub/road.tsy"_s, bytes);
    site.Page(u"/site/road.html"_s, bytes);
    const QString sha = QString(40, u'a');
    struct Case
    {
        QString list;
        QString fetched;  // the file downloaded, empty for none
    };
    // A list opens with its own first line, and each row after it holds three fields split by
    // tabs, the name last. Refused are names that lead to the parent folder, a subfolder, the root
    // or another host, a name with the wrong extension, and a list lacking the first line. The
    // empty row has to stay last: its redirect hides the list's page from then on.
    const Case cases[] = {
        {u"TessaryDb 1\n"_s + sha + u"\t27\tindex.html\n"_s + sha + u"\t27\troad.tsy\n"_s, u"/site/road.tsy"_s},
        {u"TessaryDb 1\n"_s + sha + u"\t27\tROAD.TSY\n"_s, u"/site/ROAD.TSY"_s},
        {u"TessaryDb 1\n"_s + sha + u"\t27\t../road.tsy\n"_s, {}},
        {u"TessaryDb 1\n"_s + sha + u"\t27\tsub/road.tsy\n"_s, {}},
        {u"TessaryDb 1\n"_s + sha + u"\t27\t/road.tsy\n"_s, {}},
        {u"TessaryDb 1\n"_s + sha + QStringLiteral("\t27\t%1\n").arg(other.Url(u"/road.tsy"_s)), {}},
        {u"TessaryDb 1\n"_s + sha + u"\t27\troad.html\n"_s, {}},
        {sha + u"\t27\troad.tsy\n"_s, {}},
        {{}, {}},
    };
    TempDir into;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        // No list: the server answers with a redirect, never followed.
        if (c.list.isEmpty())
            site.Redirect(u"/site/TessaryDb.txt"_s, u"/road.tsy"_s);
        else
            site.Page(u"/site/TessaryDb.txt"_s, c.list);
        // The log grows over all the rows, so only what comes after this point belongs to the
        // current one.
        const QStringList before = site.Log();
        WebImportHtmlSiteCrawl crawl(&document, &problems, nullptr);
        const QString path = crawl.FetchPublishedDocument(site.Url(u"/site/index.html"_s), into.File(u"cache"_s));
        const QStringList asked = site.Log().mid(before.size());
        if (c.fetched.isEmpty()) {
            EXPECT_TRUE(path.isEmpty()) << path.toStdString();
            // The list itself is the one thing asked for. A refused name must not cause a request,
            // even one whose answer would be thrown away.
            EXPECT_EQ(asked, QStringList{u"/site/TessaryDb.txt"_s});
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_EQ(file.readAll(), bytes.toUtf8());
            // Two requests in this order and no more, with the name's upper and lower case kept as
            // the list has it.
            EXPECT_EQ(asked, (QStringList{u"/site/TessaryDb.txt"_s, c.fetched}));
        }
    }
    EXPECT_TRUE(other.Log().isEmpty()) << other.Log().join(u' ').toStdString();
    // A web source only: a local one has no upload's list.
    WebImportHtmlSiteCrawl crawl(&document, &problems, nullptr);
    EXPECT_TRUE(crawl.FetchPublishedDocument(into.File(u"index.html"_s), into.File(u"cache"_s)).isEmpty());
    // A list that is refused or not there isn't reported as a problem; the empty path is the whole
    // answer.
    EXPECT_TRUE(problems.rows.isEmpty()) << problems.rows.join(u'\n').toStdString();
}

// Spaces at the ends go, an address without a scheme gets http, a file address becomes a plain
// path, and a folder gets index.html added. An address that is complete stays as it is.
TEST(SiteCrawlSource, IsNormalisedToAnAddressOrAPath)
{
    EXPECT_EQ(WebImportHtmlSiteCrawl::NormaliseSource(u"  example.com/a.html "_s), u"http://example.com/a.html"_s);
    EXPECT_EQ(WebImportHtmlSiteCrawl::NormaliseSource(u"https://example.com/"_s), u"https://example.com/"_s);
    EXPECT_EQ(WebImportHtmlSiteCrawl::NormaliseSource(u"file:///tmp/x.html"_s), u"/tmp/x.html"_s);
    EXPECT_EQ(WebImportHtmlSiteCrawl::NormaliseSource(u"/tmp"_s), u"/tmp/index.html"_s);
}
} // namespace
