/*
 * Exercises a container file that holds numbered sub-files: writing, replacing, deleting, closing,
 * reopening and packing. Most tests let the fixture write a small closed container and then open
 * it again, so that what they read comes from disk. Changes reach a later opening through
 * CloseFileSystem, which is why tests close before they reopen or measure the file. Two tests
 * build or damage the bytes by hand and so fix the layout: a 32-byte header, the data, then a
 * directory of 24-byte entries.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <functional>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCCRC32.h"
#include "platform/common/VCFileSystem.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fatal assertion needs a void function and returns from this helper alone; the calling test
// runs on after a failure.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing sub-file has length 0 and so comes back empty, just like one that holds nothing; tests
// that must tell them apart ask FileExists. Truncating to the count read makes a short read show
// up as a difference instead of hiding behind zero bytes.
QByteArray SubFile(VCFileSystem& fs, std::uint32_t number)
{
    QByteArray bytes(int(fs.GetFileLength(number)), '\0');
    const std::uint32_t read = fs.ReadFile(number, bytes.data(), std::uint32_t(bytes.size()));
    bytes.truncate(int(read));
    return bytes;
}

// Empty content goes in as a null pointer with length 0, so WriteFile has to accept that pair and
// still create the sub-file.
bool Write(VCFileSystem& fs, std::uint32_t number, const QByteArray& bytes)
{
    return fs.WriteFile(number, bytes.isEmpty() ? nullptr : bytes.constData(), std::uint32_t(bytes.size()));
}

// The failing step is global to AtomicReplace. Resetting it in a destructor keeps a failed
// assertion, which returns early, from leaving later tests with a broken rename.
struct ResetFailingStep
{
    ~ResetFailingStep() { AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None); }
};

class VCFileSystemTest : public ::testing::Test
{
protected:
    QString Path() const { return dir.filePath("store.cache"); }
    // A closed container holding sub-files 0 (empty), 1 and 2.
    void MakeThree()
    {
        VCFileSystem fs;
        ASSERT_TRUE(fs.OpenFileSystem(Path()));
        ASSERT_TRUE(Write(fs, 0, {}));
        ASSERT_TRUE(Write(fs, 1, "first record"));
        ASSERT_TRUE(Write(fs, 2, QByteArray(3000, 'b')));
        // A fixed date lets later tests recognise it after reopening or replacing.
        ASSERT_TRUE(fs.SetFileDate(2, 1234567));
        ASSERT_TRUE(fs.CloseFileSystem());
    }
    // Google Test builds a new fixture object for each test, so no container is carried over from
    // one to the next.
    QTemporaryDir dir;
};

TEST_F(VCFileSystemTest, SubFilesOutliveClosingWithTheirDates)
{
    MakeThree();
    VCFileSystem fs;
    ASSERT_TRUE(fs.OpenFileSystem(Path(), false));
    EXPECT_EQ(fs.GetFileNumbers(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(fs.FileExists(0));
    EXPECT_EQ(fs.GetFileLength(0), 0u);
    EXPECT_EQ(SubFile(fs, 1), QByteArray("first record"));
    EXPECT_EQ(SubFile(fs, 2), QByteArray(3000, 'b'));
    EXPECT_EQ(fs.GetFileDate(2), 1234567);
    // Length 0 is also what the empty sub-file 0 reports; FileExists is what separates the two.
    EXPECT_EQ(fs.GetFileLength(7), 0u);
    EXPECT_FALSE(fs.FileExists(7));
    EXPECT_EQ(fs.GetUnusedFile(), 3u);
}

TEST_F(VCFileSystemTest, UnusedNumbersStartAtOneAndFillGaps)
{
    VCFileSystem fs;
    ASSERT_TRUE(fs.OpenFileSystem(Path()));
    EXPECT_EQ(fs.GetUnusedFile(), 1u);
    ASSERT_TRUE(Write(fs, 0, {}));
    // Number 0 is in use now, yet the answer stays 1: the search does not begin at 0.
    EXPECT_EQ(fs.GetUnusedFile(), 1u);
    for (std::uint32_t n = 1; n <= 4; ++n)
        ASSERT_TRUE(Write(fs, n, "x"));
    ASSERT_TRUE(fs.DeleteFile(2));
    // With 0, 1, 3 and 4 taken, the gap at 2 comes before 5; once it is filled again the next free
    // number is 5.
    EXPECT_EQ(fs.GetUnusedFile(), 2u);
    EXPECT_FALSE(fs.DeleteFile(2));
    ASSERT_TRUE(Write(fs, 2, "again"));
    EXPECT_EQ(fs.GetUnusedFile(), 5u);
}

TEST_F(VCFileSystemTest, ReplacingKeepsTheDateAndReadsTheNewBytes)
{
    MakeThree();
    VCFileSystem fs;
    ASSERT_TRUE(fs.OpenFileSystem(Path()));
    // Five bytes replace 3000, so the length must shrink too, while the date set earlier stays
    // although no date is passed.
    ASSERT_TRUE(Write(fs, 2, "short"));
    EXPECT_EQ(SubFile(fs, 2), QByteArray("short"));
    EXPECT_EQ(fs.GetFileDate(2), 1234567);
    // A read into a smaller buffer stops at its end.
    char two[2];
    EXPECT_EQ(fs.ReadFile(2, two, 2), 2u);
    EXPECT_EQ(QByteArray(two, 2), QByteArray("sh"));
}

TEST_F(VCFileSystemTest, AProcessKilledBeforeClosingLeavesTheLastClosedContainer)
{
    MakeThree();
    QString copy = dir.filePath("killed.cache");
    {
        // The copy is taken while the container is open with unsaved changes. Whatever happens to
        // the original when this block ends, the copy keeps that state.
        VCFileSystem fs;
        ASSERT_TRUE(fs.OpenFileSystem(Path()));
        ASSERT_TRUE(fs.DeleteFile(1));
        ASSERT_TRUE(Write(fs, 2, QByteArray(5000, 'n')));
        ASSERT_TRUE(Write(fs, 3, "new"));
        // What the disk holds at this moment.
        ASSERT_TRUE(QFile::copy(Path(), copy));
    }
    VCFileSystem fs;
    ASSERT_TRUE(fs.OpenFileSystem(copy, false));
    // The count is still 3, for sub-files 0, 1 and 2: the deletion, the replacement and the new
    // sub-file 3 are all absent, and the old bytes of 2 have not been overwritten.
    EXPECT_EQ(fs.GetFileCount(), 3);
    EXPECT_EQ(SubFile(fs, 1), QByteArray("first record"));
    EXPECT_EQ(SubFile(fs, 2), QByteArray(3000, 'b'));
    EXPECT_FALSE(fs.FileExists(3));
    // New data goes behind what the killed process left.
    ASSERT_TRUE(Write(fs, 4, "after"));
    ASSERT_TRUE(fs.CloseFileSystem());
    ASSERT_TRUE(fs.OpenFileSystem(copy, false));
    EXPECT_EQ(SubFile(fs, 4), QByteArray("after"));
    EXPECT_EQ(SubFile(fs, 2), QByteArray(3000, 'b'));
}

TEST_F(VCFileSystemTest, DamagedContainersAreRefusedAndLeftAsTheyAre)
{
    MakeThree();
    const QByteArray good = ReadAll(Path());
    // Takes the bytes by value, so the good container stays intact for the next case. The
    // directory offset at byte 8 is 64 bits wide; patching its low half is enough here, as the
    // high half is zero in so small a file.
    const auto at32 = [](QByteArray bytes, int offset, std::uint32_t value) {
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    const std::uint32_t directory = qFromLittleEndian<std::uint32_t>(good.constData() + 8);
    const struct
    {
        const char* what;
        std::function<QByteArray()> damage;
    } cases[] = {
        {"other magic", [&] { return QByteArray("ZZZZ") + good.mid(4); }},
        {"later version", [&] { return at32(good, 4, 2); }},
        {"header only in part", [&] { return good.left(20); }},
        {"directory cut off", [&] { return good.left(good.size() - 10); }},
        {"directory changed",
         [&] {
             QByteArray bytes = good;
             // One flipped bit leaves the file's size and header as they were, so the damage has
             // to be found in the directory itself.
             bytes[int(directory) + 5] = char(bytes[int(directory) + 5] ^ 0x40);
             return bytes;
         }},
        {"more entries than the file holds", [&] { return at32(good, 16, 0x7fffffff); }},
        {"directory past the end", [&] { return at32(good, 8, std::uint32_t(good.size()) + 100); }},
        {"directory inside the header", [&] { return at32(good, 8, 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray damaged = c.damage();
        Put(Path(), damaged);
        VCFileSystem fs;
        // Permission to create must not turn into permission to overwrite: an existing file that
        // cannot be read is refused and keeps its bytes.
        EXPECT_FALSE(fs.OpenFileSystem(Path(), true));
        EXPECT_FALSE(fs.IsOpen());
        EXPECT_EQ(ReadAll(Path()), damaged);
    }
}

// Entries are checked against the file even when the directory's checksum
// matches: a directory written by someone else must not send reads astray.
TEST_F(VCFileSystemTest, EntriesOutsideTheFileOrOverlappingAreRefused)
{
    // Each row gives number, length and offset, written as the start of a 24-byte entry whose last
    // 8 bytes stay zero. With 20 data bytes the data spans 32 to 52 and the directory starts at
    // 52. Lengths of 10 at 32 and 42 just fit; moving the second to 41 overlaps by one byte, and a
    // length of 30 at 32 ends at 62, inside the directory.
    const auto container = [](const QList<std::array<std::uint64_t, 3>>& rows, int dataBytes) {
        QByteArray directory;
        for (const auto& row : rows) {
            char b[24] = {};
            qToLittleEndian(std::uint32_t(row[0]), b);
            qToLittleEndian(std::uint32_t(row[1]), b + 4);
            qToLittleEndian(row[2], b + 8);
            directory.append(b, 24);
        }
        QByteArray bytes("TZFS", 4);
        // This buffer follows the 4-byte magic, so its offsets are 4 less than those in the file:
        // h + 4 is byte 8 and h + 16 is byte 20.
        char h[28] = {};
        qToLittleEndian(std::uint32_t(1), h);
        qToLittleEndian(std::uint64_t(32 + dataBytes), h + 4);
        qToLittleEndian(std::uint32_t(rows.size()), h + 12);
        // The checksum is computed over the bad rows as well, leaving the entry checks as the
        // reason for a refusal.
        qToLittleEndian(VCCRC32::DataCRC32(directory.constData(), std::size_t(directory.size())), h + 16);
        bytes.append(h, 28);
        bytes.append(QByteArray(dataBytes, 'd'));
        bytes.append(directory);
        return bytes;
    };
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool opens;
    } cases[] = {
        {"two side by side", container({{1, 10, 32}, {2, 10, 42}}, 20), true},
        {"one overlapping the next", container({{1, 10, 32}, {2, 10, 41}}, 20), false},
        {"one over the directory", container({{1, 30, 32}}, 20), false},
        {"one past the end", container({{1, 10, 400}}, 20), false},
        {"one in the header", container({{1, 10, 8}}, 20), false},
        {"a number twice", container({{1, 5, 32}, {1, 5, 37}}, 20), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(Path(), c.bytes);
        VCFileSystem fs;
        EXPECT_EQ(fs.OpenFileSystem(Path(), false), c.opens);
    }
}

TEST_F(VCFileSystemTest, DefragmentingPacksTheSubFilesAndKeepsThem)
{
    MakeThree();
    VCFileSystem fs;
    ASSERT_TRUE(fs.OpenFileSystem(Path()));
    fs.SetGrowSize(8);
    // Sub-file 1 is replaced five times, which leaves dead space behind; the last round writes
    // 'e', the content expected after packing.
    for (int round = 0; round < 5; ++round)
        ASSERT_TRUE(Write(fs, 1, QByteArray(2000, char('a' + round))));
    ASSERT_TRUE(fs.DeleteFile(2));
    ASSERT_TRUE(Write(fs, 3, "three"));
    EXPECT_LT(fs.OccupancyLevel(), 66);
    EXPECT_GT(fs.FragmentationLevel(), 0);
    ASSERT_TRUE(fs.DefragmentFileSystem());
    EXPECT_TRUE(fs.IsOpen());
    EXPECT_EQ(fs.FragmentationLevel(), 0);
    EXPECT_EQ(fs.OccupancyLevel(), 100);
    EXPECT_EQ(SubFile(fs, 1), QByteArray(2000, 'e'));
    EXPECT_EQ(SubFile(fs, 3), QByteArray("three"));
    EXPECT_TRUE(fs.FileExists(0));
    EXPECT_FALSE(fs.FileExists(2));
    ASSERT_TRUE(fs.CloseFileSystem());
    // Packed size is 2109: the 32-byte header, 2000 and 5 bytes of data, and 72 for three entries.
    // Empty sub-file 0 takes an entry but no data, and nothing is left of sub-file 2.
    EXPECT_EQ(QFileInfo(Path()).size(), 32 + 2000 + 5 + 3 * 24);
    ASSERT_TRUE(fs.OpenFileSystem(Path(), false));
    EXPECT_EQ(SubFile(fs, 1), QByteArray(2000, 'e'));
}

TEST_F(VCFileSystemTest, AFailedDefragmentLeavesTheOpenContainerAsItWas)
{
    ResetFailingStep reset;
    MakeThree();
    VCFileSystem fs;
    ASSERT_TRUE(fs.OpenFileSystem(Path()));
    ASSERT_TRUE(fs.DeleteFile(1));
    // Set only after the container is prepared, so the failure hits the defragmentation and not
    // the setup.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Rename);
    EXPECT_FALSE(fs.DefragmentFileSystem());
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    EXPECT_TRUE(fs.IsOpen());
    EXPECT_FALSE(fs.FileExists(1));
    EXPECT_EQ(SubFile(fs, 2), QByteArray(3000, 'b'));
    ASSERT_TRUE(Write(fs, 5, "five"));
    ASSERT_TRUE(fs.CloseFileSystem());
    // Reopening proves that both the deletion made before the failure and the write made after it
    // were saved.
    ASSERT_TRUE(fs.OpenFileSystem(Path(), false));
    EXPECT_EQ(SubFile(fs, 5), QByteArray("five"));
    EXPECT_FALSE(fs.FileExists(1));
}

TEST_F(VCFileSystemTest, ANewContainerIsMadeOnlyWhenAsked)
{
    VCFileSystem fs;
    EXPECT_FALSE(fs.OpenFileSystem(Path(), false));
    EXPECT_FALSE(QFile::exists(Path()));
    ASSERT_TRUE(fs.OpenFileSystem(Path(), true));
    EXPECT_EQ(fs.GetFileCount(), 0);
    // With no data at all the levels are defined as fully occupied and unfragmented, the same as
    // after packing.
    EXPECT_EQ(fs.OccupancyLevel(), 100);
    EXPECT_EQ(fs.FragmentationLevel(), 0);
    ASSERT_TRUE(fs.CloseFileSystem());
    // Opening without permission to create shows that closing an empty container left a valid file
    // behind.
    ASSERT_TRUE(fs.OpenFileSystem(Path(), false));
    EXPECT_EQ(fs.GetFileCount(), 0);
}

} // namespace
