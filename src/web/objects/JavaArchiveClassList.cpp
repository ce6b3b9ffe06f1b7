/*
 * Walks a zip archive's local headers from the front, using each entry's own lengths to step to
 * the next one and collecting the class names on the way. The walk ends well only on meeting the
 * central directory. Names found before a failure stay in the list, which is added to and never
 * cleared here.
 */
#include "web/objects/JavaArchiveClassList.h"

namespace {
constexpr quint32 kLocalHeader = 0x04034B50;
constexpr quint32 kCentralDirectory = 0x02014B50;
constexpr quint32 kDataDescriptor = 0x08074B50;
constexpr quint32 kSpanning = 0x30304B50;
constexpr qsizetype kLocalHeaderSize = 30;

quint32 Read32(const QByteArray& bytes, qsizetype at)
{
    // A plain char may be signed, so without the cast through unsigned char a byte such as 0x80
    // would spread its sign over the higher bytes.
    const auto b = [&](qsizetype i) { return static_cast<quint32>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

quint32 Read16(const QByteArray& bytes, qsizetype at)
{
    const auto b = [&](qsizetype i) { return static_cast<quint32>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) | (b(1) << 8);
}
} // namespace

bool ReadJavaArchiveClassList(const QByteArray& archive, QStringList& classes)
{
    qsizetype at = 0;
    const qsizetype size = archive.size();
    while (size - at >= 4) {
        const quint32 signature = Read32(archive, at);
        if (signature == kCentralDirectory)
            return true;
        if (signature == kDataDescriptor || signature == kSpanning) {
            at += 4;
            continue;
        }
        // The fixed fields read below lie within these 30 bytes, so this test must come before
        // them.
        if (signature != kLocalHeader || size - at < kLocalHeaderSize)
            return false;
        const quint32 flags = Read16(archive, at + 6);
        const quint32 compressed = Read32(archive, at + 18);
        const quint32 nameLength = Read16(archive, at + 26);
        const quint32 extraLength = Read16(archive, at + 28);
        const qsizetype nameAt = at + kLocalHeaderSize;
        if (size - nameAt < static_cast<qsizetype>(nameLength))
            return false;
        const QString name = QString::fromLatin1(archive.constData() + nameAt, static_cast<qsizetype>(nameLength));
        if (name.endsWith(QLatin1String(".class"), Qt::CaseInsensitive))
            classes.append(QString(name).replace(u'/', u'.'));
        if (flags & 0x8) {
            // Sizes follow the data: look for the descriptor.
            qsizetype scan = nameAt + nameLength + extraLength;
            bool found = false;
            while (size - scan >= 4) {
                if (Read32(archive, scan) == kDataDescriptor) {
                    found = true;
                    break;
                }
                ++scan;
            }
            if (!found || size - scan < 16)
                return false;
            // The descriptor is 16 bytes long: its signature, the checksum and two sizes of four
            // bytes each.
            at = scan + 16;
        } else {
            // Summed in 64 bits and compared with the size before narrowing, as the packed size
            // alone may come near 4 GB. A header at 0 with a 14 character name, no extra field and
            // 100 packed bytes gives 30 + 14 + 0 + 100 = 144.
            const qint64 next = static_cast<qint64>(nameAt) + nameLength + extraLength + compressed;
            if (next > size)
                return false;
            at = static_cast<qsizetype>(next);
        }
    }
    return false;
}
