/*
 * Drives the site exporter through its public calls and checks what it leaves behind: files,
 * warnings, links and the exporter's own state. Most tests build a fresh DocumentFixture and
 * TempDir, choose a mode and pages, run ExportSite directly or through the Export helper, and then
 * read the folder back as bytes. Others call the path, link, file name or div functions directly,
 * without exporting a site. Page numbers count from zero, so page 1 is the one that by default is
 * written as page2.html. Document settings are changed before the exporter is built, and the mode
 * is set before ExportSite runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>

#include <clocale>
#include <functional>

#include "model/webinfo/WebEditCommandSpread.h"
#include "document/DornelDoc.h"
#include "document/DocumentKeyValues.h"
#include "document/web/HtmlTempExportData.h"
#include "model/Hyperlink.h"
#include "model/DrawObject.h"
#include "platform/mfc/CRect.h"
#include "model/Spread.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/mfc/COleDateTime.h"
#include "support/GermanLocale.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/document/DocumentFixture.h"
#include "model/webinfo/HTMLAnnotationList.h"
#include "model/ColourScheme.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportBufferTarget.h"

namespace {

// The clock fixed at a moment with the given offset from UTC.
class FixedClock
{
public:
    // The clock belongs to COleDateTime as a whole, not to one document, so it also fixes the time
    // of an export started while this object lives. The offset is in seconds and negative west of
    // UTC.
    explicit FixedClock(int offsetSeconds)
    {
        COleDateTime::SetClock([offsetSeconds] {
            // The date and time are wall time in the given zone, so each offset shows the same
            // 09:05:07 and only the zone part of a formatted time differs.
            return QDateTime(QDate(2026, 12, 27), QTime(9, 5, 7), QTimeZone(offsetSeconds));
        });
    }
    // Puts an empty function in place of the fixed time so that later tests don't inherit it. Two
    // of these objects must not overlap: the first to end would also take away the clock of the
    // other.
    ~FixedClock() { COleDateTime::SetClock({}); }
};

// Exports the chosen pages of the document into the folder.
bool Export(DornelDoc& document, const std::vector<int>& pages, const QString& folder, int mode,
            WebExportWarningList* warnings = nullptr, bool placeholders = false)
{
    // The exporter lives only for this call. A test that needs its state afterwards, such as the
    // list of page files, has to build its own.
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(mode);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    request.PlaceholderPages = placeholders;
    const bool result = exporter.ExportSite(request);
    // The warnings end with the exporter, so kind, text and a clone of the command are copied out
    // before returning. A warning without a command is passed on with null, and the copying
    // happens for a failed export too.
    if (warnings)
        for (const WebExportWarning& warning : exporter.GetWarnings())
            warnings->AddWarning(warning.GetKind(), warning.GetText(),
                                  warning.GetCommand() ? warning.GetCommand()->Clone() : nullptr);
    return result;
}

} // namespace

// An empty page list counts as success with nothing to do, not as an error, and no home page is
// made up for it.
TEST(HTMLExportTest, AnExportWithoutPagesSucceedsAndWritesNoPage)
{
    DocumentFixture fixture;
    TempDir dir;
    EXPECT_TRUE(Export(fixture.GetDocument(), {}, dir.Path(), HTMLExport::ModePublishFolder));
    EXPECT_FALSE(QFileInfo::exists(dir.File("index.html")));
}

TEST(HTMLExportTest, ModesDecidePlacementsPublishedOutputAndAbsoluteLinks)
{
    DocumentFixture fixture;
    // With the flag on and a complete base address set, the mode alone decides whether absolute
    // links apply. That is why the loop below expects the same value from AbsoluteLinksApply as
    // from IsPublishedOutput.
    fixture.GetDocument().GetKeyValues().m_bForceAbsoluteLinks = true;
    fixture.GetDocument().GetKeyValues().m_strSiteBaseUrl = CString(u"https://example.com/site/");
    HTMLExport exporter(&fixture.GetDocument(), false);
    struct Case
    {
        int mode;
        bool placements;
        bool published;
    };
    // Modes 7 to 9 are the rows without placements, 3 and 10 the rows whose output doesn't count
    // as published. No row has both off, so a mix-up of the two answers shows.
    const Case cases[] = {{1, true, true},  {2, true, true},  {3, true, false}, {4, true, true}, {5, true, true},
                          {7, false, true}, {8, false, true}, {9, false, true}, {10, true, false}};
    for (const Case& c : cases) {
        // One exporter goes through all the rows, so SetMode has to replace whatever the previous
        // mode had switched on or off.
        exporter.SetMode(c.mode);
        EXPECT_EQ(exporter.IsPlacementOutputOn(), c.placements) << c.mode;
        EXPECT_EQ(exporter.IsPublishedOutput(), c.published) << c.mode;
        EXPECT_EQ(exporter.AbsoluteLinksApply(), c.published) << c.mode;
    }
    // Absolute links need an absolute web address to stand on.
    for (const char16_t* address : {u"", u"../../../../etc/passwd/", u"example.com/site/", u"ftp://example.com/",
                                    u"javascript:alert(1)//", u"https:///path", u"http://exa\u202Emple.com/"}) {
        // Each address fails in its own way: empty, a relative path, no scheme, a scheme other
        // than http or https, a script, https without a host, and a host with U+202E, the
        // right-to-left override, inside it.
        fixture.GetDocument().GetKeyValues().m_strSiteBaseUrl = CString(address);
        HTMLExport other(&fixture.GetDocument(), false);
        other.SetMode(HTMLExport::ModePublishFolder);
        EXPECT_FALSE(other.AbsoluteLinksApply()) << CString(address).ToUtf8().constData();
        // A refused base gives an empty string instead of a relative address, so a caller can tell
        // that no site address could be made.
        EXPECT_EQ(other.MakeSiteUrl(CString(u"a.html")), CString()) << CString(address).ToUtf8().constData();
    }
}

TEST(HTMLExportTest, ExportTimeCarriesTheZoneOfTheClock)
{
    DocumentFixture fixture;
    HTMLExport exporter(&fixture.GetDocument(), false);
    // The first offset is 5 * 3600 + 1800 = 19800 seconds, five and a half hours, and becomes
    // +05:30. A zero offset is written as +00:00, not as Z.
    const std::pair<int, const char16_t*> cases[] = {
        {5 * 3600 + 1800, u"2026-12-27T09:05:07+05:30"},
        {-3 * 3600, u"2026-12-27T09:05:07-03:00"},
        {0, u"2026-12-27T09:05:07+00:00"},
    };
    for (const auto& [offset, expected] : cases) {
        FixedClock clock(offset);
        // The exporter was built before any of these clocks, so the time has to be taken again
        // under each one.
        exporter.SetExportTime();
        EXPECT_EQ(exporter.GetExportTime(), CString(expected));
    }
}

TEST(HTMLExportTest, PagesAreWholeFilesWithCrLfAndNoFinalBreak)
{
    DocumentFixture fixture;
    TempDir dir;
    // All three pages are chosen, and a failed export ends the test here, before files that may
    // not exist are read.
    ASSERT_TRUE(Export(fixture.GetDocument(), {0, 1, 2}, dir.Path(), HTMLExport::ModePublishFolder));
    for (const char* name : {"index.html", "page2.html", "page3.html"}) {
        const QByteArray page = ReadAll(dir.File(name));
        ASSERT_FALSE(page.isEmpty()) << name;
        // The three leading bytes are the UTF-8 byte order mark, and the doctype must follow at
        // once.
        EXPECT_TRUE(page.startsWith("\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"))
            << name;
        EXPECT_TRUE(page.endsWith("</html>")) << name;
        // Each CR LF pair also counts as one LF, so the two numbers agree only if no line feed
        // stands alone. One bare line feed would raise the left count and not the right.
        EXPECT_EQ(page.count("\n"), page.count("\r\n")) << name;
        EXPECT_TRUE(page.contains("position:relative;width:816px;height:1056px;")) << name;
        EXPECT_TRUE(IsValidHtml401(dir.File(name)));
    }
}

TEST(HTMLExportTest, UnknownCodePageIsRefusedBeforeAnythingIsWritten)
{
    DocumentFixture fixture;
    // The test relies on 4242 being a code page the exporter doesn't know.
    fixture.GetDocument().GetKeyValues().m_nCodePage = 4242;
    TempDir dir;
    HTMLExport exporter(&fixture.GetDocument(), {0}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(dir.Path());
    EXPECT_FALSE(exporter.ExportSite(request));
    // The refusal is reported once, not once per page or file. The count is asserted so that
    // GetAt(0) below has an element to return.
    ASSERT_EQ(exporter.GetWarnings().GetCount(), 1);
    EXPECT_TRUE(exporter.GetWarnings().GetAt(0).GetText().ToQString().startsWith(u"The codepage selected"));
    // An empty folder shows that the code page is checked before the first file or subfolder is
    // created; a check made later would leave something behind.
    EXPECT_TRUE(QDir(dir.Path()).isEmpty());
}

TEST(HTMLExportTest, PlaceholderPagesStandInForPagesNotChosen)
{
    DocumentFixture fixture;
    TempDir dir;
    // This file is there before the export, under the name that the placeholder of the third page
    // would take.
    QFile kept(dir.File("page3.html"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("mine");
    // Closing writes the buffered bytes out, so the export and the later read both see the whole
    // file.
    kept.close();
    // Only the first page is chosen, which leaves the second and third as candidates for
    // placeholders.
    ASSERT_TRUE(Export(fixture.GetDocument(), {0}, dir.Path(), HTMLExport::ModePreviewPages, nullptr, true));
    const QByteArray placeholder = ReadAll(dir.File("page2.html"));
    EXPECT_TRUE(placeholder.contains("charset=UTF-8")) << placeholder.constData();
    EXPECT_TRUE(placeholder.contains("<P>page2.html<BR>"));
    EXPECT_TRUE(IsValidHtml401(dir.File("page2.html")));
    // A placeholder never replaces a file that already exists. The third page therefore keeps its
    // old content and is also missing from the list of placeholders below, which holds page2.html
    // alone.
    EXPECT_EQ(ReadAll(dir.File("page3.html")), QByteArray("mine"));
    // The written page is no placeholder.
    const std::vector<CString>& placeholders = fixture.GetDocument().GetHtmlTempExportData().GetPlaceholders();
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_TRUE(placeholders[0].ToQString().endsWith(u"page2.html"));
}

TEST(HTMLExportTest, OutputIsTheSameUnderAGermanNumberLocale)
{
    DocumentFixture fixture;
    TempDir first;
    TempDir second;
    // The web date is exported too, so without a fixed clock the two runs could differ in their
    // time and hide or fake a locale difference.
    FixedClock clock(3600);
    fixture.GetDocument().GetKeyValues().m_bWebDateExport = true;
    ASSERT_TRUE(Export(fixture.GetDocument(), {0, 1}, first.Path(), HTMLExport::ModePublishFolder));
    // A default-constructed QLocale is the current default, so this keeps the setting to go back
    // to.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        // Qt's default locale and the C library's locale are separate settings, and number
        // formatting may use either, so both are switched. German writes 1.5 as 1,5, which would
        // break lengths in the style sheets.
        GermanLocale german;
        if (!german.IsActive()) {
            // GTEST_SKIP returns from the test, so Qt's default has to be put back before it.
            QLocale::setDefault(previous);
            GTEST_SKIP() << "no German C library locale could be made";
        }
        ASSERT_TRUE(Export(fixture.GetDocument(), {0, 1}, second.Path(), HTMLExport::ModePublishFolder));
    }
    QLocale::setDefault(previous);
    // Comparing bytes catches a decimal comma or a grouping point anywhere in a page, without
    // listing the places where numbers are written.
    for (const char* name : {"index.html", "page2.html"})
        EXPECT_EQ(ReadAll(first.File(name)), ReadAll(second.File(name))) << name;
}

TEST(HTMLExportTest, RefusedPageNamesFallBackToTheDefaultWithAWarning)
{
    TempDir outside;
    // 300 letters and the five of ".html" make 305 characters, more than the 255 that common file
    // systems allow in one name.
    const QString longName = QString(300, u'a') + QStringLiteral(".html");
    // The names climb out of the folder with either kind of slash, start at the root, climb only
    // after entering a subfolder, name the folder itself, hold a control character, are too long,
    // or hit an existing link.
    const QString cases[] = {u"../../x.html"_qs, u"..\\x.html"_qs, u"/etc/x"_qs, u"a/../../b.html"_qs, u"."_qs,
                             u"x\u0001.html"_qs, longName, u"link.html"_qs};
    for (const QString& name : cases) {
        // A new document and folder for each name keep the page2.html of one case from satisfying
        // the check of the next.
        DocumentFixture fixture;
        TempDir dir;
        // The link lies inside the output folder but leads to a file outside that doesn't exist
        // yet. Writing through it would create target.html there, which the checks below would
        // find.
        ASSERT_TRUE(QFile::link(outside.File("target.html"), dir.File("link.html")));
        fixture.GetDocument().GetSpreadOfPage(1)->GetPageProperties()->SetFileName(CString(name));
        WebExportWarningList warnings;
        ASSERT_TRUE(Export(fixture.GetDocument(), {1}, dir.Path(), HTMLExport::ModePublishFolder, &warnings))
            << name.toStdString();
        // The export still succeeds; the refused name costs one warning, and the page is written
        // under its default name.
        EXPECT_EQ(warnings.CountOfKind(WebExportWarningList::kRefused), 1) << name.toStdString();
        // Its Edit opens the page's sheet where the file name is typed.
        for (const WebExportWarning& warning : warnings)
            if (warning.GetKind() == WebExportWarningList::kRefused) {
                // The command is the clone made by Export, since the exporter that raised the
                // warning is already gone.
                const auto* edit = dynamic_cast<const WebEditCommandSpread*>(warning.GetCommand());
                ASSERT_NE(edit, nullptr) << name.toStdString();
                EXPECT_EQ(edit->GetPage(), int(HTMLExport::kPageSheetNavigation)) << name.toStdString();
            }
        EXPECT_TRUE(QFileInfo::exists(dir.File("page2.html"))) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(outside.File("target.html"))) << name.toStdString();
        // The outside folder has to stay completely empty, which also catches a file that got
        // there under another name than target.html.
        EXPECT_EQ(QDir(outside.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }
}

TEST(HTMLExportTest, PathsOfTheCurrentPage)
{
    DocumentFixture fixture;
    HTMLExport exporter(&fixture.GetDocument(), false);
    exporter.SetOutputFolder(CString(u"/out"));
    // The page lies two folders deep, so its way back to the root is "../" twice. The relative
    // image path is that prefix followed by "tzimages/", while the web path leaves the prefix out
    // and the absolute one starts at the output folder.
    exporter.SetCurrentPagePaths(CString(u"a/b/page.html"));
    EXPECT_EQ(exporter.GetCurrentPath(HTMLExport::PathBaseRelative), CString(u"../../"));
    EXPECT_EQ(exporter.GetCurrentPath(HTMLExport::PathImagesWeb), CString(u"tzimages/"));
    EXPECT_EQ(exporter.GetCurrentPath(HTMLExport::PathImagesRelative), CString(u"../../tzimages/"));
    EXPECT_EQ(exporter.GetCurrentPath(HTMLExport::PathImagesAbsolute), CString(u"/out/tzimages/"));
    exporter.SetCurrentPagePaths(CString(u"index.html"));
    // At the root the prefix is empty, not "./", so it can be put before any relative path.
    EXPECT_EQ(exporter.GetCurrentPath(HTMLExport::PathBaseRelative), CString());
    // Index -1 names the navigation bar's file instead of a page.
    EXPECT_EQ(MakePageFileName(&fixture.GetDocument(), -1), CString(u"navbar.html"));
    // Without a document the home page name still has a default, and that one ends in .htm, unlike
    // the index.html of an exported page.
    EXPECT_EQ(MakeHomePageFileName(nullptr), CString(u"index.htm"));
    EXPECT_EQ(exporter.GetHomePageFileName(), CString());

    // The base address has no slash at its end, and the link built from it must have exactly one
    // between "site" and "folder". A new exporter is built after the change.
    fixture.GetDocument().SetSiteBaseUrl(CString(u"http://example.com/site"));
    HTMLExport absolute(&fixture.GetDocument(), false);
    EXPECT_EQ(absolute.MakeLinkUrl(CString(u"folder/p.html"), CString(), true, false),
              CString(u"http://example.com/site/folder/p.html"));
}

TEST(HTMLExportTest, CopiedNamesAvoidDifferentFilesAndReuseIdenticalOnes)
{
    TempDir dir;
    // The file object closes at the end of the call, so the bytes are on disk before a checksum is
    // taken from them.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const CString folder(dir.Path());
    EXPECT_EQ(MakeUniqueOutputName(folder, CString(u"logo.png"), 1), CString(u"logo.png"));
    write("logo.png", "first");
    // The last argument is the checksum of the file about to be copied. 1 is not the checksum of
    // "first", so the name is taken by different content and gets a number.
    EXPECT_EQ(MakeUniqueOutputName(folder, CString(u"logo.png"), 1), CString(u"logo-1.png"));
    write("logo-1.png", "second");
    // Now logo.png and logo-1.png both hold other content, so the count goes on to 2.
    EXPECT_EQ(MakeUniqueOutputName(folder, CString(u"logo.png"), 1), CString(u"logo-2.png"));
    const std::uint32_t same = 0x9271ee57; // the CRC-32 of "first"
    // The existing logo.png already has this content, so its name is returned unchanged and no
    // second copy is needed.
    EXPECT_EQ(MakeUniqueOutputName(folder, CString(u"logo.png"), same), CString(u"logo.png"));

    DocumentFixture fixture;
    HTMLExport exporter(&fixture.GetDocument(), false);
    exporter.SetOutputFolder(folder);
    write("pic.png", "other");
    write("pic-1.png", "first");
    CString name(u"pic.png");
    bool existed = false;
    // The name goes in as the wish and comes out as the answer. pic.png holds other bytes, so the
    // search moves on to pic-1.png, whose checksum matches, and returns true with existed set.
    EXPECT_TRUE(exporter.FindOutputNameByChecksum(false, CString(), name, same, true, existed));
    EXPECT_TRUE(existed);
    EXPECT_EQ(name, CString(u"pic-1.png"));
    CString fresh(u"pic.png");
    // No file has this checksum. The result is false, and the name becomes the first free one
    // after pic.png and pic-1.png.
    EXPECT_FALSE(exporter.FindOutputNameByChecksum(false, CString(), fresh, 12345, true, existed));
    EXPECT_EQ(fresh, CString(u"pic-2.png"));
}

TEST(HTMLExportTest, AllCoresAndOneThreadGiveTheSameFilesAndWarnings)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Two pages get names that will be refused, so both runs have warnings whose order can be
    // compared. The document is shared by the runs, which therefore start from the same settings.
    document.GetSpreadOfPage(1)->GetPageProperties()->SetFileName(CString(u"../x.html"));
    document.GetSpreadOfPage(2)->GetPageProperties()->SetFileName(CString(u"a\u0007.html"));
    document.GetSpreadOfPage(2)->GetPageProperties()->SetPageName(CString(u"Third"));
    auto run = [&](int threads, const QString& folder, QStringList& warnings) {
        // The pages are deliberately out of order. Files and warnings have to follow this list,
        // not the page numbers and not the order in which threads finish.
        HTMLExport exporter(&document, {2, 0, 1}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.SetThreadCount(threads);
        HTMLExportRequest request;
        request.OutputFolder = CString(folder);
        EXPECT_TRUE(exporter.ExportSite(request));
        for (const WebExportWarning& warning : exporter.GetWarnings())
            warnings << QString::number(warning.GetKind()) + u' ' + warning.GetText().ToQString();
        QStringList files;
        // The two runs write to different folders, so only the bare file names can be compared.
        for (const CString& file : exporter.GetPageFiles())
            files << QFileInfo(file.ToQString()).fileName();
        return files;
    };
    TempDir one;
    TempDir all;
    QStringList oneWarnings;
    QStringList allWarnings;
    const QStringList oneFiles = run(1, one.Path(), oneWarnings);
    const QStringList allFiles = run(8, all.Path(), allWarnings);
    // Pictures of the pages' objects are page files too, after the page
    // that wrote them first.
    EXPECT_EQ(oneFiles.filter(u".html"_qs), (QStringList{u"page3.html"_qs, u"index.html"_qs, u"page2.html"_qs}));
    EXPECT_EQ(allFiles, oneFiles);
    // One warning comes from each refused name. The page with index 2 is first in the list, so its
    // name with the control character has to be the first one reported.
    ASSERT_EQ(oneWarnings.size(), 2);
    EXPECT_TRUE(oneWarnings[0].contains(u"a\u0007.html")) << oneWarnings[0].toStdString();
    EXPECT_EQ(allWarnings, oneWarnings);
    // The list also holds the pictures, so their bytes are compared along with those of the pages.
    for (const QString& name : oneFiles)
        EXPECT_EQ(ReadAll(one.File(name)), ReadAll(all.File(name))) << name.toStdString();
}

TEST(HTMLExportTest, ProtectedPagesAreNotWritten)
{
    DocumentFixture fixture;
    WebPageProperties* properties = fixture.GetDocument().GetSpreadOfPage(1)->GetPageProperties();
    // This is a copy, so the change takes effect only once it is set back on the page properties.
    SpreadSecurityAttributes security = properties->GetSecurityAttributes();
    security.SetProtected(true);
    properties->SetSecurityAttributes(security);
    TempDir dir;
    WebExportWarningList warnings;
    // Leaving out a protected page doesn't make the export fail; the caller learns of it only from
    // the warning.
    ASSERT_TRUE(Export(fixture.GetDocument(), {0, 1}, dir.Path(), HTMLExport::ModePublishFolder, &warnings));
    EXPECT_TRUE(QFileInfo::exists(dir.File("index.html")));
    EXPECT_FALSE(QFileInfo::exists(dir.File("page2.html")));
    EXPECT_EQ(warnings.CountOfKind(WebExportWarningList::kRefused), 1);
}

TEST(HTMLExportTest, LinksToPagesAnchorsAddressesAndMail)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // In UTF-8 the letter é is the two bytes C3 A9, which is why the link to this page is expected
    // to hold %C3%A9.
    document.GetSpreadOfPage(1)->GetPageProperties()->SetFileName(CString(u"seite-\u00e9.html"));
    HTMLExport exporter(&document, {0, 1, 2}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    // The page being written lies one folder down, so links to pages at the root need one "../" in
    // front.
    exporter.SetCurrentPagePaths(CString(u"sub/page3.html"));
    struct Case
    {
        const char* name;
        std::function<void(Hyperlink&)> make;
        const char16_t* href;
        const char16_t* attributes;
    };
    const Case cases[] = {
        {"a page from a folder", [](Hyperlink& l) { l.SetSitePage(0); }, u"../index.html", u""},
        {"a non-ASCII page name is percent-encoded", [](Hyperlink& l) { l.SetSitePage(1); },
         u"../seite-%C3%A9.html", u""},
        {"an anchor on another page", [](Hyperlink& l) { l.SetAnchor(0, CString(u"top")); }, u"../index.html#top",
         u""},
        {"mail gets its scheme", [](Hyperlink& l) { l.SetEmail(CString(u"a@b.example")); },
         u"mailto:a@b.example", u""},
        {"mail keeps its scheme", [](Hyperlink& l) { l.SetEmail(CString(u"mailto:a@b.example")); },
         u"mailto:a@b.example", u""},
        {"an address without scheme is completed", [](Hyperlink& l) { l.SetURL(CString(u"example.com/x")); },
         u"http://example.com/x", u""},
        {"a target other than _self is written",
         [](Hyperlink& l) {
             l.SetURL(CString(u"http://example.com/"));
             l.m_Target.SetTargetType(HyperlinkTarget::New);
         },
         u"http://example.com/", u" target=\"_blank\""},
    };
    for (const Case& c : cases) {
        // The link and the three output strings are new for each case, so a value left from the
        // case before can't pass for a result.
        Hyperlink link;
        c.make(link);
        CString href;
        CString target;
        CString attributes;
        exporter.ResolveHyperlink(&link, href, target, attributes, nullptr, false, false);
        EXPECT_EQ(href, CString(c.href)) << c.name;
        // The target attribute comes with a leading space, so it can be appended right after the
        // href; it stays empty when there is nothing to add.
        EXPECT_EQ(attributes, CString(c.attributes)) << c.name;
    }
    Hyperlink typed;
    typed.SetURL(CString(u"example.com/x"));
    CString href;
    CString target;
    CString attributes;
    exporter.ResolveHyperlink(&typed, href, target, attributes, nullptr, true, false);
    EXPECT_EQ(href, CString(u"example.com/x"));
    exporter.SetMode(HTMLExport::ModeNavBarPreview);
    // In the navigation bar preview the same link leads nowhere, so a click doesn't leave the
    // preview.
    exporter.ResolveHyperlink(&typed, href, target, attributes, nullptr, false, false);
    EXPECT_EQ(href, CString(u"#"));
}

TEST(HTMLExportTest, StartingAnExportGivesEveryObjectWithoutAnIdAFreshOne)
{
    DocumentFixture fixture;
    DrawObject* kept = fixture.Find(u"A");
    ASSERT_NE(kept, nullptr);
    // An id that is already set must survive, while the emptied one of "B" below must be filled.
    kept->SetObjectID(CString(u"mine"));
    DrawObject* taken = fixture.Find(u"B");
    taken->SetObjectID(CString());
    // This name is recorded before the exporter is built, so the allocator already has an entry
    // when it hands out new ids.
    fixture.GetDocument().GetHtmlIds()->RecordExportName(CString(u"shape1"), CString(u"shape"));
    // Building the exporter is all that happens here: no page is exported, so the ids checked
    // below must exist once the constructor has returned.
    HTMLExport exporter(&fixture.GetDocument(), true);
    DrawObjectListVisitor objects;
    objects.VisitDocument(&fixture.GetDocument());
    QSet<QString> ids;
    for (INT_PTR i = 0; i < objects.Objects.GetSize(); ++i) {
        const CString& id = objects.Objects.GetAt(i)->GetObjectID();
        EXPECT_FALSE(id.IsEmpty());
        EXPECT_FALSE(ids.contains(id.ToQString())) << id.ToQString().toStdString();
        ids.insert(id.ToQString());
    }
    EXPECT_EQ(kept->GetObjectID(), CString(u"mine"));
    // The loop above would also pass for an empty list, so this makes sure that the visitor did
    // find a number of objects.
    EXPECT_GT(ids.size(), 5);
}

TEST(HTMLExportTest, ACodePageWritesWhatItCannotHoldAsReferences)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Code page 1252 has é as the single byte E9 but has no Greek capital omega, so one page name
    // shows both ways of writing a character.
    document.GetKeyValues().m_nCodePage = 1252;
    document.GetSpreadOfPage(0)->GetPageProperties()->SetPageName(CString(u"\u03a9 & \u00e9"));
    TempDir dir;
    ASSERT_TRUE(Export(document, {0}, dir.Path(), HTMLExport::ModePublishFolder));
    const QByteArray page = ReadAll(dir.File("index.html"));
    // The byte order mark belongs to UTF-8 output and would show up as stray letters in this code
    // page.
    EXPECT_FALSE(page.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(page.contains("charset=windows-1252")) << page.constData();
    // The omega, U+03A9, becomes a hexadecimal reference, the ampersand a named one, and é stays
    // one raw byte.
    EXPECT_TRUE(page.contains("<title>&#x3A9; &amp; \xE9</title>")) << page.constData();
    EXPECT_TRUE(IsValidHtml401(dir.File("index.html")));
}

TEST(HTMLExportTest, ModesDecideWhatAnExportLeavesBehind)
{
    struct Case
    {
        int mode;
        bool placeholders;
        bool absoluteLinks;
    };
    const Case cases[] = {{HTMLExport::ModePublishFolder, false, true},
                          {HTMLExport::ModePreviewPages, true, false},
                          {HTMLExport::ModePreviewSite, false, true}};
    for (const Case& c : cases) {
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        // The flag and the base address are the same in each case, so the form of the link depends
        // on the mode alone.
        document.GetKeyValues().m_bForceAbsoluteLinks = true;
        document.SetSiteBaseUrl(CString(u"http://example.com/"));
        auto* redirect = new Hyperlink;
        // The redirect leads to the second page, which isn't exported itself. Its address still
        // has to be written, and page2.html can exist only as a placeholder.
        redirect->SetSitePage(1);
        document.GetSpreadOfPage(0)->GetPageProperties()->SetRedirect(redirect, 3, true);
        TempDir dir;
        ASSERT_TRUE(Export(document, {0}, dir.Path(), c.mode, nullptr, c.placeholders)) << c.mode;
        EXPECT_EQ(QFileInfo::exists(dir.File("page2.html")), c.placeholders) << c.mode;
        const QByteArray page = ReadAll(dir.File("index.html"));
        // The two checks are opposites, so exactly one form of the address must be on the page.
        EXPECT_EQ(page.contains("URL=http://example.com/page2.html"), c.absoluteLinks) << c.mode << page.constData();
        EXPECT_EQ(page.contains("URL=page2.html"), !c.absoluteLinks) << c.mode;
    }
}

TEST(HTMLExportTest, PagesGoIntoTheCallersTargetsWhenGiven)
{
    DocumentFixture fixture;
    TempDir dir;
    CString head;
    CString body;
    HTMLAnnotationList headItems;
    HTMLAnnotationList bodyItems;
    // The targets write into the strings and lists declared above them, which therefore have to
    // outlive them.
    HTMLExportBufferTarget headTarget(head, headItems, false, false);
    HTMLExportBufferTarget bodyTarget(body, bodyItems, false, false);
    HTMLExport exporter(&fixture.GetDocument(), {0}, {});
    exporter.SetMode(HTMLExport::ModeSingleObject);
    HTMLExportRequest request;
    request.OutputFolder = CString(dir.Path());
    // With these two set, the page's text goes to the caller instead of a file: everything up to
    // the end of the head to the first, and the body up to the closing html tag to the second.
    request.PageTarget = &headTarget;
    request.BodyTarget = &bodyTarget;
    ASSERT_TRUE(exporter.ExportSite(request));
    // The editor's buffers also hold the empty code items' places.
    EXPECT_TRUE(head.ToQString().contains(u"<!DOCTYPE HTML"));
    EXPECT_TRUE(head.ToQString().contains(u"</head>"));
    EXPECT_TRUE(body.ToQString().contains(u"<body"));
    EXPECT_TRUE(body.ToQString().contains(u"</html>"));
    // Pictures of the page are files still; the page itself is not.
    for (const CString& file : exporter.GetWrittenFiles())
        EXPECT_FALSE(file.ToQString().endsWith(u".html")) << file.ToQString().toStdString();
    // The folder is still needed for pictures, but the page must not appear there as well.
    EXPECT_FALSE(QFileInfo::exists(dir.File("index.html")));
}

TEST(HTMLExportTest, ObjectPreviewPagesAreTransparentWithoutHeight)
{
    DocumentFixture fixture;
    TempDir dir;
    // In this mode both the body and the page's own div get a transparent background, so that the
    // object can be shown over whatever lies behind it.
    ASSERT_TRUE(Export(fixture.GetDocument(), {0}, dir.Path(), HTMLExport::ModeObjectPreview));
    const QByteArray page = ReadAll(dir.File("index.html"));
    EXPECT_TRUE(page.contains("<body text=\"#000000\" style=\"background-color:transparent;\">")) << page.constData();
    EXPECT_TRUE(page.contains("<div style=\"background-color:transparent;position:relative;"));
    EXPECT_TRUE(IsValidHtml401(dir.File("index.html")));
}

TEST(HTMLExportTest, ObjectDivsArePositionedAndNestTheirLines)
{
    DocumentFixture fixture;
    CString head;
    CString body;
    HTMLAnnotationList items;
    HTMLExportBufferTarget headTarget(head, items, false, false);
    HTMLExportBufferTarget bodyTarget(body, items, false, false);
    HTMLExport exporter(&fixture.GetDocument(), false);
    exporter.SetTargets(&headTarget, &bodyTarget);
    DrawObject* object = fixture.Find(u"A");
    // The quote in the id would end the attribute early, so it has to come out as &quot;.
    object->SetObjectID(CString(u"a\"1"));
    // The rectangle is left, top, right, bottom: the width is 110 - 10 = 100 and the height 70 -
    // 20 = 50.
    exporter.BeginObjectDiv(CRect(10, 20, 110, 70), nullptr, object, HTMLExport::DivWriteId, CString(), CString());
    // An automatically sized div takes only left and top from its rectangle and writes no width or
    // height. Without an object there is no id, and the extra style goes at the end.
    exporter.BeginObjectDiv(CRect(1, 2, 3, 4), nullptr, nullptr, HTMLExport::DivAutoSize, CString(u"color:red;"),
                            CString(u"c"));
    bodyTarget.Write(CString(u"text"));
    // Each call closes the innermost open div, so there must be as many as there were
    // BeginObjectDiv calls. The levels are indented by four spaces each, and the indent is back at
    // 0 when they balance.
    exporter.EndObjectDiv(nullptr, 0);
    exporter.EndObjectDiv(nullptr, 0);
    EXPECT_EQ(body.ToQString(),
              QString(u"<div id=\"a&quot;1\" style=\"position:absolute; left:10px; top:20px; width:100px; "
                      u"height:50px;\">\r\n    <div class=\"c\" style=\"text-align:left; position:absolute; left:1px; "
                      u"top:2px; color:red;\">\r\n        text</div>\r\n</div>"_qs));
    EXPECT_EQ(bodyTarget.GetIndent(), 0);
    // The exporter only borrows the two targets, so they are detached before the test ends.
    exporter.SetTargets(nullptr, nullptr);
}

TEST(HTMLExportTest, OneObjectIsWrittenIntoTheCallersTargets)
{
    DocumentFixture fixture;
    CString head;
    CString body;
    HTMLAnnotationList items;
    HTMLExportBufferTarget headTarget(head, items, false, false);
    HTMLExportBufferTarget bodyTarget(body, items, false, false);
    struct Case
    {
        const char16_t* label;
        int pageIndex;
    };
    // "M0" lies on a master page, "E" on the second page. The document has
    // no local publish folder, so its pictures have nowhere to go; what is
    // checked is the state the export leaves.
    for (const Case& c : {Case{u"M0", 0}, Case{u"E", 1}}) {
        HTMLExport exporter(&fixture.GetDocument(), false);
        // Both cases share the body string, so the text of the first is cleared before the second
        // is written.
        body.Empty();
        DrawObject* object = fixture.Find(c.label);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(exporter.ExportObjectToTargets(object, &headTarget, &bodyTarget));
        // The mode is set by the call itself, since the test never calls SetMode.
        EXPECT_EQ(exporter.GetMode(), HTMLExport::ModeSingleObject);
        // The page index is worked out from the object: 1 for one on the second page, and 0 for
        // one on a master page, which has no page of its own.
        EXPECT_EQ(exporter.GetCurrentPageIndex(), c.pageIndex);
        EXPECT_TRUE(exporter.GetColourScheme() == nullptr);
        // After the call the exporter holds no pointer to the caller's target, so the target may
        // be destroyed first.
        EXPECT_EQ(exporter.GetBodyTarget(), nullptr);
    }
}
