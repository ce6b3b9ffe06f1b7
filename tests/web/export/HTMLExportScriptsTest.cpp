/*
 * Checks how the exporter puts script libraries, style blocks and support files into a page,
 * looking both at the links in the head and at the files on disk. ScriptFolder points the
 * process-wide registry at a folder of small library files, and HeadFixture holds an exporter
 * whose head goes into a string. Tests that need both create ScriptFolder first, so the registry
 * is in place for the whole life of the exporter. Much of what is checked is remembered for a page
 * and forgotten by ResetPageState, while a written style file is remembered for the whole export.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <set>

#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"
#include "web/export/ExportTestFiles.h"
#include "support/document/DocumentFixture.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"

namespace {

// The program's script folder, registered in a registry of the test's own
// (none when the folder is empty), with a file for each library name.
class ScriptFolder
{
public:
    // A registry file is put in place in both cases, and only the folder entry depends on the
    // flag. With false the exporter therefore meets a registry without that entry, not the one
    // installed on the machine.
    explicit ScriptFolder(bool registered)
    {
        const QString install = m_dir.File("install/registry.txt");
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(install));
        if (registered)
        {
            EXPECT_TRUE(registry.Set(u"Directories", u"JAVASCRIPTDIR", CString(m_dir.File("scripts"))));
            // Each file holds its own name behind two slashes, so the bytes of a copy tell which
            // library it came from.
            for (const char* name : {"jquery.js", "jquery.timers.js", "jquery.tzgallery.js", "blank.gif", "jsTZUtils.js",
                                     "jsFlashVer.js", "jspngfix.js", "jsSecurity.js", "jsValidation.js", "jsMenus.js",
                                     "jsTZFrame.js", "jsPopupRollover.js", "jsNavBarFuncs.js", "jquery.tzlightbox.js"})
                WriteAll(m_dir.File(QString("scripts/") + name), QByteArray("// ") + name);
        }
        // The registry object is shared by the whole process, so this changes the lookup for all
        // code that runs until the destructor puts the default files back.
        VCAppRegistry::Instance()->SetFiles(m_dir.File("user/registry.txt"), install);
    }
    // Without this, later tests would go on reading registry files from a folder that is removed
    // along with m_dir.
    ~ScriptFolder() { VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile()); }

private:
    TempDir m_dir;
};

// An exporter on the fixture's document, writing page 0's head into a string.
struct HeadFixture
{
    HeadFixture() : exporter(&fixture.GetDocument(), false)
    {
        exporter.SetOutputFolder(CString(out.Path()));
        exporter.SetCurrentPage(0);
        exporter.SetTargets(&head, &body);
    }
    // The src and href values of the head, in order.
    QStringList Links() const
    {
        // Captures what stands between the quotes: src="tzscripts/jquery.js" gives
        // tzscripts/jquery.js. Scripts and style sheets land in one list, in the order they were
        // written.
        static const QRegularExpression link(QStringLiteral("(?:src|href)=\"([^\"]*)\""));
        QStringList links;
        for (auto it = link.globalMatch(head.Text); it.hasNext();)
            links << it.next().captured(1);
        return links;
    }

    // The order of the members matters. The exporter is built from the fixture's document and is
    // given the addresses of both strings, so it is declared last: it is then created after them
    // and destroyed before them.
    DocumentFixture fixture;
    TempDir out;
    StringTarget head;
    StringTarget body;
    HTMLExport exporter;
};

} // namespace

TEST(HTMLExportScripts, LibrariesAreCopiedAndLinkedOnceAPageInOrder)
{
    ScriptFolder scripts(true);
    HeadFixture page;
    HTMLExport& exporter = page.exporter;
    exporter.UseGalleryScript();
    exporter.UseGalleryScript();
    exporter.UseJQuery();
    // The gallery call brings in jQuery and the timers ahead of its own file, because a plugin has
    // to load after jQuery. The second gallery call and the later UseJQuery find them linked and
    // add nothing.
    EXPECT_EQ(page.Links(), QStringList({"tzscripts/jquery.js", "tzscripts/jquery.timers.js", "tzscripts/jquery.tzgallery.js"}));
    EXPECT_EQ(ReadAll(page.out.File("tzscripts/jquery.tzgallery.js")), QByteArray("// jquery.tzgallery.js"));
    EXPECT_TRUE(page.head.Text.contains(
        QLatin1String("<script type=\"text/javascript\" src=\"tzscripts/jquery.js\"></script>\r\n")));

    // The head end takes the flags in its fixed order; the gallery's blank
    // image is copied, and without a second use no blankSrc is written.
    page.head.Text.clear();
    // A reference to the exporter's own record of the page, so the flags set through it are what
    // WriteHeadEnd reads.
    HTMLExportPageScripts& notes = exporter.GetPageScripts();
    // The flags are set in another order than the one expected below, so that order can only come
    // from WriteHeadEnd.
    notes.frameScript = notes.menus = notes.validation = notes.security = true;
    notes.pngFix = notes.flashVersionCheck = notes.utilities = true;
    notes.documentReadyCode = u"start();";
    notes.headCode = u"<meta name=\"x\" content=\"y\">\r\n";
    exporter.WriteHeadEnd(nullptr, false);
    // The head string was cleared before, so these are only the links written by WriteHeadEnd. The
    // jQuery files linked earlier on this page do not come again.
    EXPECT_EQ(page.Links(), QStringList({"tzscripts/jsTZUtils.js", "tzscripts/jsFlashVer.js", "tzscripts/jspngfix.js",
                                         "tzscripts/jsSecurity.js", "tzscripts/jsValidation.js", "tzscripts/jsMenus.js",
                                         "tzscripts/jsTZFrame.js"}));
    EXPECT_TRUE(QFile::exists(page.out.File("tzscripts/blank.gif")));
    EXPECT_FALSE(page.head.Text.contains(QLatin1String("blankSrc")));
    EXPECT_TRUE(page.head.Text.contains(QLatin1String("$(document).ready(function() {\r\nstart();\r\n})")));
    // Line ends are written before the next text, so the last ones wait.
    EXPECT_TRUE(page.head.Text.endsWith(QLatin1String("<meta name=\"x\" content=\"y\">\r\n</head>\r\n\r\n")));
    const std::vector<CString>& files = exporter.GetPageFiles();
    // The list of page files holds full output paths, and it includes a file that was only copied
    // and has no link in the head.
    EXPECT_NE(std::find(files.begin(), files.end(), CString(page.out.File("tzscripts/blank.gif"))), files.end());

    // A new page links the libraries again; the blank image used twice
    // gets its script variable.
    exporter.ResetPageState();
    page.head.Text.clear();
    exporter.UseGalleryScript();
    exporter.GetPageScripts().blankImageCount = 2;
    exporter.UsePopupRolloverScript();
    exporter.UsePopupRolloverScript();
    // The counter rises with each use, while the link is written once, as the count of 1 below
    // shows.
    EXPECT_EQ(exporter.GetPageScripts().popupRolloverCount, 2);
    exporter.WriteHeadEnd(nullptr, false);
    EXPECT_EQ(page.head.Text.count(QLatin1String("jsPopupRollover.js")), 1);
    EXPECT_TRUE(page.head.Text.contains(QLatin1String("var blankSrc = \"tzscripts/blank.gif\";")));
}

TEST(HTMLExportScripts, TheLightboxIsSetUpOnceAPageWithItsGraphicsInTheImagesFolder)
{
    ScriptFolder scripts(true);
    TempDir graphics;
    const QStringList names = {"lightbox_load.gif",      "lightbox_close.gif", "lightbox_close_over.gif",
                               "lightbox_next.gif",      "lightbox_next_over.gif", "lightbox_prev.gif",
                               "lightbox_prev_over.gif"};
    for (const QString& name : names)
        WriteAll(graphics.File(name), name.toUtf8());
    HeadFixture page;
    HTMLExport& exporter = page.exporter;
    // Asked from the exporter instead of being spelled out. The value serves twice: as the start
    // of the address in the script and as the folder below the output folder where the copies are
    // looked for.
    const CString imagesWeb = exporter.GetCurrentPath(HTMLExport::PathImagesWeb);
    ASSERT_FALSE(imagesWeb.IsEmpty());
    const QString images = imagesWeb.ToQString();

    struct Case
    {
        const char* page;
        QString expectedFolderUrl;
    };
    // The page in "sub/" lies one folder down, so its address needs "../" in front; index.html
    // uses the folder as it is. The copies go to the same place for both pages.
    for (const Case& c : {Case{"index.html", images}, Case{"sub/page.html", "../" + images}})
    {
        SCOPED_TRACE(c.page);
        // Without the reset the second page would still count the lightbox as set up, and its
        // ready code would hold the first page's address.
        exporter.ResetPageState();
        exporter.SetCurrentPagePaths(CString(QString::fromLatin1(c.page)));
        page.head.Text.clear();
        // Two lightbox galleries on one page.
        exporter.UseLightbox(CString(graphics.Path()));
        exporter.UseLightbox(CString(graphics.Path()));
        const QString ready = exporter.GetPageScripts().documentReadyCode.ToQString();
        // The whole ready code is compared, so a second setup call added by the second gallery
        // would show up here.
        EXPECT_EQ(ready, "\r\n$('a[rel*=tzlightbox]').tzlightbox({ strImageDir: '" + c.expectedFolderUrl + "' });\r\n");
        EXPECT_EQ(page.head.Text.count(QLatin1String("jquery.tzlightbox.js")), 1);
        EXPECT_EQ(page.head.Text.count(QLatin1String("jquery.js")), 1);
        const std::vector<CString>& files = exporter.GetPageFiles();
        for (const QString& name : names)
        {
            const QString copied = page.out.File(images + name);
            EXPECT_EQ(ReadAll(copied), name.toUtf8()) << name.toStdString();
            // Two galleries used each graphic, yet it may stand in the page's file list only once.
            EXPECT_EQ(std::count(files.begin(), files.end(), CString(copied)), 1) << name.toStdString();
        }
    }

    // A missing graphic is skipped and the others are still copied.
    exporter.ResetPageState();
    // Clears the copies of the earlier pages, so that a graphic found afterwards must come from
    // the call below.
    QDir(page.out.File(images)).removeRecursively();
    QFile::remove(graphics.File("lightbox_next.gif"));
    exporter.UseLightbox(CString(graphics.Path()));
    EXPECT_FALSE(QFile::exists(page.out.File(images + "lightbox_next.gif")));
    EXPECT_TRUE(QFile::exists(page.out.File(images + "lightbox_prev.gif")));
}

TEST(HTMLExportScripts, ASupportFileIsCopiedOnceAPageAndAddressedFromThePage)
{
    ScriptFolder scripts(true);
    HeadFixture page;
    HTMLExport& exporter = page.exporter;
    EXPECT_EQ(exporter.GetSupportFileUrl(3157).ToQString(), "tzscripts/blank.gif");
    const QString copied = page.out.File("tzscripts/blank.gif");
    // Taking the copy away is what makes a second copy visible; otherwise it would leave the same
    // bytes in the same place.
    ASSERT_TRUE(QFile::remove(copied));
    // Asked again on the same page, nothing is copied again.
    EXPECT_EQ(exporter.GetSupportFileUrl(3157).ToQString(), "tzscripts/blank.gif");
    EXPECT_FALSE(QFile::exists(copied));
    const std::vector<CString>& files = exporter.GetPageFiles();
    EXPECT_EQ(std::count(files.begin(), files.end(), CString(copied)), 1);

    exporter.ResetPageState();
    exporter.SetCurrentPagePaths(CString(u"sub/page.html"));
    // The address changes with the page's folder, the file's place does not: from "sub/page.html"
    // one step up leads to the same tzscripts folder. Being a new page, it also brings the removed
    // file back.
    EXPECT_EQ(exporter.GetSupportFileUrl(3157).ToQString(), "../tzscripts/blank.gif");
    EXPECT_TRUE(QFile::exists(copied));
}

// The installation beside the program ships the blank image: one clear pixel.
TEST(HTMLExportScripts, TheShippedBlankImageIsOneTransparentPixel)
{
    // Names the default registry files outright, so the test does not depend on what was set
    // before it.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    HeadFixture page;
    ASSERT_EQ(page.exporter.GetSupportFileUrl(3157).ToQString(), "tzscripts/blank.gif");
    const QImage blank(page.out.File("tzscripts/blank.gif"));
    // An image that fails to load has the size 0 by 0. Stopping here keeps the pixel below from
    // being read out of range.
    ASSERT_EQ(blank.size(), QSize(1, 1));
    // An alpha of 0 is fully transparent; 255 would be opaque.
    EXPECT_EQ(qAlpha(blank.pixel(0, 0)), 0);
}

TEST(HTMLExportScripts, WithoutTheProgramsScriptFolderNothingIsLinked)
{
    ScriptFolder scripts(false);
    HeadFixture page;
    page.exporter.UseJQuery();
    // An empty path tells the caller that there is nothing to link. The folder check at the end
    // shows that not even an empty tzscripts folder is left behind.
    EXPECT_TRUE(page.exporter.CopyScriptLibrary(6973).IsEmpty());
    // An empty src would load the page itself as a script.
    EXPECT_FALSE(page.head.Text.contains(QLatin1String("<script")));
    EXPECT_FALSE(QDir(page.out.File("tzscripts")).exists());
}

TEST(HTMLExportScripts, CssBlocksAreWrittenOnceAnExportAndLinkedOnceAPage)
{
    HeadFixture page;
    HTMLExport& exporter = page.exporter;
    exporter.WriteCssBlock(u"menu", u".m {color: red;}\r\n", false);
    exporter.WriteCssBlock(u"menu", u".m {color: red;}\r\n", false);
    EXPECT_EQ(page.Links(), QStringList({"tzscripts/menu.css"}));
    // The text given ended in a line break, but the file does not: a break waits for more text and
    // is dropped when none comes.
    EXPECT_EQ(ReadAll(page.out.File("tzscripts/menu.css")), QByteArray(".m {color: red;}"));

    // The next page links it again without writing the file again.
    WriteAll(page.out.File("tzscripts/menu.css"), "kept");
    exporter.ResetPageState();
    page.head.Text.clear();
    // The text differs from the first page's on purpose. A block is known by its name alone, so
    // the blue rule is ignored, the file stays as it is and only the link is written.
    exporter.WriteCssBlock(u"menu", u".m {color: blue;}\r\n", false);
    EXPECT_EQ(page.Links(), QStringList({"tzscripts/menu.css"}));
    EXPECT_EQ(ReadAll(page.out.File("tzscripts/menu.css")), QByteArray("kept"));

    // Inline blocks go into the head, once a page.
    page.head.Text.clear();
    // The last argument chooses the place: true puts the rules into the head itself, and no
    // inline.css is made.
    exporter.WriteCssBlock(u"inline", u".i {}\r\n", true);
    exporter.WriteCssBlock(u"inline", u".i {}\r\n", true);
    EXPECT_EQ(page.head.Text, QStringLiteral("\r\n<style type=\"text/css\">\r\n<!--\r\n.i {}\r\n-->\r\n</style>"));
    EXPECT_FALSE(QFile::exists(page.out.File("tzscripts/inline.css")));

    // A block name that would leave the scripts folder is refused.
    exporter.WriteCssBlock(u"../../evil", u"x", false);
    EXPECT_EQ(exporter.GetWarnings().CountOfKind(4), 1);
    // The name becomes part of the file path, so tzscripts/../../evil.css would end up one folder
    // above the output folder, which is where this looks.
    EXPECT_FALSE(QFile::exists(page.out.File("../evil.css")));
}

TEST(HTMLExportScripts, PageStyleBlockHoldsLinkColoursAndRulesInSelectorOrder)
{
    HeadFixture page;
    // The rules arrive as #b, #a, #b. The block lists #a before #b and keeps the first text for a
    // selector, so "top: 1px;" stays and "top: 9px;" is dropped.
    page.exporter.AddCssRule(u"#b", u"top: 1px;");
    page.exporter.AddCssRule(u"#a", u"left: 2px;");
    page.exporter.AddCssRule(u"#b", u"top: 9px;");
    page.exporter.WritePageStyleBlock(nullptr, false);
    const QString& text = page.head.Text;
    EXPECT_TRUE(text.startsWith(QLatin1String("<style type=\"text/css\">\r\n<!--\r\nbody {margin: 0px; padding: 0px;}\r\na:link {color: #")));
    EXPECT_TRUE(text.endsWith(QLatin1String("#a { left: 2px; }\r\n#b { top: 1px; }\r\n-->\r\n</style>")));
    // The colours come from the document, so only their form is checked: a hash sign and six
    // lower-case hex digits, with each state on a line of its own.
    for (const char* state : {"a:link", "a:visited", "a:hover", "a:active"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString(state) + " \\{color: #[0-9a-f]{6};\\}\r\n"))) << state;
}

TEST(HTMLExportScripts, StyleClassNames)
{
    struct Case
    {
        const char16_t* style;
        char16_t suffix;
        const char* expected;
    };
    // In the first case the leading digit gets an "S" in front, the dot becomes a hyphen, and "-P"
    // is the suffix. In the last, the accented letter and both angle brackets become underscores
    // and the space a hyphen, giving "Caf_-_b_-C". An empty name still yields a usable class
    // through the "S".
    const Case cases[] = {
        {u"1st.Level", u'P', "S1st-Level-P"},
        {u"Body#Text", u'P', "Body_Text-P"},
        {u"", u'P', "S-P"},
        {u"Emphasis", u'C', "Emphasis-C"},
        {u"Caf\u00e9 <b>", u'C', "Caf_-_b_-C"},
    };
    // Reports each name as free, so the loop sees the plain form without a number.
    const auto none = [](const CString&) { return false; };
    for (const Case& c : cases)
        EXPECT_EQ(HTMLExport::MakeStyleClassName(c.style, c.suffix, none).ToUtf8().toStdString(), c.expected);

    // Two more styles of the same name on the page take the numbered forms.
    std::set<CString> taken;
    // Captures the set by reference, so names added in the loop below count as taken at the next
    // call.
    const auto isTaken = [&taken](const CString& name) { return taken.count(name) > 0; };
    for (const char* expected : {"Heading-1-P", "Heading-1-P0", "Heading-1-P1"})
    {
        const CString name = HTMLExport::MakeStyleClassName(u"Heading 1", u'P', isTaken);
        EXPECT_EQ(name.ToUtf8().toStdString(), expected);
        // The caller has to record the name. Without this line all three calls would return
        // "Heading-1-P"; with it the number is added right behind the suffix, starting at 0.
        taken.insert(name);
    }
}
