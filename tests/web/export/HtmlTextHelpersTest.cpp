/*
 * Checks the small text helpers behind the HTML export: colours, names, addresses, file kinds,
 * line ends, fonts, charsets, the list of installed browsers and the preview folders. Most tests
 * run a table of inputs through free functions and compare the results as UTF-8 strings. The last
 * two work on real files instead: they build a temporary folder, point environment variables at it
 * and then call the helper, so the variables have to be set before the call.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>

#include "platform/mfc/COleDateTime.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HtmlEntityMap.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/export/publish/InstalledBrowsers.h"
#include "support/DesktopFolders.h"
#include "support/FreshProcess.h"

namespace {

// Gives gtest a type it can compare with literals and print readably when a check fails.
std::string Utf8(const CString& text)
{
    return text.ToUtf8().toStdString();
}

} // namespace

// The integer form keeps red in the low byte while HTML writes red first, so 0x123456 becomes
// 0x563412 and 255 becomes #ff0000.
TEST(HtmlTextHelpers, ColoursSwapRedAndBlue)
{
    EXPECT_EQ(ToHtmlRgb(0x0000FF), 0xFF0000u);
    EXPECT_EQ(ToHtmlRgb(0x123456), 0x563412u);
    EXPECT_EQ(Utf8(FormatHtmlColour(255)), "#ff0000");
    EXPECT_EQ(Utf8(FormatHtmlColour(0xABCDEF)), "#efcdab");
    EXPECT_EQ(ParseHtmlColour(u"#ff0000"), 255u);
    EXPECT_EQ(ParseHtmlColour(FormatHtmlColour(0x123456)), 0x123456u);
    // Digits fill the colour from red onwards. The two digits here set red to 0xFF and leave green
    // and blue at zero, which gives 255 and not the blue 0xFF0000.
    EXPECT_EQ(ParseHtmlColour(u"#ff"), 255u);
    // Colour words are not looked up. The result 0 is also the value of black, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(ParseHtmlColour(u"red"), 0u);
    EXPECT_EQ(Utf8(FormatHtmlColourOrTransparent(nullptr)), "transparent");
}

TEST(HtmlTextHelpers, NamesAndIdentifiers)
{
    struct Case
    {
        const char16_t* name;
        bool html;
        bool identifier;
        bool script;
    };
    // The three rules differ in small ways. An HTML name may be empty and may hold hyphens, dots
    // and colons, but not start with an underscore. An identifier allows the underscore first. The
    // script check also takes a dollar sign and refuses reserved words, matching case: "var" fails
    // and "Var" passes.
    const Case cases[] = {
        {u"", true, false, false},
        {u"nav-bar.1:x_y", true, false, false},
        {u"$menu", false, false, true},
        {u"menu_1", true, true, true},
        {u"_x", false, true, true},
        {u"var", true, true, false},
        {u"instanceof", true, true, false},
        {u"Var", true, true, true},
        {u"1st", false, false, false},
        {u"a b", false, false, false},
        {u"caf\u00e9", false, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsValidHtmlName(c.name), c.html) << Utf8(c.name);
        EXPECT_EQ(IsValidIdentifier(c.name), c.identifier) << Utf8(c.name);
        EXPECT_EQ(IsValidScriptIdentifier(c.name), c.script) << Utf8(c.name);
    }

    EXPECT_TRUE(LooksLikeEmailAddress(u"ann@example.com"));
    EXPECT_FALSE(LooksLikeEmailAddress(u"ann@example"));
    EXPECT_FALSE(LooksLikeEmailAddress(u"a<b>@example.com"));
    EXPECT_FALSE(LooksLikeEmailAddress(u"example.com"));
    EXPECT_TRUE(IsMailtoUrl(u"MailTo:ann@example.com"));
    // The scheme is matched without regard to case, but slashes after the colon make it something
    // other than a mail link.
    EXPECT_FALSE(IsMailtoUrl(u"mailto://x"));
    EXPECT_FALSE(IsMailtoUrl(u"http://mailto"));
}

TEST(HtmlTextHelpers, AddressesForBrowsersAndDomains)
{
    // The folder has to exist on disk, because one of the cases below expects an existing folder
    // to be opened through its index.html.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        CString text;
        CString browser;
    };
    // The host's first label picks the scheme, so "ftp." gives ftp and other bare hosts give http.
    // Addresses with a web scheme, share paths and drive paths stay as they are, while a file URL
    // turns into a plain path with %20 decoded to a space.
    const Case cases[] = {
        {u"www.example.com", u"http://www.example.com"},
        {u"ftp.example.com", u"ftp://ftp.example.com"},
        {u"https://example.com/a", u"https://example.com/a"},
        {u"\\\\server\\share\\a.html", u"\\\\server\\share\\a.html"},
        {u"file:///tmp/a%20b.html", u"/tmp/a b.html"},
        {CString(dir.path()), CString(dir.path() + "/index.html")},
        {u"c:\\site\\a.html", u"c:\\site\\a.html"},
        {u"/home/ann/a.html", u"/home/ann/a.html"},
        {u"example.com/a", u"http://example.com/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(MakeBrowserUrl(c.text)), Utf8(c.browser)) << Utf8(c.text);

    EXPECT_EQ(Utf8(GetUrlDomainOrFolder(u"http://www.example.com/a/b.html")), "example.com");
    EXPECT_EQ(Utf8(GetUrlDomainOrFolder(u"http://example.com/a")), "example.com");
    // For a local file the result is its folder with the closing backslash. A file directly in the
    // drive's root, as in the next check, comes back whole.
    EXPECT_EQ(Utf8(GetUrlDomainOrFolder(u"c:\\site\\a.html")), "c:\\site\\");
    EXPECT_EQ(Utf8(GetUrlDomainOrFolder(u"c:\\a.html")), "c:\\a.html");
}

TEST(HtmlTextHelpers, FileKindsAndMimeTypes)
{
    // Starts as false so that the first lookup has to set it. The unknown extension must then
    // clear it again, as text/plain alone does not show that the lookup failed.
    bool found = false;
    EXPECT_EQ(Utf8(GetMimeTypeForExtension(u"MP3", &found)), "audio/mpeg");
    EXPECT_TRUE(found);
    EXPECT_EQ(Utf8(GetMimeTypeForExtension(u"xyz", &found)), "text/plain");
    EXPECT_FALSE(found);
    EXPECT_EQ(Utf8(GetMimeTypeForFileName(u"sub/Film.MOV", &found)), "video/quicktime");
    EXPECT_EQ(Utf8(GetMimeTypeForExtension(u"mpv2")), "video/mpeg");
    EXPECT_EQ(Utf8(GetMimeTypeForExtension(u"zip")), "application/zip");

    struct Case
    {
        const char16_t* extension;
        bool page, windowsMedia, quickTime, realMedia, audio, video;
    };
    // The groups overlap and none follows from another: mp3 is both Windows Media and audio, mpeg4
    // is Windows Media but not video, and rm is neither audio nor video.
    const Case cases[] = {
        {u"HTML", true, false, false, false, false, false},
        {u"aspx", true, false, false, false, false, false},
        {u"mp3", false, true, false, false, true, false},
        {u"mpeg4", false, true, false, false, false, false},
        {u"mov", false, false, true, false, false, true},
        {u"rm", false, false, false, true, false, false},
        {u"midi", false, false, false, false, true, false},
        {u"swf", false, false, false, false, false, true},
        {u"png", false, false, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsPageExtension(c.extension), c.page) << Utf8(c.extension);
        EXPECT_EQ(IsWindowsMediaExtension(c.extension), c.windowsMedia) << Utf8(c.extension);
        EXPECT_EQ(IsQuickTimeExtension(c.extension), c.quickTime) << Utf8(c.extension);
        EXPECT_EQ(IsRealMediaExtension(c.extension), c.realMedia) << Utf8(c.extension);
        EXPECT_EQ(IsAudioExtension(c.extension), c.audio) << Utf8(c.extension);
        EXPECT_EQ(IsVideoExtension(c.extension), c.video) << Utf8(c.extension);
    }
}

TEST(HtmlTextHelpers, TextShapes)
{
    EXPECT_EQ(Utf8(WrapInScriptTag(u"x();")), "<script type=\"text/javascript\">\r\nx();\r\n</script>\r\n");
    // A carriage return followed by a line feed counts as one break, the reverse order as two.
    // That is why "d\n\re" ends up with an empty line between d and e.
    EXPECT_EQ(Utf8(NormalizeLineEnds(u"a\r\nb\rc\nd\n\re")), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    CStringArray tokens;
    // An entry from earlier use must be gone after the split, otherwise the count below would be
    // four.
    tokens.Add(u"stale");
    // Either separator splits, and the empty pieces at the start and between the two commas are
    // dropped, leaving a, b and c.
    SplitString(u",a,,b;c,", u",;", tokens);
    ASSERT_EQ(tokens.GetSize(), 3);
    EXPECT_EQ(Utf8(tokens[0]) + Utf8(tokens[1]) + Utf8(tokens[2]), "abc");

    // The CSS keywords as CSS spells them.
    const char* const families[] = {"cursive", "fantasy", "monospace", "sans-serif", "serif"};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(Utf8(GetGenericFontFamily(kind)), families[kind]) << kind;
    EXPECT_EQ(Utf8(GetSampleFontForFamily(0)), "Comic Sans MS");
    EXPECT_TRUE(GetGenericFontFamily(5).IsEmpty());
    EXPECT_TRUE(GetSampleFontForFamily(-1).IsEmpty());

    // The day is padded to two digits, no weekday is written, and the time is labelled GMT without
    // being shifted.
    EXPECT_EQ(Utf8(FormatHttpDate(COleDateTime(QDateTime(QDate(2026, 1, 5), QTime(7, 8, 9))))), "05 Jan 2026 07:08:09 GMT");
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(FormatHttpDate(invalid).IsEmpty());
}

TEST(HtmlTextHelpers, CompactPathKeepsTheFileName)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const CString path(u"/home/ann/sites/holiday pictures/2026/summer/index.html");
    // One pixel more than the full text needs, so the path must come back unchanged.
    EXPECT_EQ(CompactPathToWidth(font, path, metrics.horizontalAdvance(path.ToQString()) + 1), path);
    // Measured with the same font that is passed in, so the test does not depend on the fonts of
    // the machine. The checks below fix both ends of the result and leave open how many folders
    // remain.
    const int width = metrics.horizontalAdvance(QStringLiteral("/home/ann/.../index.html"));
    const QString compact = CompactPathToWidth(font, path, width).ToQString();
    EXPECT_LE(metrics.horizontalAdvance(compact), width);
    EXPECT_TRUE(compact.startsWith(QLatin1String("/home/"))) << compact.toStdString();
    EXPECT_TRUE(compact.endsWith(QLatin1String(".../index.html"))) << compact.toStdString();
}

TEST(HtmlTextHelpers, CharsetsAndCodePageNames)
{
    EXPECT_EQ(Utf8(GetCharsetName(932)), "shift_jis");
    EXPECT_EQ(Utf8(GetCharsetName(1252)), "windows-1252");
    EXPECT_EQ(Utf8(GetCharsetName(28605)), "iso-8859-15");
    EXPECT_EQ(Utf8(GetCharsetName(65001)), "UTF-8");
    // Code pages without a charset name here, 874 and 0 among them, fall back to UTF-8.
    EXPECT_EQ(Utf8(GetCharsetName(874)), "UTF-8");
    EXPECT_EQ(Utf8(GetCharsetName(0)), "UTF-8");
    const HtmlEntityMap& map = GetHtmlEntityMap();
    // Both calls must return the same object, so the map is shared and references to it stay
    // comparable.
    EXPECT_EQ(&map, &GetHtmlEntityMap());
    EXPECT_EQ(map.GetCodePageNameId(1253), 6024u);
    EXPECT_EQ(map.GetCodePageNameId(28591), 6031u);
    EXPECT_EQ(map.GetCodePageNameId(874), 0u);
    EXPECT_EQ(map.GetEntities().size(), 9u);
}

// The desktop's browsers, in a fresh process with the case's folders.
TEST(HtmlTextHelpers, BrowsersFromDesktopEntries)
{
    // The test body runs in two roles. The child lists the browsers, reports one "name|command"
    // line for each and returns before the set-up below, which belongs to the parent.
    if (FreshProcess::IsChild()) {
        CStringArray names, commands;
        ListInstalledBrowsers(names, commands);
        for (int i = 0; i < names.GetSize() && i < commands.GetSize(); ++i)
            FreshProcess::Report(names[i].ToQString() + u'|' + commands[i].ToQString());
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString user = dir.filePath("user");
    const QString system = dir.filePath("system");
    // The quotes around the program and the %U field must disappear from the command. The
    // translated name and the separate action group must not show up in the result.
    WriteAll(
        system + "/applications/chromium.desktop",
        "[Desktop Entry]\nType=Application\nName=Chromium\nName[de]=Chrom\n"
        "Exec=\"" + WriteFakeProgram(dir.filePath("bin/chromium")).toUtf8() + "\" %U\nMimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n"
        "[Desktop Action new]\nName=New Window\nExec=/usr/bin/chromium --new-window\n");
    // Its program is on the path as well, so the missing web types are what keeps it out of the
    // list.
    WriteAll(system + "/applications/editor.desktop",
             "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\nMimeType=text/plain;\n");
    // Without a Name the entry is listed by its id, in which the subfolder is joined with a
    // hyphen: vendor-web. In the command %u is dropped and %% becomes a single percent sign.
    WriteAll(system + "/applications/vendor/web.desktop",
             "[Desktop Entry]\nType=Application\nExec=web --url %u 100%%\nMimeType=x-scheme-handler/http;\n");
    WriteAll(system + "/applications/gone.desktop",
             "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\nMimeType=x-scheme-handler/http;\n");
    // The user's entry of the same id hides the system's.
    WriteAll(user + "/applications/gone.desktop",
             "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n");

    const ScopedEnvironment home("XDG_DATA_HOME", user.toUtf8());
    const ScopedEnvironment dirs("XDG_DATA_DIRS", system.toUtf8());
    // Neither configuration folder is created, so the settings of the machine running the test
    // play no part.
    const ScopedEnvironment config("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    const ScopedEnvironment configDirs("XDG_CONFIG_DIRS", dir.filePath("xdg").toUtf8());
    // "gone" gets a program too. Its absence from the result then comes from the hidden user entry
    // and not from a missing executable.
    for (const char* program : {"editor", "web", "gone"})
        WriteFakeProgram(dir.filePath(QStringLiteral("bin/") + QLatin1String(program)));
    const ScopedEnvironment path("PATH", (dir.filePath("bin") + u':' + qEnvironmentVariable("PATH")).toUtf8());
    // The caches have to be rebuilt after the entries are written and before the child starts
    // reading them.
    ASSERT_TRUE(RefreshApplicationsCache(system + "/applications"));
    ASSERT_TRUE(RefreshApplicationsCache(user + "/applications"));
    QStringList browsers = FreshProcess::Run(QStringLiteral("browsers"));
    // Sorting makes the comparison independent of the order in which the browsers are found.
    browsers.sort();
    EXPECT_EQ(browsers.join(u'\n').toStdString(),
              (QStringLiteral("Chromium|") + dir.filePath("bin/chromium") + QStringLiteral("\nvendor-web|web --url 100%"))
                  .toStdString());
}

TEST(HtmlTextHelpers, ClearPreviewFoldersEmptiesOnlyThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ScopedEnvironment tmp("TMPDIR", dir.path().toUtf8());
    // Stops the test unless the temporary path really is the test's own folder, since the next
    // call clears folders beneath it.
    ASSERT_EQ(QDir::tempPath(), dir.path());
    // The first call on an empty folder creates the preview folders, which lets the test learn
    // their names without spelling them out.
    ClearPreviewFolders();
    const QStringList made = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 2) << made.join(u' ').toStdString();
    for (const QString& name : made)
        WriteAll(dir.filePath(name + "/old/page.html"), "x");
    WriteAll(dir.filePath("other/keep.txt"), "x");
    ClearPreviewFolders();
    for (const QString& name : made)
        EXPECT_TRUE(QDir(dir.filePath(name)).isEmpty()) << name.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("other/keep.txt")));
}
