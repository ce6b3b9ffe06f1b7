/*
 * Stores a display list as bytes and reads it back, edits the colours in it, and turns Windows
 * bitmap data into images. ToBytes and FromBytes mirror each other: a field must be written and
 * read at the same place and width, or what follows it is misread. Reading goes through
 * MetafileByteReader, whose exceptions FromBytes and DecodeDib turn into a failure with a reason.
 * Counts and sizes are tested before memory is set aside for them.
 */
#include "platform/gdi/metafiles/MetafileDisplayList.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

#include "platform/gdi/metafiles/MetafileByteReader.h"

namespace VorelGDI {

namespace {

constexpr char kMagic[] = "TMDL";
constexpr quint32 kVersion = 1;
// Two bytes of op, two of padding and four 32-bit counts: the least a record can take.
constexpr qsizetype kRecordHeaderSize = 20;

void Put16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void Put32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void PutF64(QByteArray& out, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    Put32(out, quint32(bits));
    Put32(out, quint32(bits >> 32));
}

double Coordinate(MetafileByteReader& in)
{
    const double v = in.F64();
    // The negated test also refuses NaN, which a plain "greater than" test would let through.
    if (!(std::abs(v) <= MetafileDisplayList::LargestCoordinate))
        throw MetafileReadError{QStringLiteral("a coordinate is not a finite number")};
    return v;
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

QImage DecodePng(const QByteArray& png)
{
    QByteArray copy = png;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The size is taken before the pixels are decoded, so an oversized picture is refused without
    // its memory being claimed.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MetafileDisplayList::MaxBitmapPixels)
        throw MetafileReadError{QStringLiteral("a bitmap is larger than a metafile may hold")};
    QImage image;
    if (!reader.read(&image))
        throw MetafileReadError{QStringLiteral("a bitmap does not decode")};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Which value of a record is a colour; -1 for none.
int ColourSlot(MetafileDisplayList::Op op)
{
    using Op = MetafileDisplayList::Op;
    switch (op) {
    case Op::CreatePen:
    case Op::CreateBrush:
        return 2;
    case Op::SetTextColour:
    case Op::SetBkColour:
        return 0;
    default:
        return -1;
    }
}

} // namespace

std::vector<quint32> MetafileDisplayList::GetColours() const
{
    std::vector<quint32> colours;
    for (const Record& record : records) {
        const int slot = ColourSlot(record.op);
        // A record read from bytes may hold fewer values than its op normally has, as FromBytes
        // does not tie the two together.
        if (slot < 0 || slot >= int(record.values.size()))
            continue;
        // The top byte is dropped, so colours differing only there count as one. The result keeps
        // the order of first use.
        const quint32 colour = quint32(record.values[slot]) & 0xFFFFFFu;
        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
            colours.push_back(colour);
    }
    return colours;
}

void MetafileDisplayList::MapColours(const std::function<quint32(quint32)>& map)
{
    for (Record& record : records) {
        const int slot = ColourSlot(record.op);
        // Masked on the way in and out: the map sees 24-bit colours and cannot set the top byte of
        // the stored value.
        if (slot >= 0 && slot < int(record.values.size()))
            record.values[slot] = qint32(map(quint32(record.values[slot]) & 0xFFFFFFu) & 0xFFFFFFu);
    }
}

QByteArray MetafileDisplayList::ToBytes() const
{
    QByteArray out(kMagic, 4);
    Put32(out, kVersion);
    for (double v : {frame.left(), frame.top(), frame.right(), frame.bottom()})
        PutF64(out, v);
    for (double v : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()})
        PutF64(out, v);
    Put32(out, quint32(unitsPerInch));
    Put32(out, windowIsFrame ? 1u : 0u);
    PutF64(out, devicePixelsPerMm.x());
    PutF64(out, devicePixelsPerMm.y());
    Put32(out, quint32(objectTableSize));
    Put32(out, quint32(skippedRecords));
    Put32(out, quint32(records.size()));
    for (const Record& record : records) {
        // Encoded first because its length is written ahead of the values, points and text. A
        // record without an image writes length 0, which FromBytes takes as no image.
        const QByteArray png = record.image.isNull() ? QByteArray() : EncodePng(record.image);
        Put16(out, quint16(record.op));
        Put16(out, 0);
        Put32(out, quint32(record.values.size()));
        Put32(out, quint32(record.points.size()));
        Put32(out, quint32(record.text.size()));
        Put32(out, quint32(png.size()));
        for (qint32 v : record.values)
            Put32(out, quint32(v));
        for (const QPointF& p : record.points) {
            PutF64(out, p.x());
            PutF64(out, p.y());
        }
        for (QChar c : record.text)
            Put16(out, c.unicode());
        out.append(png);
    }
    return out;
}

bool MetafileDisplayList::FromBytes(const QByteArray& bytes, MetafileDisplayList& list, QString& error)
{
    return RefusingOnReadError(error, [&] {
        MetafileByteReader in(bytes);
        if (in.Bytes(4, "the mark") != QByteArray(kMagic, 4))
            throw MetafileReadError{QStringLiteral("not a metafile display list")};
        if (in.U32() != kVersion)
            throw MetafileReadError{QStringLiteral("a display list of an unknown version")};
        MetafileDisplayList read;
        const double l = Coordinate(in), t = Coordinate(in), r = Coordinate(in), b = Coordinate(in);
        read.frame = QRectF(QPointF(l, t), QPointF(r, b));
        const double bl = Coordinate(in), bt = Coordinate(in), br = Coordinate(in), bb = Coordinate(in);
        read.bounds = QRectF(QPointF(bl, bt), QPointF(br, bb));
        read.unitsPerInch = in.I32();
        read.windowIsFrame = (in.U32() & 1u) != 0;
        const double px = Coordinate(in), py = Coordinate(in);
        read.devicePixelsPerMm = QPointF(px, py);
        read.objectTableSize = in.I32();
        read.skippedRecords = in.I32();
        if (read.unitsPerInch < 1 || read.objectTableSize < 0 || read.objectTableSize > MaxObjectTable ||
            read.skippedRecords < 0 || !(px > 0) || !(py > 0))
            throw MetafileReadError{QStringLiteral("the display list's header is out of range")};
        const quint32 count = in.U32();
        // Each record takes at least 20 bytes, so 100 bytes left cannot hold 6 of them. Testing
        // this first keeps a false count from reaching reserve.
        if (count > MaxRecords || qint64(count) * kRecordHeaderSize > in.Left())
            throw MetafileReadError{QStringLiteral("more records than the data holds")};
        read.records.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            Record record;
            const quint16 op = in.U16();
            // Op numbers are stored as they are, so renumbering Op would change the meaning of
            // lists already written under the same kVersion.
            if (op < quint16(Op::SetWindowOrg) || op > quint16(Op::Bitmap))
                throw MetafileReadError{QStringLiteral("a record of an unknown kind")};
            record.op = Op(op);
            in.U16();
            const quint32 values = in.U32(), points = in.U32(), text = in.U32(), png = in.U32();
            // One test covers all four parts before any resize, summed in 64 bits so that large
            // counts cannot wrap. Two values, one point and three characters need 8 + 16 + 6 = 30
            // bytes, plus the image.
            in.Need(qint64(values) * 4 + qint64(points) * 16 + qint64(text) * 2 + qint64(png), "a record");
            record.values.resize(values);
            for (qint32& v : record.values)
                v = in.I32();
            record.points.resize(points);
            for (QPointF& p : record.points) {
                const double x = Coordinate(in);
                p = QPointF(x, Coordinate(in));
            }
            record.text.resize(text);
            for (qsizetype c = 0; c < record.text.size(); ++c)
                record.text[c] = QChar(in.U16());
            if (png > 0)
                record.image = DecodePng(in.Bytes(png, "a bitmap"));
            read.records.push_back(std::move(record));
        }
        if (!in.AtEnd())
            throw MetafileReadError{QStringLiteral("bytes after the last record")};
        // Reached only when the data ended exactly after the last record, so a failure leaves the
        // caller's list untouched.
        list = std::move(read);
    });
}

QImage DecodeDib(const QByteArray& info, const QByteArray& bits, QString& error, bool& unsupported)
{
    // A failed read returns a null image with error set. The flag tells a bitmap of a kind not
    // handled here from a broken one; the EMF reader skips the first and refuses the second.
    unsupported = false;
    try {
        MetafileByteReader in(info);
        const quint32 headerSize = in.U32();
        qint32 width = 0, height = 0;
        quint16 bitCount = 0;
        quint32 compression = 0, coloursUsed = 0;
        // This short header has 16-bit sizes and no compression or colour count, so those two stay
        // 0 for the tests below.
        if (headerSize == 12) {
            width = in.I16();
            height = in.I16();
            in.U16();
            bitCount = in.U16();
        } else if (headerSize >= 40) {
            width = in.I32();
            height = in.I32();
            in.U16();
            bitCount = in.U16();
            compression = in.U32();
            in.Skip(12, "the header");
            coloursUsed = in.U32();
            in.U32();
            // Steps over the extra fields of a longer header, so the palette is read from where
            // the header ends.
            in.Skip(headerSize - 40, "the header");
        } else {
            throw MetafileReadError{QStringLiteral("a bitmap header of an unknown size")};
        }
        const bool topDown = height < 0;
        // Widened before abs, as the most negative 32-bit height has no positive counterpart in 32
        // bits.
        const qint64 rows = std::abs(qint64(height));
        if (width <= 0 || rows == 0 || qint64(width) * rows > MetafileDisplayList::MaxBitmapPixels)
            throw MetafileReadError{QStringLiteral("a bitmap's size is out of range")};
        if (compression != 0 || (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)) {
            unsupported = true;
            throw MetafileReadError{QStringLiteral("a bitmap of a kind that is not read")};
        }
        // A colour count of 0 means the full palette: 4 bits per pixel give 16 entries.
        const qint64 paletteSize = bitCount <= 8 ? (coloursUsed ? coloursUsed : (1u << bitCount)) : 0;
        if (paletteSize > 256)
            throw MetafileReadError{QStringLiteral("a bitmap's palette is too large")};
        const int entrySize = headerSize == 12 ? 3 : 4;
        std::vector<QRgb> palette(static_cast<size_t>(paletteSize));
        for (QRgb& c : palette) {
            const quint8 b = in.U8(), g = in.U8(), r = in.U8();
            if (entrySize == 4)
                in.U8();
            c = qRgb(r, g, b);
        }
        // With no separate bits, the pixels follow the palette in the same block, right where the
        // reader now stands.
        const QByteArray pixelData = bits.isEmpty() ? info.mid(in.Position()) : bits;
        // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, and (120 + 31)
        // / 32 * 4 gives 16 bytes.
        const qint64 stride = ((qint64(width) * bitCount + 31) / 32) * 4;
        // The bits must all be there before the image is made.
        if (stride * rows > pixelData.size())
            throw MetafileReadError{QStringLiteral("a bitmap's bits pass the end of the data")};
        QImage image(width, int(rows), QImage::Format_ARGB32);
        if (image.isNull())
            throw MetafileReadError{QStringLiteral("a bitmap could not be made")};
        const auto* data = reinterpret_cast<const unsigned char*>(pixelData.constData());
        for (qint64 row = 0; row < rows; ++row) {
            const unsigned char* src = data + row * stride;
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(int(topDown ? row : rows - 1 - row)));
            for (qint32 x = 0; x < width; ++x) {
                switch (bitCount) {
                case 32:
                    // The fourth byte is ignored and the pixel made opaque.
                    dst[x] = qRgb(src[x * 4 + 2], src[x * 4 + 1], src[x * 4]);
                    break;
                case 24:
                    dst[x] = qRgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
                    break;
                default: {
                    const qint64 bit = qint64(x) * bitCount;
                    // The leftmost pixel takes the highest bits of a byte. At 4 bits per pixel, x
                    // = 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, so the low half.
                    const unsigned index =
                        (src[bit / 8] >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
                    // The palette may be shorter than the pixel's bits allow, so an index beyond
                    // it draws black instead of reading past the end.
                    dst[x] = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
                }
                }
            }
        }
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } catch (const MetafileReadError& e) {
        error = e.reason;
        return QImage();
    }
}

} // namespace VorelGDI
