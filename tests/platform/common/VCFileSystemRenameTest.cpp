/*
 * Moves an open container to another path and checks that its sub-files stay readable and
 * writable, then looks up a user's data folder with and without a registry value. The container
 * test runs as one sequence on a single object, so each step starts from the path the last
 * successful move left. Files live in a temporary folder, and the registry part works through a
 * scoped object.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/common/VCFileSystem.h"
#include "platform/common/files/VCAppUserFile.h"
#include "support/ScopedRegistryFiles.h"

namespace {

// An album renamed takes its cache container along: the open container
// moves, keeps its sub-files and stays open; a move that cannot be made
// leaves it open where it was.
TEST(VCFileSystemRename, TheOpenContainerMovesWithItsSubFiles)
{
    QTemporaryDir dir;
    const QString from = dir.filePath("Old.cache");
    const QString to = dir.filePath("New.cache");
    {
        // With a file already lying at the target path, the move has to replace it rather than
        // fail.
        QFile stale(to);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("a container of an album deleted before");
    }
    VCFileSystem container;
    ASSERT_TRUE(container.OpenFileSystem(CString(from), true));
    ASSERT_TRUE(container.WriteFile(3, "abc", 3));
    ASSERT_TRUE(container.RenameFileSystem(CString(to)));
    EXPECT_TRUE(container.IsOpen());
    EXPECT_EQ(container.GetPath().ToQString(), to);
    EXPECT_FALSE(QFileInfo::exists(from));
    char read[3] = {};
    ASSERT_EQ(container.ReadFile(3, read, 3), 3u);
    EXPECT_EQ(QByteArray(read, 3), "abc");
    EXPECT_TRUE(container.RenameFileSystem(CString(to))) << "the same path is no move";

    // The target's folder does not exist, so this move fails; writing sub-file 4 afterwards shows
    // that the container is still usable, not merely flagged as open.
    EXPECT_FALSE(container.RenameFileSystem(CString(dir.filePath("no/such/folder/x.cache"))));
    EXPECT_TRUE(container.IsOpen());
    EXPECT_EQ(container.GetPath().ToQString(), to);
    EXPECT_TRUE(container.WriteFile(4, "d", 1));
    container.CloseFileSystem();

    VCFileSystem closed;
    EXPECT_FALSE(closed.RenameFileSystem(CString(from))) << "nothing open to move";
}

TEST(VCAppUserFileData, AFolderInTheUsersDataFolderUnlessTheRegistryNamesOne)
{
    ScopedRegistryFiles registry;
    const QString data = VCAppUserFile::GetUserDataFolderName().ToQString();
    EXPECT_TRUE(data.endsWith(QStringLiteral("/tessary")));
    const CString section(u"Directories"), value(u"AlbumsDir");
    EXPECT_EQ(VCAppUserFile::GetUserRegDataFolder(section, value, CString(u"albums")).ToQString(),
              data + QStringLiteral("/albums"));
    // An absolute path replaces the data folder altogether, and its trailing slash is dropped from
    // the result.
    ScopedRegistryFiles::User().Set(section, value, CString(u"/srv/photos/albums/"));
    EXPECT_EQ(VCAppUserFile::GetUserRegDataFolder(section, value, CString(u"albums")).ToQString(),
              QStringLiteral("/srv/photos/albums"));
    // A relative value is put below the data folder with its backslash turned round:
    // "shared\albums" ends in "/shared/albums".
    ScopedRegistryFiles::User().Set(section, value, CString(u"shared\\albums"));
    EXPECT_EQ(VCAppUserFile::GetUserRegDataFolder(section, value, CString(u"albums")).ToQString(),
              data + QStringLiteral("/shared/albums"));
    EXPECT_TRUE(VCAppUserFile::CopyNewFiles(section, value));
}

} // namespace
