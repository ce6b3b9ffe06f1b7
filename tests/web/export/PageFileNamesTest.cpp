/*
 * Publishes three pages whose stored names may clash and checks which file each one ends up in.
 * Every page carries a word of its own, so the content of a file tells whose it is. After the
 * export each expected file is searched for all three words, the name is compared with what
 * MakePageFileName gives, and the list of files in the folder must match exactly.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/export/HTMLExport.h"

#include "PageTextObjects.h"
#include "support/web/HtmlValidation.h"

namespace {

// No word may be part of another, or the search below would find the wrong page. That holds for
// single digits; page 10 would contain the word of page 1.
QString OwnWord(int page)
{
    return QStringLiteral("Ownwordofpage%1").arg(page);
}

// Every HTML file under the folder, as web paths.
QStringList PageFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Cuts off the folder and the slash after it, so out/sub/x.html becomes sub/x.html for the
    // folder out. The folder must come without a trailing slash.
    while (it.hasNext())
        files << it.next().mid(folder.size() + 1);
    // The iterator promises no order, so this list and the expected one are both sorted before
    // they are compared.
    files.sort();
    return files;
}

} // namespace

// Pages whose file names would meet: each page still gets a file of its own,
// holding its own words.
TEST(PageFileNamesTest, EveryPageWritesItsOwnFile)
{
    struct Case
    {
        const char* what;
        std::vector<const char16_t*> stored;
        // Whether each page lies in the folder "sub".
        std::vector<bool> inSub;
        bool inSiteTree;
        std::vector<const char16_t*> expected;
    };
    // Names clash within one folder, whatever their case, and the later page gets an a before the
    // extension. A page without a name becomes index.html if it is the first, otherwise page2.html
    // or page3.html, counting from one. In the case with INDEX.html, the home page holds
    // index.html, so the second page becomes INDEXa.html; the third would then be Indexa.HTML,
    // which clashes again and becomes Indexaa.HTML.
    const Case cases[] = {
        {"the same name",
         {u"", u"about.html", u"about.html"},
         {false, false, false},
         false,
         {u"index.html", u"about.html", u"abouta.html"}},
        {"the same name differing in case",
         {u"", u"About.html", u"about.HTML"},
         {false, false, false},
         false,
         {u"index.html", u"About.html", u"abouta.HTML"}},
        {"the home page's name",
         {u"", u"", u"index.html"},
         {false, false, false},
         false,
         {u"index.html", u"page2.html", u"indexa.html"}},
        {"the home page's name, in the site tree",
         {u"", u"", u"index.html"},
         {false, false, false},
         true,
         {u"index.html", u"page2.html", u"indexa.html"}},
        {"the home page's name in any case",
         {u"", u"INDEX.html", u"Index.HTML"},
         {false, false, false},
         true,
         {u"index.html", u"INDEXa.html", u"Indexaa.HTML"}},
        {"in a sub-folder and not",
         {u"", u"x.html", u"X.html"},
         {false, false, true},
         false,
         {u"index.html", u"x.html", u"sub/X.html"}},
        {"in one sub-folder",
         {u"", u"x.html", u"X.html"},
         {false, true, true},
         false,
         {u"index.html", u"sub/x.html", u"sub/Xa.html"}},
        {"a name without an extension",
         {u"", u"about", u"about.html"},
         {false, false, false},
         false,
         {u"index.html", u"about.html", u"abouta.html"}},
        {"no clash",
         {u"", u"second.htm", u""},
         {false, false, true},
         false,
         {u"index.html", u"second.htm", u"sub/page3.html"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        // One folder object serves all pages of the case, so pages marked inSub really meet in the
        // same folder.
        WebSiteDirectory sub(document.GetWebRootDir(), CString(u"sub"));
        std::vector<int> pages;
        for (int page = 0; page < 3; ++page) {
            WebPageProperties* properties = document.GetSpreadOfPage(page)->GetPageProperties();
            properties->SetFileName(CString(c.stored[page]));
            if (c.inSub[page])
                properties->SetDirectory(&sub);
            if (c.inSiteTree) {
                auto* node = new WebSiteDocPage;
                node->SetPageProperties(properties);
                document.GetWebSiteProperties()->GetRoot()->AppendChild(node);
            }
            AddTextFrame(document, page, CRect(36000, 36000, 286000, 136000), OwnWord(page));
            pages.push_back(page);
        }
        TempDir dir;
        HTMLExport exporter(&document, pages, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        HTMLExportRequest request;
        request.OutputFolder = CString(dir.Path());
        ASSERT_TRUE(exporter.ExportSite(request));

        QStringList expected;
        for (int page = 0; page < 3; ++page) {
            const QString path = QString::fromUtf16(c.expected[page]);
            expected << path;
            QFile file(dir.File(path));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = file.readAll();
            // Each file must hold its own page's word and neither of the others, which shows up a
            // page written over another one.
            for (int other = 0; other < 3; ++other)
                EXPECT_EQ(bytes.contains(OwnWord(other).toUtf8()), other == page) << path.toStdString();
            // Outside an export the document gives the same names.
            EXPECT_EQ(MakePageFileName(&document, page), CString(path));
        }
        expected.sort();
        // Fails on extra files too, and on a name in the wrong case, which opening the file would
        // not notice where the file system ignores case.
        EXPECT_EQ(PageFiles(dir.Path()), expected);
        EXPECT_TRUE(AreAllPagesValidHtml401(dir.Path()));
    }
}
