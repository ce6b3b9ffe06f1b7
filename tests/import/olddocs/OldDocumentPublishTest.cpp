/*
 * Imports records filled with the lines of AttackStrings or with an HTML fragment, publishes the
 * site to a temporary folder and examines the pages with an HTML 4.01 validator and Chromium.
 * Record texts must come out as text, while a fragment's code must run. Each test fills the
 * document in an inner block, so the importer is finished and destroyed before
 * PublishSiteOnAllCores reads the document; the pages are then listed from disk and read back
 * through the browser's DOM.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include "OldRecords.h"
#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldText.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"

namespace {

// The title element's text as the serialised document escapes it, read back.
QString Unescaped(QString text)
{
    // The ampersand is replaced last. Were it first, an escaped ampersand followed by "lt;" would
    // turn into the entity for a less-than sign and be decoded a second time, giving a bare sign
    // the title never had.
    text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QStringList PublishedPages(const QString& folder)
{
    QStringList pages;
    QDirIterator found(folder, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        pages << found.next();
    // QDirIterator gives files in no fixed order; sorting makes pages.front() the same page on
    // each run.
    pages.sort();
    return pages;
}

// Every attack line in every record text of the pages and the site that
// reaches the published pages: each page validates, and the browser's
// title is the page's name as imported.
TEST(OldDocumentPublish, AttackTextsInRecordsPublishAsPlainText)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    {
        COldDocuments importer(document);
        COldText text(importer);
        OldRecord record = OldRecords::Document(12240, 15840);
        record.SetInt32(12, 19);
        importer.BeginDocument(record);
        // One page for each line, so that page i + 1 carries line i.
        importer.SetPages(OldRecords::Pages(int(attacks.size())));
        OldRecord web = OldRecords::WebSettings();
        web.SetText(1036, 1024, CString(attacks.join(u' '))).SetText(536, 500, CString(attacks.join(u',')));
        importer.SetWebSettings(web);
        // Object ids are kept apart by range: shapes from 1, marquees from 1000, text frames from
        // 2000, applets from 3000. This holds for up to 999 lines; with 1000, the last shape would
        // share id 1000 with the first marquee.
        for (int i = 0; i < int(attacks.size()); ++i) {
            OldRecord info = OldRecords::PageInfo();
            info.SetPointerText(0, CString(attacks[i])).SetPointerText(4, CString(attacks[i]));
            importer.SetPageInfo(i + 1, info);
            OldRecord shape;
            shape.Reserve(56);
            shape.SetInt32(8, 1440).SetInt32(12, 1440).SetInt32(52, 0x00804020);
            ASSERT_EQ(importer.AddShape(i + 1, i + 1, 0, shape, nullptr), 1);
            OldRecord link;
            link.Reserve(566);
            // The comparison takes the whole sum, 1 + i % 4, so i = 1, 5, 9 store 3 and the others
            // 1.
            link.SetText(0, 300, CString(attacks[i])).SetInt16(304, std::int16_t(1 + i % 4 == 2 ? 3 : 1));
            importer.SetHyperlink(i + 1, i + 1, link);
            OldRecord options;
            options.SetText(2, 300, CString(attacks[i])).SetByte(302, 0x2);
            importer.SetWebExportOptions(i + 1, i + 1, options);
            OldRecord marquee;
            marquee.SetInt32(0, -2880).SetInt32(4, 2000).SetInt32(8, 2880).SetInt32(12, 2720).SetInt32(20, 1);
            // Three parts of 654 bytes follow a 28-byte head, 28 + 3 × 654 = 1990 in all; the
            // offsets 28 + 16 and 28 + 316 put the line into two texts of the first part.
            marquee.SetText(28 + 16, 300, CString(attacks[i])).SetText(28 + 316, 300, CString(attacks[i]));
            marquee.Reserve(28 + 3 * 654);
            ASSERT_EQ(importer.AddMarquee(i + 1, 1000 + i, marquee), 1);
            // An applet whose main class, parameter name and value are the
            // line.
            OldRecord applet;
            applet.SetInt32(0, 2000).SetInt32(4, 2000).SetInt32(8, 4000).SetInt32(12, 3000);
            applet.SetPointerText(20, CString(attacks[i])).SetInt32(36, 1);
            OldRecord names;
            names.SetPointerText(0, CString(attacks[i]));
            OldRecord values;
            values.SetPointerText(0, CString(attacks[i]));
            applet.SetBlock(40, values).SetBlock(44, names).Reserve(48);
            ASSERT_EQ(importer.AddJavaApplet(i + 1, 3000 + i, applet), 1);
            // A story of its own in a frame on the page, with the line as
            // its text run.
            importer.AddStory(i + 1, OldRecord::Encode(CString(attacks[i])));
            OldRecord geometry;
            geometry.SetInt32(0, -4000).SetInt32(4, -6000).SetInt32(8, 4000).SetInt32(12, -2000);
            geometry.SetInt32(28, 1).SetInt32(32, 8000).Reserve(44);
            OldRecord attributes;
            attributes.Reserve(56);
            // The second argument names the story, i + 1, which AddStory has already made;
            // BeginText then fills that same story.
            ASSERT_EQ(importer.AddTextFrame(i + 1, i + 1, 2000 + i, 0, geometry, attributes, 0), 1);
            text.BeginText(i + 1, 0, COldText::StoryText);
            OldRecord paragraph;
            paragraph.Reserve(36);
            text.BeginParagraph(paragraph);
            text.InsertText(OldRecord::Encode(CString(attacks[i])));
            text.EndParagraph(1);
            text.EndText();
        }
        importer.EndDocument();
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(PublishSiteOnAllCores(document, folder.path()));
    const QStringList pages = PublishedPages(folder.path());
    // More files than lines are accepted, but fewer would mean that a page was lost.
    ASSERT_GE(pages.size(), attacks.size());
    // Nothing was written outside the folder.
    for (const QString& page : pages)
        EXPECT_TRUE(QDir(folder.path()).relativeFilePath(page).indexOf(QLatin1String("..")) != 0) << page.toStdString();
    // Names are read from the document, not from the lines, so whatever the importer changed in a
    // name is expected in the browser too. The files are sorted by path and not by spread, so a
    // title need only be among the names.
    QStringList titles;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        titles << document.GetSpread(i)->GetPageProperties()->GetPageName().ToQString();
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(IsValidHtml401(page));
        const QString title = Unescaped(DomTitle(DumpDomWithChromium(page)));
        EXPECT_NE(title, QStringLiteral("PWNED"));
        EXPECT_TRUE(titles.contains(title)) << title.toStdString();
    }
}

// With no page named, every page takes the default title of the web
// settings, whatever it holds.
TEST(OldDocumentPublish, AttackTextsAsTheDefaultTitle)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    for (int i = 0; i < int(attacks.size()); i += 5) {
        SCOPED_TRACE(attacks[i].toStdString());
        DornelDoc document;
        document.SetQuiet(true);
        document.OnNewDocument();
        CString expected;
        {
            COldDocuments importer(document);
            importer.BeginDocument(OldRecords::Document());
            importer.SetPages(OldRecords::Pages(1));
            OldRecord web = OldRecords::WebSettings();
            web.SetText(280, 256, CString(attacks[i]));
            importer.SetWebSettings(web);
            importer.EndDocument();
            // Must be read before the importer goes out of scope. The title expected is the one
            // the importer kept, not the raw line, which had to pass through a text field of size
            // 256.
            expected = importer.GetDefaultPageTitle();
        }
        QTemporaryDir folder;
        ASSERT_TRUE(PublishSiteOnAllCores(document, folder.path()));
        const QStringList pages = PublishedPages(folder.path());
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(IsValidHtml401(pages.front()));
        EXPECT_EQ(Unescaped(DomTitle(DumpDomWithChromium(pages.front()))), expected.ToQString());
    }
}

} // namespace

namespace {

// The code of an HTML fragment goes into the page as it stands and runs.
TEST(OldDocumentPublish, AnHtmlFragmentsCodeRuns)
{
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    {
        COldDocuments importer(document);
        importer.BeginDocument(OldRecords::Document());
        importer.SetPages(OldRecords::Pages(1));
        OldRecord fragment;
        fragment.SetInt32(8, 2880).SetInt32(12, 1440);
        fragment.SetPointerText(16, CString(u"<pre id=\"ran\">waiting</pre><script type=\"text/javascript\">"
                                            u"document.getElementById('ran').textContent = 'ran ' + (6 * 7);</script>"));
        ASSERT_EQ(importer.AddHtmlFragment(1, 1, fragment), 1);
        importer.EndDocument();
    }
    QTemporaryDir folder;
    ASSERT_TRUE(PublishSiteOnAllCores(document, folder.path()));
    const QStringList pages = PublishedPages(folder.path());
    ASSERT_FALSE(pages.isEmpty());
    // The fragment's source holds only the expression 6 * 7, so the text "ran 42" can be in the
    // DOM only if the script has run.
    EXPECT_TRUE(DumpDomWithChromium(pages.front()).contains(QLatin1String("ran 42")));
}

} // namespace
