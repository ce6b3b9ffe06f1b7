#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTimeZone>

#include "document/DocumentKeyValues.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HTMLExport.h"
#include "web/export/PageTextObjects.h"
#include "web/export/RobotsSitemapWriter.h"

namespace {

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The fixture's three pages as a site (page 3 in a folder), with the text
// in every field of the document that a page, a copied resource, robots.txt
// or the sitemap takes; exported into folder/site.
QString ExportWithText(const QString& text, const QString& folder, UINT codePage)
{
    COleDateTime::SetClock([] { return QDateTime(QDate(2026, 6, 1), QTime(8, 30, 0), QTimeZone(0)); });
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    const CString value(text);
    DocumentKeyValues& site = document.GetKeyValues();
    site.m_nCodePage = codePage;
    site.m_strWebAuthor = value;
    site.m_strWebCopyright = value;
    site.m_strWebSiteDescription = value;
    site.m_strWebSiteSearchWords = value;
    site.m_strWebLanguage = value;
    site.m_strSiteBaseUrl = value;
    site.m_bWebDateExport = true;
    site.m_nWebSearchEngineFlags |= RobotsSitemapWriter::kWriteRobots | RobotsSitemapWriter::kWriteSitemap;
    // Folder names are left to the name rule's own test.
    WebSiteDirectory sub(document.GetWebRootDir(), u"sub");
    for (int index = 0; index < 3; ++index)
    {
        WebPageProperties* page = document.GetSpreadOfPage(index)->GetPageProperties();
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(page);
        document.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        page->SetTitleText(value);
        page->SetUseTitle(true);
        page->SetPageName(value);
        page->SetSearchWords(value);
        page->SetDescription(value);
        page->SetWebLanguage(value);
        // The user's code items take the page title through a placeholder
        // word, in an attribute of the head and in the body's text.
        Spread* spread = document.GetSpreadOfPage(index);
        for (const auto& [placement, code] :
             {std::pair{6811, u"<meta name=\"x-title\" content=\"%thistitle%\">"},
              std::pair{6817, u"<p>%thistitle%</p>"}}) {
            if (!spread->GetAnnotationPart().FindAnnotation(placement))
                spread->GetAnnotationPart().AddAnnotation(placement);
            *spread->GetAnnotationPart().FindAnnotation(placement) = CString(code);
        }
        // The home page keeps its name, so the browser can be shown it.
        if (index > 0)
            page->SetFileName(value + u".html");
    }
    document.GetSpreadOfPage(2)->GetPageProperties()->SetDirectory(&sub);
    // Text objects: a frame's text, typeface and anchor name, an HTML
    // frame's heading and paragraph, and a table cell's text. The frame
    // holds every text on one line: a wrapped line would add its <br>.
    Frame* frame = AddTextFrame(document, 0, CRect(36000, 400000, 586000, 700000), text, value);
    const Kernel::CPtr<Story::CGlyphAnchor> anchor(new Story::CGlyphAnchor);
    anchor->SetAnchorName(value);
    Story::CStory* story = frame->GetStory(0);
    story->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(anchor.get()),
                                            (*story->GetParagraph(0))[0].GetAttsPtr())});
    frame->Uncompose();
    frame->Compose();
    AddHtmlFrame(document, 1, CRect(300000, 300000, 550000, 500000), text, text);
    AddMergedTable(document, 2, CRect(100000, 100000, 250000, 160000), text);
    auto* redirect = new Hyperlink;
    redirect->SetURL(value);
    document.GetSpreadOfPage(1)->GetPageProperties()->SetRedirect(redirect, 5, true);

    TempDir source;
    QFile resourceFile(source.File("logo.png"));
    EXPECT_TRUE(resourceFile.open(QIODevice::WriteOnly));
    resourceFile.write("logo");
    resourceFile.close();
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(source.File("logo.png")), false, nullptr));
    WebOutputFile output;
    output.SetName(value + u".png");
    document.GetSiteResources()->Add(new ResourceOutputPair(resource, &output));

    HTMLExport exporter(&document, {0, 1, 2}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(QDir(folder).filePath("site"));
    QString report = exporter.ExportSite(request) ? QString() : QStringLiteral("the export failed\n");
    for (const WebExportWarning& warning : exporter.GetWarnings())
        report += QString::number(warning.GetKind()) + u' ' + warning.GetText().ToQString() + u'\n';
    COleDateTime::SetClock({});
    return report;
}

} // namespace

// Each attack line in turn fills every field a site export writes: nothing
// is written outside the output folder, every page validates, robots.txt
// keeps its lines and the sitemap stays XML, and the browser builds the
// same elements and attributes as from a plain text, with no script run.
TEST(EscapedExport, AttackStringsInEveryFieldChangeNothingButText)
{
    const QStringList attacks = AttackStrings();
    ASSERT_EQ(attacks.size(), 20);
    for (const UINT codePage : {65001u, 1252u})
    {
        TempDir clean;
        ExportWithText(QStringLiteral("plain words"), clean.Path(), codePage);
        const QString cleanIndex = QDir(clean.Path()).filePath("site/index.html");
        const QByteArray cleanPage = ReadAll(cleanIndex);
        EXPECT_TRUE(cleanPage.contains("<meta name=\"x-title\" content=\"plain words\">")) << cleanPage.toStdString();
        EXPECT_TRUE(cleanPage.contains("<p>plain words</p>")) << cleanPage.toStdString();
        EXPECT_TRUE(cleanPage.contains("<a name=\"plain words\"></a><span class=\"plain-words-C\">plain words</span>"))
            << cleanPage.toStdString();
        const QString cleanDom = DumpDomWithChromium(cleanIndex);
        ASSERT_FALSE(cleanDom.isEmpty()) << "chromium did not run";
        const QStringList cleanShape = DomStructure(cleanDom);

        for (const QString& attack : attacks)
        {
            const std::string where = attack.toStdString() + " in code page " + std::to_string(codePage);
            TempDir out;
            const QString report = ExportWithText(attack, out.Path(), codePage);
            EXPECT_EQ(QDir(out.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"site"})) << where;
            const QString folder = QDir(out.Path()).filePath("site");
            const QStringList files = FilesBelow(folder);
            int pages = 0;
            for (const QString& file : files)
            {
                if (!file.endsWith(QLatin1String(".html")))
                    continue;
                ++pages;
                EXPECT_TRUE(IsValidHtml401(QDir(folder).filePath(file))) << where;
            }
            EXPECT_EQ(pages, 3) << where << "\n" << files.join(u'|').toStdString() << "\n" << report.toStdString();
            for (const QByteArray& line : ReadAll(QDir(folder).filePath("robots.txt")).split('\n'))
                EXPECT_TRUE(line.isEmpty() || line == "User-agent: *\r" || line.startsWith("Disallow: /")) << where;
            if (QFile::exists(QDir(folder).filePath("sitemap.xml")))
                EXPECT_TRUE(PassesXmllint(QDir(folder).filePath("sitemap.xml"))) << where;

            const QString dom = DumpDomWithChromium(QDir(folder).filePath("index.html"));
            EXPECT_NE(DomTitle(dom), QStringLiteral("PWNED")) << where;
            EXPECT_EQ(DomStructure(dom).join(u' ').toStdString(), cleanShape.join(u' ').toStdString()) << where;
        }
    }
}
