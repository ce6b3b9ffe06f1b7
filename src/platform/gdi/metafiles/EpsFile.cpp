#include "platform/gdi/metafiles/EpsFile.h"

#include <QList>

#include <cmath>

namespace VorelGDI {

namespace {

// The binary form: a mark, then offset and length of the PostScript, the
// metafile preview and the TIFF preview (little-endian 32-bit each), then a
// checksum.
constexpr char kBinaryMark[] = "\xC5\xD0\xD3\xC6";
constexpr qsizetype kBinaryHeaderSize = 30;
constexpr char kBoundingBox[] = "%%BoundingBox:";
// Coordinates beyond this are no page's; they would overflow when scaled.
constexpr double kLargestCoordinate = 1e7;

quint32 ReadLittleEndian(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A section named by the header: it must lie inside the file.
bool TakeSection(const QByteArray& file, qsizetype headerAt, QByteArray& section)
{
    const quint64 offset = ReadLittleEndian(file, headerAt);
    const quint64 length = ReadLittleEndian(file, headerAt + 4);
    if (length == 0)
        return true;
    if (offset > quint64(file.size()) || length > quint64(file.size()) - offset)
        return false;
    section = QByteArray::fromRawData(file.constData() + offset, static_cast<qsizetype>(length));
    return true;
}

bool ParseBox(const QByteArray& text, CRect& box)
{
    const QList<QByteArray> fields = text.simplified().split(' ');
    if (fields.size() != 4)
        return false;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = fields[i].toDouble(&ok);
        if (!ok || !(std::abs(values[i]) <= kLargestCoordinate))
            return false;
    }
    // Fractional boxes are widened to whole points that still hold them.
    box = CRect(LONG(std::floor(values[0])), LONG(std::floor(values[1])), LONG(std::ceil(values[2])),
                LONG(std::ceil(values[3])));
    return true;
}

} // namespace

bool EpsFile::Split(const QByteArray& file, EpsFile& parts)
{
    if (file.startsWith(kBinaryMark)) {
        if (file.size() < kBinaryHeaderSize)
            return false;
        if (!TakeSection(file, 12, parts.metafile) || !TakeSection(file, 20, parts.tiff))
            return false;
        // PostScript outside the file is not passed on; a preview still draws.
        parts.postScriptOffset = qsizetype(ReadLittleEndian(file, 4));
        if (!TakeSection(file, 4, parts.postScript)) {
            parts.postScript.clear();
            parts.postScriptOffset = 0;
            return !parts.metafile.isEmpty() || !parts.tiff.isEmpty();
        }
        return !parts.postScript.isEmpty();
    }
    if (!file.startsWith("%!"))
        return false;
    parts.postScript = file;
    parts.postScriptOffset = 0;
    return true;
}

// A box deferred to the trailer ("(atend)") is found there.
bool EpsFile::FindBoundingBox(const QByteArray& postScript, CRect& box)
{
    const qsizetype markLength = qsizetype(sizeof(kBoundingBox) - 1);
    for (qsizetype at = postScript.indexOf(kBoundingBox); at >= 0;
         at = postScript.indexOf(kBoundingBox, at + markLength)) {
        if (at > 0 && postScript[at - 1] != '\n' && postScript[at - 1] != '\r')
            continue;
        const qsizetype start = at + markLength;
        qsizetype end = start;
        while (end < postScript.size() && postScript[end] != '\n' && postScript[end] != '\r')
            ++end;
        if (ParseBox(postScript.mid(start, end - start), box))
            return true;
    }
    return false;
}

} // namespace VorelGDI
