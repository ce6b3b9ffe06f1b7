// Our own reader of enhanced metafiles into a display list.
#include <QRectF>

#include <cmath>

#include "platform/gdi/metafiles/MetafileByteReader.h"
#include "platform/gdi/metafiles/MetafileReaders.h"

namespace VorelGDI {

namespace {

using Op = MetafileDisplayList::Op;

constexpr quint32 kSignature = 0x464D4520u;
// Parse reads or skips exactly 88 bytes of header fields, so one Need of this size up front covers
// them all.
constexpr qsizetype kHeaderMinimum = 88;
constexpr int kHundredthsOfMmPerInch = 2540;
constexpr quint32 kStockBit = 0x80000000u;

[[noreturn]] void Refuse(const QString& reason)
{
    throw MetafileReadError{reason};
}

// Walks the records in file order: Parse checks the header and fills in the list's frame data,
// then hands each record to Decode, which appends drawing operations through Emit. The first bad
// field throws and leaves the list partly filled, so the parser must be given a list that can be
// thrown away.
class EmfParser
{
public:
    EmfParser(const QByteArray& bytes, MetafileDisplayList& list)
        : m_bytes(bytes)
        , m_list(list)
    {
    }

    void Parse()
    {
        MetafileByteReader in(m_bytes);
        in.Need(kHeaderMinimum, "the header");
        const quint32 type = in.U32(), headerSize = in.U32();
        if (type != 1 || headerSize < kHeaderMinimum || headerSize % 4)
            Refuse(QStringLiteral("not an enhanced metafile"));
        in.Skip(16, "the bounds");
        const qint32 fl = in.I32(), ft = in.I32(), fr = in.I32(), fb = in.I32();
        if (in.U32() != kSignature)
            Refuse(QStringLiteral("not an enhanced metafile"));
        in.U32();
        const quint32 totalBytes = in.U32();
        in.U32();
        const quint16 handles = in.U16();
        in.U16();
        in.Skip(12, "the header");
        const qint32 deviceX = in.I32(), deviceY = in.I32(), mmX = in.I32(), mmY = in.I32();
        // Bytes after totalBytes are tolerated but not walked, since the record reader below stops
        // there; only a file shorter than its header claims is refused.
        if (totalBytes > quint32(m_bytes.size()))
            Refuse(QStringLiteral("the metafile is shorter than its header says"));
        if (qint64(headerSize) > qint64(totalBytes))
            Refuse(QStringLiteral("the header passes the end of the metafile"));
        m_list.objectTableSize = handles;
        // Without four positive sizes the list keeps the scale it was created with. 1920 pixels
        // across 480 mm give 4 pixels to the millimetre.
        if (deviceX > 0 && deviceY > 0 && mmX > 0 && mmY > 0)
            m_list.devicePixelsPerMm = QPointF(double(deviceX) / mmX, double(deviceY) / mmY);
        const QRectF frame(QPointF(fl, ft), QPointF(fr, fb));
        if (frame.width() == 0 || frame.height() == 0)
            Refuse(QStringLiteral("the metafile's frame is empty"));
        m_list.bounds = frame;
        m_list.unitsPerInch = kHundredthsOfMmPerInch;
        const QPointF mm = m_list.devicePixelsPerMm;
        // Hundredths of a millimetre times pixels per millimetre, over 100, give device pixels: at
        // 4 pixels per mm, a right edge of 2100 (21 mm) becomes 84.
        m_list.frame = QRectF(QPointF(fl * mm.x() / 100, ft * mm.y() / 100), QPointF(fr * mm.x() / 100, fb * mm.y() / 100));
        // A device of billions of pixels to the millimetre puts the frame
        // past any coordinate a list can hold.
        for (double v : {m_list.frame.left(), m_list.frame.top(), m_list.frame.right(), m_list.frame.bottom()})
            if (!(std::abs(v) <= MetafileDisplayList::LargestCoordinate))
                Refuse(QStringLiteral("the metafile's frame is out of range"));

        MetafileByteReader records(m_bytes, headerSize, totalBytes);
        bool ended = false;
        while (!ended) {
            if (records.Left() < 8)
                Refuse(QStringLiteral("the metafile ends before its last record"));
            const qsizetype start = records.Position();
            const quint32 kind = records.U32(), size = records.U32();
            // Below 8, the unsigned size - 8 further down would wrap. Left no longer includes the
            // 8 bytes just read, so with 12 left a size of 20 passes and 24 is refused.
            if (size < 8 || size % 4 || qint64(size) - 8 > records.Left())
                Refuse(QStringLiteral("a record's size passes the end of the metafile"));
            // Each record gets a reader confined to its own parameters, so a short record throws
            // instead of reading into the next one. The walk moves on before Decode runs, so
            // fields that Decode leaves unread do not shift the next record.
            MetafileByteReader params(m_bytes, start + 8, start + size);
            records.Skip(size - 8, "a record");
            if (kind == 14)
                ended = true;
            else
                Decode(kind, params, start, size);
            // Tested after each record, so the list may pass the limit by a few entries before the
            // refusal; a single record emits at most four, in Blit.
            if (qint64(m_list.records.size()) > MetafileDisplayList::MaxRecords)
                Refuse(QStringLiteral("more records than a metafile may hold"));
        }
    }

private:
    // Text and image start empty. Callers set them through the returned reference, which must be
    // used before the next Emit, since growth can move the records.
    MetafileDisplayList::Record& Emit(Op op, std::vector<qint32> values = {}, std::vector<QPointF> points = {})
    {
        m_list.records.push_back({op, std::move(values), std::move(points), {}, {}});
        return m_list.records.back();
    }

    static QPointF Point(MetafileByteReader& in)
    {
        // x needs its own statement: the order in which constructor arguments are evaluated is not
        // fixed, so two reads in one call could swap x and y.
        const qint32 x = in.I32();
        return QPointF(x, in.I32());
    }
    static std::vector<QPointF> Rect(MetafileByteReader& in)
    {
        const QPointF a = Point(in);
        return {a, Point(in)};
    }
    static std::vector<QPointF> Points(MetafileByteReader& in, qint64 count, bool small)
    {
        // Checked before the vector is sized, so a false count cannot ask for more memory than the
        // record's own bytes justify.
        in.Need(count * (small ? 4 : 8), "the points");
        std::vector<QPointF> points(static_cast<size_t>(count));
        for (QPointF& p : points) {
            if (small) {
                const qint16 x = in.I16();
                p = QPointF(x, in.I16());
            } else {
                p = Point(in);
            }
        }
        return points;
    }
    static std::vector<QPointF> Transform(MetafileByteReader& in)
    {
        float m[6];
        for (float& v : m) {
            v = in.F32();
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is refused along with infinities and huge values.
            if (!(std::abs(v) <= 1e9f))
                Refuse(QStringLiteral("a transform is not finite"));
        }
        return {QPointF(m[0], m[1]), QPointF(m[2], m[3]), QPointF(m[4], m[5])};
    }

    qint32 Index(MetafileByteReader& in, bool stockAllowed)
    {
        // With a table size of 5, indexes 1 to 4 are accepted and slot 0 is refused. A stock index
        // skips the range test and comes back with its top bit set, so it is negative as a qint32.
        const quint32 index = in.U32();
        if (stockAllowed && (index & kStockBit))
            return qint32(index);
        if (index == 0 || index >= quint32(m_list.objectTableSize))
            Refuse(QStringLiteral("a record names an object outside the table"));
        return qint32(index);
    }

    // A part of the record named by an offset and length from its start.
    QByteArray Part(qsizetype start, quint32 size, quint32 offset, quint32 length)
    {
        // Comparing with size - offset avoids a sum that could wrap: offset 10 with length
        // 0xFFFFFFFF would add up to 9 and look valid. Offsets count from the record's start, its
        // kind and size included.
        if (offset > size || length > size - offset)
            Refuse(QStringLiteral("a bitmap passes the end of its record"));
        return m_bytes.mid(start + offset, length);
    }

    struct BitmapParts
    {
        quint32 infoOffset, infoSize, bitsOffset, bitsSize;
    };

    // A bitmap drawn into the destination; without one, the destination
    // is filled with the brush (a pattern copy).
    void Blit(qsizetype start, quint32 size, const QRectF& dest, const QRectF& src, qint32 rop,
              const BitmapParts& parts)
    {
        const std::vector<QPointF> corners{dest.topLeft(), dest.bottomRight()};
        if (parts.infoSize == 0) {
            // The save and restore keep the stock object selected here from staying in force for
            // later records; -1 undoes the latest save.
            Emit(Op::SaveDC);
            Emit(Op::SelectObject, {MetafileDisplayList::StockObject | 8});
            Emit(Op::Rectangle, {}, corners);
            Emit(Op::RestoreDC, {-1});
            return;
        }
        QString why;
        bool unsupported = false;
        const QImage image = DecodeDib(Part(start, size, parts.infoOffset, parts.infoSize),
                                       Part(start, size, parts.bitsOffset, parts.bitsSize), why, unsupported);
        // Must come before the null test, because DecodeDib returns a null image in this case too.
        // A kind it does not read costs only this record, while a damaged bitmap refuses the whole
        // metafile.
        if (unsupported) {
            ++m_list.skippedRecords;
            return;
        }
        if (image.isNull())
            Refuse(why);
        Emit(Op::Bitmap, {rop}, {dest.topLeft(), dest.bottomRight(), src.topLeft(), src.bottomRight()}).image = image;
    }

    void Decode(quint32 kind, MetafileByteReader& in, qsizetype start, quint32 size)
    {
        switch (kind) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 85:
        case 86:
        case 87:
        case 88:
        case 89: {
            const bool small = kind >= 85;
            // The table follows the order of both runs of kinds, 2 to 6 and 85 to 89, so one
            // subtraction picks the op: 88 - 85 and 5 - 2 are both 3, PolyBezierTo.
            static const Op ops[] = {Op::PolyBezier, Op::Polygon, Op::Polyline, Op::PolyBezierTo, Op::PolylineTo};
            in.Skip(16, "the bounds");
            const quint32 count = in.U32();
            Emit(ops[(small ? kind - 85 : kind - 2)], {}, Points(in, count, small));
            break;
        }
        case 7:
        case 8:
        case 90:
        case 91: {
            const bool small = kind >= 90;
            in.Skip(16, "the bounds");
            const quint32 polygons = in.U32(), total = in.U32();
            in.Need(qint64(polygons) * 4, "the polygon counts");
            std::vector<qint32> counts(polygons);
            qint64 sum = 0;
            for (qint32& c : counts) {
                const quint32 n = in.U32();
                sum += n;
                // Keeps the counts from claiming more points than are read. Counts 3 and 4 with a
                // total of 6 are refused at 7; with a total of 10 they pass, leaving three points
                // that belong to no polygon.
                if (sum > total)
                    Refuse(QStringLiteral("polygon counts beyond the point count"));
                c = qint32(n);
            }
            Emit((kind == 8 || kind == 91) ? Op::PolyPolygon : Op::PolyPolyline, std::move(counts),
                 Points(in, total, small));
            break;
        }
        case 9: Emit(Op::SetWindowExt, {}, {Point(in)}); break;
        case 10: Emit(Op::SetWindowOrg, {}, {Point(in)}); break;
        case 11: Emit(Op::SetViewportExt, {}, {Point(in)}); break;
        case 12: Emit(Op::SetViewportOrg, {}, {Point(in)}); break;
        case 17: Emit(Op::SetMapMode, {in.I32()}); break;
        case 18: Emit(Op::SetBkMode, {in.I32()}); break;
        case 19: Emit(Op::SetPolyFillMode, {in.I32()}); break;
        case 22: Emit(Op::SetTextAlign, {in.I32()}); break;
        case 24: Emit(Op::SetTextColour, {in.I32()}); break;
        case 25: Emit(Op::SetBkColour, {in.I32()}); break;
        case 27: Emit(Op::MoveTo, {}, {Point(in)}); break;
        case 54: Emit(Op::LineTo, {}, {Point(in)}); break;
        case 29: Emit(Op::ExcludeClipRect, {}, Rect(in)); break;
        case 30: Emit(Op::IntersectClipRect, {}, Rect(in)); break;
        case 33: Emit(Op::SaveDC); break;
        case 34: Emit(Op::RestoreDC, {in.I32()}); break;
        case 35: Emit(Op::SetWorldTransform, {}, Transform(in)); break;
        case 36: {
            // The transform comes before the mode in the record, so it is read in its own
            // statement; as arguments of one call the two reads could happen in either order.
            std::vector<QPointF> t = Transform(in);
            Emit(Op::ModifyWorldTransform, {in.I32()}, std::move(t));
            break;
        }
        case 37: Emit(Op::SelectObject, {Index(in, true)}); break;
        case 40: Emit(Op::DeleteObject, {Index(in, false)}); break;
        case 38: {
            const qint32 index = Index(in, false);
            const qint32 style = in.I32(), width = in.I32();
            in.I32();
            // The colour must stay third, after index and style, because GetColours and MapColours
            // look for a pen's or brush's colour there.
            Emit(Op::CreatePen, {index, style, in.I32()}, {QPointF(width, 0)});
            break;
        }
        case 95: {
            const qint32 index = Index(in, false);
            in.Skip(16, "the pen's bitmap");
            const qint32 style = in.I32();
            const quint32 width = in.U32();
            in.U32();
            Emit(Op::CreatePen, {index, style, in.I32()}, {QPointF(std::min<quint32>(width, 1u << 24), 0)});
            break;
        }
        case 39: {
            const qint32 index = Index(in, false);
            const qint32 style = in.I32(), colour = in.I32();
            Emit(Op::CreateBrush, {index, style, colour, in.I32()});
            break;
        }
        // Pattern brushes are drawn as a solid mid grey.
        case 93:
        // The grey sits in the same third place as other brush colours, so colour mapping reaches
        // these brushes too.
        case 94: Emit(Op::CreateBrush, {Index(in, false), 0, 0x808080}); break;
        case 82: {
            const qint32 index = Index(in, false);
            const qint32 height = in.I32(), width = in.I32(), escapement = in.I32();
            in.I32();
            const qint32 weight = in.I32();
            const quint8 italic = in.U8(), underline = in.U8(), strike = in.U8();
            in.Skip(5, "the font");
            QString face;
            // The name ends at a zero, after 32 characters, or where the record does; the Left
            // test keeps a record cut off inside the name from being refused.
            for (int i = 0; i < 32 && in.Left() >= 2; ++i) {
                const quint16 c = in.U16();
                if (c == 0)
                    break;
                face.append(QChar(c));
            }
            Emit(Op::CreateFont, {index, height, width, escapement, weight, italic, underline, strike}).text = face;
            break;
        }
        case 49: Emit(Op::CreateNull, {Index(in, false)}); break;
        case 42: Emit(Op::Ellipse, {}, Rect(in)); break;
        case 43: Emit(Op::Rectangle, {}, Rect(in)); break;
        case 44: {
            std::vector<QPointF> points = Rect(in);
            points.push_back(Point(in));
            Emit(Op::RoundRect, {}, std::move(points));
            break;
        }
        case 45:
        case 46:
        case 47: {
            std::vector<QPointF> points = Rect(in);
            points.push_back(Point(in));
            points.push_back(Point(in));
            Emit(kind == 45 ? Op::Arc : kind == 46 ? Op::Chord : Op::Pie, {}, std::move(points));
            break;
        }
        case 59: Emit(Op::BeginPath); break;
        case 60: Emit(Op::EndPath); break;
        case 61: Emit(Op::CloseFigure); break;
        case 62: Emit(Op::FillPath); break;
        case 63: Emit(Op::StrokeAndFillPath); break;
        case 64: Emit(Op::StrokePath); break;
        case 67: Emit(Op::SelectClipPath, {in.I32()}); break;
        case 68: Emit(Op::AbortPath); break;
        case 75: {
            const quint32 dataSize = in.U32();
            const qint32 mode = in.I32();
            std::vector<QPointF> points;
            // A region block too small for its 32-byte header gives no points, yet the operation
            // is still emitted with its mode. Otherwise each 16-byte rectangle becomes two points,
            // so 3 rectangles give 6.
            if (dataSize >= 32) {
                in.U32();
                in.U32();
                const quint32 count = in.U32();
                in.U32();
                in.Skip(16, "the region's bounds");
                in.Need(qint64(count) * 16, "the region's rectangles");
                points.reserve(size_t(count) * 2);
                for (quint32 i = 0; i < count; ++i) {
                    const QPointF a = Point(in);
                    points.push_back(a);
                    points.push_back(Point(in));
                }
            }
            Emit(Op::SelectClipRegion, {mode}, std::move(points));
            break;
        }
        case 83:
        case 84: {
            in.Skip(16 + 12, "the text record");
            const QPointF at = Point(in);
            const quint32 chars = in.U32(), offset = in.U32(), options = in.U32();
            const std::vector<QPointF> box = Rect(in);
            const qint64 length = kind == 84 ? qint64(chars) * 2 : qint64(chars);
            // Tested in 64 bits before the cast below: 0x80000001 two-byte characters make
            // 0x100000002 bytes, which would narrow to 2.
            if (length > qint64(size))
                Refuse(QStringLiteral("the text passes the end of its record"));
            const QByteArray text = Part(start, size, offset, quint32(length));
            std::vector<QPointF> points{at};
            // The box is passed on only when either of these option bits is set, so a TextOut
            // record has one point or three.
            if (options & 6)
                points.insert(points.end(), box.begin(), box.end());
            auto& record = Emit(Op::TextOut, {qint32(options)}, std::move(points));
            if (kind == 84)
                record.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(text.constData()), chars);
            else
                record.text = QString::fromLatin1(text);
            break;
        }
        case 81: {
            in.Skip(16, "the bounds");
            const qint32 xDest = in.I32(), yDest = in.I32(), xSrc = in.I32(), ySrc = in.I32();
            const qint32 cxSrc = in.I32(), cySrc = in.I32();
            const quint32 offInfo = in.U32(), cbInfo = in.U32(), offBits = in.U32(), cbBits = in.U32();
            in.U32();
            const qint32 rop = in.I32(), cxDest = in.I32(), cyDest = in.I32();
            // Caught here because Blit takes a missing bitmap as a request to fill with the brush;
            // this kind is counted as skipped instead.
            if (cbInfo == 0) {
                ++m_list.skippedRecords;
                break;
            }
            Blit(start, size, QRectF(xDest, yDest, cxDest, cyDest), QRectF(xSrc, ySrc, cxSrc, cySrc), rop,
                 {offInfo, cbInfo, offBits, cbBits});
            break;
        }
        case 76:
        case 77: {
            in.Skip(16, "the bounds");
            const qint32 xDest = in.I32(), yDest = in.I32(), cxDest = in.I32(), cyDest = in.I32();
            const qint32 rop = in.I32(), xSrc = in.I32(), ySrc = in.I32();
            in.Skip(24 + 4 + 4, "the source transform");
            const quint32 offInfo = in.U32(), cbInfo = in.U32(), offBits = in.U32(), cbBits = in.U32();
            // Kind 76 carries no source size, so the destination's stands in for it; kind 77 reads
            // its own, which follows the offsets.
            qint32 cxSrc = cxDest, cySrc = cyDest;
            if (kind == 77) {
                cxSrc = in.I32();
                cySrc = in.I32();
            }
            Blit(start, size, QRectF(xDest, yDest, cxDest, cyDest), QRectF(xSrc, ySrc, cxSrc, cySrc), rop,
                 {offInfo, cbInfo, offBits, cbBits});
            break;
        }
        // Kinds not handled above are counted rather than refused, so the rest of the picture
        // still reads.
        default: ++m_list.skippedRecords; break;
        }
    }

    const QByteArray& m_bytes;
    MetafileDisplayList& m_list;
};

} // namespace

bool ReadEmf(const QByteArray& bytes, MetafileDisplayList& list, QString& error)
{
    // Parsing fills a local list that replaces the caller's only after the end record was reached,
    // so a refused metafile leaves list as it was and puts the reason in error.
    MetafileDisplayList read;
    if (!RefusingOnReadError(error, [&] { EmfParser(bytes, read).Parse(); }))
        return false;
    list = std::move(read);
    return true;
}

} // namespace VorelGDI
