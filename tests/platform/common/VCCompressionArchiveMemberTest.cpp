#include <gtest/gtest.h>

#include <QByteArray>

#include <random>

#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCCompressionArchiveMember.h"
#include "platform/mfc/CMemFile.h"

namespace {

using Archive = VCCompressionArchive;

QByteArray Package(const QByteArray& bytes, unsigned flags)
{
    CMemFile file;
    Archive archive;
    EXPECT_EQ(archive.NewArchive(&file), Archive::kOk);
    EXPECT_EQ(archive.AddFile(u"part.bin", bytes.constData(), bytes.size(), flags), Archive::kOk);
    EXPECT_TRUE(archive.CloseArchive());
    return file.GetBuffer();
}

// Bytes that deflate to many blocks: words with numbers that vary.
QByteArray Text(qsizetype size)
{
    std::mt19937 random(7);
    QByteArray text;
    while (text.size() < size)
        text += "word " + QByteArray::number(random() % 100000) + (random() % 9 == 0 ? "\n" : " ");
    text.truncate(size);
    return text;
}

void PutLE32(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The member's bytes read through the device in pieces of the given size.
struct PiecesRead
{
    QByteArray bytes;
    bool failed = false;
    int status = Archive::kOk;
    int archiveStatus = Archive::kOk;
    bool checkedWhole = false;
};

PiecesRead ReadInPieces(const QByteArray& package, qint64 piece)
{
    CMemFile file(package);
    Archive archive;
    EXPECT_EQ(archive.OpenArchive(&file), Archive::kOk);
    VCCompressionArchiveMember member(archive);
    PiecesRead out;
    EXPECT_TRUE(member.OpenMember(u"part.bin"));
    QByteArray buffer(piece, Qt::Uninitialized);
    for (;;) {
        const qint64 got = member.read(buffer.data(), piece);
        if (got < 0) {
            out.failed = true;
            break;
        }
        if (got == 0)
            break;
        out.bytes.append(buffer.constData(), got);
    }
    out.status = member.GetStatus();
    out.archiveStatus = archive.GetLastError();
    out.checkedWhole = member.IsCheckedWhole();
    return out;
}

} // namespace

// Read in pieces of any size, a member gives its bytes and its end is
// checked; deflated and stored alike.
TEST(VCCompressionArchiveMember, PiecesOfAnySizeGiveTheMemberWhole)
{
    const QByteArray text = Text(300 * 1024);
    for (unsigned flags : {0u, unsigned(Archive::kAddStored)}) {
        const QByteArray package = Package(text, flags);
        for (qint64 piece : {qint64(1), qint64(7), qint64(4096), qint64(1 << 20)}) {
            if (piece == 1 && flags == 0)
                continue; // a byte at a time through inflate takes long under the sanitizers
            SCOPED_TRACE(testing::Message() << "flags " << flags << ", pieces of " << piece);
            const PiecesRead read = ReadInPieces(package, piece);
            EXPECT_FALSE(read.failed);
            EXPECT_TRUE(read.checkedWhole);
            EXPECT_EQ(read.bytes, text);
        }
    }
}

// A member whose data does not match what its headers say fails the
// read that shows it, with kCorrupt on the member and the archive: a
// changed byte at the end (CRC), data that ends before the declared size,
// data that goes on past it.
TEST(VCCompressionArchiveMember, DamageFailsTheReadThatShowsIt)
{
    const QByteArray text = Text(100 * 1024);
    const QByteArray stored = Package(text, Archive::kAddStored);
    const qsizetype local = stored.indexOf("PK\x03\x04");
    const qsizetype central = stored.indexOf("PK\x01\x02");
    ASSERT_GE(local, 0);
    ASSERT_GT(central, 0);
    struct Case
    {
        const char* name;
        QByteArray package;
    };
    QByteArray changed = stored;
    changed[stored.indexOf(text) + text.size() - 3] ^= 0x20;
    // A deflated member that declares more, or less, than it expands to.
    const QByteArray deflated = Package(text, 0);
    QByteArray longer = deflated;
    QByteArray shorter = deflated;
    PutLE32(longer, longer.indexOf("PK\x03\x04") + 22, quint32(text.size() + 10));
    PutLE32(longer, longer.indexOf("PK\x01\x02") + 24, quint32(text.size() + 10));
    PutLE32(shorter, shorter.indexOf("PK\x03\x04") + 22, quint32(text.size() - 10));
    PutLE32(shorter, shorter.indexOf("PK\x01\x02") + 24, quint32(text.size() - 10));
    const std::vector<Case> cases = {{"a changed byte", changed},
                                     {"data that ends early", longer},
                                     {"data past the declared size", shorter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (qint64 piece : {qint64(4096), qint64(1 << 20)}) {
            const PiecesRead read = ReadInPieces(c.package, piece);
            EXPECT_TRUE(read.failed);
            EXPECT_FALSE(read.checkedWhole);
            EXPECT_EQ(read.status, Archive::kCorrupt);
            EXPECT_EQ(read.archiveStatus, Archive::kCorrupt);
            EXPECT_LE(read.bytes.size(), text.size());
        }
        CMemFile file(c.package);
        Archive archive;
        ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
        EXPECT_FALSE(archive.Check(u"part.bin"));
        EXPECT_EQ(archive.GetLastError(), Archive::kCorrupt);
        archive.SetLastError(Archive::kOk);
        QByteArray whole("left over");
        EXPECT_FALSE(archive.Extract(u"part.bin", whole));
        EXPECT_TRUE(whole.isEmpty());
    }
}

// The whole-member readers stand on the pieces: Extract into memory and
// into a file give the bytes, Check reads them through; a member over the
// load's budget is refused before a byte is inflated.
TEST(VCCompressionArchiveMember, ExtractCheckAndTheBudget)
{
    const QByteArray text = Text(200 * 1024);
    CMemFile file(Package(text, 0));
    Archive archive;
    ASSERT_EQ(archive.OpenArchive(&file), Archive::kOk);
    EXPECT_TRUE(archive.Check(u"part.bin"));
    QByteArray bytes;
    EXPECT_TRUE(archive.Extract(u"part.bin", bytes));
    EXPECT_EQ(bytes, text);
    CMemFile out;
    EXPECT_TRUE(archive.Extract(u"part.bin", out));
    EXPECT_EQ(out.GetBuffer(), text);
    EXPECT_EQ(archive.GetLastError(), Archive::kOk);
    EXPECT_EQ(archive.GetExpandedSize(), 3 * text.size());

    archive.SetMaxExpandedSize(archive.GetExpandedSize() + text.size() - 1);
    VCCompressionArchiveMember member(archive);
    EXPECT_FALSE(member.OpenMember(u"part.bin"));
    EXPECT_EQ(archive.GetLastError(), Archive::kMemberTooLarge);
    EXPECT_FALSE(member.isOpen());
    VCCompressionArchiveMember missing(archive);
    EXPECT_FALSE(missing.OpenMember(u"other.bin"));
    VCCompressionArchiveMember unsafe(archive);
    EXPECT_FALSE(unsafe.OpenMember(u"../part.bin"));
}
