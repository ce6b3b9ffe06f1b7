/*
 * Turns the shapes collected by CVectorRC into the bytes of an enhanced or a Windows metafile.
 * Close checks the boxes and picks a writer; both writers map world coordinates to logical ones,
 * work out each shape's fill and pen, and append records through a RecordList, then fill in header
 * figures known only at the end. Enhanced output keeps Bézier curves and clips pictures to the
 * shape, while Windows output flattens curves to 16-bit polygons. Objects made for a shape are
 * deleted after it, so handle numbers repeat. One record that cannot be made empties the whole
 * result.
 */
#include "platform/gdi/metafiles/CWindowsMetaFileRC.h"

#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <uemf.h>
#include <uwmf.h>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/LinePaint.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/render/CurvePath.h"

namespace VorelGDI {

namespace {

// The reference device an enhanced metafile states: 96 dots per inch.
constexpr int kDeviceDpi = 96;
// Coordinates beyond these are clamped: a shape reaching far outside the
// area must not wrap round.
constexpr double kLargestEmfCoordinate = 1 << 30;
constexpr double kLargestWmfCoordinate = 32767;

// What a shape's brush paints: nothing, a flat colour, or a brush (a
// gradient or a picture, in world units) drawn as a bitmap.
struct ShapePaint
{
    // Decides alone whether anything is painted: a brush whose colour is invalid or fully
    // transparent counts as no fill.
    QColor colour;
    std::optional<QBrush> brush;
    bool Paints() const { return colour.isValid() && colour.alpha() > 0; }
};

ShapePaint PaintOfBrush(const CGDIBrush& brush)
{
    PaintOpacity opacity;
    brush.GetTransparency().GetOpacity(opacity);
    FillPaint paint;
    brush.GetFill().GetPaint(paint, opacity);
    ShapePaint out;
    out.colour = paint.colour;
    if (paint.gradient)
        out.brush = *paint.gradient;
    return out;
}

struct PenPaint
{
    QColor colour;
    // Logical units of the metafile; 0 is the thinnest line.
    int width = 0;
};

std::optional<PenPaint> PaintOfPen(const CVectorRC::Pen& pen, double scale)
{
    if (!pen.fill || !pen.style || !pen.transparency)
        return std::nullopt;
    LinePaint line;
    pen.style->GetLinePaint(line);
    PaintOpacity opacity;
    pen.transparency->GetOpacity(opacity);
    FillPaint paint;
    pen.fill->GetPaint(paint, opacity);
    if (line.none || !paint.colour.isValid() || paint.colour.alpha() == 0)
        return std::nullopt;
    PenPaint out;
    out.colour = paint.colour;
    out.width = line.cosmetic ? 0 : int(std::lround(std::min(line.width * scale, kLargestWmfCoordinate)));
    return out;
}

// Carries no alpha: a half-transparent colour is recorded as if it were opaque.
U_COLORREF ColourRef(const QColor& colour)
{
    return colorref3_set(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

// Clamped before rounding, so that a far-off value cannot overflow the int: with the Windows limit
// 40000.6 becomes 32767, which still fits int16_t.
int Clamp(double value, double largest)
{
    return int(std::lround(std::clamp(value, -largest, largest)));
}

// The brush drawn over the box (logical units) into a bitmap at the
// resolution, rows bottom up as device-independent bitmaps keep them.
struct Raster
{
    int width = 0;
    int height = 0;
    QByteArray bits;
};

Raster RasterOfImage(const QImage& source);

Raster RasterOf(const QBrush& brush, const QRectF& logicalBox, const QTransform& worldToLogical, int unitsPerInch,
                int dpi)
{
    Raster raster;
    // Pixels per logical unit: a box of 2000 by 1000 units at 1000 units per inch and 300 dpi has
    // 0.3 per unit, so 600 by 300 pixels.
    double perUnit = double(dpi) / unitsPerInch;
    double width = logicalBox.width() * perUnit, height = logicalBox.height() * perUnit;
    // A bitmap the readers would refuse is drawn coarser instead.
    const double pixels = width * height;
    if (pixels > double(MetafileDisplayList::MaxBitmapPixels)) {
        // Both sides shrink by the square root, so the area falls by the full ratio and the
        // proportions stay: at four times the limit each side is halved.
        const double reduce = std::sqrt(double(MetafileDisplayList::MaxBitmapPixels) / pixels);
        perUnit *= reduce;
        width *= reduce;
        height *= reduce;
    }
    raster.width = std::max(1, int(std::ceil(width)));
    raster.height = std::max(1, int(std::ceil(height)));
    QImage image(raster.width, raster.height, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaled by the whole pixel counts, not by perUnit: a width of 10.2 is rounded up to 11
        // pixels, and the box is stretched to reach the last one.
        const QTransform toPixels = QTransform::fromTranslate(-logicalBox.left(), -logicalBox.top()) *
                                    QTransform::fromScale(raster.width / logicalBox.width(),
                                                          raster.height / logicalBox.height());
        // The brush is in world units, so the painter is given world coordinates and the area to
        // fill is the bitmap's rectangle taken back through the inverse. Without an inverse the
        // bitmap stays white.
        const QTransform worldToPixels = worldToLogical * toPixels;
        painter.setTransform(worldToPixels);
        bool invertible = false;
        const QTransform pixelsToWorld = worldToPixels.inverted(&invertible);
        if (invertible)
            painter.fillRect(pixelsToWorld.mapRect(QRectF(0, 0, raster.width, raster.height)), brush);
    }
    return RasterOfImage(image);
}

// The rows of the image bottom up, three bytes a pixel (blue first), each
// row padded to four bytes; transparent pixels over white.
Raster RasterOfImage(const QImage& source)
{
    QImage image(source.size(), QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, source);
    }
    Raster raster;
    raster.width = image.width();
    raster.height = image.height();
    // Rounded up to a multiple of four: 5 pixels take 15 bytes and 16 are kept. The array starts
    // as zeros, so the padding is zero too.
    const int stride = (raster.width * 3 + 3) & ~3;
    raster.bits = QByteArray(qsizetype(stride) * raster.height, '\0');
    for (int y = 0; y < raster.height; ++y) {
        const uchar* in = image.constScanLine(raster.height - 1 - y);
        auto* out = reinterpret_cast<uchar*>(raster.bits.data()) + qsizetype(stride) * y;
        for (int x = 0; x < raster.width; ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return raster;
}

// A picture fill placed upright is recorded as its own bitmap over the box
// it is placed on (logical units): the reader scales it as the program
// does. None for a fill turned or sheared, or too large for the readers.
std::optional<std::pair<Raster, QRectF>> UprightPicture(const CFill& fill, const QTransform& worldToLogical)
{
    const auto* picture = dynamic_cast<const CFillBitmap*>(&fill);
    const auto* bitmap = picture ? dynamic_cast<const CLtBitmap*>(picture->GetBitmap().get()) : nullptr;
    const std::optional<QTransform> placed = picture ? BitmapPlacement(*picture) : std::nullopt;
    if (!bitmap || !placed)
        return std::nullopt;
    const QTransform toLogical = *placed * worldToLogical;
    // m12 and m21 are the turning and shearing terms. Mirrored pictures, with a negative m11 or
    // m22, are also left to RasterOf, which draws them as they are placed.
    if (toLogical.m12() != 0 || toLogical.m21() != 0 || toLogical.m11() <= 0 || toLogical.m22() <= 0)
        return std::nullopt;
    const QImage& image = bitmap->GetImage();
    if (qint64(image.width()) * image.height() > MetafileDisplayList::MaxBitmapPixels)
        return std::nullopt;
    return std::make_pair(RasterOfImage(image), toLogical.mapRect(QRectF(0, 0, image.width(), image.height())));
}

// What a picture or gradient fill records over the shape's box: the
// upright picture's own bitmap over its placement, else the fill drawn.
Raster FillRaster(const CFill& fill, const QBrush& brush, QRectF& box, const QTransform& worldToLogical,
                  int unitsPerInch, int dpi)
{
    // The box is changed too: the picture goes where the fill places it, which need not be the
    // shape's bounding box, so callers must use the box as it stands after this call.
    if (auto upright = UprightPicture(fill, worldToLogical)) {
        box = upright->second;
        return std::move(upright->first);
    }
    return RasterOf(brush, box, worldToLogical, unitsPerInch, dpi);
}

PU_BITMAPINFO BitmapInfoOf(const Raster& raster)
{
    // The positive height tells readers that the rows run bottom up, as RasterOfImage lays them.
    // At 24 bits there is no colour table, hence the null. The caller frees the result.
    return bitmapinfo_set(bitmapinfoheader_set(raster.width, raster.height, 1, 24, U_BI_RGB,
                                               uint32_t(raster.bits.size()), 0, 0, 0, 0),
                          nullptr);
}

// Records appended as the library makes them; a record it could not make
// spoils the whole metafile.
class RecordList
{
public:
    explicit RecordList(bool enhanced) : m_bEnhanced(enhanced) {}
    // Takes over the record and frees it once copied. After a null, later records are still taken
    // and freed, but Failed stays true.
    void Add(char* record)
    {
        if (!record) {
            m_bFailed = true;
            return;
        }
        qsizetype size = 0;
        if (m_bEnhanced) {
            size = qsizetype(reinterpret_cast<const U_EMR*>(record)->nSize);
        } else {
            const auto* meta = reinterpret_cast<const U_METARECORD*>(record);
            // A Windows record gives its size in 16-bit words, split into two halves, while an
            // enhanced one gives bytes: halves 7 and 0 mean 14 bytes. The largest is kept for the
            // file header.
            const quint32 words = quint32(meta->Size16_4[0]) | quint32(meta->Size16_4[1]) << 16;
            size = qsizetype(words) * 2;
            m_nMaxRecordWords = std::max(m_nMaxRecordWords, words);
        }
        m_bytes.append(record, size);
        ++m_nRecords;
        std::free(record);
    }
    bool Failed() const { return m_bFailed; }
    QByteArray& Bytes() { return m_bytes; }
    quint32 Records() const { return m_nRecords; }
    quint32 MaxRecordWords() const { return m_nMaxRecordWords; }

private:
    bool m_bEnhanced;
    bool m_bFailed = false;
    QByteArray m_bytes;
    quint32 m_nRecords = 0;
    quint32 m_nMaxRecordWords = 0;
};

// The path as figures of moves, lines and Bézier runs, in logical units.
void AddEnhancedPath(RecordList& out, const QPainterPath& path, bool close)
{
    const U_RECTL none = rectl_set(point32_set(0, 0), point32_set(0, 0));
    const auto point = [&](const QPointF& p) {
        return point32_set(Clamp(p.x(), kLargestEmfCoordinate), Clamp(p.y(), kLargestEmfCoordinate));
    };
    out.Add(U_EMRBEGINPATH_set());
    QPointF start;
    bool open = false;
    const auto closeFigure = [&](const QPointF& last) {
        // When closing is asked for, a figure that comes back to its start gets a close record, so
        // an outline is joined there instead of ending in two caps.
        if (open && close && last == start)
            out.Add(U_EMRCLOSEFIGURE_set());
    };
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            closeFigure(last);
            start = last = e;
            open = true;
            out.Add(U_EMRMOVETOEX_set(point(e)));
        } else if (e.isLineTo()) {
            last = e;
            out.Add(U_EMRLINETO_set(point(e)));
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            std::vector<U_POINTL> points;
            // Qt stores a curve as three elements, of which only the first answers isCurveTo.
            // Neighbouring curves join one record: with two after a move, i runs from 1 to 7, and
            // the step back to 6 makes up for the loop's own increment.
            while (i + 2 < path.elementCount() && path.elementAt(i).isCurveTo()) {
                points.push_back(point(path.elementAt(i)));
                points.push_back(point(path.elementAt(i + 1)));
                points.push_back(point(path.elementAt(i + 2)));
                last = path.elementAt(i + 2);
                i += 3;
            }
            --i;
            out.Add(U_EMRPOLYBEZIERTO_set(none, uint32_t(points.size()), points.data()));
        }
    }
    closeFigure(last);
    out.Add(U_EMRENDPATH_set());
}

} // namespace

CWindowsMetaFileRC::CWindowsMetaFileRC(bool enhanced, const CRect& area, const CRect& logical, int unitsPerInch,
                                       int options)
    : CVectorRC(options), m_bEnhanced(enhanced), m_area(area), m_logical(logical), m_nUnitsPerInch(unitsPerInch)
{
    // Ordered corners make widths and heights non-negative, so WorldToLogical has positive scales
    // once IsValid has refused empty boxes.
    m_area.NormalizeRect();
    m_logical.NormalizeRect();
}

bool CWindowsMetaFileRC::IsValid() const
{
    if (m_area.IsRectEmpty() || m_logical.IsRectEmpty() || m_nUnitsPerInch <= 0)
        return false;
    if (m_bEnhanced)
        return true;
    // A Windows metafile keeps these in 16-bit fields: a left edge of 40000 would wrap to -25536.
    // The placeable header holds the units per inch as an unsigned word, hence 65535.
    const auto fits = [](LONG value) { return value >= -32768 && value <= 32767; };
    return fits(m_logical.left) && fits(m_logical.top) && fits(m_logical.right) && fits(m_logical.bottom) &&
           m_nUnitsPerInch <= 65535;
}

QByteArray CWindowsMetaFileRC::Close() const
{
    if (!IsValid())
        return QByteArray();
    return m_bEnhanced ? CloseEnhanced() : CloseWindows();
}

namespace {

QTransform WorldToLogical(const CRect& area, const CRect& logical)
{
    // With an area from 100 to 300 and a logical box from 0 to 1000 the scale is 5 and the offset
    // -500, so 100 lands on 0 and 300 on 1000.
    const double sx = double(logical.Width()) / area.Width();
    const double sy = double(logical.Height()) / area.Height();
    return QTransform(sx, 0, 0, sy, logical.left - area.left * sx, logical.top - area.top * sy);
}

} // namespace

QByteArray CWindowsMetaFileRC::CloseEnhanced() const
{
    RecordList out(true);
    // The frame in hundredths of a millimetre, the bounds in pixels of the
    // reference device; both inclusive.
    const double inchesWide = double(m_logical.Width()) / m_nUnitsPerInch;
    const double inchesHigh = double(m_logical.Height()) / m_nUnitsPerInch;
    // 1000 logical units at 500 per inch are 2 inches: a frame of 5080 and a device width of 192,
    // written as 5079 and 191 because the edges are inclusive. The minimum of 1 keeps a tiny
    // picture from having no extent.
    const int frameWide = std::max(1, int(std::lround(inchesWide * 2540)));
    const int frameHigh = std::max(1, int(std::lround(inchesHigh * 2540)));
    const int deviceWide = std::max(1, int(std::lround(inchesWide * kDeviceDpi)));
    const int deviceHigh = std::max(1, int(std::lround(inchesHigh * kDeviceDpi)));
    const U_RECTL bounds = rectl_set(point32_set(0, 0), point32_set(deviceWide - 1, deviceHigh - 1));
    const U_RECTL frame = rectl_set(point32_set(0, 0), point32_set(frameWide - 1, frameHigh - 1));
    // The device is stated as 960 pixels over 254 millimetres, ten inches, which is the 96 dots
    // per inch used for the bounds.
    out.Add(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, sizel_set(kDeviceDpi * 10, kDeviceDpi * 10),
                            sizel_set(254, 254), 0));
    // The mode comes before the extents, since GDI ignores window and viewport extents in its
    // fixed modes. Together they map the logical box onto the device pixels.
    out.Add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    out.Add(U_EMRSETWINDOWORGEX_set(point32_set(m_logical.left, m_logical.top)));
    out.Add(U_EMRSETWINDOWEXTEX_set(sizel_set(m_logical.Width(), m_logical.Height())));
    out.Add(U_EMRSETVIEWPORTORGEX_set(point32_set(0, 0)));
    out.Add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(deviceWide, deviceHigh)));
    out.Add(U_EMRSETBKMODE_set(U_TRANSPARENT));

    const QTransform toLogical = WorldToLogical(m_area, m_logical);
    const double scale = double(m_logical.Width()) / m_area.Width();
    const U_RECTL none = rectl_set(point32_set(0, 0), point32_set(0, 0));
    constexpr uint32_t kBrush = 1, kPen = 2;
    for (const Shape& shape : GetShapes()) {
        const ShapePaint paint = shape.brush ? PaintOfBrush(*shape.brush) : ShapePaint();
        const std::optional<PenPaint> pen = shape.pen ? PaintOfPen(*shape.pen, scale) : std::nullopt;
        if (!paint.Paints() && !pen)
            continue;
        const QPainterPath world = PathOf(shape.curves, shape.brush.has_value());
        const QPainterPath path = toLogical.map(world);
        out.Add(U_EMRSETPOLYFILLMODE_set(path.fillRule() == Qt::WindingFill ? U_WINDING : U_ALTERNATE));
        // A gradient or picture does not become a solid brush record; the null brush is selected
        // for it and its bitmap is added further down.
        const bool flat = paint.Paints() && !paint.brush;
        if (flat) {
            out.Add(U_EMRCREATEBRUSHINDIRECT_set(kBrush, logbrush_set(U_BS_SOLID, ColourRef(paint.colour), 0)));
            out.Add(U_EMRSELECTOBJECT_set(kBrush));
        } else {
            out.Add(U_EMRSELECTOBJECT_set(U_NULL_BRUSH));
        }
        if (pen) {
            PU_EXTLOGPEN style = extlogpen_set(U_PS_GEOMETRIC | U_PS_SOLID | U_PS_ENDCAP_FLAT | U_PS_JOIN_MITER,
                                               uint32_t(pen->width), U_BS_SOLID, ColourRef(pen->colour), 0, 0, nullptr);
            // A style that could not be made is passed on as a null record, so that the failure is
            // noted; free accepts null.
            out.Add(style ? U_EMREXTCREATEPEN_set(kPen, nullptr, 0, nullptr, style) : nullptr);
            std::free(style);
            out.Add(U_EMRSELECTOBJECT_set(kPen));
        } else {
            out.Add(U_EMRSELECTOBJECT_set(U_NULL_PEN));
        }
        if (paint.Paints() && paint.brush) {
            // The picture of the fill, clipped to the shape.
            QRectF box = path.boundingRect();
            if (box.width() > 0 && box.height() > 0) {
                const Raster raster =
                    FillRaster(shape.brush->GetFill(), *paint.brush, box, toLogical, m_nUnitsPerInch, m_nRasterDpi);
                // The saved state confines the clip to this shape. The pen was selected before the
                // save, so it is still current after the restore.
                out.Add(U_EMRSAVEDC_set());
                AddEnhancedPath(out, path, true);
                out.Add(U_EMRSELECTCLIPPATH_set(U_RGN_AND));
                PU_BITMAPINFO info = BitmapInfoOf(raster);
                out.Add(info ? U_EMRSTRETCHDIBITS_set(
                                   none, point32_set(Clamp(box.left(), kLargestEmfCoordinate),
                                                     Clamp(box.top(), kLargestEmfCoordinate)),
                                   point32_set(std::max(1, Clamp(box.width(), kLargestEmfCoordinate)),
                                               std::max(1, Clamp(box.height(), kLargestEmfCoordinate))),
                                   point32_set(0, 0), point32_set(raster.width, raster.height), U_DIB_RGB_COLORS,
                                   U_SRCCOPY, info, uint32_t(raster.bits.size()),
                                   const_cast<char*>(raster.bits.constData()))
                             : nullptr);
                std::free(info);
                out.Add(U_EMRRESTOREDC_set(-1));
            }
            if (pen) {
                // Turning the path into the clip used it up, so the outline needs it recorded
                // again.
                AddEnhancedPath(out, path, shape.brush.has_value());
                out.Add(U_EMRSTROKEPATH_set(none));
            }
        } else {
            AddEnhancedPath(out, path, shape.brush.has_value());
            if (flat && pen)
                out.Add(U_EMRSTROKEANDFILLPATH_set(none));
            else if (flat)
                out.Add(U_EMRFILLPATH_set(none));
            else
                out.Add(U_EMRSTROKEPATH_set(none));
        }
        // Stock objects go back in first, because GDI does not delete an object that is still
        // selected.
        out.Add(U_EMRSELECTOBJECT_set(U_NULL_BRUSH));
        out.Add(U_EMRSELECTOBJECT_set(U_NULL_PEN));
        if (flat)
            out.Add(U_EMRDELETEOBJECT_set(kBrush));
        if (pen)
            out.Add(U_EMRDELETEOBJECT_set(kPen));
    }
    // The end record, and what the header could not know before it.
    QByteArray& bytes = out.Bytes();
    // Type, record size, no palette entries, their offset and the size once more. It is appended
    // without RecordList, which is why one is added to the record count below.
    const quint32 end[] = {U_EMR_EOF, 20, 0, 16, 20};
    for (quint32 word : end)
        bytes.append(reinterpret_cast<const char*>(&word), 4);
    if (out.Failed() || bytes.size() < 88)
        return QByteArray();
    // Offsets 48, 52 and 56 of the enhanced header hold the file size, the record count and the
    // handle count. The last is 3: handle 0 is reserved, and the brush and the pen use 1 and 2.
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 48);
    qToLittleEndian<quint32>(out.Records() + 1, bytes.data() + 52);
    qToLittleEndian<quint16>(3, bytes.data() + 56);
    return bytes;
}

QByteArray CWindowsMetaFileRC::CloseWindows() const
{
    RecordList out(false);
    out.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    out.Add(U_WMRSETWINDOWORG_set(U_POINT16{int16_t(m_logical.left), int16_t(m_logical.top)}));
    out.Add(U_WMRSETWINDOWEXT_set(U_POINT16{int16_t(m_logical.Width()), int16_t(m_logical.Height())}));
    out.Add(U_WMRSETBKMODE_set(U_TRANSPARENT));

    const QTransform toLogical = WorldToLogical(m_area, m_logical);
    const double scale = double(m_logical.Width()) / m_area.Width();
    for (const Shape& shape : GetShapes()) {
        const ShapePaint paint = shape.brush ? PaintOfBrush(*shape.brush) : ShapePaint();
        const std::optional<PenPaint> pen = shape.pen ? PaintOfPen(*shape.pen, scale) : std::nullopt;
        if (!paint.Paints() && !pen)
            continue;
        const QPainterPath path = toLogical.map(PathOf(shape.curves, shape.brush.has_value()));
        const QList<QPolygonF> polygons = path.toSubpathPolygons();
        // The next counts[i] points of the flat list belong to polygon i. A skipped polygon adds
        // to neither, so the two stay in step.
        std::vector<uint16_t> counts;
        std::vector<U_POINT16> points;
        for (const QPolygonF& polygon : polygons) {
            if (polygon.size() < 2 || polygon.size() > 65535)
                continue;
            counts.push_back(uint16_t(polygon.size()));
            for (const QPointF& p : polygon)
                points.push_back(U_POINT16{int16_t(Clamp(p.x(), kLargestWmfCoordinate)),
                                           int16_t(Clamp(p.y(), kLargestWmfCoordinate))});
        }
        // Nothing has been recorded for the shape yet, so leaving here creates no object that
        // would need deleting.
        if (counts.empty() || counts.size() > 65535)
            continue;
        out.Add(U_WMRSETPOLYFILLMODE_set(path.fillRule() == Qt::WindingFill ? U_WINDING : U_ALTERNATE));
        // Objects take the lowest free slots: the brush 0, the pen 1.
        const bool fills = paint.Paints();
        // A null brush and a null pen are made too, so that the slots stay 0 and 1 whatever the
        // shape has.
        out.Add(U_WMRCREATEBRUSHINDIRECT_set(
            U_WLOGBRUSH_set(fills ? U_BS_SOLID : U_BS_NULL, fills ? ColourRef(paint.colour) : colorref3_set(0, 0, 0), 0)));
        out.Add(U_WMRCREATEPENINDIRECT_set(U_PEN_set(pen ? U_PS_SOLID : U_PS_NULL, uint16_t(pen ? pen->width : 0),
                                                     pen ? ColourRef(pen->colour) : colorref3_set(0, 0, 0))));
        out.Add(U_WMRSELECTOBJECT_set(0));
        out.Add(U_WMRSELECTOBJECT_set(1));
        // Pictures alone are stored as bitmaps; a gradient falls to the polygon below with its
        // flat colour.
        const bool picture = fills && paint.brush && shape.brush &&
                             shape.brush->GetFill().GetKind() == CFill::Kind::Bitmap;
        if (picture) {
            QRectF box = path.boundingRect();
            const Raster raster =
                FillRaster(shape.brush->GetFill(), *paint.brush, box, toLogical, m_nUnitsPerInch, m_nRasterDpi);
            PU_BITMAPINFO info = BitmapInfoOf(raster);
            out.Add(info ? U_WMRSTRETCHDIB_set(
                               U_POINT16{int16_t(Clamp(box.left(), kLargestWmfCoordinate)),
                                         int16_t(Clamp(box.top(), kLargestWmfCoordinate))},
                               U_POINT16{int16_t(std::max(1, Clamp(box.width(), kLargestWmfCoordinate))),
                                         int16_t(std::max(1, Clamp(box.height(), kLargestWmfCoordinate)))},
                               U_POINT16{0, 0}, U_POINT16{int16_t(raster.width), int16_t(raster.height)},
                               U_DIB_RGB_COLORS, U_SRCCOPY, info, uint32_t(raster.bits.size()), raster.bits.constData())
                         : nullptr);
            std::free(info);
        }
        // One polygon record paints fill and outline together with the selected brush and pen.
        // After a picture, or with no brush at all, the outline is drawn as one polyline for each
        // figure, with at marking where its points start.
        if (shape.brush && !picture) {
            out.Add(U_WMRPOLYPOLYGON_set(uint16_t(counts.size()), counts.data(), points.data()));
        } else if (pen) {
            size_t at = 0;
            for (uint16_t count : counts) {
                out.Add(U_WMRPOLYLINE_set(count, points.data() + at));
                at += count;
            }
        }
        // Freeing both slots lets the next shape's objects land on 0 and 1 again, which the object
        // count of two in the header relies on.
        out.Add(U_WMRDELETEOBJECT_set(0));
        out.Add(U_WMRDELETEOBJECT_set(1));
    }
    out.Add(U_WMREOF_set());
    if (out.Failed())
        return QByteArray();

    // The placeable header: the picture's box in logical units and how many
    // of them make an inch.
    QByteArray placeable(22, '\0');
    // The first two words are the fixed mark of a placeable metafile. The checksum is the
    // exclusive or of these ten words and follows them at offset 20.
    const quint16 words[] = {0xCDD7,
                             0x9AC6,
                             0,
                             quint16(qint16(m_logical.left)),
                             quint16(qint16(m_logical.top)),
                             quint16(qint16(m_logical.right)),
                             quint16(qint16(m_logical.bottom)),
                             quint16(m_nUnitsPerInch),
                             0,
                             0};
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i) {
        qToLittleEndian<quint16>(words[i], placeable.data() + 2 * i);
        checksum ^= words[i];
    }
    qToLittleEndian<quint16>(checksum, placeable.data() + 20);
    QByteArray header(18, '\0');
    // Counted in 16-bit words over this 18-byte header and the records, the end record included;
    // the placeable header is left out. With 100 bytes of records the total is 59 words.
    const quint32 totalWords = quint32((header.size() + out.Bytes().size()) / 2);
    qToLittleEndian<quint16>(1, header.data());
    qToLittleEndian<quint16>(9, header.data() + 2);
    qToLittleEndian<quint16>(0x0300, header.data() + 4);
    qToLittleEndian<quint32>(totalWords, header.data() + 6);
    qToLittleEndian<quint16>(2, header.data() + 10);
    qToLittleEndian<quint32>(out.MaxRecordWords(), header.data() + 12);
    return placeable + header + out.Bytes();
}

} // namespace VorelGDI
