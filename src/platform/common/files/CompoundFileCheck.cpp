/*
 * Checks a compound file in memory without changing it, stopping at the first fault and keeping
 * its text as the reason. Run goes from the header to the sector table, then the directory's
 * chain, the small-sector table and the tree of entries. The order matters: each stage bounds the
 * numbers that the next uses as indices, so that reads stay inside the bytes. Chain is the shared
 * walker for the directory, the small-sector table and the streams, while CheckTree calls
 * CheckStream for the root and for each stream it reaches.
 */
#include "platform/common/files/CompoundFileCheck.h"

#include <cstring>
#include <vector>

namespace {

constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr qint64 kHeaderSize = 512;
constexpr qint64 kEntrySize = 128;
constexpr int kHeaderFatSlots = 109;

// Table values that are not sector numbers.
constexpr quint32 kFirstSpecial = 0xFFFFFFFC;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNoEntry = 0xFFFFFFFF;

constexpr quint8 kTypeStorage = 1;
constexpr quint8 kTypeStream = 2;
constexpr quint8 kTypeRoot = 5;

// Puts the value together byte by byte, lowest first, so neither the host's byte order nor the
// alignment of the offset matters. The caller must have made sure that four bytes lie there;
// nothing is checked here.
quint32 ReadU32(const QByteArray& bytes, qint64 offset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + offset;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 ReadU16(const QByteArray& bytes, qint64 offset)
{
    // Unsigned bytes are needed here: a plain char of 0xFE may be negative and would fill the
    // upper bits when widened.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + offset;
    return quint16(p[0] | p[1] << 8);
}

class Checker
{
public:
    explicit Checker(const QByteArray& bytes) : m_bytes(bytes) {}

    bool Run();
    QString reason;

private:
    // Returns false so that a check can store its reason and leave in one statement.
    bool Fail(const QString& text)
    {
        reason = text;
        return false;
    }
    // The header takes the place of one sector, so sector 0 starts at 512 or at 4096, depending on
    // the sector size. The number is widened before 1 is added, which keeps 0xFFFFFFFF from
    // wrapping to offset 0.
    qint64 Offset(quint32 sector) const { return (qint64(sector) + 1) * m_sectorSize; }
    bool ReadHeaderTables();
    bool CheckTable(const std::vector<quint32>& table, const QString& what);
    // The sectors of a chain in a table that covers count sectors; a cycle,
    // a sector past count or an end other than the end mark fails.
    bool Chain(const std::vector<quint32>& table, std::vector<quint32>& stamp, quint32 count, quint32 start,
               const QString& what, std::vector<quint32>& sectors);
    // The entry's stream lies wholly in sectors of its own chain, of the
    // small sectors or the file's own.
    bool CheckStream(qint64 offset, bool inSmallSectors, const QString& what);
    bool CheckTree();
    // The length counts the terminating zero, which the loop leaves out: 10 bytes give the four
    // characters at 0, 2, 4 and 6. CheckTree tests the length before it asks for the name.
    QString EntryName(qint64 entry, quint16 nameBytes) const
    {
        QString name;
        for (qint64 at = 0; at + 2 < nameBytes; at += 2)
            name += QChar(ReadU16(m_bytes, entry + at));
        return name;
    }
    // Entries are numbered across the directory's chain, whose sectors may lie anywhere in the
    // file. With 512-byte sectors, four to a sector, entry 9 is slot 1 of m_directory[2]. The
    // index must be below the entry count.
    qint64 EntryOffset(quint32 index) const
    {
        const qint64 perSector = m_sectorSize / kEntrySize;
        return Offset(m_directory[index / perSector]) + (index % perSector) * kEntrySize;
    }

    // Borrowed, not copied: the bytes must outlive the checker.
    const QByteArray& m_bytes;
    qint64 m_sectorSize = 0;
    qint64 m_miniSectorSize = 0;
    quint32 m_sectorCount = 0;
    quint32 m_miniCutoff = 0;
    quint32 m_miniSectorCount = 0;
    std::vector<quint32> m_fat;
    std::vector<quint32> m_miniFat;
    std::vector<quint32> m_directory;
    // The chain each sector was last seen in, to find cycles.
    std::vector<quint32> m_stamp;
    std::vector<quint32> m_miniStamp;
    // Chains of both tables draw their numbers from this one counter. The first gets 1, so the 0
    // that fills a new stamp table means not visited.
    quint32 m_chain = 0;
};

bool Checker::Run()
{
    // The length is tested first, since the comparison and the reads at fixed header offsets rely
    // on 512 bytes being there.
    if (m_bytes.size() < kHeaderSize || std::memcmp(m_bytes.constData(), kSignature, sizeof kSignature) != 0)
        return Fail(QStringLiteral("the compound file is cut short before the end of its header"));
    if (ReadU16(m_bytes, 0x1C) != 0xFFFE)
        return Fail(QStringLiteral("the compound file header has an unknown byte order"));
    // The sizes are stored as powers of two: 9 gives 512 bytes, 12 gives 4096, and 6 gives small
    // sectors of 64. Refusing other shifts also keeps the divisions by these sizes sound.
    const quint16 shift = ReadU16(m_bytes, 0x1E);
    const quint16 miniShift = ReadU16(m_bytes, 0x20);
    if ((shift != 9 && shift != 12) || miniShift != 6)
        return Fail(QStringLiteral("the compound file header gives sector sizes that cannot be right"));
    m_sectorSize = qint64(1) << shift;
    m_miniSectorSize = qint64(1) << miniShift;
    // Counts only whole sectors after the header, so a sector below this count can be read to its
    // end. A file of 1700 bytes with 512-byte sectors has (1700 - 512) / 512 = 2; the 164 bytes
    // left over belong to none.
    m_sectorCount = m_bytes.size() > m_sectorSize ? quint32((m_bytes.size() - m_sectorSize) / m_sectorSize) : 0;
    m_miniCutoff = ReadU32(m_bytes, 0x38);

    if (!ReadHeaderTables())
        return false;
    m_stamp.assign(m_fat.size(), 0);
    if (!Chain(m_fat, m_stamp, m_sectorCount, ReadU32(m_bytes, 0x30), QStringLiteral("the directory"), m_directory))
        return false;
    // A chain that starts with the end mark is valid but empty, and CheckTree reads entry 0
    // without asking.
    if (m_directory.empty())
        return Fail(QStringLiteral("the compound file has no directory"));

    std::vector<quint32> miniFatSectors;
    const quint32 miniFatStart = ReadU32(m_bytes, 0x3C);
    if (!Chain(m_fat, m_stamp, m_sectorCount, miniFatStart, QStringLiteral("the small-sector table"), miniFatSectors))
        return false;
    // Small-sector numbers index this table in chain order, so the sectors are appended as the
    // chain gives them. A file without small sectors leaves it empty, which CheckTable accepts.
    for (const quint32 sector : miniFatSectors)
        for (qint64 at = 0; at < m_sectorSize; at += 4)
            m_miniFat.push_back(ReadU32(m_bytes, Offset(sector) + at));
    if (!CheckTable(m_miniFat, QStringLiteral("small-sector table")))
        return false;
    m_miniStamp.assign(m_miniFat.size(), 0);
    return CheckTree();
}

bool Checker::ReadHeaderTables()
{
    const quint32 fatSectors = ReadU32(m_bytes, 0x2C);
    quint32 difatSector = ReadU32(m_bytes, 0x44);
    const quint32 difatSectors = ReadU32(m_bytes, 0x48);
    // Both counts come from the file. Holding them to the sectors present bounds the lists and
    // loops below by the file's own size.
    if (fatSectors == 0 || fatSectors > m_sectorCount || difatSectors > m_sectorCount)
        return Fail(QStringLiteral("the compound file is cut short: its sector table lies past its end"));
    std::vector<quint32> fatList;
    // The header holds the first 109 table sectors; the last slot ends at 76 + 4 * 109 = 512, just
    // where the header does.
    for (int i = 0; i < kHeaderFatSlots && fatList.size() < fatSectors; ++i)
        fatList.push_back(ReadU32(m_bytes, 0x4C + 4 * i));
    // The last value of such a list sector is the number of the next one, which leaves 127 table
    // sectors in 512 bytes. A table of 120 sectors takes 109 from the header and 11 from the first
    // list sector.
    const qint64 perDifat = m_sectorSize / 4 - 1;
    // Bounded by the declared count, so list sectors that lead back to each other cannot keep it
    // running.
    for (quint32 n = 0; n < difatSectors && fatList.size() < fatSectors; ++n) {
        if (difatSector >= m_sectorCount)
            return Fail(QStringLiteral("the compound file is cut short: its sector table lies past its end"));
        const qint64 at = Offset(difatSector);
        for (qint64 i = 0; i < perDifat && fatList.size() < fatSectors; ++i)
            fatList.push_back(ReadU32(m_bytes, at + 4 * i));
        difatSector = ReadU32(m_bytes, at + 4 * perDifat);
    }
    if (fatList.size() < fatSectors)
        return Fail(QStringLiteral("the compound file's sector table is incomplete"));
    for (const quint32 sector : fatList) {
        if (sector >= m_sectorCount)
            return Fail(QStringLiteral("the compound file is cut short: its sector table lies past its end"));
        // Value n of the joined table describes sector n. The table comes in whole sectors and may
        // cover more than the file has: one of 512 bytes describes 128 sectors, even in a file of
        // ten.
        for (qint64 at = 0; at < m_sectorSize; at += 4)
            m_fat.push_back(ReadU32(m_bytes, Offset(sector) + at));
    }
    return CheckTable(m_fat, QStringLiteral("sector table"));
}

bool Checker::CheckTable(const std::vector<quint32>& table, const QString& what)
{
    // Every value is tested, also those no chain uses. The special marks from 0xFFFFFFFC up pass
    // here; a chain that meets one other than the end mark fails in Chain.
    for (const quint32 next : table)
        if (next >= table.size() && next < kFirstSpecial)
            return Fail(QStringLiteral("the compound file's %1 points past its own end").arg(what));
    return true;
}

bool Checker::Chain(const std::vector<quint32>& table, std::vector<quint32>& stamp, quint32 count, quint32 start,
                    const QString& what, std::vector<quint32>& sectors)
{
    // A new number for each walk makes older stamps stale at once, without clearing the table for
    // every stream.
    ++m_chain;
    quint32 sector = start;
    while (sector != kEndOfChain) {
        // Tested before the sector indexes the stamps or the table, which have the same length.
        // With a table of 128 and a count of 10, a start at 200 is damage, while sector 50 is one
        // the file was cut off before.
        if (sector >= table.size())
            return Fail(QStringLiteral("the compound file is damaged: %1 leads to a sector that does not exist").arg(what));
        if (sector >= count)
            return Fail(QStringLiteral("the compound file is cut short: %1 lies past its end").arg(what));
        if (stamp[sector] == m_chain)
            return Fail(QStringLiteral("the compound file is damaged: %1 runs in a circle").arg(what));
        stamp[sector] = m_chain;
        sectors.push_back(sector);
        sector = table[sector];
    }
    return true;
}

bool Checker::CheckStream(qint64 offset, bool inSmallSectors, const QString& what)
{
    quint64 size = ReadU32(m_bytes, offset + 0x78);
    // Only the larger sectors' form has room for sizes past 32 bits.
    if (m_sectorSize > 512)
        size |= quint64(ReadU32(m_bytes, offset + 0x7C)) << 32;
    const quint32 start = ReadU32(m_bytes, offset + 0x74);
    if (size > quint64(m_bytes.size()))
        return Fail(QStringLiteral("the compound file is cut short: %1 is larger than the file").arg(what));
    // An empty stream may name no sectors at all.
    if (size == 0 && (start == kEndOfChain || start == kNoEntry))
        return true;
    std::vector<quint32> sectors;
    if (inSmallSectors ? !Chain(m_miniFat, m_miniStamp, m_miniSectorCount, start, what, sectors)
                       : !Chain(m_fat, m_stamp, m_sectorCount, start, what, sectors))
        return false;
    // The last sector may be partly used, so the chain may hold more than the size but not less. A
    // stream of 1000 bytes needs two sectors of 512, or 16 small ones: 15 would hold only 960.
    if (quint64(sectors.size()) * quint64(inSmallSectors ? m_miniSectorSize : m_sectorSize) < size)
        return Fail(QStringLiteral("the compound file is cut short: %1 ends early").arg(what));
    return true;
}

bool Checker::CheckTree()
{
    const quint32 entryCount = quint32(qint64(m_directory.size()) * m_sectorSize / kEntrySize);
    const qint64 root = EntryOffset(0);
    if (m_bytes[root + 0x42] != char(kTypeRoot))
        return Fail(QStringLiteral("the compound file is damaged: its directory does not begin with its root"));
    // The root has no siblings: the library would read them as entries of
    // no storage.
    if (ReadU32(m_bytes, root + 0x44) != kNoEntry || ReadU32(m_bytes, root + 0x48) != kNoEntry)
        return Fail(QStringLiteral("the compound file is damaged: its root has siblings"));
    // The root's stream holds the small sectors.
    if (!CheckStream(root, false, QStringLiteral("the small-sector stream")))
        return false;
    // Set only once the root's stream has passed, and before any entry is visited: while it is 0,
    // Chain refuses every small sector.
    m_miniSectorCount = quint32(quint64(ReadU32(m_bytes, root + 0x78)) / quint64(m_miniSectorSize));

    struct Visit
    {
        quint32 index;
        int depth;
    };
    // The root counts as seen from the start, so a link back to it fails like any other second
    // visit.
    std::vector<bool> seen(entryCount, false);
    seen[0] = true;
    // An explicit stack keeps a deep tree from using up the call stack before the depth test can
    // refuse it.
    std::vector<Visit> pending{{ReadU32(m_bytes, root + 0x4C), 1}};
    while (!pending.empty()) {
        const Visit visit = pending.back();
        pending.pop_back();
        if (visit.index == kNoEntry)
            continue;
        if (visit.index >= entryCount)
            return Fail(QStringLiteral("the compound file is damaged: a directory entry points past the directory"));
        if (seen[visit.index])
            return Fail(QStringLiteral("the compound file is damaged: a directory entry is reached twice"));
        // Each link adds one, to a sibling as well as to a child. A row of 512 entries linked one
        // after another passes; the next link is refused.
        if (visit.depth > CompoundFileCheck::kMaxTreeDepth)
            return Fail(QStringLiteral("the compound file's directory is nested too deeply"));
        seen[visit.index] = true;
        const qint64 entry = EntryOffset(visit.index);
        const quint8 type = quint8(m_bytes[entry + 0x42]);
        if (type != kTypeStorage && type != kTypeStream)
            return Fail(QStringLiteral("the compound file is damaged: a directory entry points at an unused entry"));
        // The library reads a name up to its terminating zero.
        const quint16 nameBytes = ReadU16(m_bytes, entry + 0x40);
        // The length is in bytes with the terminating zero, so 2 is an empty name. The range is
        // tested before the terminator is read, which keeps that read inside the entry's 64-byte
        // name field.
        if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2 != 0 || ReadU16(m_bytes, entry + nameBytes - 2) != 0)
            return Fail(QStringLiteral("the compound file is damaged: a directory entry has no proper name"));
        pending.push_back({ReadU32(m_bytes, entry + 0x44), visit.depth + 1});
        pending.push_back({ReadU32(m_bytes, entry + 0x48), visit.depth + 1});
        // A stream below the cutoff lies in small sectors, one at or above it in the file's own:
        // with a cutoff of 4096, 4095 bytes are looked up in the small-sector table and 4096 in
        // the main one.
        if (type == kTypeStorage)
            pending.push_back({ReadU32(m_bytes, entry + 0x4C), visit.depth + 1});
        else if (!CheckStream(entry, ReadU32(m_bytes, entry + 0x78) < m_miniCutoff,
                              QStringLiteral("stream \"%1\"").arg(EntryName(entry, nameBytes))))
            return false;
    }
    return true;
}

} // namespace

// The reason is written only on failure; after a success the caller's string is as it was.
bool CompoundFileCheck::Check(const QByteArray& bytes, QString* reason)
{
    Checker checker(bytes);
    if (checker.Run())
        return true;
    if (reason)
        *reason = checker.reason;
    return false;
}
