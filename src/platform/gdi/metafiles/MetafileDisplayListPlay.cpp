// Playing a metafile display list onto a painter, with the state machine
// of the device context the records were made for.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/gdi/metafiles/MetafileDisplayList.h"

namespace VorelGDI {

namespace {

using Op = MetafileDisplayList::Op;
using Record = MetafileDisplayList::Record;

// Compared with the low four bits of a pen's style only. The higher bits of the same value carry
// cap and join, which MakePen reads separately.
constexpr int kPenNull = 5;
constexpr int kBrushNull = 1;
constexpr int kBrushHatched = 2;
constexpr int kBkOpaque = 2;
constexpr int kWinding = 2;
// This and the next constant are bits of the option value of a TextOut record and are tested as
// masks. The equal number in kBkOpaque belongs to a different field, the background mode, which is
// compared whole.
constexpr int kOpaqueText = 2;
constexpr int kClippedText = 4;
// Text is measured and laid out at this pixel size, then brought to the record's height by the
// transform alone. Widths and ascents in Text are therefore in these design pixels until
// multiplied by the scale.
constexpr double kFontDesignSize = 256;
// A clip as large as any picture gets, for "everything but".
constexpr double kEverything = 1e9;

// Pictures and text come out within this many device pixels of the
// origin, pictures between these scales of their own pixels, or not at
// all; glyphs larger than this are drawn as outlines.
constexpr double kLargestDeviceCoordinate = 1 << 24;
// The two limits bound the size on the device divided by the size in the picture. One source pixel
// stretched over 70000 device pixels is past the upper limit, so that picture is left out.
constexpr double kSmallestPictureScale = 1.0 / 16384;
constexpr double kLargestPictureScale = 65536;
constexpr double kLargestGlyph = 16384;

bool IsFiniteAffine(const QTransform& t)
{
    // The elements are tested before the type is asked for, so an infinity or NaN from an extreme
    // mapping ends here. Perspective transforms are refused as well, since the size checks that
    // follow assume an affine mapping.
    const double elements[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    for (const double element : elements)
        if (!std::isfinite(element))
            return false;
    return t.type() != QTransform::TxProject;
}

bool IsWithinDevice(const QRectF& device)
{
    // Each test asks for "at most", which is false for NaN, so an undefined edge counts as
    // outside.
    return std::abs(device.left()) <= kLargestDeviceCoordinate && std::abs(device.right()) <= kLargestDeviceCoordinate &&
           std::abs(device.top()) <= kLargestDeviceCoordinate && std::abs(device.bottom()) <= kLargestDeviceCoordinate;
}

// Whether a picture's pixels may be drawn under the transform to the
// device. The painter's scaled drawing reads outside the picture when a
// mirrored one comes out less than a pixel high or wide, and works in
// fixed point that far smaller or larger scales overflow.
bool IsDrawablePicture(const QTransform& toDevice, const QRectF& source)
{
    if (!IsFiniteAffine(toDevice) || source.width() <= 0 || source.height() <= 0)
        return false;
    // The bounding box on the device stands in for the drawn shape, so for a rotated picture the
    // scales are those of the box. A source 100 wide that comes out 0.5 wide fails the one pixel
    // minimum, although its scale of 0.005 is within the limits.
    const QRectF device = toDevice.mapRect(source);
    const double scaleX = device.width() / source.width(), scaleY = device.height() / source.height();
    return device.width() >= 1 && device.height() >= 1 && scaleX >= kSmallestPictureScale &&
           scaleY >= kSmallestPictureScale && scaleX <= kLargestPictureScale && scaleY <= kLargestPictureScale &&
           IsWithinDevice(device);
}

// Whether text may be drawn from the origin under the transform to the
// device at all: a transform that is not finite or flattens everything, or
// an origin far outside any device, draws nothing.
bool IsDrawableText(const QTransform& toDevice, const QPointF& origin)
{
    // A determinant of zero means that the mapping squeezes the plane to a line or a point. This
    // happens, for example, when a window extent of zero makes Page return a scale of zero.
    return IsFiniteAffine(toDevice) && toDevice.determinant() != 0 &&
           IsWithinDevice(QRectF(toDevice.map(origin), QSizeF()));
}

// Whether the font engine's own glyph drawing is safe for glyphs of the
// pixel size under the transform. It makes each glyph's bitmap at its size
// on the device and keeps the small ones in a cache of limited width,
// choosing by the glyph's area: one stretched far along one axis and
// squeezed along the other is taken as small, cannot be made, and is
// written into nothing. Such text, and very large text, is drawn as
// outlines instead.
bool IsGlyphDrawable(const QTransform& toDevice, double pixelSize)
{
    // The stretch is the longer image of the two unit axes, and the average is the geometric mean
    // of the scaling. Scales of 4 and 1 give 4 and 2, which just passes the factor of two. Scales
    // of 8 and 1 give 8 and about 2.83, which fails, so the text becomes outlines. At the design
    // size of 256 the first limit allows a stretch of up to 64.
    const double stretch =
        std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    const double average = std::sqrt(std::abs(toDevice.determinant()));
    return pixelSize * stretch <= kLargestGlyph && stretch <= 2 * average;
}

// The width is in logical units and is scaled only when MakePen runs, so a pen follows the mapping
// in force when it draws, not the one in force when it was made or selected.
struct Pen
{
    int style = 0;
    double width = 0;
    QRgb colour = qRgb(0, 0, 0);
};

struct Brush
{
    int style = 0;
    QRgb colour = qRgb(255, 255, 255);
    int hatch = 0;
};

// A positive height means the whole cell, ascent plus descent; a negative one means the font size
// itself; zero falls back to 12. The escapement is in tenths of a degree.
struct Font
{
    double height = 12;
    int escapement = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    QString face;
};

// One slot of the object table. Only the member named by kind has meaning, the others stay at
// their defaults. The order of the members matters, because the create records in Do fill this as
// an aggregate.
struct GdiObject
{
    enum Kind
    {
        None,
        IsPen,
        IsBrush,
        IsFont
    } kind = None;
    Pen pen;
    Brush brush;
    Font font;
};

// Everything that SaveDC copies and RestoreDC brings back. The object table and the path being
// built are kept in the player instead, so a restore leaves them alone.
struct DeviceContext
{
    Pen pen;
    Brush brush;
    Font font;
    QRgb text = qRgb(0, 0, 0);
    QRgb background = qRgb(255, 255, 255);
    int bkMode = kBkOpaque;
    int polyFill = 1;
    int align = 0;
    int mapMode = 1;
    // Extents of one by one give a scale of 1 when a record picks map mode 7 or 8 before setting
    // any extents.
    QPointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
    QTransform world;
    // No value means the records clip nothing, which differs from an empty path, which hides
    // everything. As the clip is stored after mapping, later changes of window or world transform
    // do not move it.
    std::optional<QPainterPath> clip; // device units
    QPointF current;
};

QRgb ColourOf(qint32 value)
{
    // Red is in the lowest byte and the top byte is ignored: 0x00FF8000 gives red 0, green 128,
    // blue 255.
    const quint32 c = quint32(value);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

qint32 Value(const Record& r, size_t i, qint32 otherwise = 0)
{
    // A record may hold fewer values than its operation needs. The caller then chooses what the
    // missing one means, such as -1 for an index that no slot matches.
    return i < r.values.size() ? r.values[i] : otherwise;
}

QRectF Box(const QPointF& a, const QPointF& b)
{
    return QRectF(a, b).normalized();
}

class Player
{
public:
    Player(const MetafileDisplayList& list, QPainter& painter, const QTransform& place, int picMode)
        : m_list(list)
        , m_painter(painter)
        , m_place(place)
        , m_picMode(picMode)
        , m_objects(size_t(list.objectTableSize))
        , m_outerTransform(painter.transform())
    {
        // The clip path is given in the coordinates of the painter's present transform, so it has
        // meaning only together with m_outerTransform. Both must be taken before any record
        // changes the painter.
        if (painter.hasClipping())
            m_outerClip = painter.clipPath();
        if (list.windowIsFrame) {
            // With the window equal to the frame, Page starts as the identity. Until a record sets
            // another window, logical and device units are therefore the same.
            m_dc.windowOrg = list.frame.topLeft();
            m_dc.windowExt = QPointF(list.frame.width(), list.frame.height());
        }
    }

    void Run()
    {
        for (const Record& r : m_list.records)
            Do(r);
    }

private:
    // Backgrounds behind hatches and text, which the overlay mode leaves
    // out so that a picture laid over others hides only what it draws.
    bool DrawsBackground(bool asked) const { return asked && m_picMode != MetafileDisplayList::Overlay; }

    QTransform Page() const
    {
        // Builds the step from page units to the picture's device units: the window origin is
        // moved to zero, scaled, then moved to the frame's corner or the viewport origin. An
        // extent of zero gives a scale of zero instead of a division by zero.
        const DeviceContext& dc = m_dc;
        if (m_list.windowIsFrame) {
            const QRectF& f = m_list.frame;
            const double sx = dc.windowExt.x() ? f.width() / dc.windowExt.x() : 0;
            const double sy = dc.windowExt.y() ? f.height() / dc.windowExt.y() : 0;
            return QTransform::fromTranslate(-dc.windowOrg.x(), -dc.windowOrg.y()) * QTransform::fromScale(sx, sy) *
                   QTransform::fromTranslate(f.left(), f.top());
        }
        const QPointF mm = m_list.devicePixelsPerMm;
        double sx = 1, sy = 1;
        switch (dc.mapMode) {
        // Modes 2 to 6 have units of fixed physical size, and their y axis points up, hence the
        // negative y scale. At 96 pixels to the inch, a unit of mode 4 is 0.96 pixels and a unit
        // of mode 6 is 96 / 1440, about 0.067 pixels.
        case 2: sx = mm.x() / 10; sy = -mm.y() / 10; break;
        case 3: sx = mm.x() / 100; sy = -mm.y() / 100; break;
        case 4: sx = mm.x() * 0.254; sy = -mm.y() * 0.254; break;
        case 5: sx = mm.x() * 0.0254; sy = -mm.y() * 0.0254; break;
        case 6: sx = mm.x() * 25.4 / 1440; sy = -mm.y() * 25.4 / 1440; break;
        case 7:
        case 8:
            sx = dc.windowExt.x() ? dc.viewportExt.x() / dc.windowExt.x() : 0;
            sy = dc.windowExt.y() ? dc.viewportExt.y() / dc.windowExt.y() : 0;
            if (dc.mapMode == 7) {
                // Mode 7 keeps both axes at the same scale by taking the smaller size, while each
                // axis keeps its own direction. Scales of 2 and -0.5 become 0.5 and -0.5.
                const double s = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(s, sx);
                sy = std::copysign(s, sy);
            }
            break;
        default: break;
        }
        return QTransform::fromTranslate(-dc.windowOrg.x(), -dc.windowOrg.y()) * QTransform::fromScale(sx, sy) *
               QTransform::fromTranslate(dc.viewportOrg.x(), dc.viewportOrg.y());
    }

    // QTransform products apply the left factor first, so points go through the world transform
    // and then the page mapping. The result is in the picture's device units; m_place, set on the
    // painter, does the rest.
    QTransform ToDevice() const { return m_dc.world * Page(); }

    // One factor for a pen's width when the axes scale differently: the square root of the area
    // scale. Scales of 4 and 1 give 2.
    double WidthScale() const { return std::sqrt(std::abs(ToDevice().determinant())); }

    QPen MakePen(const Pen& pen) const
    {
        if ((pen.style & 0xF) == kPenNull)
            return QPen(Qt::NoPen);
        QPen qpen(QColor(pen.colour));
        // Paths are stroked in device units, so the width has to be brought there too. A pen of
        // width 3 at a scale of 0.25 comes to 0.75 and is drawn as a cosmetic line, one pixel wide
        // however far the picture is stretched. Wider pens grow with m_place.
        const double width = pen.width * WidthScale();
        if (width <= 1) {
            qpen.setCosmetic(true);
            qpen.setWidthF(1);
        } else {
            qpen.setWidthF(width);
        }
        static const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
        // The null style, 5, has returned above, so what is left over beyond the table is 6 to 15,
        // drawn solid.
        const int dash = pen.style & 0xF;
        qpen.setStyle(dash < 5 ? dashes[dash] : Qt::SolidLine);
        const int cap = pen.style & 0xF00, join = pen.style & 0xF000;
        qpen.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
        qpen.setJoinStyle(join == 0x1000 ? Qt::BevelJoin : join == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
        return qpen;
    }

    // The records' own clips never reach outside the painter's.
    void ApplyClip()
    {
        // The painter's own clip is set anew under the transform it was read with, which also
        // removes whatever clip an earlier record left. Only then is m_place set and the records'
        // clip added. Drawing code relies on this call leaving m_place as the transform, because
        // its paths are in device units.
        if (m_outerClip) {
            m_painter.setTransform(m_outerTransform);
            m_painter.setClipPath(*m_outerClip);
        }
        m_painter.setTransform(m_place);
        if (m_dc.clip)
            m_painter.setClipPath(*m_dc.clip, m_outerClip ? Qt::IntersectClip : Qt::ReplaceClip);
        else if (!m_outerClip)
            m_painter.setClipping(false);
    }

    void FillDevice(const QPainterPath& device)
    {
        const Brush& brush = m_dc.brush;
        if (brush.style == kBrushNull)
            return;
        // Outline mode leaves the edge to the pen. A shape with a null pen would then disappear
        // altogether, so its edge is drawn in the brush's colour instead.
        if (m_picMode == MetafileDisplayList::Outline) {
            if ((m_dc.pen.style & 0xF) == kPenNull) {
                QPen outline(QColor(brush.colour));
                outline.setCosmetic(true);
                m_painter.strokePath(device, outline);
            }
            return;
        }
        if (brush.style == kBrushHatched) {
            // The hatch pattern paints only its lines, so an opaque background has to be laid down
            // first, as a separate fill.
            if (DrawsBackground(m_dc.bkMode == kBkOpaque))
                m_painter.fillPath(device, QColor(m_dc.background));
            static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            const int h = brush.hatch >= 0 && brush.hatch < 6 ? brush.hatch : 0;
            m_painter.fillPath(device, QBrush(QColor(brush.colour), hatches[h]));
            return;
        }
        m_painter.fillPath(device, QColor(brush.colour));
    }

    // Draws a shape given in logical units, or adds it to the open path.
    void Shape(const QPainterPath& logical, bool fill)
    {
        const QPainterPath device = ToDevice().map(logical);
        // Points are stored already mapped, so a change of mapping between BeginPath and the fill
        // or stroke does not move them. The added shape is a figure of its own, and the next line
        // must begin a new one.
        if (m_inPath) {
            m_path.addPath(device);
            m_figureOpen = false;
            return;
        }
        ApplyClip();
        // The fill goes first so that the pen's line lies on top of it along the edge.
        if (fill)
            FillDevice(device);
        const QPen pen = MakePen(m_dc.pen);
        if (pen.style() != Qt::NoPen)
            m_painter.strokePath(device, pen);
    }

    // Lines from the current position; they join the open path's figure.
    void Lines(const std::vector<QPointF>& points, bool bezier)
    {
        if (points.empty())
            return;
        const QTransform device = ToDevice();
        QPainterPath logical;
        logical.moveTo(m_dc.current);
        if (bezier) {
            // Only whole groups of three make a segment. Seven points give two segments, and the
            // current position becomes points[7 / 3 * 3 - 1], the sixth point. With fewer than
            // three points it stays where it was.
            for (size_t i = 0; i + 2 < points.size(); i += 3)
                logical.cubicTo(points[i], points[i + 1], points[i + 2]);
            if (points.size() >= 3)
                m_dc.current = points[points.size() / 3 * 3 - 1];
        } else {
            for (const QPointF& p : points)
                logical.lineTo(p);
            m_dc.current = points.back();
        }
        if (m_inPath) {
            const QPainterPath mapped = device.map(logical);
            // The first mapped element is the current position. When the figure is already open,
            // the path ends there, and a second move would split the figure and spoil its joins
            // and closing.
            if (!m_figureOpen) {
                m_path.moveTo(mapped.elementAt(0));
                m_figureOpen = true;
            }
            for (int i = 1; i < mapped.elementCount(); ++i) {
                const QPainterPath::Element e = mapped.elementAt(i);
                // A curve is stored as three elements in a row. They are read together, and the
                // index skips the two that are already used.
                if (e.type == QPainterPath::CurveToElement) {
                    m_path.cubicTo(e, mapped.elementAt(i + 1), mapped.elementAt(i + 2));
                    i += 2;
                } else {
                    m_path.lineTo(e);
                }
            }
            return;
        }
        ApplyClip();
        const QPen pen = MakePen(m_dc.pen);
        if (pen.style() != Qt::NoPen)
            m_painter.strokePath(device.map(logical), pen);
    }

    QPainterPath Poly(const std::vector<QPointF>& points, size_t from, size_t count, bool close) const
    {
        // The range must lie within the points; PolyPoly checks that before calling. A count of
        // zero returns before points[from] is read, which could be just past the end.
        QPainterPath path;
        if (count == 0)
            return path;
        path.moveTo(points[from]);
        for (size_t i = from + 1; i < from + count; ++i)
            path.lineTo(points[i]);
        if (close)
            path.closeSubpath();
        return path;
    }

    Qt::FillRule Rule() const { return m_dc.polyFill == kWinding ? Qt::WindingFill : Qt::OddEvenFill; }

    void PolyPoly(const Record& r, bool close)
    {
        QPainterPath path;
        path.setFillRule(Rule());
        size_t at = 0;
        for (qint32 count : r.values) {
            // The offset never exceeds the number of points, so the unsigned subtraction cannot
            // wrap. With 8 points, counts of 4 and 5 stop at the second, as 5 is more than the 4
            // left, and nothing of the record is drawn.
            if (count < 0 || size_t(count) > r.points.size() - at)
                return;
            // All polygons go into one path and are filled together, so the fill rule decides
            // about overlaps. Under the alternate rule, a square inside another becomes a hole.
            path.addPath(Poly(r.points, at, size_t(count), close));
            at += size_t(count);
        }
        Shape(path, close);
    }

    void ArcShape(const Record& r, Op op)
    {
        if (r.points.size() < 4)
            return;
        const QRectF box = Box(r.points[0], r.points[1]);
        const QPointF c = box.center();
        // The y difference is negated because y grows downward here while Qt's arc angles run
        // counter-clockwise in degrees.
        const auto angle = [&](const QPointF& p) {
            return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180 / M_PI;
        };
        const double start = angle(r.points[2]);
        // Arcs run counter-clockwise from start to end, so the sweep must be positive. From 90 to
        // 0 degrees gives -90, which becomes 270. Equal angles give a full turn.
        double sweep = angle(r.points[3]) - start;
        if (sweep <= 0)
            sweep += 360;
        QPainterPath path;
        if (op == Op::Pie) {
            path.moveTo(c);
            path.arcTo(box, start, sweep);
            path.closeSubpath();
        } else {
            path.arcMoveTo(box, start);
            path.arcTo(box, start, sweep);
            if (op == Op::Chord)
                path.closeSubpath();
        }
        Shape(path, op != Op::Arc);
    }

    void CombineClip(const QPainterPath& device, int mode)
    {
        QPainterPath everything;
        everything.addRect(QRectF(-kEverything, -kEverything, 2 * kEverything, 2 * kEverything));
        // Without a clip, the huge rectangle stands for the whole plane, so that subtracting from
        // it or intersecting with it works as for any other path.
        const QPainterPath current = m_dc.clip ? *m_dc.clip : everything;
        switch (mode) {
        case 1: m_dc.clip = current.intersected(device); break;
        // Adding to an unlimited clip leaves it unlimited.
        case 2: m_dc.clip = m_dc.clip ? current.united(device) : everything; break;
        // The exclusive combination is built from two differences: what lies only in the old clip
        // and what lies only in the new shape.
        case 3: m_dc.clip = current.subtracted(device).united(device.subtracted(current)); break;
        case 4: m_dc.clip = current.subtracted(device); break;
        default: m_dc.clip = device; break;
        }
    }

    void Select(qint32 index)
    {
        // The top bit marks a stock object. The -1 used for a missing value has it too; its stock
        // number 0x7FFFFFFF matches no case below, so such a record selects nothing.
        if (index & MetafileDisplayList::StockObject) {
            const int stock = index & 0x7FFFFFFF;
            static const int greys[] = {255, 192, 128, 64, 0};
            if (stock <= 4)
                m_dc.brush = Brush{0, qRgb(greys[stock], greys[stock], greys[stock]), 0};
            else if (stock == 5)
                m_dc.brush.style = kBrushNull;
            else if (stock == 6 || stock == 7)
                m_dc.pen = Pen{0, 0, stock == 6 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)};
            else if (stock == 8)
                m_dc.pen.style = kPenNull;
            else if (stock >= 10 && stock <= 17)
                m_dc.font = Font();
            return;
        }
        if (index < 0 || size_t(index) >= m_objects.size())
            return;
        // The object is copied into the device context. Deleting or replacing its slot later does
        // not change what is already selected.
        const GdiObject& object = m_objects[size_t(index)];
        switch (object.kind) {
        case GdiObject::IsPen: m_dc.pen = object.pen; break;
        case GdiObject::IsBrush: m_dc.brush = object.brush; break;
        case GdiObject::IsFont: m_dc.font = object.font; break;
        default: break;
        }
    }

    GdiObject* Slot(const Record& r)
    {
        // Null means that the index is missing or outside the table, whose size is fixed at
        // construction; the create and delete records then do nothing.
        const qint32 index = Value(r, 0, -1);
        if (index < 0 || size_t(index) >= m_objects.size())
            return nullptr;
        return &m_objects[size_t(index)];
    }

    void Text(const Record& r)
    {
        if (r.points.empty() || r.text.isEmpty())
            return;
        const Font& f = m_dc.font;
        QFont font(f.face.isEmpty() ? QStringLiteral("Sans") : f.face);
        font.setPixelSize(int(kFontDesignSize));
        font.setWeight(QFont::Weight(std::clamp(f.weight, 100, 900)));
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        font.setStrikeOut(f.strikeOut);
        const QFontMetricsF metrics(font);
        const double cell = metrics.ascent() + metrics.descent();
        const double height = std::abs(f.height) > 0 ? std::abs(f.height) : 12;
        // Example: a height of -20 gives 20 / 256, about 0.078. A height of 20 with a measured
        // cell of 300 gives 20 / 300, about 0.067, so that the whole cell fits the height.
        const double scale = f.height > 0 && cell > 0 ? height / cell : height / kFontDesignSize;
        const double width = metrics.horizontalAdvance(r.text);
        double x = 0, y = 0;
        // Two separate fields of the alignment bits. The offsets they choose move the start of the
        // baseline relative to the reference point: with 0 in the vertical field the baseline lies
        // one ascent below it, with 8 one descent above it, and with 24 right on it.
        const int h = m_dc.align & 6, v = m_dc.align & 24;
        if (h == 2)
            x = -width;
        else if (h == 6)
            x = -width / 2;
        if (v == 0)
            y = metrics.ascent();
        else if (v == 8)
            y = -metrics.descent();

        const QTransform device = ToDevice();
        ApplyClip();
        const int options = Value(r, 0);
        if ((options & (kOpaqueText | kClippedText)) && r.points.size() >= 3) {
            // The rectangle is mapped as a path, so it turns with a rotated mapping. It has to be
            // handled before the text transform is set below, as it is in device units and needs
            // m_place on the painter.
            const QPainterPath box = device.map([&] {
                QPainterPath p;
                p.addRect(Box(r.points[1], r.points[2]));
                return p;
            }());
            if (DrawsBackground(options & kOpaqueText))
                m_painter.fillPath(box, QColor(m_dc.background));
            if (options & kClippedText)
                m_painter.setClipPath(box, m_dc.clip ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        // Text stays upright whichever way the mapping turns the y axis.
        QTransform local = QTransform::fromScale(scale, device.m22() < 0 ? -scale : scale);
        // Positive escapements turn counter-clockwise, while QTransform turns clockwise on a y
        // axis that points down, hence the sign. A value of 900 makes the text run upward.
        local.rotate(-f.escapement / 10.0);
        // Read from left to right: design pixels are scaled and turned about the origin, moved to
        // the reference point in logical units, mapped to device units and placed on the painter.
        const QTransform full = local * QTransform::fromTranslate(r.points[0].x(), r.points[0].y()) * device * m_place;
        m_painter.setTransform(full);
        if (!IsDrawableText(m_painter.deviceTransform(), QPointF(x, y)))
            return;
        // The text's own cell is filled only when the record has not asked for an opaque
        // rectangle.
        if (DrawsBackground(m_dc.bkMode == kBkOpaque) && !(options & kOpaqueText) &&
            m_picMode != MetafileDisplayList::Outline)
            m_painter.fillRect(QRectF(x, y - metrics.ascent(), width, cell), QColor(m_dc.background));
        if (IsGlyphDrawable(m_painter.deviceTransform(), font.pixelSize())) {
            m_painter.setFont(font);
            m_painter.setPen(QColor(m_dc.text));
            m_painter.drawText(QPointF(x, y), r.text);
        } else {
            QPainterPath outlines;
            outlines.addText(QPointF(x, y), font, r.text);
            m_painter.fillPath(outlines, QColor(m_dc.text));
        }
        // With this alignment bit, the text moves the current position. The width is in design
        // pixels, so it is scaled first: 512 at a scale of 12 / 256 moves it by 24 logical units.
        if (m_dc.align & 1)
            m_dc.current = r.points[0] + QPointF(width * scale, 0);
    }

    void Bitmap(const Record& r)
    {
        if (r.points.size() < 4 || r.image.isNull())
            return;
        // Neither rectangle is normalized: reversed corners give a negative size, and its sign
        // carries the mirroring into the transform below. Sizes of zero are refused because the
        // source size is a divisor.
        const QRectF dest(r.points[0], r.points[1]);
        const QRectF src(r.points[2], r.points[3]);
        if (dest.width() == 0 || dest.height() == 0 || src.width() == 0 || src.height() == 0)
            return;
        ApplyClip();
        if (m_picMode == MetafileDisplayList::Outline) {
            QPainterPath box;
            box.addRect(dest);
            box.moveTo(dest.topLeft());
            box.lineTo(dest.bottomRight());
            box.moveTo(dest.topRight());
            box.lineTo(dest.bottomLeft());
            QPen pen(Qt::gray);
            pen.setCosmetic(true);
            m_painter.strokePath(ToDevice().map(box), pen);
            return;
        }
        // Maps source pixels to the destination in logical units. A source 200 wide with
        // destination corners at x 100 and x 0 is scaled by -0.5, so pixel column 0 lands at 100
        // and column 200 at 0.
        const QTransform srcToDest = QTransform::fromTranslate(-src.left(), -src.top()) *
                                     QTransform::fromScale(dest.width() / src.width(), dest.height() / src.height()) *
                                     QTransform::fromTranslate(dest.left(), dest.top());
        m_painter.setTransform(srcToDest * ToDevice() * m_place);
        // Only the part inside the image is drawn. The transform still comes from the whole source
        // rectangle, so that part keeps its place and size and the rest of the destination stays
        // untouched.
        const QRectF clipped = src.normalized() & QRectF(r.image.rect());
        // A record the painter cannot draw safely is left out.
        const QTransform toDevice = m_painter.deviceTransform();
        if (clipped.isEmpty() || !IsDrawablePicture(toDevice, clipped))
            return;
        if (toDevice.type() <= QTransform::TxScale && (toDevice.m11() < 0 || toDevice.m22() < 0)) {
            // The painter's scaled drawing of a mirrored picture reads
            // outside it: the pixels are mirrored here and drawn unmirrored
            // into the same place on the device.
            const QImage part = r.image.copy(clipped.toAlignedRect()).mirrored(toDevice.m11() < 0, toDevice.m22() < 0);
            // The device transform is the painter's transform followed by its window and viewport
            // mapping; taking out the first leaves the second. Setting the inverse of that makes
            // the whole mapping the identity, so the rectangle passed to drawImage is in device
            // pixels.
            const QTransform viewport = m_painter.transform().inverted() * toDevice;
            m_painter.setTransform(viewport.inverted());
            m_painter.drawImage(toDevice.mapRect(QRectF(clipped.toAlignedRect())), part);
            return;
        }
        m_painter.drawImage(clipped.topLeft(), r.image, clipped);
    }

    void Do(const Record& r)
    {
        // A missing point reads as the origin, so a short record never reads past the end of its
        // points.
        const auto point = [&](size_t i) { return i < r.points.size() ? r.points[i] : QPointF(); };
        switch (r.op) {
        case Op::SetWindowOrg: m_dc.windowOrg = point(0); break;
        case Op::SetWindowExt: m_dc.windowExt = point(0); break;
        case Op::SetViewportOrg: m_dc.viewportOrg = point(0); break;
        case Op::SetViewportExt: m_dc.viewportExt = point(0); break;
        case Op::SetMapMode: m_dc.mapMode = Value(r, 0, 1); break;
        case Op::SetWorldTransform:
        case Op::ModifyWorldTransform: {
            const int mode = r.op == Op::SetWorldTransform ? 4 : Value(r, 0, 1);
            // The order of the factors decides what acts first. With a world that moves x by 10
            // and a record that doubles, x = 1 becomes 12 in mode 2 (doubled, then moved) and 22
            // in mode 3 (moved, then doubled).
            const QTransform t(point(0).x(), point(0).y(), point(1).x(), point(1).y(), point(2).x(), point(2).y());
            if (mode == 1)
                m_dc.world = QTransform();
            else if (mode == 2)
                m_dc.world = t * m_dc.world;
            else if (mode == 3)
                m_dc.world = m_dc.world * t;
            else if (mode == 4)
                m_dc.world = t;
            break;
        }
        case Op::SaveDC:
            if (m_saved.size() < size_t(MetafileDisplayList::MaxSaveDepth))
                m_saved.push_back(m_dc);
            break;
        case Op::RestoreDC: {
            const qint32 n = Value(r, 0, -1);
            // Turns both forms into an index into the saved states. With three saved, -1 gives 2,
            // the latest, and an absolute 1 gives 0, the first. A zero or a level that does not
            // exist is ignored.
            const qint64 level = n < 0 ? qint64(m_saved.size()) + n : qint64(n) - 1;
            if (level >= 0 && level < qint64(m_saved.size())) {
                m_dc = m_saved[size_t(level)];
                // Drops the restored state together with all those saved after it, so each can be
                // restored only once.
                m_saved.resize(size_t(level));
            }
            break;
        }
        case Op::CreatePen:
            if (GdiObject* o = Slot(r))
                *o = GdiObject{GdiObject::IsPen, Pen{Value(r, 1), point(0).x(), ColourOf(Value(r, 2))}, {}, {}};
            break;
        case Op::CreateBrush:
            if (GdiObject* o = Slot(r))
                *o = GdiObject{GdiObject::IsBrush, {}, Brush{Value(r, 1), ColourOf(Value(r, 2)), Value(r, 3)}, {}};
            break;
        case Op::CreateFont:
            if (GdiObject* o = Slot(r)) {
                // The third value of the record, the width, is passed over, which is why the
                // indices go from 1 to 3.
                Font f{double(Value(r, 1)), Value(r, 3), Value(r, 4), Value(r, 5) != 0, Value(r, 6) != 0,
                       Value(r, 7) != 0, r.text};
                *o = GdiObject{GdiObject::IsFont, {}, {}, f};
            }
            break;
        case Op::CreateNull:
            if (GdiObject* o = Slot(r))
                *o = GdiObject();
            break;
        case Op::SelectObject: Select(Value(r, 0, -1)); break;
        case Op::DeleteObject:
            if (GdiObject* o = Slot(r))
                *o = GdiObject();
            break;
        case Op::SetTextColour: m_dc.text = ColourOf(Value(r, 0)); break;
        case Op::SetBkColour: m_dc.background = ColourOf(Value(r, 0)); break;
        case Op::SetBkMode: m_dc.bkMode = Value(r, 0, kBkOpaque); break;
        case Op::SetPolyFillMode: m_dc.polyFill = Value(r, 0, 1); break;
        case Op::SetTextAlign: m_dc.align = Value(r, 0); break;
        case Op::MoveTo:
            m_dc.current = point(0);
            m_figureOpen = false;
            break;
        case Op::LineTo: Lines({point(0)}, false); break;
        case Op::PolylineTo: Lines(r.points, false); break;
        case Op::PolyBezierTo: Lines(r.points, true); break;
        case Op::Polyline:
        case Op::PolyBezier:
            if (!r.points.empty()) {
                // Unlike LineTo and its kind, these records bring their own start and leave the
                // current position alone. Lines always starts from m_dc.current, so the first
                // point is put there for the call and the old position restored afterwards.
                const QPointF before = m_dc.current;
                const bool open = m_figureOpen;
                m_dc.current = r.points[0];
                m_figureOpen = false;
                Lines(std::vector<QPointF>(r.points.begin() + 1, r.points.end()), r.op == Op::PolyBezier);
                m_dc.current = before;
                // Inside a path, the last figure now belongs to this polyline, so a following
                // LineTo must start a new one from the restored position.
                m_figureOpen = open && !m_inPath;
            }
            break;
        case Op::Polygon: {
            QPainterPath path = Poly(r.points, 0, r.points.size(), true);
            path.setFillRule(Rule());
            Shape(path, true);
            break;
        }
        case Op::PolyPolygon: PolyPoly(r, true); break;
        case Op::PolyPolyline: PolyPoly(r, false); break;
        case Op::Rectangle:
        case Op::Ellipse:
        case Op::RoundRect: {
            QPainterPath path;
            const QRectF box = Box(point(0), point(1));
            if (r.op == Op::Rectangle)
                path.addRect(box);
            else if (r.op == Op::Ellipse)
                path.addEllipse(box);
            else
                path.addRoundedRect(box, std::abs(point(2).x()) / 2, std::abs(point(2).y()) / 2);
            Shape(path, true);
            break;
        }
        case Op::Arc:
        case Op::Pie:
        case Op::Chord: ArcShape(r, r.op); break;
        case Op::BeginPath:
            m_inPath = true;
            m_figureOpen = false;
            m_path = QPainterPath();
            break;
        // The finished path is kept, as the fill, stroke and clip records that follow use it.
        case Op::EndPath: m_inPath = false; break;
        case Op::CloseFigure:
            if (m_inPath) {
                m_path.closeSubpath();
                m_figureOpen = false;
            }
            break;
        case Op::AbortPath:
            m_inPath = false;
            m_path = QPainterPath();
            break;
        case Op::FillPath:
        case Op::StrokePath:
        case Op::StrokeAndFillPath: {
            // These records end a path that is still open and use it up, so a second one in a row
            // draws nothing. The path is already in device units and is not mapped again; pen,
            // brush and fill rule are those of this moment.
            m_inPath = false;
            m_path.setFillRule(Rule());
            ApplyClip();
            if (r.op != Op::StrokePath)
                FillDevice(m_path);
            if (r.op != Op::FillPath) {
                const QPen pen = MakePen(m_dc.pen);
                if (pen.style() != Qt::NoPen)
                    m_painter.strokePath(m_path, pen);
            }
            m_path = QPainterPath();
            break;
        }
        case Op::SelectClipPath:
            m_inPath = false;
            m_path.setFillRule(Rule());
            CombineClip(m_path, Value(r, 0, 5));
            m_path = QPainterPath();
            break;
        case Op::IntersectClipRect:
        case Op::ExcludeClipRect: {
            QPainterPath box;
            box.addRect(Box(point(0), point(1)));
            // The rectangle is mapped as a path because under a rotation or shear its image is no
            // longer an upright rectangle.
            CombineClip(ToDevice().map(box), r.op == Op::IntersectClipRect ? 1 : 4);
            break;
        }
        case Op::SelectClipRegion: {
            // The rectangles of a region are already in device units, so no mapping is applied.
            // Copy mode without a full rectangle removes the records' clip and leaves only the
            // painter's own.
            const int mode = Value(r, 0, 5);
            if (r.points.size() < 2 && mode == 5) {
                m_dc.clip.reset();
                break;
            }
            QPainterPath region;
            for (size_t i = 0; i + 1 < r.points.size(); i += 2)
                region.addRect(Box(r.points[i], r.points[i + 1]));
            CombineClip(region.simplified(), mode);
            break;
        }
        case Op::TextOut: Text(r); break;
        case Op::Bitmap: Bitmap(r); break;
        }
    }

    // Held by reference, like the painter: both must outlive the player, which Play ensures by
    // keeping it on its stack.
    const MetafileDisplayList& m_list;
    QPainter& m_painter;
    // From the picture's device units to the painter's coordinates, with the painter's own
    // transform at the time of Play included. It can therefore be set as the whole transform, not
    // combined.
    QTransform m_place;
    int m_picMode;
    std::vector<GdiObject> m_objects;
    QTransform m_outerTransform;
    std::optional<QPainterPath> m_outerClip;
    DeviceContext m_dc;
    std::vector<DeviceContext> m_saved;
    bool m_inPath = false;
    // True while the next line record may continue the last figure of m_path. Whatever moves the
    // position, closes a figure or adds a separate shape clears it.
    bool m_figureOpen = false;
    // Filled in device units between BeginPath and EndPath.
    QPainterPath m_path;
};

void DrawBox(QPainter& painter, const QRectF& frame)
{
    QPen pen(QColor(128, 128, 128));
    // Keeps the lines one pixel wide although the painter's transform stretches the frame. The
    // fill below comes before them, or it would cover them.
    pen.setCosmetic(true);
    painter.fillRect(frame, QColor(224, 224, 224));
    painter.setPen(pen);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());
}

} // namespace

void MetafileDisplayList::Play(QPainter& painter, const QRectF& rect, int picMode) const
{
    if (frame.width() == 0 || frame.height() == 0 || rect.width() == 0 || rect.height() == 0)
        return;
    // A frame of 200 by 100 at the origin, played into a rectangle of 100 by 50 at (10, 10), is
    // scaled by 0.5, so its corner (200, 100) lands at (110, 60). A rectangle of negative width
    // gives a negative scale and mirrors the picture.
    const QTransform place = QTransform::fromTranslate(-frame.left(), -frame.top()) *
                             QTransform::fromScale(rect.width() / frame.width(), rect.height() / frame.height()) *
                             QTransform::fromTranslate(rect.left(), rect.top()) * painter.transform();
    // The records change transform, clip, pen and font freely; the matching restore gives the
    // caller its painter back as it was.
    painter.save();
    if (picMode == Box) {
        painter.setTransform(place);
        // The frame may have reversed edges; the mirroring is already in the transform, so the box
        // itself can be drawn with a positive size.
        DrawBox(painter, frame.normalized());
    } else {
        Player player(*this, painter, place, picMode);
        player.Run();
    }
    painter.restore();
}

} // namespace VorelGDI
