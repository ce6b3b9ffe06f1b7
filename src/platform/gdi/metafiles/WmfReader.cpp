// Our own reader of Windows metafiles into a display list.
#include <QRectF>

#include "platform/gdi/metafiles/MetafileByteReader.h"
#include "platform/gdi/metafiles/MetafileReaders.h"

namespace VorelGDI {

namespace {

using Op = MetafileDisplayList::Op;
using Record = MetafileDisplayList::Record;

// Compared with the first four bytes read as one number, both in Parse and in
// DetectMetafileFormat.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7u;
constexpr qsizetype kPlaceableSize = 22;
// 18 bytes are the 9 words that Parse demands of the header's own size field.
constexpr qsizetype kHeaderSize = 18;
constexpr int kDefaultUnitsPerInch = 1440;

// The throw leaves Parse from any depth, and ReadWmf turns it into a false result, so callers need
// no checks after a refusal.
[[noreturn]] void Refuse(const QString& reason)
{
    throw MetafileReadError{reason};
}

// Parse reads the headers and walks the records, and Decode turns each one into at most one
// display list record. Later records name objects only by slot number, so the parser keeps its own
// table of taken slots to reproduce that numbering. It holds references to the bytes and the list,
// and both must outlive it.
class WmfParser
{
public:
    WmfParser(const QByteArray& bytes, MetafileDisplayList& list)
        : m_bytes(bytes)
        , m_list(list)
    {
    }

    void Parse()
    {
        MetafileByteReader in(m_bytes);
        bool placeable = false;
        QRectF box;
        int inch = kDefaultUnitsPerInch;
        // A second reader looks at the key, so that a file without the placeable header still has
        // its position at 0 for the header below.
        if (in.Left() >= 4 && MetafileByteReader(m_bytes).U32() == kPlaceableKey) {
            in.Need(kPlaceableSize, "the placeable header");
            in.U32();
            in.U16();
            const qint16 left = in.I16(), top = in.I16(), right = in.I16(), bottom = in.I16();
            inch = in.U16();
            in.U32();
            in.U16();
            box = QRectF(QPointF(left, top), QPointF(right, bottom));
            // Zero would leave the picture without a scale.
            if (inch == 0)
                Refuse(QStringLiteral("the placeable header gives no units per inch"));
            placeable = true;
        }
        // The size in the header counts from here, not from the start of the file: behind a
        // placeable header this is 22, otherwise 0.
        const qsizetype headerAt = in.Position();
        in.Need(kHeaderSize, "the header");
        const quint16 type = in.U16(), headerWords = in.U16();
        in.U16();
        const quint32 sizeWords = in.U32();
        const quint16 objects = in.U16();
        in.U32();
        in.U16();
        if ((type != 1 && type != 2) || headerWords != 9)
            Refuse(QStringLiteral("not a Windows metafile"));
        // The size is in 16-bit words, so 100 words need 200 bytes from headerAt on. The 64-bit
        // product cannot overflow.
        if (qint64(sizeWords) * 2 > m_bytes.size() - headerAt)
            Refuse(QStringLiteral("the metafile is shorter than its header says"));
        // One flag for each slot the header announces, all free at the start.
        m_table.assign(objects, false);
        m_list.objectTableSize = objects;
        m_list.windowIsFrame = true;

        // Records are read up to the declared size only; bytes behind it are ignored.
        const qsizetype end = headerAt + qsizetype(sizeWords) * 2;
        bool ended = false;
        while (!ended) {
            MetafileByteReader records(m_bytes, in.Position(), end);
            // Six bytes are the smallest record: four of size and two of function number. Running
            // out here means that no record with function 0 came to close the file.
            if (records.Left() < 6)
                Refuse(QStringLiteral("the metafile ends before its last record"));
            const quint32 words = records.U32();
            const quint16 function = records.U16();
            // The size includes these first six bytes, which have already been read, hence the 6
            // added back. With 5 words the record takes 10 bytes and leaves 4 for its parameters.
            // A size below 3 words could not even cover its own start, and 0 would never move the
            // loop on.
            if (words < 3 || qint64(words) * 2 > records.Left() + 6)
                Refuse(QStringLiteral("a record's size passes the end of the metafile"));
            const qsizetype recordEnd = in.Position() + qsizetype(words) * 2;
            // This reader ends with the record, so Left() in Decode and Dib counts this record's
            // bytes alone.
            MetafileByteReader params(m_bytes, in.Position() + 6, recordEnd);
            // The step is the full record size, whatever Decode reads, so unread parameters do not
            // shift the next record.
            in.Skip(qsizetype(words) * 2, "a record");
            if (function == 0)
                ended = true;
            else
                Decode(function, params);
            // Each pass adds at most one record, so the list is stopped as soon as it goes one
            // past the limit.
            if (qint64(m_list.records.size()) > MetafileDisplayList::MaxRecords)
                Refuse(QStringLiteral("more records than a metafile may hold"));
        }

        if (!placeable) {
            // Without a placeable header the window is the only source of the frame. The last
            // origin and extent set in the records count: origin (10, 20) with extent (300, 200)
            // gives a box from (10, 20) to (310, 220).
            if (m_windowExt.isNull())
                Refuse(QStringLiteral("the metafile gives no extent"));
            box = QRectF(m_windowOrg, QSizeF(m_windowExt.x(), m_windowExt.y()));
        }
        // Only a zero side is refused; a negative one, from a flipped window, passes.
        if (box.width() == 0 || box.height() == 0)
            Refuse(QStringLiteral("the metafile's extent is empty"));
        m_list.frame = box;
        m_list.bounds = box;
        m_list.unitsPerInch = inch;
    }

private:
    // Text and image start empty. Callers that need them fill them in through the returned
    // reference before the next record is emitted.
    Record& Emit(Op op, std::vector<qint32> values = {}, std::vector<QPointF> points = {})
    {
        m_list.records.push_back(Record{op, std::move(values), std::move(points), {}, {}});
        return m_list.records.back();
    }

    static QPointF Point(MetafileByteReader& in)
    {
        // x is read into a variable first because C++ leaves the order of function arguments open,
        // and two reads in one call could swap the coordinates.
        const qint16 x = in.I16();
        return QPointF(x, in.I16());
    }
    // Most records store y before x, and rectangles bottom, right, top, left.
    static QPointF PointYX(MetafileByteReader& in)
    {
        const qint16 y = in.I16();
        return QPointF(in.I16(), y);
    }
    // Gives two corners, top left and then bottom right, as the file names them; they are not
    // sorted.
    static std::vector<QPointF> Rect(MetafileByteReader& in)
    {
        const qint16 bottom = in.I16(), right = in.I16(), top = in.I16(), left = in.I16();
        return {QPointF(left, top), QPointF(right, bottom)};
    }
    static std::vector<QPointF> Points(MetafileByteReader& in, qint64 count)
    {
        // Checked before the vector is made, so that a large count in a short record is refused
        // without allocating for it. Each point takes two 16-bit values, 4 bytes.
        in.Need(count * 4, "the points");
        std::vector<QPointF> points(static_cast<size_t>(count));
        for (QPointF& p : points)
            p = Point(in);
        return points;
    }

    // The lowest free slot, as the device context gives it.
    qint32 TakeSlot()
    {
        for (size_t i = 0; i < m_table.size(); ++i)
            if (!m_table[i]) {
                m_table[i] = true;
                return qint32(i);
            }
        // Create counts this case as a skipped record instead of failing the file.
        return -1;
    }

    // The record made, or null when the object table is full.
    MetafileDisplayList::Record* Create(Op op, std::vector<qint32> values, QString text = {})
    {
        const qint32 slot = TakeSlot();
        if (slot < 0) {
            ++m_list.skippedRecords;
            return nullptr;
        }
        // The slot goes in front, so a pen's style is value 1 and its colour value 2.
        values.insert(values.begin(), slot);
        MetafileDisplayList::Record& record = Emit(op, std::move(values));
        record.text = std::move(text);
        return &record;
    }

    // Shared by the three bitmap records; the reader must stand at the start of the bitmap data,
    // as everything left is taken as the bitmap.
    void Dib(MetafileByteReader& in, qint32 rop, QPointF destAt, QPointF destSize, QPointF srcAt, QPointF srcSize)
    {
        // At most one word left means that the record carries no bitmap.
        if (in.Left() <= 2) {
            ++m_list.skippedRecords;
            return;
        }
        QString why;
        bool unsupported = false;
        const QImage image = DecodeDib(in.Bytes(in.Left(), "the bitmap"), QByteArray(), why, unsupported);
        // A bitmap of an unsupported kind costs only this record, while one that fails to decode
        // otherwise refuses the whole file. This test must come first to keep the two apart.
        if (unsupported) {
            ++m_list.skippedRecords;
            return;
        }
        if (image.isNull())
            Refuse(why);
        // Sizes become opposite corners: a destination at (10, 20) of size (30, 40) is stored as
        // (10, 20) and (40, 60). A negative size puts the second corner before the first, which
        // keeps the mirroring.
        Emit(Op::Bitmap, {rop}, {destAt, destAt + destSize, srcAt, srcAt + srcSize}).image = image;
    }

    void Decode(quint16 function, MetafileByteReader& in)
    {
        switch (function) {
        case 0x0102: Emit(Op::SetBkMode, {in.U16()}); break;
        case 0x0103: Emit(Op::SetMapMode, {in.U16()}); break;
        case 0x0106: Emit(Op::SetPolyFillMode, {in.U16()}); break;
        case 0x012E: Emit(Op::SetTextAlign, {in.U16()}); break;
        case 0x0201: Emit(Op::SetBkColour, {in.I32()}); break;
        case 0x0209: Emit(Op::SetTextColour, {in.I32()}); break;
        case 0x020B:
            // Kept as well as emitted, because Parse may need it for the frame.
            m_windowOrg = PointYX(in);
            Emit(Op::SetWindowOrg, {}, {m_windowOrg});
            break;
        case 0x020C:
            m_windowExt = PointYX(in);
            Emit(Op::SetWindowExt, {}, {m_windowExt});
            break;
        // The viewport belongs to whoever plays the picture.
        case 0x020D:
        case 0x020E: break;
        case 0x001E: Emit(Op::SaveDC); break;
        case 0x0127: Emit(Op::RestoreDC, {in.I16()}); break;
        case 0x0214: Emit(Op::MoveTo, {}, {PointYX(in)}); break;
        case 0x0213: Emit(Op::LineTo, {}, {PointYX(in)}); break;
        case 0x0324:
        case 0x0325: {
            const qint16 count = in.I16();
            // Refused before Points, where a negative count would turn into a huge unsigned size.
            if (count < 0)
                Refuse(QStringLiteral("a negative point count"));
            Emit(function == 0x0324 ? Op::Polygon : Op::Polyline, {}, Points(in, count));
            break;
        }
        case 0x0538: {
            const quint16 polygons = in.U16();
            in.Need(qint64(polygons) * 2, "the polygon counts");
            std::vector<qint32> counts(polygons);
            // 64 bits, since 65535 polygons of 65535 points pass the range of 32.
            qint64 total = 0;
            for (qint32& c : counts) {
                c = in.U16();
                total += c;
            }
            // The points of all polygons lie in one run, and the counts say where each polygon
            // ends.
            Emit(Op::PolyPolygon, std::move(counts), Points(in, total));
            break;
        }
        case 0x041B: Emit(Op::Rectangle, {}, Rect(in)); break;
        case 0x0418: Emit(Op::Ellipse, {}, Rect(in)); break;
        case 0x061C: {
            const qint16 height = in.I16(), width = in.I16();
            std::vector<QPointF> points = Rect(in);
            points.push_back(QPointF(width, height));
            Emit(Op::RoundRect, {}, std::move(points));
            break;
        }
        case 0x0817:
        case 0x081A:
        case 0x0830: {
            // The file stores the end before the start; the record gets the rectangle's corners,
            // then start, then end.
            const QPointF end = PointYX(in), start = PointYX(in);
            std::vector<QPointF> points = Rect(in);
            points.push_back(start);
            points.push_back(end);
            Emit(function == 0x0817 ? Op::Arc : function == 0x081A ? Op::Pie : Op::Chord, {}, std::move(points));
            break;
        }
        case 0x0416: Emit(Op::IntersectClipRect, {}, Rect(in)); break;
        case 0x0415: Emit(Op::ExcludeClipRect, {}, Rect(in)); break;
        case 0x0521: {
            const qint16 length = in.I16();
            if (length < 0)
                Refuse(QStringLiteral("a negative text length"));
            const QByteArray text = in.Bytes(length, "the text");
            // The text is padded to an even length, and the position follows it: 5 characters are
            // followed by one byte to step over.
            in.Skip(length % 2, "the text");
            Emit(Op::TextOut, {0}, {PointYX(in)}).text = QString::fromLatin1(text);
            break;
        }
        case 0x0A32: {
            const QPointF at = PointYX(in);
            const qint16 length = in.I16();
            const quint16 options = in.U16();
            if (length < 0)
                Refuse(QStringLiteral("a negative text length"));
            std::vector<QPointF> points{at};
            // The rectangle is present only with one of these bits set and must be read then, or
            // its bytes would be taken for text. Unlike in Rect, it runs left, top, right, bottom.
            if (options & 6) {
                const qint16 left = in.I16(), top = in.I16(), right = in.I16(), bottom = in.I16();
                points.push_back(QPointF(left, top));
                points.push_back(QPointF(right, bottom));
            }
            Emit(Op::TextOut, {options}, std::move(points)).text = QString::fromLatin1(in.Bytes(length, "the text"));
            break;
        }
        case 0x02FA: {
            const quint16 style = in.U16();
            const qint16 width = in.I16();
            // Read only to reach the colour behind it.
            in.I16();
            // A full table makes no pen: nothing to give the width to.
            if (MetafileDisplayList::Record* pen = Create(Op::CreatePen, {style, in.I32()}))
                pen->points = {QPointF(width, 0)};
            break;
        }
        case 0x02FC: {
            const quint16 style = in.U16();
            const qint32 colour = in.I32();
            // A braced list is evaluated from left to right, so the last word is read after style
            // and colour.
            Create(Op::CreateBrush, {style, colour, in.U16()});
            break;
        }
        case 0x02FB: {
            const qint16 height = in.I16(), width = in.I16(), escapement = in.I16();
            in.I16();
            const qint16 weight = in.I16();
            const quint8 italic = in.U8(), underline = in.U8(), strike = in.U8();
            in.Skip(5, "the font");
            // The name may be cut short by the end of the record, and without a zero byte all that
            // was read counts as the name.
            const QByteArray face = in.Bytes(std::min<qint64>(32, in.Left()), "the face name");
            const qsizetype nul = face.indexOf('\0');
            Create(Op::CreateFont, {height, width, escapement, weight, italic, underline, strike},
                   QString::fromLatin1(nul >= 0 ? face.left(nul) : face));
            break;
        }
        // Objects of kinds not drawn still take their slot.
        case 0x00F7:
        case 0x06FF:
        case 0x01F9:
        case 0x0142:
            Create(Op::CreateNull, {});
            break;
        case 0x012D: {
            const quint16 index = in.U16();
            // The slot must be in use, not merely inside the table.
            if (index >= m_table.size() || !m_table[index])
                Refuse(QStringLiteral("a record selects an object outside the table"));
            Emit(Op::SelectObject, {index});
            break;
        }
        case 0x01F0: {
            const quint16 index = in.U16();
            if (index >= m_table.size())
                Refuse(QStringLiteral("a record deletes an object outside the table"));
            // The slot is free again for TakeSlot: with 0, 1 and 2 taken, deleting 1 makes the
            // next object number 1.
            m_table[index] = false;
            Emit(Op::DeleteObject, {index});
            break;
        }
        case 0x0B41: {
            const qint32 rop = in.I32();
            const qint16 srcH = in.I16(), srcW = in.I16(), srcY = in.I16(), srcX = in.I16();
            const qint16 dstH = in.I16(), dstW = in.I16(), dstY = in.I16(), dstX = in.I16();
            Dib(in, rop, QPointF(dstX, dstY), QPointF(dstW, dstH), QPointF(srcX, srcY), QPointF(srcW, srcH));
            break;
        }
        case 0x0F43: {
            const qint32 rop = in.I32();
            in.U16();
            const qint16 srcH = in.I16(), srcW = in.I16(), srcY = in.I16(), srcX = in.I16();
            const qint16 dstH = in.I16(), dstW = in.I16(), dstY = in.I16(), dstX = in.I16();
            Dib(in, rop, QPointF(dstX, dstY), QPointF(dstW, dstH), QPointF(srcX, srcY), QPointF(srcW, srcH));
            break;
        }
        case 0x0940: {
            const qint32 rop = in.I32();
            // One size serves both source and destination, so this picture is not stretched.
            const qint16 srcY = in.I16(), srcX = in.I16(), h = in.I16(), w = in.I16();
            const qint16 dstY = in.I16(), dstX = in.I16();
            Dib(in, rop, QPointF(dstX, dstY), QPointF(w, h), QPointF(srcX, srcY), QPointF(w, h));
            break;
        }
        // An unknown function is counted and passed over; its size is enough to find the next
        // record.
        default: ++m_list.skippedRecords; break;
        }
    }

    const QByteArray& m_bytes;
    MetafileDisplayList& m_list;
    std::vector<bool> m_table;
    QPointF m_windowOrg, m_windowExt;
};

} // namespace

// Looks only at the leading bytes, so a known format does not mean that the rest can be read.
MetafileFormat DetectMetafileFormat(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return MetafileFormat::Unknown;
    MetafileByteReader in(bytes);
    const quint32 first = in.U32();
    if (first == kPlaceableKey)
        return MetafileFormat::Wmf;
    if (bytes.startsWith("TSMF"))
        return MetafileFormat::Program;
    // The mark fills bytes 40 to 43, hence the 44 bytes needed before it is read.
    if (first == 1 && bytes.size() >= 44 && MetafileByteReader(bytes, 40).U32() == 0x464D4520u)
        return MetafileFormat::Emf;
    // A header without the placeable part starts with type 1 or 2 and then its size of 9 words, so
    // type 1 reads as 0x00090001.
    if ((first & 0xFFFF) <= 2 && (first & 0xFFFF) >= 1 && (first >> 16) == 9)
        return MetafileFormat::Wmf;
    return MetafileFormat::Unknown;
}

bool ReadWmf(const QByteArray& bytes, MetafileDisplayList& list, QString& error)
{
    // Parsing fills a local list, so a refused file leaves the caller's list as it was.
    MetafileDisplayList read;
    if (!RefusingOnReadError(error, [&] { WmfParser(bytes, read).Parse(); }))
        return false;
    list = std::move(read);
    return true;
}

} // namespace VorelGDI
