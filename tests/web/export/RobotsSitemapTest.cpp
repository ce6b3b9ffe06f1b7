/*
 * Exports a small three-page site and compares the robots.txt and sitemap.xml it leaves behind
 * with exact text. One helper class builds the site, with a fixed clock and pages that differ in
 * their search settings, and the tests change its settings before exporting. Pages and folders
 * closed to search engines are expected in robots.txt, and the open pages in the sitemap. The last
 * test calls the path escaping directly, without a site.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTimeZone>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/mfc/COleDateTime.h"
#include "support/TempDir.h"
#include "web/export/ExportTestFiles.h"
#include "support/document/DocumentFixture.h"
#include "web/export/HTMLExport.h"
#include "web/export/RobotsSitemapWriter.h"
#include "support/web/HtmlValidation.h"

namespace {

// Marks a page as using its own flags in place of the site's. With this flag set and Index
// missing, the page counts as closed to search engines.
constexpr int kOwn = WebPageProperties::OwnSearchSettings;
constexpr int kIndex = WebPageProperties::Index;
constexpr int kAllSitemap =
    WebPageProperties::SitemapLastModified | WebPageProperties::SitemapFrequency | WebPageProperties::SitemapPriority;

// The fixture's three pages in the site tree, with the site's address and
// both files asked for; the clock at 08:30 three hours west of Greenwich.
class SearchSite
{
public:
    SearchSite()
    {
        // The clock is shared by the whole program and must be set before the export. 08:30:05 at
        // three hours behind UTC is 11:30:05 UTC, the time expected in lastmod.
        COleDateTime::SetClock([] { return QDateTime(QDate(2026, 6, 1), QTime(8, 30, 5), QTimeZone(-3 * 3600)); });
        DornelDoc& document = m_fixture.GetDocument();
        DocumentKeyValues& site = document.GetKeyValues();
        site.m_strSiteBaseUrl = CString(u" http://example.com/my site ");
        site.m_nWebSearchEngineFlags = kIndex | kAllSitemap | RobotsSitemapWriter::kWriteRobots |
                                       RobotsSitemapWriter::kWriteSitemap;
        // These site-wide choices apply to page 1, which sets none itself: option 2 appears as
        // "daily" and priority 5 as "0.5".
        site.m_nSitemapFrequencyOption = 2;
        site.m_nSitemapPriorityOption = 5;
        m_pSub = std::make_unique<WebSiteDirectory>(document.GetWebRootDir(), CString(u"sub"));
        m_pPrivate = std::make_unique<WebSiteDirectory>(document.GetWebRootDir(), CString(u"private"));
        m_pPrivate->SetAddToRobot(true);
        m_pInner = std::make_unique<WebSiteDirectory>(m_pPrivate.get(), CString(u"inner"));
        // The inner folder is flagged too, yet "/private/" already covers it, so robots.txt is
        // expected to list only the outer one.
        m_pInner->SetAddToRobot(true);
        for (int page = 0; page < 3; ++page)
        {
            auto* node = new WebSiteDocPage;
            node->SetPageProperties(Page(page));
            document.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        }
        // Page 2 keeps itself from search engines; page 3 has settings of
        // its own in a sub-folder.
        Page(1)->SetSearchEngineFlags(kOwn | kAllSitemap);
        Page(2)->SetDirectory(m_pSub.get());
        Page(2)->SetFileName(CString(u"a&b.html"));
        Page(2)->SetSearchEngineFlags(kOwn | kIndex | WebPageProperties::SitemapFrequency | WebPageProperties::SitemapPriority);
        // 99 is expected to come out as "monthly", and priority 10 as "1.0". The page's flags
        // leave out the modification date, so its entry has no lastmod.
        Page(2)->SetSitemapFrequencyOptions(99);
        Page(2)->SetSitemapPriorityOptions(10);
    }
    // Puts an empty function back so that the fixed time does not leak into later tests.
    ~SearchSite() { COleDateTime::SetClock({}); }

    DornelDoc& GetDocument() { return m_fixture.GetDocument(); }
    WebPageProperties* Page(int index) { return GetDocument().GetSpreadOfPage(index)->GetPageProperties(); }
    WebSiteDirectory* Private() { return m_pPrivate.get(); }

    // Exports the three pages; the exporter's written files.
    std::vector<CString> Export(const QString& folder)
    {
        // Page numbers count from 0 here, while the file names count from 1: index 1 is published
        // as page2.html.
        HTMLExport exporter(&GetDocument(), {0, 1, 2}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        HTMLExportRequest request;
        request.OutputFolder = CString(folder);
        EXPECT_TRUE(exporter.ExportSite(request));
        EXPECT_EQ(exporter.GetWarnings().GetCount(), 0);
        EXPECT_TRUE(AreAllPagesValidHtml401(folder));
        return exporter.GetWrittenFiles();
    }

private:
    // Members are destroyed in reverse order, so the inner folder goes before its parent, and all
    // three folders before the document whose root they were created under.
    DocumentFixture m_fixture;
    std::unique_ptr<WebSiteDirectory> m_pSub;
    std::unique_ptr<WebSiteDirectory> m_pPrivate;
    std::unique_ptr<WebSiteDirectory> m_pInner;
};

} // namespace

TEST(RobotsSitemap, RobotsListsExcludedPagesAndFoldersAndTheSitemapTheRest)
{
    SearchSite site;
    TempDir out;
    const std::vector<CString> written = site.Export(out.Path());

    EXPECT_EQ(ReadAll(out.File("robots.txt")), QByteArray("User-agent: *\r\nDisallow: /page2.html\r\nDisallow: /private/\r\n"));
    const QByteArray sitemap = ReadAll(out.File("sitemap.xml"));
    // The sitemap starts with a UTF-8 byte-order mark, so the comparison is made on raw bytes.
    EXPECT_EQ(sitemap, QByteArray("\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" "
                                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \r\n"
                                  "xsi:schemaLocation=\"http://www.sitemaps.org/schemas/sitemap/0.9 "
                                  "http://www.sitemaps.org/schemas/sitemap/0.9/sitemap.xsd\">\r\n"
                                  "   <url>\r\n"
                                  "      <loc>http://example.com/my%20site/index.html</loc>\r\n"
                                  "      <lastmod>2026-06-01T11:30:05+00:00</lastmod>\r\n"
                                  "      <changefreq>daily</changefreq>\r\n"
                                  "      <priority>0.5</priority>\r\n"
                                  "   </url>\r\n"
                                  "   <url>\r\n"
                                  "      <loc>http://example.com/my%20site/sub/a&amp;b.html</loc>\r\n"
                                  "      <changefreq>monthly</changefreq>\r\n"
                                  "      <priority>1.0</priority>\r\n"
                                  "   </url>\r\n"
                                  "</urlset>\r\n"));
    EXPECT_TRUE(PassesXmllint(out.File("sitemap.xml")));
    EXPECT_TRUE(site.GetDocument().GetSitemapFileName() == u"sitemap.xml");
    // The exporter's list is searched for the full path in lower case, so its entries are expected
    // in that form.
    for (const char* name : {"robots.txt", "sitemap.xml"})
        EXPECT_NE(std::find(written.begin(), written.end(), CString(out.File(name).toLower())), written.end()) << name;
}

TEST(RobotsSitemap, SiteFlagsRootFolderAndEmptySites)
{
    {
        SearchSite site;
        // Drops the two flags that ask for the files and keeps the rest, so the sitemap options
        // alone must not create either file.
        site.GetDocument().GetKeyValues().m_nWebSearchEngineFlags = kIndex | kAllSitemap;
        TempDir out;
        site.Export(out.Path());
        EXPECT_FALSE(QFile::exists(out.File("robots.txt")));
        EXPECT_FALSE(QFile::exists(out.File("sitemap.xml")));
    }
    {
        // A site kept whole from search engines; no page open to them gives
        // a sitemap of the site's address alone.
        SearchSite site;
        // With the root folder closed, the single line "Disallow: /" replaces the separate lines
        // for pages and folders.
        site.GetDocument().GetWebRootDir()->SetAddToRobot(true);
        for (int page = 0; page < 3; ++page)
            site.Page(page)->SetSearchEngineFlags(kOwn);
        // The accented letter is encoded from its UTF-8 bytes C3 A9, and the final slash must not
        // be doubled.
        site.GetDocument().GetKeyValues().m_strSiteBaseUrl = CString(u"https://example.com/caf\u00e9/");
        TempDir out;
        site.Export(out.Path());
        EXPECT_EQ(ReadAll(out.File("robots.txt")), QByteArray("User-agent: *\r\nDisallow: /\r\n"));
        const QByteArray sitemap = ReadAll(out.File("sitemap.xml"));
        EXPECT_TRUE(sitemap.endsWith("   <url>\r\n      <loc>https://example.com/caf%C3%A9/</loc>\r\n   </url>\r\n</urlset>\r\n"))
            << sitemap.constData();
        EXPECT_TRUE(PassesXmllint(out.File("sitemap.xml")));
    }
    {
        // Without the site's address the sitemap's addresses could not be
        // absolute: none is written.
        SearchSite site;
        // An address of blanks counts as none. The robots file is still written because its paths
        // are relative to the site.
        site.GetDocument().GetKeyValues().m_strSiteBaseUrl = CString(u"  ");
        TempDir out;
        site.Export(out.Path());
        EXPECT_TRUE(QFile::exists(out.File("robots.txt")));
        EXPECT_FALSE(QFile::exists(out.File("sitemap.xml")));
    }
}

TEST(RobotsSitemap, PathsAreEncodedSoNoNameBreaksALineOrTheXml)
{
    struct Case
    {
        const char16_t* path;
        const char* escaped;
    };
    // The third row holds a line break followed by a robots rule: as "%0D%0A" it stays on one line
    // and cannot start a rule of its own. Backslashes become slashes, while "&" and the apostrophe
    // become XML entities and are not percent-encoded.
    const Case cases[] = {
        {u"sub\\a&b.html", "sub/a&amp;b.html"},
        {u"it's <\"x\">.html", "it&apos;s%20%3C%22x%22%3E.html"},
        {u"a\r\nDisallow: /.html", "a%0D%0ADisallow:%20/.html"},
        {u"\u00fcber.html", "%C3%BCber.html"},
    };
    for (const Case& c : cases)
    {
        CString path(c.path);
        // Changes the string in place, so each row works on its own copy.
        RobotsSitemapWriter::EscapePath(path);
        EXPECT_EQ(path.ToUtf8().toStdString(), c.escaped);
    }
}
