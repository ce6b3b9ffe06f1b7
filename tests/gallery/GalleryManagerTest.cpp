#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/gallery/CGalleryManager.h"
#include "document/gallery/CacheFolder.h"

namespace {

class GalleryManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Root()));
        CacheFolder::SetRoot(CString(Root()));
    }
    void TearDown() override { CacheFolder::SetRoot(CString()); }
    QString Root() const { return dir.filePath("cache"); }
    // A file in a folder below the root (made when missing).
    CString File(const QString& relative, const QByteArray& bytes = "x")
    {
        const QString path = Root() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(path);
    }
    static bool Exists(const CString& path) { return QFileInfo::exists(path.ToQString()); }
    QTemporaryDir dir;
};

TEST_F(GalleryManagerTest, KeepingWinsWhateverTheOrder)
{
    const CString first = File("X1.tmp/3fa9.jpg");
    const CString second = File("X1.tmp/3fa9t.jpg");
    {
        CGalleryManager manager(nullptr, CString());
        manager.RegisterFile(first, false);
        manager.RegisterFile(first, true);
        manager.RegisterFile(second, true);
        manager.RegisterFile(second, false);
    }
    EXPECT_TRUE(Exists(first));
    EXPECT_TRUE(Exists(second));
}

TEST_F(GalleryManagerTest, ReleasedFilesGoAndThenTheFoldersTheyLeaveEmpty)
{
    const CString a = File("X1.tmp/a.jpg");
    const CString b = File("X1.tmp/b.jpg");
    const CString c = File("X2.tmp/c.jpg");
    const CString other = File("X2.tmp/other.jpg");
    {
        CGalleryManager manager(nullptr, CString());
        // Two galleries' sets release files of one folder; the same file
        // twice is listed once.
        manager.RegisterFile(a, false);
        manager.RegisterFile(b, false);
        manager.RegisterFile(a, false);
        manager.RegisterFile(c, false);
        EXPECT_EQ(manager.GetDeleteFiles().size(), 3u);
        EXPECT_EQ(manager.GetFolders().size(), 2u);
    }
    EXPECT_FALSE(Exists(a));
    EXPECT_FALSE(Exists(b));
    EXPECT_FALSE(Exists(c));
    EXPECT_FALSE(QFileInfo::exists(Root() + "/X1.tmp"));
    // A folder that still holds a file stays, with the file.
    EXPECT_TRUE(Exists(other));
    EXPECT_TRUE(QFileInfo::exists(Root()));
}

// The paths come from documents: nothing outside the cache root is
// deleted, neither through "..", nor through a link to a folder elsewhere.
TEST_F(GalleryManagerTest, NothingOutsideTheCacheRootIsDeleted)
{
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile victim(outside + "/precious.jpg");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.close();
    ASSERT_TRUE(QFile::link(outside, Root() + "/linked"));
    const CString linkedFile = File("X3.tmp/keep.jpg");
    ASSERT_TRUE(QFile::link(outside + "/precious.jpg", Root() + "/X3.tmp/link.jpg"));
    {
        CGalleryManager manager(nullptr, CString());
        manager.RegisterFile(CString(outside + "/precious.jpg"), false);
        manager.RegisterFile(CString(Root() + "/../outside/precious.jpg"), false);
        manager.RegisterFile(CString(Root() + "/linked/precious.jpg"), false);
        manager.RegisterFile(CString(Root() + "/X3.tmp/link.jpg"), false);
        manager.RegisterFile(CString(Root()), false);
        manager.RegisterFile(CString(Root() + "/X3.tmp"), false);
    }
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious.jpg"));
    EXPECT_TRUE(QFileInfo::exists(outside));
    // The link inside the root goes; what it pointed at stays.
    EXPECT_FALSE(QFileInfo(Root() + "/X3.tmp/link.jpg").isSymLink());
    EXPECT_TRUE(Exists(linkedFile));
    EXPECT_TRUE(QFileInfo::exists(Root()));
}

} // namespace
