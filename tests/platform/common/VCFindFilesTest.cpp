// Listing a folder by pattern, and sorting the list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/common/files/VCFindFiles.h"
#include "platform/common/strings/VCStringArray.h"

namespace {

// Opening for writing creates the file, but not its folder, so a parent has to exist first.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Converted to standard strings, which Google Test prints readably when a comparison fails.
std::vector<std::string> Strings(const CStringArray& list)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        out.push_back(list[i].ToQString().toStdString());
    return out;
}

} // namespace

// The last part of the path is the pattern, and it ignores case: "A.TNB" matches "*.tnb". The file
// "tnb" lacks the dot, and the folder "sub.tnb" is neither listed nor searched.
TEST(VCFindFiles, ListsTheMatchingFilesOfOneFolderWithTheirPaths)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    Touch(dir.filePath(QStringLiteral("b.tnb")));
    Touch(dir.filePath(QStringLiteral("A.TNB")));
    Touch(dir.filePath(QStringLiteral("notes.txt")));
    Touch(dir.filePath(QStringLiteral("tnb")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("sub.tnb")));
    Touch(dir.filePath(QStringLiteral("sub.tnb/inner.tnb")));

    VCStringArray list;
    // The default call clears the list first, so this entry must be gone from the result.
    list.Add(CString(u"stale"));
    EXPECT_EQ(VCFindFiles::Find(CString(dir.filePath(QStringLiteral("*.tnb"))), list), 2);
    // Sorting frees the comparison from the order in which the folder is read.
    list.Sort();
    EXPECT_EQ(Strings(list), (std::vector<std::string>{dir.filePath(QStringLiteral("A.TNB")).toStdString(),
                                                        dir.filePath(QStringLiteral("b.tnb")).toStdString()}));

    // Bare names, the folders alone, and a list kept.
    EXPECT_EQ(VCFindFiles::Find(CString(dir.filePath(QStringLiteral("*.tnb"))), list, false, true, false, false), 1);
    // The return value counts the new match, 1, while the list keeps its two earlier entries and
    // grows to 3.
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[2].ToQString(), QStringLiteral("sub.tnb"));
}

TEST(VCFindFiles, AMissingFolderOrAnEmptyMaskListsNothing)
{
    QTemporaryDir temp;
    VCStringArray list;
    EXPECT_EQ(VCFindFiles::Find(CString(temp.path() + QStringLiteral("/none/*.tnb")), list), 0);
    // A path ending in a slash has an empty pattern, which matches nothing rather than everything.
    EXPECT_EQ(VCFindFiles::Find(CString(temp.path() + QStringLiteral("/")), list), 0);
    EXPECT_TRUE(list.IsEmpty());
}

// Plain code order puts 'B' before 'a', and "a10" before "a9" because '1' is less than '9'; digits
// are not compared as numbers. Both copies of "/t/b.tnb" remain.
TEST(VCStringArray, SortsAscendingByCharacterCodeAndKeepsEqualOnesInOrder)
{
    VCStringArray list;
    for (const char16_t* text : {u"/t/b.tnb", u"/t/B.tnb", u"/t/a10.tnb", u"/t/a9.tnb", u"/t/b.tnb"})
        list.Add(CString(text));
    list.Sort(0);
    EXPECT_EQ(Strings(list),
              (std::vector<std::string>{"/t/B.tnb", "/t/a10.tnb", "/t/a9.tnb", "/t/b.tnb", "/t/b.tnb"}));
}
