/*
 * Checks the text a recent-file menu shows for an entry, by putting one path into a fresh list per
 * table row and asking for its display name. Two further parts call the shortening function
 * directly and cover requests that yield no name.
 */
#include <gtest/gtest.h>

#include "platform/mfc/CRecentFileList.h"

namespace {

struct DisplayCase
{
    const char* path;
    const char* currentFolder;
    // -1 means no limit: the last row shows its path uncut.
    int maxLength;
    // Decides what is left when the name alone exceeds maxLength: the whole name if true, an empty
    // string if false.
    bool atLeastName;
    const char* shown;
};

} // namespace

// What a menu shows of each entry: the name alone in the current folder
// (letter case aside), else the path cut to the display length around
// "/...", keeping the head.
TEST(CRecentFileList, DisplayNames)
{
    // With limit 30, "/home/.../2026/site.tsy" has 23 characters; keeping "/clients" too would
    // make 31, so that folder goes.
    const DisplayCase cases[] = {
        {"/home/u/sites/a.tsy", "/home/u/sites/", 30, true, "a.tsy"},
        {"/home/u/sites/a.tsy", "/HOME/U/sites/", 30, true, "a.tsy"},
        {"/home/u/sites/a.tsy", "/home/u/", 30, true, "/home/u/sites/a.tsy"},
        {"/home/user/projects/clients/2026/site.tsy", "/tmp/", 30, true, "/home/.../2026/site.tsy"},
        {"/averyveryverylongfolder/x/y/name.tsy", "/tmp/", 30, true, "name.tsy"},
        {"/a/a-name-far-longer-than-thirty-characters.tsy", "/tmp/", 30, true,
         "a-name-far-longer-than-thirty-characters.tsy"},
        {"/a/a-name-far-longer-than-thirty-characters.tsy", "/tmp/", 30, false, ""},
        {"/home/user/projects/clients/2026/site.tsy", "/tmp/", -1, true, "/home/user/projects/clients/2026/site.tsy"},
    };
    for (const DisplayCase& c : cases) {
        CRecentFileList list(0, CString(u"Recent File List"), CString(u"File%d"), 4, c.maxLength);
        list.Add(CString(QString::fromUtf8(c.path)));
        const CString folder(QString::fromUtf8(c.currentFolder));
        CString shown;
        ASSERT_TRUE(list.GetDisplayName(shown, 0, folder, folder.GetLength(), c.atLeastName)) << c.path;
        EXPECT_EQ(shown.ToQString().toStdString(), c.shown) << c.path << " from " << c.currentFolder;
    }

    // A network path keeps its server and share.
    EXPECT_EQ(CRecentFileList::AbbreviatePath(CString(u"//server/share/deep/folder/with/name.tsy"), 30, true)
                  .ToQString()
                  .toStdString(),
              "//server/share/.../name.tsy");

    CRecentFileList list(0, CString(u"Recent File List"), CString(u"File%d"), 4);
    list.Add(CString(u"/a/b.tsy"));
    CString shown;
    EXPECT_FALSE(list.GetDisplayName(shown, 0, CString(), 0)) << "no current folder";
    // The list has room for four entries but holds one, so index 1 is already out of range.
    EXPECT_FALSE(list.GetDisplayName(shown, 1, CString(u"/tmp/"), 5)) << "past the end";
}
