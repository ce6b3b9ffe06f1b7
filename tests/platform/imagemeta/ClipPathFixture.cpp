/*
 * Builds image resource blocks byte by byte and puts them into JPEG files, so that tests know
 * exactly what a reader should find. The small writers append big-endian numbers; Resource wraps
 * data with its header, ClosedPath makes the path's records, and ClippingBlock joins both into a
 * block that JpegWithResources can carry.
 */
#include "ClipPathFixture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace ClipPathFixture {

namespace {

void Put16(QByteArray& out, int value)
{
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, int(value >> 16));
    Put16(out, int(value & 0xFFFF));
}

// The vertical coordinate comes first. Both are fixed point numbers with 24 fraction bits: 0.25 is
// written as 0x00400000.
void PutPoint(QByteArray& out, const QPointF& point)
{
    Put32(out, quint32(qint32(point.y() * (1 << 24))));
    Put32(out, quint32(qint32(point.x() * (1 << 24))));
}

} // namespace

QByteArray Resource(int id, const QByteArray& name, const QByteArray& data)
{
    QByteArray out("8BIM");
    Put16(out, id);
    out.append(char(name.size()));
    out.append(name);
    // The length byte and the name together must be even: Outline takes 1 + 7 = 8 bytes and no
    // padding, an empty name takes one zero byte.
    if ((name.size() + 1) % 2)
        out.append('\0');
    // The size leaves out the padding byte, so a reader has to round it up to find the next
    // resource.
    Put32(out, quint32(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
    return out;
}

QByteArray ClosedPath(const std::vector<QPointF>& points)
{
    QByteArray records;
    // The fill rule record first, as editors write it.
    Put16(records, 6);
    records.append(QByteArray(24, '\0'));
    Put16(records, 0);
    Put16(records, int(points.size()));
    records.append(QByteArray(22, '\0'));
    for (const QPointF& point : points) {
        // Each record is 26 bytes, here 2 for the type and 3 x 8 for the points. Equal points make
        // straight edges.
        Put16(records, 2);
        PutPoint(records, point);
        PutPoint(records, point);
        PutPoint(records, point);
    }
    return records;
}

QByteArray ClippingBlock(const std::vector<QPointF>& points)
{
    QByteArray name("\x07Outline", 8);
    name.append(QByteArray("\0\0", 2)); // flatness
    return Resource(1005, QByteArray(), QByteArray(16, '\0')) + Resource(2000, "Outline", ClosedPath(points)) +
           Resource(2999, QByteArray(), name);
}

QByteArray JpegWithResources(const QByteArray& block, bool split)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(qRgb(40, 80, 120));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const QByteArray tag("Photoshop 3.0", 14);
    QByteArray segments;
    // Unsplit, the first part is the whole block and the second is empty and skipped.
    const qsizetype half = split ? block.size() / 2 : block.size();
    for (const QByteArray& part : {block.left(half), block.mid(half)}) {
        if (part.isEmpty())
            continue;
        segments.append("\xFF\xED", 2);
        // The segment's length counts its own two bytes but not the marker, and 16 bits limit it
        // to 65535.
        Put16(segments, int(2 + tag.size() + part.size()));
        segments.append(tag);
        segments.append(part);
    }
    // The segments go right after the two bytes of the start marker, which must stay first.
    return jpeg.left(2) + segments + jpeg.mid(2);
}

} // namespace ClipPathFixture
