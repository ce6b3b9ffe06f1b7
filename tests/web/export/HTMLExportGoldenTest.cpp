/*
 * Exports a three-page site built in memory to a temporary folder and compares the written pages
 * byte for byte with stored ones, then checks them as HTML 4.01. The stored pages are found
 * through an environment variable, and their version words are filled in at run time. The clock
 * has to be fixed before the site is built, and the site object's destructor releases it again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <cstdlib>
#include <memory>

#include "document/DocumentKeyValues.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/COleDateTime.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/document/DocumentFixture.h"
#include "web/export/HTMLExport.h"
#include "web/export/PageTextObjects.h"

namespace {

QString GoldenFolder()
{
    // The trailing slash matters because the caller appends the page name directly. Without the
    // variable the result is empty, leaving a bare relative name.
    const char* data = std::getenv("TESSARY_TEST_DATA");
    return data ? QString::fromUtf8(data) + QStringLiteral("/web/export/golden/") : QString();
}

// The fixture's three pages as a small site: index, page2 and sub/page3,
// with site and page settings that reach every part of the head.
class GoldenSite
{
public:
    GoldenSite()
    {
        DornelDoc& document = m_fixture.GetDocument();
        DocumentKeyValues& site = document.GetKeyValues();
        site.m_strWebAuthor = CString(u"A. Writer");
        // The angle brackets and ampersand here, like the quotes in the description, are
        // characters that need escaping in HTML, so the comparison covers escaping too.
        site.m_strWebCopyright = CString(u"\u00a9 2026 <Writer & Co>");
        site.m_strWebSiteDescription = CString(u"A small \"site\"");
        site.m_strWebSiteSearchWords = CString(u"site, words");
        site.m_strWebLanguage = CString(u"en-gb, fr");
        site.m_bWebDateExport = true;
        m_pSub = std::make_unique<WebSiteDirectory>(document.GetWebRootDir(), CString(u"sub"));
        for (int page = 0; page < 3; ++page) {
            auto* node = new WebSiteDocPage;
            node->SetPageProperties(document.GetSpreadOfPage(page)->GetPageProperties());
            document.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        }

        WebPageProperties* home = document.GetSpreadOfPage(0)->GetPageProperties();
        home->SetTitleText(CString(u"Home & <Welcome>"));
        home->SetUseTitle(true);
        home->SetSearchWords(CString(u"home"));
        WebPageProperties* second = document.GetSpreadOfPage(1)->GetPageProperties();
        second->SetPageName(CString(u"Second"));
        second->SetEntryTransition(true, 24, 1500);
        second->SetExitTransition(true, 34, 1000);
        second->SetIncludeSiteKeywords(false);
        WebPageProperties* third = document.GetSpreadOfPage(2)->GetPageProperties();
        third->SetPageName(CString(u"Third"));
        third->SetDescription(CString(u"Down one folder"));
        third->SetWebLanguage(CString(u"de"));
        third->SetDirectory(m_pSub.get());
        third->SetSearchEngineFlags(WebPageProperties::OwnSearchSettings | WebPageProperties::RobotsMeta);
        auto* redirect = new Hyperlink;
        redirect->SetSitePage(0);
        third->SetRedirect(redirect, 5, true);

        // The text objects: running text, an HTML frame with a picture in its
        // text and an HTML table.
        AddTextFrame(document, 0, CRect(36000, 380000, 286000, 780000), ThreeHundredWords());
        // The frame is kept because the picture goes into its text. Position 13 counts the title
        // as well: 7 letters of "Welcome", 5 characters of "Some ", and one place for the break
        // between them.
        Frame* welcome = AddHtmlFrame(document, 1, CRect(300000, 300000, 550000, 500000), QStringLiteral("Welcome"),
                                      QStringLiteral("Some words about the site & its pages."));
        // A picture standing in the text, after "Some ".
        AddObjectInText(document, welcome, 13, false);
        AddMergedTable(document, 2, CRect(100000, 100000, 250000, 160000), QStringLiteral("Merged cell"));
    }
    // The test sets the clock, but the reset sits here so that it also runs when a failed ASSERT
    // leaves the test early.
    ~GoldenSite() { COleDateTime::SetClock({}); }

    DornelDoc& GetDocument() { return m_fixture.GetDocument(); }

private:
    DocumentFixture m_fixture;
    // Declared after the fixture, so it is destroyed before the document under whose root folder
    // it was created.
    std::unique_ptr<WebSiteDirectory> m_pSub;
};

} // namespace

TEST(HTMLExportGoldenTest, PagesMatchTheirGoldenFiles)
{
    // A fixed offset of three hours behind UTC keeps the time independent of the machine's own
    // zone; 08:30 here is 11:30 UTC.
    COleDateTime::SetClock([] { return QDateTime(QDate(2026, 6, 1), QTime(8, 30, 0), QTimeZone(-3 * 3600)); });
    GoldenSite site;
    TempDir dir;
    HTMLExport exporter(&site.GetDocument(), {0, 1, 2}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(dir.Path());
    ASSERT_TRUE(exporter.ExportSite(request));
    EXPECT_EQ(exporter.GetWarnings().GetCount(), 0);
    for (const char* name : {"index.html", "page2.html", "sub/page3.html"}) {
        const QByteArray written = ReadAll(dir.File(name));
        // The golden files name the program's version by a word.
        QByteArray golden = ReadAll(GoldenFolder() + name);
        // "%VERSION%" does not occur inside "%FILEVERSION%", where an E stands before VERSION, so
        // this replacement leaves the other word intact.
        golden.replace("%VERSION%", VCVersionString(CString(u"%=VersionName%")).GetString().ToQString().toUtf8());
        golden.replace("%FILEVERSION%", VCVersionString(CString(u"%=FileVersion%")).GetString().ToQString().toUtf8());
        // Stops an empty stored page from matching an equally empty written one.
        ASSERT_FALSE(golden.isEmpty()) << name;
        EXPECT_EQ(written, golden) << name << ":\n" << written.constData();
        EXPECT_TRUE(IsValidHtml401(dir.File(name)));
    }
}
