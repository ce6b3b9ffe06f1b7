/*
 * Damages a sound compound file in one place at a time and checks that it is refused with the
 * fitting reason, by CompoundFileCheck and by VCFFStorage::FromBytes alike. CompoundBytes has the
 * storage write the file and then finds each place through the file's own header, directory and
 * sector table, so the cases name entries and not fixed offsets. Each case works on a newly built
 * file, so no damage carries over to the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/common/files/CompoundFileCheck.h"
#include "platform/common/files/VCFFStorage.h"

namespace {

// A compound file as the storage writes it, with the places a damaged one
// changes: directory entries by name, the sector table.
class CompoundBytes
{
public:
    // The sizes matter to the cases below: streams under 4096 bytes live in the small sectors, as
    // Alpha and Charlie do, while Bigstream's 5000 bytes get a chain of ten 512-byte sectors.
    CompoundBytes()
    {
        VCFFStorage storage;
        storage.SetStreamData(u"Alpha", QByteArray(100, 'a'));
        storage.SetStreamData(u"Bigstream", QByteArray(5000, 'b'));
        storage.OpenStorage(u"Sub", true)->SetStreamData(u"Charlie", QByteArray(10, 'c'));
        bytes = storage.ToBytes();
    }

    quint32 U32(qint64 at) const
    {
        // Numbers in the file are little-endian; putting them together byte by byte works at any
        // offset and on any machine.
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }
    void SetU32(qint64 at, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (8 * i));
    }
    // The 512-byte header comes before sector 0, so sector 0 starts at 512 and sector 3 at 2048.
    static qint64 Sector(quint32 n) { return (qint64(n) + 1) * 512; }
    // Looks only in the first sector of the table, whose number the header holds at 0x4C. Its 128
    // entries cover sectors 0 to 127, enough for this small file but not for one above 64 KB.
    qint64 FatEntry(quint32 sector) const { return Sector(U32(0x4C)) + 4 * qint64(sector); }
    // The directory entry's index and offset.
    std::pair<quint32, qint64> Entry(const char16_t* name) const
    {
        const QString wanted = QString::fromUtf16(name);
        quint32 index = 0;
        // Follows the directory's chain from the header field at 0x30 until a marker value,
        // 0xFFFFFFFC or above, ends it. The index counts every slot, four to a sector, because
        // sibling and child fields refer to entries by that number.
        for (quint32 sector = U32(0x30); sector < 0xFFFFFFFC; sector = U32(FatEntry(sector)))
            for (int slot = 0; slot < 4; ++slot, ++index) {
                const qint64 at = Sector(sector) + 128 * slot;
                const QString entryName = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + at));
                if (entryName == wanted)
                    return {index, at};
            }
        // ADD_FAILURE marks the test as failed but does not stop it, so a pair still has to be
        // returned.
        ADD_FAILURE() << "no entry " << wanted.toStdString();
        return {0, 0};
    }

    QByteArray bytes;
};

// Offsets within a 128-byte directory entry. kSize is the low half of a 64-bit size, which is
// enough for these small streams.
constexpr qint64 kLeft = 0x44, kRight = 0x48, kChild = 0x4C, kStart = 0x74, kSize = 0x78;

TEST(CompoundFileCheck, ASoundFilePasses)
{
    const CompoundBytes file;
    QString reason;
    EXPECT_TRUE(CompoundFileCheck::Check(file.bytes, &reason)) << reason.toStdString();
    std::unique_ptr<VCFFStorage> read = VCFFStorage::FromBytes(file.bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetStreamData(u"Bigstream"), QByteArray(5000, 'b'));
    EXPECT_EQ(read->OpenStorage(u"Sub", false)->GetStreamData(u"Charlie"), QByteArray(10, 'c'));
}

// Indices the storage library would follow out of the directory, round in
// a circle or to an entry of no storage are refused before it reads them.
TEST(CompoundFileCheck, BrokenIndicesAndChainsAreRefusedWithAReason)
{
    // damage changes the bytes in place, and reason is only a part of the expected message.
    struct Case
    {
        const char* name;
        std::function<void(CompoundBytes&)> damage;
        const char* reason;
    };
    // The numbers are chosen to overshoot: 300 bytes end inside the 512-byte header, index 1000
    // lies far past a directory of five entries, and 6000 bytes would need twelve sectors where
    // the chain has ten.
    const std::vector<Case> cases = {
        {"cut short", [](CompoundBytes& f) { f.bytes.chop(1024); }, "cut short"},
        {"header cut short", [](CompoundBytes& f) { f.bytes.truncate(300); }, "cut short before the end of its header"},
        {"the root has a sibling",
         [](CompoundBytes& f) { f.SetU32(f.Entry(u"Root Entry").second + kLeft, f.Entry(u"Alpha").first); },
         "its root has siblings"},
        {"a sibling past the directory", [](CompoundBytes& f) { f.SetU32(f.Entry(u"Alpha").second + kRight, 1000); },
         "points past the directory"},
        {"a child that is also a sibling",
         [](CompoundBytes& f) { f.SetU32(f.Entry(u"Sub").second + kChild, f.Entry(u"Alpha").first); },
         "reached twice"},
        {"an entry its own sibling",
         [](CompoundBytes& f) { f.SetU32(f.Entry(u"Alpha").second + kLeft, f.Entry(u"Alpha").first); },
         "reached twice"},
        {"the first entry not the root", [](CompoundBytes& f) { f.bytes[f.Entry(u"Root Entry").second + 0x42] = 1; },
         "does not begin with its root"},
        {"a stream chain in a circle",
         [](CompoundBytes& f) {
             // The chain's first sector is made its own successor, the shortest circle there can
             // be.
             const quint32 start = f.U32(f.Entry(u"Bigstream").second + kStart);
             f.SetU32(f.FatEntry(start), start);
         },
         "runs in a circle"},
        {"a stream longer than its chain", [](CompoundBytes& f) { f.SetU32(f.Entry(u"Bigstream").second + kSize, 6000); },
         "ends early"},
        {"a small stream past the small sectors",
         [](CompoundBytes& f) { f.SetU32(f.Entry(u"Alpha").second + kStart, 5000); }, "does not exist"},
        {"a sector table entry past the table", [](CompoundBytes& f) { f.SetU32(f.FatEntry(1), 0x00FFFFFF); },
         "points past its own end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompoundBytes file;
        c.damage(file);
        QString reason;
        EXPECT_FALSE(CompoundFileCheck::Check(file.bytes, &reason));
        EXPECT_TRUE(reason.contains(QString::fromLatin1(c.reason))) << reason.toStdString();
        CString error;
        EXPECT_FALSE(VCFFStorage::FromBytes(file.bytes, &error));
        // FromBytes must give the very text of the check, so a caller learns the same reason
        // without running the check itself.
        EXPECT_EQ(error.ToQString(), reason);
    }
}

} // namespace
