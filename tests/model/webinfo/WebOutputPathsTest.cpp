/*
 * Checks how the place of a published file is worked out, from single path helpers up to the full
 * path of an output file. Names pass a rule that refuses what some host could not store, and a
 * companion function rewrites a refused name into an accepted one where it can. Folders are looked
 * up in a tree of site directories. An output file joins both: it keeps its stored values as read
 * and falls back to the root folder and the default name when they cannot be used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"

// The base is a page, so its file name is dropped first. Folders shared with the target are
// skipped, and each base folder left over adds one ../ step: from sub/page3.html to tzimages/ that
// gives ../tzimages/.
TEST(WebOutputPathsTest, RelativeWebPathsStepBackFromTheBaseFolder)
{
    struct Case
    {
        const char16_t* target;
        const char16_t* base;
        const char16_t* expected;
    };
    // The subway row guards against comparing by characters: sub is a prefix of subway but not the
    // same folder, so the path must still step back.
    const Case cases[] = {
        {u"", u"index.html", u""},
        {u"", u"sub/page3.html", u"../"},
        {u"", u"a/b/page.html", u"../../"},
        {u"tzimages/", u"index.html", u"tzimages/"},
        {u"tzimages/", u"sub/page3.html", u"../tzimages/"},
        {u"sub/other.html", u"sub/page3.html", u"other.html"},
        {u"index.html", u"sub/page3.html", u"../index.html"},
        {u"a\\b.png", u"a\\c.html", u"b.png"},
        {u"subway/x.html", u"sub/p.html", u"../subway/x.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRelativeWebPath(CString(c.target), CString(c.base)), CString(c.expected))
            << QString::fromUtf16(c.target).toStdString() << " from " << QString::fromUtf16(c.base).toStdString();
}

TEST(WebOutputPathsTest, PathHelpers)
{
    CString path(u"tzimages\\\\");
    // A run of closing slashes of either kind shrinks to a single forward slash.
    EnsureTrailingSlash(path);
    EXPECT_EQ(path, CString(u"tzimages/"));
    CString empty;
    // An empty path means the root folder and must stay empty, since a lone slash would point to
    // the top of the host instead.
    EnsureTrailingSlash(empty);
    EXPECT_TRUE(empty.IsEmpty());
    RemoveTrailingSlash(path);
    EXPECT_EQ(path, CString(u"tzimages"));
    EXPECT_EQ(GetUrlFolder(CString(u"a/b/c.html")), CString(u"a/b/"));
    EXPECT_EQ(GetUrlFolder(CString(u"c.html")), CString());
    EXPECT_EQ(GetUrlFileName(CString(u"a/b/c.html")), CString(u"c.html"));
    EXPECT_EQ(ToFilePath(CString(u"a/b")), CString(u"a\\b"));
    EXPECT_EQ(ToWebPath(CString(u"a\\b")), CString(u"a/b"));
}

TEST(WebOutputPathsTest, DefaultFileNamesFollowTheNamingOptions)
{
    struct Case
    {
        WebFileNameOptions options;
        const char16_t* name;
        const char16_t* expected;
    };
    // With the first and third options on, "My Photo (1).JPG" loses its capitals, spaces and
    // brackets. With only the second on, just the spaces go. With all three off, the folder part
    // and forbidden characters are still removed, and a name made of nothing else comes out empty.
    const Case cases[] = {
        {{true, false, true}, u"My Photo (1).JPG", u"myphoto1.jpg"},
        {{false, true, false}, u"My Photo (1).JPG", u"MyPhoto(1).JPG"},
        {{false, false, false}, u"C:\\pics\\a<b>.gif", u"ab.gif"},
        {{true, false, false}, u"%%%.gif", u"%%%.gif"},
        {{false, false, false}, u"\"*?|", u""},
        // The last element after either kind of slash, however they mix.
        {{false, false, false}, u"a/b\\c.png", u"c.png"},
        {{false, false, false}, u"a\\b/c.png", u"c.png"},
        {{false, false, false}, u"tab\tin.png", u"tabin.png"},
        {{false, false, true}, u"page-1_a.png", u"page-1_a.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeWebFileName(c.options, CString(c.name)), CString(c.expected))
            << QString::fromUtf16(c.name).toStdString();
}

TEST(WebOutputPathsTest, NameComponentsRefuseWhatCouldLeaveTheFolder)
{
    // At 305 characters this name is refused for its length alone, as its characters are all
    // allowed.
    const QString longName = QString(300, u'a') + QStringLiteral(".html");
    const QString refused[] = {u""_qs, u"."_qs, u".."_qs, u"../x.html"_qs, u"..\\x.html"_qs, u"/etc/x"_qs,
                               u"a\tb.html"_qs, u"c:x.html"_qs, longName};
    for (const QString& name : refused)
        EXPECT_FALSE(IsWebNameComponent(CString(name))) << name.toStdString();
    EXPECT_TRUE(IsWebNameComponent(CString(u"seite-\u00e9.html")));
    // A dot-file is hidden on most hosts, and many refuse to serve one.
    EXPECT_FALSE(IsWebNameComponent(CString(u"..x.html")));
}

// The name rule of every published name, and the name each refused one is
// made into where a name is rewritten (empty: nothing can be made of it).
TEST(WebOutputPathsTest, TheNameRuleRefusesWhatSomeHostCannotStoreOrShowAsItIs)
{
    struct Case
    {
        QString name;
        QString rewritten;
    };
    // Device names are matched without regard to case on the part before the first dot, ignoring
    // spaces at its end, so "aux .txt" is caught. Closing dots and spaces are cut as well as the
    // underscore being added: "con." ends up as _con.
    std::vector<Case> refused = {
        {u""_qs, u""_qs},
        {u"."_qs, u""_qs},
        {u".."_qs, u""_qs},
        {u"..."_qs, u""_qs},
        {u"a\u0001b.png"_qs, u"ab.png"_qs},
        {u"a\u007fb.png"_qs, u"ab.png"_qs},
        {u"a\u0085b.png"_qs, u"ab.png"_qs},
        {u"name.png "_qs, u"name.png"_qs},
        {u"name.png."_qs, u"name.png"_qs},
        {u"name. . "_qs, u"name"_qs},
        {u"CON"_qs, u"_CON"_qs},
        {u"con.html"_qs, u"_con.html"_qs},
        {u"con.html.html"_qs, u"_con.html.html"_qs},
        {u"Prn.png"_qs, u"_Prn.png"_qs},
        {u"aux .txt"_qs, u"_aux .txt"_qs},
        {u"nUl.tar.gz"_qs, u"_nUl.tar.gz"_qs},
        {u"COM1"_qs, u"_COM1"_qs},
        {u"com9.js"_qs, u"_com9.js"_qs},
        {u"LPT1.png"_qs, u"_LPT1.png"_qs},
        {u"lpt9"_qs, u"_lpt9"_qs},
        {u"con."_qs, u"_con"_qs},
        {u" name.png"_qs, u"name.png"_qs},
        {u"...png"_qs, u"png"_qs},
        {u".htaccess"_qs, u"htaccess"_qs},
        {u" . .x.html"_qs, u"x.html"_qs},
    };
    // These invisible marks change the direction in which text is shown, so a name could appear to
    // have a different extension from its real one.
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E',
                                u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
        refused.push_back({u"gnp"_qs + QChar(mark) + u"x.exe"_qs, u"gnpx.exe"_qs});
    // Windows does not allow these nine characters in file names.
    for (const char16_t c : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        refused.push_back({u"a"_qs + QChar(c) + u"b.png"_qs, u"ab.png"_qs});
    for (const Case& c : refused) {
        const std::string what = c.name.toStdString();
        EXPECT_FALSE(IsWebNameComponent(CString(c.name))) << what;
        EXPECT_EQ(MakeWebNameComponent(CString(c.name)), CString(c.rewritten)) << what;
        // A rewritten name must itself pass the rule, otherwise a caller would need a second
        // round. Empty results are left out because the empty name is refused.
        if (!c.rewritten.isEmpty())
            EXPECT_TRUE(IsWebNameComponent(CString(c.rewritten))) << what;
    }
    // Near misses stand as they are.
    for (const QString& name :
         {u"COM10.png"_qs, u"LPT0.txt"_qs, u"CONSOLE.html"_qs, u"com.html"_qs, u"index.html"_qs, u"x.CON"_qs,
          u"a b.png"_qs, u"seite-\u00e9.html"_qs}) {
        // COM10 and LPT0 lie outside the reserved numbers 1 to 9, and in x.CON the reserved word
        // is the extension, not the stem.
        EXPECT_TRUE(IsWebNameComponent(CString(name))) << name.toStdString();
        EXPECT_EQ(MakeWebNameComponent(CString(name)), CString(name)) << name.toStdString();
    }
    // Default names follow the same rule.
    EXPECT_EQ(MakeWebFileName({}, CString(u"/home/me/LPT1.png")), CString(u"_LPT1.png"));
    EXPECT_EQ(MakeWebFileName({}, CString(u"photo\u202egnp.exe")), CString(u"photognp.exe"));
    EXPECT_EQ(MakeWebFileName({}, CString(u"photo.jpg. ")), CString(u"photo.jpg"));

    // A folder path with one refused folder counts as the root.
    bool folderRefused = false;
    EXPECT_EQ(MakeSafeFolderPath(CString(u"a/b/"), &folderRefused), CString(u"a/b/"));
    EXPECT_FALSE(folderRefused);
    // One bad folder drops the whole path. Keeping just a/ would put the file in a folder nobody
    // chose, so the result is the root and the flag reports it.
    EXPECT_EQ(MakeSafeFolderPath(CString(u"a/CON/"), &folderRefused), CString());
    EXPECT_TRUE(folderRefused);
    // Folders are refused, not repaired: "a." is not turned into a.
    EXPECT_EQ(MakeSafeFolderPath(CString(u"a./b/"), &folderRefused), CString());
    EXPECT_TRUE(folderRefused);
}

TEST(WebOutputPathsTest, FoldersResolveIgnoringCaseAndUnresolvedPathsCountAsTheRoot)
{
    // Each directory takes a pointer to its parent and becomes findable from it on construction,
    // so parents are declared first and, being locals, are destroyed last.
    WebSiteDirectory root(nullptr, CString(u"Root"));
    WebSiteDirectory images(&root, CString(u"tzimages"));
    WebSiteDirectory sub(&images, CString(u"sub"));
    EXPECT_EQ(root.GetWebPath(), CString());
    // The web path uses forward slashes and ends in one, while GetPath uses backslashes with none
    // at the end. The root's own name appears in neither.
    EXPECT_EQ(sub.GetWebPath(), CString(u"tzimages/sub/"));
    EXPECT_EQ(sub.GetPath(), CString(u"tzimages\\sub"));
    EXPECT_EQ(root.FindByPath(CString(u"TZImages/")), &images);
    EXPECT_EQ(root.FindByPath(CString(u"tzimages/sub/")), &sub);
    EXPECT_EQ(root.FindByPath(CString(u"missing/")), nullptr);

    WebOutputFile file;
    file.SetDirectory(&sub);
    file.SetExplicitName(CString(u"a.gif"));
    EXPECT_EQ(file.GetStoredPathName(), CString(u"tzimages/sub/a.gif"));
    // The explicit name wins, so the default d.gif is not used.
    EXPECT_EQ(file.GetPathName(&root, WebFileNameOptions(), CString(u"d.gif")), CString(u"tzimages/sub/a.gif"));

    // Stored values stay as read; a path is only made from what resolves.
    WebOutputFile stale;
    // Neither value can be used: the folder matches nothing in the tree and the name contains a
    // path. The result is the default name in the root, with the flag set.
    stale.SetSavedPath(CString(u"../../etc"));
    stale.SetExplicitName(CString(u"../x.html"));
    bool refused = false;
    EXPECT_EQ(stale.GetPathName(&root, WebFileNameOptions(), CString(u"page2.html"), &refused),
              CString(u"page2.html"));
    EXPECT_TRUE(refused);
    // Working out a path does not alter the record, so the stored folder is still there, changed
    // only by the closing slash from the setter.
    EXPECT_EQ(stale.GetSavedPath(), CString(u"../../etc/"));

    WebOutputFile defaulted;
    // The flag is still true from the call before, so this also shows that GetPathName clears it
    // when nothing was refused.
    EXPECT_EQ(defaulted.GetPathName(&root, WebFileNameOptions(), CString(u"My Page.html"), &refused),
              CString(u"My Page.html"));
    EXPECT_FALSE(refused);
}
