/*
 * Writes zip packages, reads them back and damages them on purpose, to fix what the archive class
 * and the property fork store on top of it must do. Helpers build small packages in memory, patch
 * their headers, and read raw members through libzip as a second opinion. A typical test adds
 * members to one archive, closes it, which is the step that writes the package, and opens the
 * result with another archive. Statuses stick to an archive after a failure, so the order of calls
 * within a test matters. Files on disk live in a temporary folder owned by the fixture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <random>

#include <zip.h>
#include <zlib.h>

#include "support/TempDir.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "support/RegressionFiles.h"

namespace {

using Archive = VCCompressionArchive;

void FillEveryType(VCClassProperty& root)
{
    root.SetClassName(u"Tree");
    root.SetValue(u"Empty", CVariant());
    root.SetValue(u"Bool", CVariant(true));
    root.SetValue(u"Byte", CVariant(BYTE(255)));
    // Written as a subtraction because 2147483648 does not fit an int: the literal would take a
    // wider type before the minus applies, and the value would no longer be passed as an int.
    root.SetValue(u"Int", CVariant(-2147483647 - 1));
    root.SetValue(u"Long", CVariant::FromLong(-123456));
    root.SetValue(u"ULong", CVariant::FromULong(0xFFFFFFFFu));
    root.SetValue(u"Double", CVariant(0.1));
    root.SetValue(u"String", CVariant(u"<&> \\ \r\n \u00e9"));
    root.SetValue(u"Rect", CVariant(RECT{-1, -2, 300000, 400000}));
    root.SetValue(u"Size", CVariant(SIZE{144000, 72000}));
    root.SetValue(u"Point", CVariant(POINT{-5, 7}));
    root.SetValue(u"Scale", CVariant::FromScale({1.0 / 3.0, -2.5}));
    root.SetValue(u"Matrix", CVariant::FromMatrix({0.5, -0.25, 1e-300, 4.0, 1234.5, -0.0}));
    VCClassProperty* item = root.AddChildNode(u"_item");
    item->SetClassName(u"Layer");
    item->SetValue(u"Index", CVariant(3));
    root.AddChildNode(u"_item")->SetValue(u"Index", CVariant(4));
}

// Three forks as a package save makes them, plus one asked for by name
// only: it is used and so written, empty.
void FillThreeForks(VCPropertyForkStore& store)
{
    FillEveryType(*store.GetFork(u"document"));
    store.GetFork(u"summary")->SetValue(u"AppName", CVariant(u"Tessary"));
    store.GetFork(u"story1");
}

// Looks up each fork of the first store by name in the second, so the order of forks does not
// count. With the counts checked equal first, a fork that exists just in the second store is
// noticed too. A failed ASSERT leaves this helper, not the test that called it.
void ExpectSameForks(const VCPropertyForkStore& a, const VCPropertyForkStore& b)
{
    ASSERT_EQ(a.GetForkCount(), b.GetForkCount());
    for (int i = 0; i < a.GetForkCount(); ++i) {
        const VCClassProperty* other = b.FindFork(a.GetForkName(i));
        ASSERT_NE(other, nullptr) << a.GetForkName(i).ToUtf8().constData();
        EXPECT_TRUE(*a.FindFork(a.GetForkName(i)) == *other) << a.GetForkName(i).ToUtf8().constData();
    }
}

// Uses EXPECT since the ASSERT macros return without a value and so do not compile here. If the
// file cannot be opened, the test is marked failed and the caller gets an empty array.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A package in memory with the given members, stored uncompressed so that
// tests can find and damage their bytes.
QByteArray MakePackage(const std::vector<std::pair<QString, QByteArray>>& members,
                       unsigned flags = Archive::kAddStored)
{
    // Declared before the archive so that it outlives it: the archive is given its address and
    // writes into it on closing. The buffer is therefore taken after CloseArchive.
    CMemFile file;
    Archive archive;
    EXPECT_EQ(archive.NewArchive(&file), Archive::kOk);
    for (const auto& [name, bytes] : members)
        EXPECT_EQ(archive.AddFile(CString(name), bytes.constData(), bytes.size(), flags), Archive::kOk);
    EXPECT_TRUE(archive.CloseArchive());
    return file.GetBuffer();
}

// Overwrites four bytes in place, lowest byte first, as zip headers store their numbers. 250 MB is
// 0x0FA00000 and is written as 00 00 A0 0F. The array keeps its length, so the offsets of later
// headers stay right.
void PutLE32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Patches a field of every local and central header (offsets from the
// header's signature).
void PatchHeaders(QByteArray& bytes, int localOffset, int centralOffset, quint32 value)
{
    // The search goes on four bytes past each hit, the length of the signature. It looks at raw
    // bytes and does not parse the zip, so the members of a package patched this way must not
    // contain a signature themselves.
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4))
        PutLE32(bytes, at + localOffset, value);
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4))
        PutLE32(bytes, at + centralOffset, value);
}

// Text of the given size that compresses as a package's forks do: lines of
// markup with numbers that vary.
QByteArray ForkLikeText(qsizetype size, unsigned seed)
{
    // A fixed seed gives the same numbers on each run, so a member's compressed bytes can be
    // compared between archives. The last line is cut off by truncate, which makes the length
    // exact for tests that sit right on a size limit.
    std::mt19937 random(seed);
    QByteArray text;
    while (text.size() < size)
        text += "  <value key=\"BBox\" type=\"rect\">" + QByteArray::number(random() % 90000) + " 0 " +
                QByteArray::number(random() % 1000) + " 45000</value>\n";
    text.truncate(size);
    return text;
}

// The raw (compressed) bytes and the header fields of every member.
struct RawMember
{
    std::string name;
    zip_uint16_t method = 0;
    zip_uint32_t crc = 0;
    zip_uint64_t size = 0;
    QByteArray compressed;
    // Compares name, method, checksum, size and compressed bytes. Modification times are left out
    // on purpose, so archives written at different moments can still be equal.
    bool operator==(const RawMember&) const = default;
};

// Reads the package with libzip alone, so the archive class is not checking its own work.
// ZIP_CHECKCONS makes the open fail if the local headers and the directory disagree. An archive
// that does not open fails the test and gives an empty list.
std::vector<RawMember> RawMembers(const QByteArray& package)
{
    std::vector<RawMember> members;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It is not copied either, so the package must stay
    // alive and unchanged until zip_discard.
    zip_source_t* source = zip_source_buffer_create(package.constData(), package.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    EXPECT_NE(archive, nullptr);
    if (!archive) {
        // The archive takes over the source when the open succeeds. After a failure it still
        // belongs to this function and must be freed here; a null source is accepted.
        zip_source_free(source);
        return members;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        RawMember member{stat.name, stat.comp_method, stat.crc, stat.size,
                         QByteArray(static_cast<qsizetype>(stat.comp_size), Qt::Uninitialized)};
        // ZIP_FL_COMPRESSED hands out the bytes as they lie in the package, without inflating
        // them. That is why the buffer above is sized by comp_size and not by size.
        zip_file_t* file = zip_fopen_index(archive, i, ZIP_FL_COMPRESSED);
        EXPECT_EQ(zip_fread(file, member.compressed.data(), stat.comp_size), zip_int64_t(stat.comp_size));
        zip_fclose(file);
        members.push_back(std::move(member));
    }
    // Closes the archive without writing anything and releases the source along with it.
    zip_discard(archive);
    return members;
}

// Each test gets a fixture of its own and so an empty folder, which is removed with everything in
// it when the test ends. File names can therefore repeat between tests.
class PackageTest : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return QDir(m_dir.path()).filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PackageTest, ThreeForksRoundTripOnDiskAndInMemory)
{
    VCClassPropertySession session;
    VCPropertyForkStore written(&session);
    FillThreeForks(written);
    written.GetFork(u"document"); // asking again adds nothing

    // On disk.
    const CString path(Path("site.tsy"));
    Archive out;
    ASSERT_EQ(out.CreateArchive(path), Archive::kOk);
    // Counts the forks written: document, summary and the empty story1, which was merely asked
    // for.
    EXPECT_EQ(XMLSaveAllUsedForksToArchive(written, out), 3);
    // The length of 24 takes in the closing NUL of the literal, 23 characters and one zero byte.
    // The comparison after Extract thus also shows that a member is handled by length and not as a
    // C string.
    const QByteArray preview("\xFF\xD8 not really a picture", 24);
    EXPECT_EQ(out.AddFile(u"preview.jpg", preview.constData(), preview.size(), Archive::kAddStored),
              Archive::kOk);
    ASSERT_TRUE(out.CloseArchive());
    EXPECT_TRUE(Archive::IsArchiveFile(path));

    Archive in;
    ASSERT_EQ(in.OpenArchive(path, false, false), Archive::kOk);
    EXPECT_EQ(in.GetFilePath(), path);
    // Members come back in the order they were added, each fork named after itself with ".xml"
    // behind. The picture is the fourth member, yet loading below counts 3, so it is not taken for
    // a fork.
    EXPECT_EQ(in.GetMemberNames(),
              (QStringList{u"document.xml"_qs, u"summary.xml"_qs, u"story1.xml"_qs, u"preview.jpg"_qs}));
    VCPropertyForkStore read(&session);
    EXPECT_EQ(XMLLoadAllForksFromArchive(read, in), 3);
    ExpectSameForks(written, read);
    EXPECT_FALSE(read.IsUsed(u"document")); // loaded forks are written again only when asked for
    QByteArray bytes;
    EXPECT_TRUE(in.Extract(u"preview.jpg", bytes));
    EXPECT_EQ(bytes, preview);
    CString text;
    EXPECT_TRUE(in.Extract(u"summary.xml", text));
    EXPECT_TRUE(text.ToQString().contains(u"Tessary"));
    EXPECT_EQ(in.AddFile(u"x", "1", 1), Archive::kReadOnly);
    // The close reports failure after the refused AddFile. The in-memory reader at the end of this
    // test had no failed call and closes with true.
    EXPECT_FALSE(in.CloseArchive());

    // In memory, under a base path.
    CMemFile file;
    // Leaves the file filled and its position at 24, so NewArchive has to replace old contents and
    // not write after them.
    file.Write("stale bytes that must go", 24);
    Archive memOut;
    ASSERT_EQ(memOut.NewArchive(&file), Archive::kOk);
    // Puts the folder before each member name: document.xml is stored as clip/document.xml. The
    // reader below sets the same path without the slash, and both forms must mean the same folder.
    EXPECT_TRUE(memOut.SetBasePath(u"clip/"));
    EXPECT_EQ(XMLSaveAllUsedForksToArchive(written, memOut), 3);
    EXPECT_TRUE(memOut.CloseArchive());
    EXPECT_TRUE(Archive::IsArchiveFile(file));

    Archive memIn;
    ASSERT_EQ(memIn.OpenArchive(&file), Archive::kOk);
    VCPropertyForkStore atTop;
    EXPECT_EQ(XMLLoadAllForksFromArchive(atTop, memIn), 0); // nothing outside the base path
    EXPECT_TRUE(memIn.FileExists(u"clip/document.xml"));
    EXPECT_TRUE(memIn.SetBasePath(u"clip"));
    EXPECT_TRUE(memIn.FileExists(u"document.xml"));
    VCPropertyForkStore fromMemory;
    EXPECT_EQ(XMLLoadAllForksFromArchive(fromMemory, memIn), 3);
    ExpectSameForks(written, fromMemory);
    EXPECT_TRUE(memIn.CloseArchive());
}

TEST_F(PackageTest, EveryValueTypeSurvivesAFork)
{
    VCPropertyForkStore written;
    FillEveryType(*written.GetFork(u"document"));
    CMemFile file;
    Archive out;
    ASSERT_EQ(out.NewArchive(&file), Archive::kOk);
    ASSERT_EQ(XMLSaveAllUsedForksToArchive(written, out), 1);
    ASSERT_TRUE(out.CloseArchive());

    Archive in;
    ASSERT_EQ(in.OpenArchive(&file), Archive::kOk);
    VCPropertyForkStore read;
    EXPECT_TRUE(GetFromXMLInArchive(read, u"document", in));
    // The last argument says that a missing member is acceptable, so the status stays kOk. This
    // call has to come before the one without it, which leaves kMemberNotFound on the archive.
    EXPECT_FALSE(GetFromXMLInArchive(read, u"missing", in, true));
    EXPECT_EQ(in.GetLastError(), Archive::kOk);
    EXPECT_FALSE(GetFromXMLInArchive(read, u"missing", in));
    EXPECT_EQ(in.GetLastError(), Archive::kMemberNotFound);
    ASSERT_NE(read.FindFork(u"document"), nullptr);
    EXPECT_TRUE(*read.FindFork(u"document") == *written.FindFork(u"document"));
    // A failed load must not leave an empty fork behind in the store.
    EXPECT_EQ(read.FindFork(u"missing"), nullptr);
}

TEST_F(PackageTest, IsArchiveFileTellsPackagesFromOtherFiles)
{
    const QByteArray package = MakePackage({{u"document.xml"_qs, QByteArray("<properties version=\"1\"/>")}});
    VCClassProperty tree;
    FillEveryType(tree);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool isArchive;
    };
    // A zip is recognised from its end, where a record of at least 22 bytes points to the
    // directory. Cutting off 10 bytes breaks that record although the start is intact, and a local
    // signature by itself proves nothing. A package without members still counts as an archive.
    const std::vector<Case> cases = {
        {"package", package, true},
        {"empty package", MakePackage({}), true},
        {"xml", VCPropertyXml::Write(tree), false},
        {"empty", QByteArray(), false},
        {"truncated", package.left(package.size() - 10), false},
        {"cut in the middle", package.left(package.size() / 2), false},
        {"signature only", QByteArray("PK\x03\x04", 4), false},
    };
    for (const Case& c : cases) {
        const QString path = Path(c.name);
        WriteAll(path, c.bytes);
        EXPECT_EQ(Archive::IsArchiveFile(CString(path)), c.isArchive) << c.name;
        CMemFile file(c.bytes);
        EXPECT_EQ(Archive::IsArchiveFile(file), c.isArchive) << c.name;
        Archive archive;
        // Opening must agree with IsArchiveFile in each case. The next check adds that failures
        // are negative numbers, so a caller can test the status with "< 0".
        EXPECT_EQ(archive.OpenArchive(CString(path), false, false) == Archive::kOk, c.isArchive) << c.name;
        EXPECT_EQ(archive.GetLastError() < 0, !c.isArchive) << c.name;
    }
    EXPECT_FALSE(Archive::IsArchiveFile(CString(Path("no such file"))));
}

TEST_F(PackageTest, OpenFailuresAreReported)
{
    Archive archive;
    int status = 0;
    EXPECT_EQ(archive.OpenArchive(CString(Path("missing")), false, false, &status), Archive::kOpenFailed);
    EXPECT_EQ(status, Archive::kOpenFailed);
    EXPECT_FALSE(archive.IsOpen());
    QByteArray bytes;
    EXPECT_FALSE(archive.Extract(u"document.xml", bytes));
    EXPECT_EQ(archive.GetLastError(), Archive::kOpenFailed); // the first failure is kept
    // Creating succeeds even though the folder does not exist, since nothing touches the disk
    // until the close. That is where kWriteFailed appears. It also shows that a new archive starts
    // with a fresh status: the kOpenFailed from before would otherwise have been kept.
    EXPECT_EQ(archive.CreateArchive(CString(Path("no folder/site.tsy"))), Archive::kOk);
    EXPECT_EQ(archive.AddFile(u"a.xml", "a", 1), Archive::kOk);
    EXPECT_FALSE(archive.CloseArchive());
    EXPECT_EQ(archive.GetLastError(), Archive::kWriteFailed);

    // Opening for update, missing file made on request; members are added to it.
    const CString path(Path("update.zip"));
    ASSERT_EQ(archive.OpenArchive(path, true, true), Archive::kOk);
    EXPECT_EQ(archive.AddFile(u"a.txt", "a", 1), Archive::kOk);
    ASSERT_TRUE(archive.CloseArchive());
    ASSERT_EQ(archive.OpenArchive(path, true, false), Archive::kOk);
    EXPECT_EQ(archive.AddFile(u"b.txt", "b", 1), Archive::kOk);
    ASSERT_TRUE(archive.CloseArchive());
    ASSERT_EQ(archive.OpenArchive(path), Archive::kOk);
    // The member from the first session keeps its place, and the one added on the second opening
    // follows it.
    EXPECT_EQ(archive.GetMemberNames(), (QStringList{u"a.txt"_qs, u"b.txt"_qs}));
    archive.CloseArchive();
}

TEST_F(PackageTest, FailedPackageIsNotWrittenOverTheOldFile)
{
    const QString path = Path("site.tsy");
    const QByteArray old = MakePackage({{u"document.xml"_qs, QByteArray("old")}});
    WriteAll(path, old);
    Archive archive;
    ASSERT_EQ(archive.CreateArchive(CString(path)), Archive::kOk);
    EXPECT_EQ(archive.AddFile(u"document.xml", "new", 3), Archive::kOk);
    // A caller can mark the archive as failed even though each AddFile went well. SetLastIfError
    // keeps the first failure, so kCorrupt does not replace kFailed, and the close then refuses to
    // write and leaves the old file as it was, byte for byte.
    archive.SetLastIfError(Archive::kFailed);
    archive.SetLastIfError(Archive::kCorrupt);
    EXPECT_EQ(archive.GetLastError(), Archive::kFailed);
    EXPECT_FALSE(archive.CloseArchive());
    EXPECT_EQ(ReadBytes(path), old);
    // Unlike SetLastIfError, this replaces the status whatever it was, and so is the way to clear
    // a failure.
    archive.SetLastError(Archive::kOk);
    EXPECT_EQ(archive.GetLastError(), Archive::kOk);
}

// What the directory declares is checked when the archive opens, before a
// byte is inflated: each member's size, all of them together, and whether
// deflated data could expand to what is declared at all.
TEST_F(PackageTest, TheDirectoryIsCheckedBeforeAnythingIsInflated)
{
    const QByteArray fork("<properties version=\"1\"/>");
    // Builds a package of tiny members whose headers claim any size wanted. The tests can thus
    // declare gigabytes without holding them in memory. In both header kinds the uncompressed size
    // is the patched field, at offset 22 in the local header and 24 in the directory.
    const auto stored = [&](int count, quint32 declared) {
        std::vector<std::pair<QString, QByteArray>> members;
        for (int i = 0; i < count; ++i)
            members.emplace_back(QStringLiteral("fork%1.xml").arg(i), fork);
        QByteArray package = MakePackage(members);
        PatchHeaders(package, 22, 24, declared);
        return package;
    };
    // A declared size of 0 leaves the headers as written, which gives the honest package to
    // compare with.
    const auto deflated = [](quint32 declared) {
        QByteArray package = MakePackage({{u"document.xml"_qs, QByteArray(4096, 'a')}}, 0);
        if (declared)
            PatchHeaders(package, 22, 24, declared);
        return package;
    };
    constexpr quint32 k250MB = 250u * 1024 * 1024;
    struct Case
    {
        const char* name;
        QByteArray package;
        int status;
    };
    // Eight members of 250 MB declare 2000 MB and pass, nine declare 2250 MB and are over the
    // limit for the whole, though each is acceptable alone. In the last case 4096 equal bytes
    // shrink to well under a hundred. Deflate expands about 1032 times at best, so 10 MB would
    // need some 10,000 compressed bytes.
    const Case cases[] = {
        {"eight members of 250 MB", stored(8, k250MB), Archive::kOk},
        {"nine members of 250 MB", stored(9, k250MB), Archive::kOverLimit},
        {"one member over the member limit", stored(1, quint32(Archive::kMaxMemberSize + 1)),
         Archive::kMemberTooLarge},
        {"deflated as written", deflated(0), Archive::kOk},
        {"deflated, declaring more than deflate can give", deflated(10u * 1024 * 1024), Archive::kCorrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemFile file(c.package);
        Archive archive;
        EXPECT_EQ(archive.OpenArchive(&file), c.status);
        // Nothing has been expanded by then, whether the archive opened or was refused.
        EXPECT_EQ(archive.GetExpandedSize(), 0);
        const QString path = Path("declared.tsy");
        WriteAll(path, c.package);
        Archive fromPath;
        EXPECT_EQ(fromPath.OpenArchive(CString(path)), c.status);
    }
    SaveRegression("package", "nine-members-declaring-250mb.zip", stored(9, k250MB));
    SaveRegression("package", "deflate-declaring-too-much.zip", deflated(10u * 1024 * 1024));
}

TEST_F(PackageTest, MembersOverTheSizeLimitAreRefused)
{
    QByteArray package = MakePackage({{u"document.xml"_qs, QByteArray("<properties version=\"1\"/>")}});
    // Both headers claim an uncompressed size just over the limit.
    PatchHeaders(package, 22, 24, static_cast<quint32>(Archive::kMaxMemberSize + 1));
    // Refused from the directory, before a byte is inflated.
    CMemFile file(package);
    Archive archive;
    EXPECT_EQ(archive.OpenArchive(&file), Archive::kMemberTooLarge);
    EXPECT_FALSE(archive.IsOpen());
    QByteArray bytes;
    VCPropertyForkStore store;
    // Loading from an archive that failed to open throws. It must not return 0, which is the
    // answer for a good archive that holds no forks.
    EXPECT_THROW(XMLLoadAllForksFromArchive(store, archive), CArchiveException);

    // A member that expands past the size its headers state is damage.
    QByteArray liar = MakePackage({{u"bomb.xml"_qs, QByteArray(65536, '\0')}}, 0);
    // The headers claim 16 bytes for a member that expands to 65536. A size this small passes the
    // check of the directory, so the mismatch comes to light while extracting, and the caller must
    // not be left with a partial result.
    PatchHeaders(liar, 22, 24, 16);
    CMemFile liarIn(liar);
    Archive liarReader;
    ASSERT_EQ(liarReader.OpenArchive(&liarIn), Archive::kOk);
    EXPECT_FALSE(liarReader.Extract(u"bomb.xml", bytes));
    EXPECT_EQ(liarReader.GetLastError(), Archive::kCorrupt);
    EXPECT_TRUE(bytes.isEmpty());

    CMemFile target;
    Archive writer;
    ASSERT_EQ(writer.NewArchive(&target), Archive::kOk);
    // The size is refused before any byte is read.
    EXPECT_EQ(writer.AddFile(u"big.bin", "x", Archive::kMaxMemberSize + 1), Archive::kMemberTooLarge);
}

TEST_F(PackageTest, CorruptMemberIsReportedAndLosesNothing)
{
    const QByteArray good("<properties version=\"1\"><value key=\"A\" type=\"int\">1</value></properties>");
    // Both members hold the same text, so a search that starts one byte after the first hit finds
    // the data of the second.
    QByteArray package = MakePackage({{u"summary.xml"_qs, good}, {u"document.xml"_qs, good}});
    // Damage the stored text of the second member only: its CRC no longer matches.
    const qsizetype at = package.indexOf(good, package.indexOf(good) + 1);
    // The search for '1' begins at 40 to get past the version number at 21 and lands on the value
    // at 50. Changing it to '2' leaves well-formed XML of the same length, so the checksum alone
    // can tell.
    ASSERT_GT(at, 0);
    package[at + good.indexOf('1', 40)] = '2';

    CMemFile file(package);
    Archive archive;
    ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
    QByteArray bytes;
    EXPECT_TRUE(archive.Extract(u"summary.xml", bytes));
    EXPECT_EQ(bytes, good);
    EXPECT_FALSE(archive.Extract(u"document.xml", bytes));
    EXPECT_EQ(archive.GetLastError(), Archive::kCorrupt);
    // The array still held the text of summary.xml from the call before. A failed Extract must
    // empty it, or the caller could take old data for the new member.
    EXPECT_TRUE(bytes.isEmpty());

    VCPropertyForkStore store;
    store.GetFork(u"kept")->SetValue(u"x", CVariant(1));
    EXPECT_THROW(XMLLoadAllForksFromArchive(store, archive), CArchiveException);
    // Loading is all or nothing: summary.xml is intact, yet it is not added when its neighbour is
    // damaged, and the fork that was already in the store stays.
    EXPECT_EQ(store.GetForkCount(), 1);
    EXPECT_EQ(store.FindFork(u"summary"), nullptr);

    // A member that unpacks but is not a property tree.
    CMemFile notXml(MakePackage({{u"document.xml"_qs, QByteArray("<oops")}}));
    Archive other;
    ASSERT_EQ(other.OpenArchive(&notXml), Archive::kOk);
    // The archive is sound and its checksum matches, so the error comes from the XML reader and
    // has its own type. Callers that handle both kinds must catch both.
    EXPECT_THROW(XMLLoadAllForksFromArchive(store, other), VCPropertyXmlException);
    EXPECT_EQ(store.GetForkCount(), 1);
}

TEST_F(PackageTest, UnsafeMemberNamesAreNeverOffered)
{
    // Made with the zip library directly: this class would not write them.
    const QString path = Path("hostile.zip");
    {
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(z, nullptr);
        for (const char* name : {"../evil.xml", "/abs.xml", "a/../../b.xml", "ok.xml"}) {
            // Static because zip_source_buffer keeps the pointer and does not copy. The text is
            // read in zip_close, after the loop has ended.
            static const char text[] = "<properties version=\"1\"/>";
            zip_source_t* source = zip_source_buffer(z, text, sizeof(text) - 1, 0);
            ASSERT_GE(zip_file_add(z, name, source, 0), 0) << name;
        }
        ASSERT_EQ(zip_close(z), 0);
    }
    Archive archive;
    ASSERT_EQ(archive.OpenArchive(CString(path)), Archive::kOk);
    EXPECT_EQ(archive.GetMemberNames(), QStringList{u"ok.xml"_qs});
    VCPropertyForkStore store;
    EXPECT_EQ(XMLLoadAllForksFromArchive(store, archive), 1);
    QByteArray bytes;
    EXPECT_FALSE(archive.Extract(u"../evil.xml", bytes));
    // Asking for an unsafe name outright is refused for the name itself, and not reported as a
    // member that is missing.
    EXPECT_EQ(archive.GetLastError(), Archive::kBadMemberName);
    EXPECT_FALSE(archive.FileExists(u"/abs.xml"));
    EXPECT_FALSE(QFile::exists(QDir(m_dir.path()).filePath(u"../evil.xml"_qs)));

    // A NUL inside a stored name: the name cannot be offered as written.
    QByteArray package = MakePackage({{u"abXc.xml"_qs, QByteArray("<properties version=\"1\"/>")}});
    // The name stands in the local header and again in the directory, so each occurrence is
    // changed. Putting a NUL in place of the X keeps the length, and with it the length fields and
    // offsets of the zip.
    for (qsizetype at = package.indexOf("abXc"); at >= 0; at = package.indexOf("abXc", at + 1))
        package[at + 2] = '\0';
    CMemFile file(package);
    Archive nul;
    // Refusing the whole package is as good as hiding the member. If it does open, the name must
    // not show up cut short at the NUL as "ab".
    if (nul.OpenArchive(&file) == Archive::kOk) {
        for (const QString& name : nul.GetMemberNames())
            EXPECT_NE(name, u"ab"_qs);
        EXPECT_FALSE(nul.FileExists(u"ab"));
    }

    struct NameCase
    {
        const char16_t* name;
        bool valid;
    };
    // One slash at the end is allowed, as in "dir/". Empty parts, "." and ".." between slashes are
    // not, nor are a leading slash, a backslash or a colon.
    const std::vector<NameCase> names = {
        {u"document.xml", true}, {u"Items/1.xml", true}, {u"dir/", true},    {u"", false},
        {u"/etc/passwd", false}, {u"..", false},         {u"a/../b", false}, {u"a/./b", false},
        {u"a//b", false},        {u"a\\b", false},       {u"C:x", false},
    };
    for (const NameCase& c : names)
        EXPECT_EQ(Archive::IsValidMemberName(QString::fromUtf16(c.name)), c.valid)
            << QString::fromUtf16(c.name).toStdString();
    // Joined from pieces because the table above passes names as NUL-terminated pointers, which
    // would end at the zero and test just "a".
    EXPECT_FALSE(Archive::IsValidMemberName(u"a"_qs + QChar(0) + u"b"_qs));
    EXPECT_EQ(archive.AddFile(u"x", "1", 1), Archive::kReadOnly);
}

// Large members are compressed on threads of their own: a member of one
// piece holds exactly the compressed data, size and checksum that writing
// everything at close at the same level gives, in the order the members were
// added, also past the number of jobs at once and for a member added twice.
TEST_F(PackageTest, MembersCompressedAlongsideGiveTheSameArchive)
{
    std::vector<std::pair<QString, QByteArray>> members;
    members.emplace_back(QStringLiteral("small.xml"), ForkLikeText(1000, 1));
    // Two more large members than there are jobs at once, so some must wait for a free one. Steps
    // of 7919 bytes and separate seeds make the members differ in size and text, so results that
    // got swapped would show.
    for (int i = 0; i < Archive::kMaxCompressionJobs + 2; ++i)
        members.emplace_back(QStringLiteral("large%1.xml").arg(i),
                             ForkLikeText(Archive::kBackgroundCompressionSize + 7919 * i, 10 + i));
    members.emplace_back(QStringLiteral("at the size.xml"), ForkLikeText(Archive::kBackgroundCompressionSize, 3));
    members.emplace_back(QStringLiteral("below the size.xml"),
                         ForkLikeText(Archive::kBackgroundCompressionSize - 1, 4));

    // What the archive writes when it compresses everything at close.
    QByteArray expected;
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_t* archive = zip_open_from_source(target, ZIP_CREATE | ZIP_TRUNCATE, &error);
        zip_error_fini(&error);
        ASSERT_NE(archive, nullptr);
        // Takes a second reference, because zip_close gives up the archive's own. Without it the
        // target would be gone before its bytes are read below; zip_source_free then drops this
        // one.
        zip_source_keep(target);
        for (const auto& [name, bytes] : members) {
            const zip_int64_t index =
                zip_file_add(archive, name.toUtf8().constData(),
                             zip_source_buffer(archive, bytes.constData(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
            ASSERT_GE(index, 0);
            // The level must be the one the archive class uses, since another level can give
            // different compressed bytes for the same text.
            ASSERT_EQ(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, Archive::kCompressionLevel), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
        ASSERT_EQ(zip_source_open(target), 0);
        // The size of the finished archive is found by seeking to the end and asking for the
        // position. The second seek goes back so that the read starts at the first byte.
        zip_source_seek(target, 0, SEEK_END);
        expected.resize(zip_source_tell(target));
        zip_source_seek(target, 0, SEEK_SET);
        zip_source_read(target, expected.data(), expected.size());
        zip_source_close(target);
        zip_source_free(target);
    }

    const QString path = Path("package.tsy");
    {
        Archive archive;
        ASSERT_EQ(archive.CreateArchive(CString(path)), Archive::kOk);
        // Added first with other bytes, then again: the second bytes count
        // and the member keeps its place.
        const QByteArray replaced = ForkLikeText(Archive::kBackgroundCompressionSize * 2, 99);
        // Ten bytes for the first member and twice kBackgroundCompressionSize for the second:
        // replacing is tried for a member below the size for a job and for one whose job may
        // already be running.
        ASSERT_EQ(archive.AddFile(CString(members[0].first), replaced.constData(), 10), Archive::kOk);
        ASSERT_EQ(archive.AddFile(CString(members[1].first), replaced.constData(), replaced.size()), Archive::kOk);
        for (const auto& [name, bytes] : members)
            ASSERT_EQ(archive.AddFile(CString(name), bytes.constData(), bytes.size()), Archive::kOk);
        ASSERT_TRUE(archive.CloseArchive());
    }
    const QByteArray written = ReadBytes(path);
    EXPECT_TRUE(RawMembers(written) == RawMembers(expected));

    Archive reread;
    ASSERT_EQ(reread.OpenArchive(CString(path)), Archive::kOk);
    for (const auto& [name, bytes] : members) {
        QByteArray out;
        ASSERT_TRUE(reread.Extract(CString(name), out)) << name.toStdString();
        EXPECT_EQ(out, bytes) << name.toStdString();
    }
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    // A separate program checks the package where one is installed. On machines without it this
    // part is skipped and the test can still pass.
    if (!unzip.isEmpty()) {
        QProcess test;
        test.start(unzip, {QStringLiteral("-tqq"), path});
        ASSERT_TRUE(test.waitForFinished(60000));
        EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().constData();
    }
}

// A member of several pieces is one deflate stream made on several threads:
// it reads back whole and checked, the same bytes come out of every write,
// and priming each piece with the text before it keeps the size near that of
// one stream.
TEST_F(PackageTest, MembersOfManyPiecesReadBackAndCompressAsOneStream)
{
    constexpr qsizetype kPiece = Archive::kCompressionChunkSize;
    std::mt19937 random(7);
    // Two pieces and 5 bytes of random data, which deflate cannot shrink.
    QByteArray noise(kPiece * 2 + 5, Qt::Uninitialized);
    for (char& byte : noise)
        byte = char(random());
    // The sizes sit around the piece boundaries: exactly three pieces, three and a single byte,
    // one byte short of two, and twelve with 777 bytes over, which makes a thirteenth.
    const std::vector<std::pair<QString, QByteArray>> members = {
        {QStringLiteral("exact.xml"), ForkLikeText(kPiece * 3, 21)},
        {QStringLiteral("one more.xml"), ForkLikeText(kPiece * 3 + 1, 22)},
        {QStringLiteral("one less.xml"), ForkLikeText(kPiece * 2 - 1, 23)},
        {QStringLiteral("many.xml"), ForkLikeText(kPiece * 12 + 777, 24)},
        // Grows when deflated: the output buffer must grow with it.
        {QStringLiteral("noise.bin"), noise},
    };
    std::vector<QByteArray> written;
    for (const char* name : {"first.tsy", "second.tsy"}) {
        Archive archive;
        ASSERT_EQ(archive.CreateArchive(CString(Path(name))), Archive::kOk);
        for (const auto& [member, bytes] : members)
            ASSERT_EQ(archive.AddFile(CString(member), bytes.constData(), bytes.size()), Archive::kOk);
        ASSERT_TRUE(archive.CloseArchive());
        written.push_back(ReadBytes(Path(name)));
    }
    // The same input is written twice and must compress to the same bytes, so the result may not
    // depend on which thread finishes first.
    EXPECT_TRUE(RawMembers(written[0]) == RawMembers(written[1]));

    Archive reread;
    ASSERT_EQ(reread.OpenArchive(CString(Path("first.tsy"))), Archive::kOk);
    const std::vector<RawMember> raw = RawMembers(written[0]);
    ASSERT_EQ(raw.size(), members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& [member, bytes] = members[i];
        QByteArray out;
        ASSERT_TRUE(reread.Extract(CString(member), out)) << member.toStdString();
        EXPECT_EQ(out, bytes) << member.toStdString();
        // The checksum in the header has to be that of the whole member, however many pieces it
        // was compressed in.
        EXPECT_EQ(raw[i].crc, crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
        // The noise is left out because it does not compress, so its size says nothing about
        // priming.
        if (member.endsWith(u".xml")) {
            // On the way in this is the room available, the worst case for the input. compress2
            // replaces it with the length really used, which is the figure compared below.
            uLongf single = compressBound(uLong(bytes.size()));
            QByteArray oneStream(qsizetype(single), Qt::Uninitialized);
            ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(oneStream.data()), &single,
                                reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()),
                                Archive::kCompressionLevel),
                      Z_OK);
            // Allows half a percent and 64 bytes over a single stream: for 1,000,000 bytes the
            // limit is 1,005,064. The fixed part keeps small members from failing over a few bytes
            // of overhead.
            EXPECT_LT(double(raw[i].compressed.size()), double(single) * 1.005 + 64) << member.toStdString();
        }
    }
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (!unzip.isEmpty()) {
        QProcess test;
        test.start(unzip, {QStringLiteral("-tqq"), Path("first.tsy")});
        ASSERT_TRUE(test.waitForFinished(60000));
        EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().constData();
    }
}

// An archive given up before it is written waits for its jobs and writes nothing.
TEST_F(PackageTest, DiscardedArchiveWithJobsWritesNothing)
{
    const QString path = Path("discarded.tsy");
    const QByteArray bytes = ForkLikeText(Archive::kBackgroundCompressionSize * 4, 5);
    // The first round discards with an explicit close, the second leaves it to the destructor.
    // Both use the same path, and the file is looked for once after both, so either round leaving
    // something behind fails the test.
    for (bool closeDiscarding : {true, false}) {
        Archive archive;
        ASSERT_EQ(archive.CreateArchive(CString(path)), Archive::kOk);
        ASSERT_EQ(archive.AddFile(u"large.xml", bytes.constData(), bytes.size()), Archive::kOk);
        if (closeDiscarding)
            EXPECT_TRUE(archive.CloseArchive(true));
        // Otherwise the archive is destroyed while its job may still run.
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(VCCompressionArchive, ReportErrorJoinsTextAndStatusMessage)
{
    CString shown;
    // The reporter is shared by the whole program, and this one refers to a local variable. The
    // previous one must be put back before the test ends, or a later report would write to a
    // string that no longer exists.
    Archive::Reporter previous = Archive::SetReporter([&](const CString& message) { shown = message; });
    Archive::ReportError(Archive::kCorrupt, u"Failed to open site.tsy");
    EXPECT_EQ(shown, CString(u"Failed to open site.tsy\n\n") + Archive::GetErrorText(Archive::kCorrupt));
    Archive::ReportError(Archive::kNotArchive, CString());
    // With no text of its own the message is the status text alone, without the blank line that
    // joins the two parts above.
    EXPECT_EQ(shown, Archive::GetErrorText(Archive::kNotArchive));
    Archive::SetReporter(previous);
}
