/*
 * Tests a store that keeps numbered records in one file on disk, using real files in a temporary
 * folder. The fixture points a container at a path that does not exist yet; tests then write,
 * remove or damage records, close the container and open it again to see what lasted. Damage is
 * done through VCFileSystem on the same path while the container is closed. A separate table test
 * pins down when closing with compaction is worth the work.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryCacheRecord.h"
#include "platform/common/VCFileSystem.h"

namespace {

using Read = GalleryCacheContainer::Read;

class GalleryCacheContainerTest : public ::testing::Test
{
protected:
    void SetUp() override { cache.SetFile(CString(dir.filePath("X12.tmp.cache"))); }
    // Declared before the container and so destroyed after it: the folder goes only once nothing
    // uses the file.
    QTemporaryDir dir;
    GalleryCacheContainer cache;
};

TEST_F(GalleryCacheContainerTest, ANewContainerHoldsOnlyItsEmptyMarker)
{
    // With no file there yet, the first call makes one, returns false and leaves the container
    // shut. The second call finds that file and opens it.
    EXPECT_FALSE(cache.OpenOrCreate());
    EXPECT_FALSE(cache.IsOpen());
    EXPECT_TRUE(cache.OpenOrCreate());
    VCFileSystem fs;
    ASSERT_TRUE(fs.OpenFileSystem(cache.GetFile(), false));
    EXPECT_EQ(fs.GetFileCount(), 1);
    // Entry 0 is taken by this empty marker, so no record gets number 0, and WriteRecord can
    // return 0 for failure.
    EXPECT_TRUE(fs.FileExists(0));
    EXPECT_EQ(fs.GetFileLength(0), 0u);
}

TEST_F(GalleryCacheContainerTest, RecordsAreNumberedFromOneAndReadBack)
{
    ASSERT_TRUE(cache.OpenFile());
    CImageTagList tags;
    tags.Add(u"Iptc.Application2.Caption", u"charset=Ascii Quay");
    EXPECT_EQ(cache.WriteRecord("first", &tags), 1u);
    EXPECT_EQ(cache.WriteRecord("second", nullptr), 2u);
    cache.Close(false);
    // Closed, the records are not reachable; opened again, they are there.
    QByteArray icon;
    EXPECT_EQ(cache.ReadRecord(1, &icon, nullptr), Read::Missing);
    ASSERT_TRUE(cache.OpenFile());
    CImageTagList read;
    ASSERT_EQ(cache.ReadRecord(1, &icon, &read), Read::Found);
    EXPECT_EQ(icon, QByteArray("first"));
    ASSERT_EQ(read.GetCount(), 1u);
    // Cleaned again as it enters the list read back: the space the marker
    // left goes now.
    EXPECT_EQ(read.GetAt(0)->GetValue(), CString(u"Quay"));
    EXPECT_EQ(cache.ReadRecord(2, &icon, nullptr), Read::Found);
    EXPECT_EQ(icon, QByteArray("second"));
    // Number 0 is the marker's and reads as missing, not as an empty record; 9 was never written.
    EXPECT_EQ(cache.ReadRecord(0, &icon, nullptr), Read::Missing);
    EXPECT_EQ(cache.ReadRecord(9, &icon, nullptr), Read::Missing);
    cache.RemoveRecord(2);
    EXPECT_EQ(cache.ReadRecord(2, &icon, nullptr), Read::Missing);
    // A freed number is used again before a new one, so anyone still holding a removed number
    // would read another image's record.
    EXPECT_EQ(cache.WriteRecord("third", nullptr), 2u);
    cache.Close(false);
}

// A record whose marker or lengths are wrong is deleted on the first read,
// so its image is cached again; the other records stay.
TEST_F(GalleryCacheContainerTest, ARecordThatDoesNotReadIsDeleted)
{
    ASSERT_TRUE(cache.OpenFile());
    ASSERT_EQ(cache.WriteRecord("good", nullptr), 1u);
    cache.Close(false);
    {
        VCFileSystem fs;
        ASSERT_TRUE(fs.OpenFileSystem(cache.GetFile(), false));
        const QByteArray wrongMarker("JUNKJUNKJUNK");
        fs.WriteFile(2, wrongMarker.constData(), std::uint32_t(wrongMarker.size()));
        QByteArray tooLong = GalleryCacheRecord::Write("icon", nullptr);
        // The icon length sits at offset 4, after the four byte marker. 65536 reaches far past the
        // end of this 16 byte record.
        qToLittleEndian(std::uint32_t(0x10000), tooLong.data() + 4);
        fs.WriteFile(3, tooLong.constData(), std::uint32_t(tooLong.size()));
        ASSERT_TRUE(fs.CloseFileSystem());
    }
    ASSERT_TRUE(cache.OpenFile());
    QByteArray icon;
    EXPECT_EQ(cache.ReadRecord(2, &icon, nullptr), Read::Discarded);
    EXPECT_EQ(cache.ReadRecord(2, &icon, nullptr), Read::Missing);
    CImageTagList tags;
    // The icon length is checked even when only tags are asked for, and the list stays empty.
    EXPECT_EQ(cache.ReadRecord(3, nullptr, &tags), Read::Discarded);
    EXPECT_EQ(tags.GetCount(), 0u);
    EXPECT_EQ(cache.ReadRecord(1, &icon, nullptr), Read::Found);
    cache.Close(false);
}

TEST_F(GalleryCacheContainerTest, AFileThatIsNoContainerStartsAgainEmpty)
{
    {
        QFile file(cache.GetFile().ToQString());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a cache at all");
    }
    // Treated like a missing file: the foreign bytes give way to a new, empty container, which the
    // next call opens.
    EXPECT_FALSE(cache.OpenOrCreate());
    EXPECT_TRUE(cache.OpenOrCreate());
}

TEST_F(GalleryCacheContainerTest, AContainerThatCannotBeMadeSaysSo)
{
    cache.SetFile(CString(dir.filePath("missing/folder/a.cache")));
    CString error;
    EXPECT_FALSE(cache.OpenOrCreate(&error));
    EXPECT_EQ(error, u"Verify failed");
    EXPECT_EQ(cache.WriteRecord("x", nullptr), 0u);
}

TEST(GalleryCacheCompactionTest, CompactsFromHalfFragmentedOrTwoThirdsFull)
{
    // One condition is enough: fragmentation of 50 or more, or occupancy below 67. The pair 49 and
    // 67 just misses both, 50 meets only the first and 66 only the second.
    const struct
    {
        int fragmentation;
        int occupancy;
        bool compacts;
    } cases[] = {
        {49, 67, false}, {50, 67, true}, {49, 66, true}, {0, 100, false}, {100, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GalleryCacheContainer::ShouldCompact(c.fragmentation, c.occupancy), c.compacts)
            << c.fragmentation << " " << c.occupancy;
}

TEST_F(GalleryCacheContainerTest, ClosingWithCompactionWinsBackReplacedRecords)
{
    ASSERT_TRUE(cache.OpenFile());
    for (int i = 0; i < 8; ++i)
        ASSERT_NE(cache.WriteRecord(QByteArray(4000, char('a' + i)), nullptr), 0u);
    cache.Close(false);
    ASSERT_TRUE(cache.OpenFile());
    for (std::uint32_t n = 2; n <= 8; ++n)
        cache.RemoveRecord(n);
    cache.Close(false);
    // Closed without compaction, so this size still includes the space of the seven removed
    // records.
    const qint64 loose = QFileInfo(cache.GetFile().ToQString()).size();
    ASSERT_TRUE(cache.OpenFile());
    cache.Close(true);
    const qint64 packed = QFileInfo(cache.GetFile().ToQString()).size();
    // One record of eight is left, about an eighth of the data; a quarter leaves room for the
    // file's own bookkeeping.
    EXPECT_LT(packed, loose / 4);
    ASSERT_TRUE(cache.OpenFile());
    QByteArray icon;
    EXPECT_EQ(cache.ReadRecord(1, &icon, nullptr), Read::Found);
    EXPECT_EQ(icon, QByteArray(4000, 'a'));
    cache.Close(true);
    // Compact already: closing with compaction leaves the file alone.
    EXPECT_EQ(QFileInfo(cache.GetFile().ToQString()).size(), packed);
}

} // namespace
