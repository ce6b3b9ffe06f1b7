/*
 * Draws shapes, text and pictures with Qt on an image or on a painter it is lent, under stacks of
 * transforms, pens, brushes, clips and fonts. The constructor puts a bottom entry on each stack
 * and the pops refuse to take it, so drawing can read the top without a check. A shape goes
 * through PaintPath or Rectangle to PaintShape, which either records it or hands a closure to
 * Composite. Composite draws straight through the painter kept by GetTargetPainter, or through
 * CompositeLayer when a feathered clip or intensity gamma must change the finished pixels.
 */
#include "platform/gdi/render/CRenderContextStack.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/lines/LinePaint.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/render/CurvePath.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

namespace {

// Outlines and metrics are taken at this em size and scaled, so text looks
// the same at every size and no hinting creeps in.
constexpr int ReferenceEm = 2048;
constexpr char16_t DefaultFace[] = u"DejaVu Sans";

// Lets the transform setters refuse NaN and infinity before they store anything, so a bad matrix
// leaves the view, the world stack and the cached device transform as they were.
bool IsFinite(const V2DLtBase& t)
{
    const V2DLtBase::Matrix m = t.GetMatrix();
    return std::isfinite(m.m11) && std::isfinite(m.m12) && std::isfinite(m.m21) && std::isfinite(m.m22) &&
           std::isfinite(m.dx) && std::isfinite(m.dy);
}

QTransform ToQTransform(const V2DLtBase& t)
{
    const V2DLtBase::Matrix m = t.GetMatrix();
    // QTransform keeps the matrix transposed: its m12 is our m21.
    return QTransform(m.m11, m.m21, m.m12, m.m22, m.dx, m.dy);
}

// What the fill paints at the transparency, each described by its kind.
FillPaint PaintOf(const CFill& fill, const CFill& transparency)
{
    // Both arguments have the same type, so a swapped pair compiles; these two tests catch it
    // before a pen or brush is pushed.
    if (fill.IsTransparency())
        throw CInvalidArgException(u"a transparency is no fill to paint with");
    if (!transparency.IsTransparency())
        throw CInvalidArgException(u"a fill is no transparency");
    PaintOpacity opacity;
    transparency.GetOpacity(opacity);
    FillPaint paint;
    fill.GetPaint(paint, opacity);
    // What paints nothing needs no mask.
    if (paint.colour.isValid() && opacity.mask)
        paint.mask = std::move(opacity.mask);
    return paint;
}

// Box blur of an alpha mask, in place, horizontally then vertically, with
// zero beyond the edges.
void BoxBlur(QImage& mask, int radius)
{
    if (radius <= 0)
        return;
    // The window covers n samples around a pixel and slides with a running sum, so the work per
    // pixel does not grow with the radius.
    const int w = mask.width(), h = mask.height(), n = 2 * radius + 1;
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
    // Each row or column is copied into line first, because set overwrites samples that the window
    // still has to subtract. With radius 1 the row 0, 0, 255, 255 has n = 3 and becomes 0, 85,
    // 170, 170; the last value stays below 255 because the sample beyond the edge counts as zero.
    auto pass = [&](int length, auto get, auto set) {
        for (int k = 0; k < length; ++k)
            line[static_cast<std::size_t>(k)] = get(k);
        int sum = 0;
        for (int k = 0; k <= radius && k < length; ++k)
            sum += line[static_cast<std::size_t>(k)];
        for (int k = 0; k < length; ++k) {
            set(k, (sum + n / 2) / n);
            const int in = k + radius + 1, out = k - radius;
            if (in < length)
                sum += line[static_cast<std::size_t>(in)];
            if (out >= 0)
                sum -= line[static_cast<std::size_t>(out)];
        }
    };
    for (int y = 0; y < h; ++y) {
        uchar* row = mask.scanLine(y);
        pass(
            w, [&](int x) { return int(row[x]); }, [&](int x, int v) { row[x] = uchar(v); });
    }
    for (int x = 0; x < w; ++x) {
        pass(
            h, [&](int y) { return int(mask.constScanLine(y)[x]); },
            [&](int y, int v) { mask.scanLine(y)[x] = uchar(v); });
    }
}

} // namespace

// A font at the reference em size with the factors that bring its measures to logical units. The
// two factors differ only when the LOGFONT asks for a character width of its own.
struct CRenderContextStack::FontMetrics
{
    QFont font;
    double scaleX = 1;
    double scaleY = 1;
};

CRenderContextStack::CRenderContextStack(QImage& target, int dpi) : CRenderContextStack(dpi)
{
    if (target.format() != QImage::Format_ARGB32_Premultiplied)
        throw CInvalidArgException(u"render target must be premultiplied ARGB");
    // The delegated constructor has to run first: AttachTarget writes to the bottom clip level,
    // which must exist by then.
    AttachTarget(&target);
}

CRenderContextStack::CRenderContextStack(int dpi)
{
    SetViewResolution(dpi);
    m_worldStack.emplace_back();
    m_penStack.emplace_back();
    m_brushStack.emplace_back();
    m_clipStack.emplace_back();
    m_fontStack.push_back(GetDefaultGuiFont());
}

CRenderContextStack::~CRenderContextStack()
{
    EndPainting();
}

// Destroying the kept painter ends it on the target, which Qt requires before another painter can
// begin there. An attached painter belongs to its owner and is not ended; only the knowledge of
// its state is dropped, so the next GetTargetPainter call sets it up from nothing.
void CRenderContextStack::EndPainting() const
{
    m_pPainter.reset();
    m_bAttachedPainterTaken = false;
}

void CRenderContextStack::AttachTarget(QImage* target)
{
    // The kept painter still points at the old target, so it goes before the target changes. Only
    // the bottom clip level is fitted to the new device: levels pushed earlier keep bounds cut to
    // the device of their time, so attach first and push clips afterwards.
    EndPainting();
    m_pAttachedPainter = nullptr;
    m_pTarget = target;
    // The bottom clip level is the whole device.
    m_clipStack.front().bounds = GetDeviceRect();
    m_bVisibleClipValid = false;
}

const QRectF& CRenderContextStack::GetVisibleClipBounds() const
{
    // The top clip's bounds cut to the device, worked out on first use. Whatever pushes or pops a
    // clip or changes the target must clear m_bVisibleClipValid, or shapes are culled against the
    // old area.
    if (!m_bVisibleClipValid) {
        m_visibleClip = m_clipStack.back().bounds & GetDeviceRect();
        m_bVisibleClipValid = true;
    }
    return m_visibleClip;
}

CSize CRenderContextStack::GetDeviceSize() const
{
    return m_pTarget ? CSize(m_pTarget->width(), m_pTarget->height()) : CSize();
}

void CRenderContextStack::AttachPainter(QPainter* painter)
{
    EndPainting();
    // A null or inactive painter leaves the context without a target, and drawing to pixels then
    // does nothing. An attached painter replaces a target image here, just as AttachTarget forgets
    // the painter.
    m_pAttachedPainter = painter && painter->isActive() ? painter : nullptr;
    m_pTarget = m_pAttachedPainter ? m_pAttachedPainter->device() : nullptr;
    m_clipStack.front().bounds = GetDeviceRect();
    m_bVisibleClipValid = false;
}

QRectF CRenderContextStack::GetDeviceRect() const
{
    return m_pTarget ? QRectF(0, 0, m_pTarget->width(), m_pTarget->height()) : QRectF();
}

void CRenderContextStack::ThrowUnbalanced(const char16_t* what)
{
    throw CInvalidArgException(CString(u"pop without a push: ") + CString(what));
}

// ---------------------------------------------------------------- transforms

void CRenderContextStack::SetViewTransform(const V2DLtGeneral& view)
{
    if (!IsFinite(view))
        throw CInvalidArgException(u"view transform with entries that are not finite");
    m_view = view;
    m_bDeviceValid = false;
}

void CRenderContextStack::SetViewResolution(int dpi)
{
    if (dpi < 1)
        throw CInvalidArgException(u"view resolution below 1 dpi");
    const double s = double(dpi) / UnitsPerInch;
    m_view = V2DLtGeneral(s, 0, 0, s, 0, 0);
    m_bDeviceValid = false;
}

void CRenderContextStack::PushWorldTransform(const V2DLtBase& transform)
{
    if (!IsFinite(transform))
        throw CInvalidArgException(u"world transform with entries that are not finite");
    // Each level holds its transform already joined with all those beneath it, so drawing reads
    // one matrix and a pop needs no inverse.
    m_worldStack.push_back(transform + m_worldStack.back());
    m_bDeviceValid = false;
}

void CRenderContextStack::PopWorldTransform()
{
    if (m_worldStack.size() < 2)
        ThrowUnbalanced(u"world transform");
    m_worldStack.pop_back();
    m_bDeviceValid = false;
}

V2DLtGeneral CRenderContextStack::GetDeviceTransform() const
{
    // Without map mode the view is left out, and world coordinates are device pixels.
    return m_bMapMode ? m_worldStack.back() + m_view : m_worldStack.back();
}

const QTransform& CRenderContextStack::GetQDeviceTransform() const
{
    // The Qt form is cached because nearly all drawing asks for it. A change to the view, the
    // world stack or the map mode has to clear m_bDeviceValid, or later shapes land where the old
    // transform put them.
    if (!m_bDeviceValid) {
        m_device = ToQTransform(GetDeviceTransform());
        m_bDeviceValid = true;
    }
    return m_device;
}

CPoint CRenderContextStack::LPtoDP(const POINT& point) const
{
    CPoint p(point);
    GetDeviceTransform().ApplyTo(p);
    return p;
}

CSize CRenderContextStack::LPtoDP(const SIZE& size) const
{
    CSize s(size);
    GetDeviceTransform().ApplyTo(s);
    return s;
}

CRect CRenderContextStack::LPtoDP(const RECT& rect) const
{
    CRect r(rect);
    GetDeviceTransform().ApplyTo(r);
    return r;
}

CPoint CRenderContextStack::DPtoLP(const POINT& point) const
{
    // A transform that flattens the plane has no inverse. The three DPtoLP overloads return zeros
    // then instead of throwing, so a caller cannot tell that case from a real result of zero.
    const V2DLtGeneral t = GetDeviceTransform();
    if (!t.IsInvertible())
        return CPoint();
    CPoint p(point);
    t.GetInverse().ApplyTo(p);
    return p;
}

CSize CRenderContextStack::DPtoLP(const SIZE& size) const
{
    const V2DLtGeneral t = GetDeviceTransform();
    if (!t.IsInvertible())
        return CSize();
    CSize s(size);
    t.GetInverse().ApplyTo(s);
    return s;
}

CRect CRenderContextStack::DPtoLP(const RECT& rect) const
{
    const V2DLtGeneral t = GetDeviceTransform();
    if (!t.IsInvertible())
        return CRect();
    CRect r(rect);
    t.GetInverse().ApplyTo(r);
    return r;
}

// ---------------------------------------------------------------- pens and brushes

void CRenderContextStack::PushPen(const CFill& fill, const CFill& transparency, const CLineStyle& style)
{
    // PaintOf may throw, so it runs before either list is touched and a refused pen leaves the
    // stacks balanced.
    FillPaint paint = PaintOf(fill, transparency);
    LinePaint line;
    style.GetLinePaint(line);
    Paint pen;
    pen.colour = paint.colour;
    pen.gradient = std::move(paint.gradient);
    pen.mask = std::move(paint.mask);
    pen.none = !paint.colour.isValid() || line.none;
    pen.width = line.width;
    pen.cosmetic = line.cosmetic;
    pen.style = line.style;
    MakeStroke(pen);
    // The dash pattern goes on after MakeStroke has set the style: QPen turns to a custom dash
    // style when it gets a pattern, and a later setStyle would drop it. Qt counts dash lengths in
    // pen widths.
    if (pen.qpen && !line.dashes.empty())
        pen.qpen->setDashPattern(QList<qreal>(line.dashes.begin(), line.dashes.end()));
    MapPaintColour(pen);
    m_penStack.push_back(std::move(pen));
    PenFills fills;
    // The original fill, transparency and style are cloned only for a recording. Otherwise an
    // empty entry is added, which keeps one entry for each pushed pen so that PopPen can remove
    // from both lists together.
    if (m_bRecordsShapes) {
        fills.fill.reset(fill.Clone());
        fills.transparency.reset(transparency.Clone());
        fills.style.reset(style.Clone());
    }
    m_penFills.push_back(std::move(fills));
}

void CRenderContextStack::MakeStroke(Paint& pen)
{
    // A pen that draws nothing gets no QPen, which is why PaintShape tests none before it
    // dereferences qpen. For other pens the QPen is built once at the push and used for each shape
    // drawn with it.
    if (pen.none)
        return;
    QPen& qpen = pen.qpen.emplace(pen.colour);
    if (pen.gradient)
        qpen.setBrush(*pen.gradient);
    qpen.setStyle(pen.style);
    qpen.setCosmetic(pen.cosmetic);
    qpen.setWidthF(pen.width);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
}

void CRenderContextStack::PushPen(const CSurfacePen& surfacePen)
{
    // Indexed by the surface pen's style, so the order must follow the numbering in CSurfacePen
    // and a style must lie within the table.
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    SurfacePenCache& cache = m_surfacePen;
    // Drawing code tends to push the same few pens again and again, so the last one built is
    // reused while style, width and colour all match.
    if (cache.style != surfacePen.GetStyle() || cache.width != surfacePen.GetWidth() ||
        cache.colour != surfacePen.GetColour()) {
        Paint pen;
        pen.none = surfacePen.GetStyle() == CSurfacePen::Null;
        pen.colour = PaintColourOfWord(surfacePen.GetColour());
        pen.width = surfacePen.GetWidth();
        // The width of a surface pen counts device pixels: a cosmetic pen keeps it whatever the
        // transform is.
        pen.cosmetic = true;
        pen.style = styles[surfacePen.GetStyle()];
        MakeStroke(pen);
        cache.paint = std::move(pen);
        cache.style = surfacePen.GetStyle();
        cache.width = surfacePen.GetWidth();
        cache.colour = surfacePen.GetColour();
    }
    // MapPaintColour works on the pushed copy. The cached pen keeps the colour the surface pen
    // gave, so it can be pushed again without being mapped twice.
    m_penStack.push_back(cache.paint);
    MapPaintColour(m_penStack.back());
    m_penFills.emplace_back();
}

void CRenderContextStack::PopPen()
{
    // The bottom pen belongs to the constructor. Taking it away would leave drawing to read the
    // top of an empty stack.
    if (m_penStack.size() < 2)
        ThrowUnbalanced(u"pen");
    m_penStack.pop_back();
    if (!m_penFills.empty())
        m_penFills.pop_back();
}

void CRenderContextStack::PushBrush(const CFill& fill, const CFill& transparency)
{
    Paint brush;
    FillPaint paint = PaintOf(fill, transparency);
    brush.colour = paint.colour;
    brush.gradient = std::move(paint.gradient);
    brush.mask = std::move(paint.mask);
    // A fill that yields no valid colour still takes a stack level, marked as none, so that the
    // matching PopBrush stays balanced.
    brush.none = !brush.colour.isValid();
    MapPaintColour(brush);
    m_brushStack.push_back(std::move(brush));
    RememberBrush(&fill, &transparency);
}

void CRenderContextStack::PushBrush(const CFill& fill)
{
    PushBrush(fill, CTransparency::GetNull());
}

void CRenderContextStack::PushBrush(const CSurfaceBrush& surfaceBrush)
{
    Paint brush;
    brush.none = surfaceBrush.IsHollow();
    if (!brush.none)
        brush.colour = PaintColourOfWord(surfaceBrush.GetColour());
    MapPaintColour(brush);
    m_brushStack.push_back(brush);
    // A surface brush has no CFill, so a solid one of its colour is made for RememberBrush; a
    // hollow brush passes null. The solid lives only until this method returns, so its pointer is
    // good for that call alone.
    const CFillSolid solid(surfaceBrush.GetColour());
    RememberBrush(surfaceBrush.IsHollow() ? nullptr : &solid, nullptr);
}

void CRenderContextStack::PopBrush()
{
    if (m_brushStack.size() < 2)
        ThrowUnbalanced(u"brush");
    m_brushStack.pop_back();
    ForgetBrush();
}

// ---------------------------------------------------------------- clipping

void CRenderContextStack::PushClipArea(const RECT& rect)
{
    CRect r(rect);
    r.NormalizeRect();
    QPainterPath path;
    path.addRect(QRectF(r.left, r.top, r.Width(), r.Height()));
    PushClipPath(path, 0);
}

void CRenderContextStack::PushClipArea(const POINT* points, int count)
{
    // Fewer than three points enclose no area, and a null pointer is refused here before it is
    // read.
    if (!points || count < 3)
        throw CInvalidArgException(u"a clip polygon needs three points");
    QPainterPath path;
    path.moveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i].x, points[i].y);
    path.closeSubpath();
    PushClipPath(path, 0);
}

void CRenderContextStack::PushClipArea(const V2DPolyCurve& curves)
{
    PushClipCurveAreaFeather(curves, 0);
}

void CRenderContextStack::PushClipCurveAreaFeather(const V2DPolyCurve& curves, int feather)
{
    if (feather < 0)
        throw CInvalidArgException(u"negative clip feather");
    QPainterPath path;
    for (int i = 0; i < curves.GetCount(); ++i) {
        QPainterPath sub = PathOf(curves.GetCurve(i));
        // A clip is an area: open curves close too.
        sub.closeSubpath();
        path.addPath(sub);
    }
    PushClipPath(path, feather);
}

void CRenderContextStack::PushClipPath(const QPainterPath& logical, int feather)
{
    // The path is turned into device pixels at the push, so transforms pushed or popped later do
    // not move the clip. Under the odd-even rule a curve inside another cuts a hole: two nested
    // circles clip to the ring between them.
    const QTransform t = GetQDeviceTransform();
    QPainterPath device = t.map(logical);
    device.setFillRule(Qt::OddEvenFill);
    ClipState state = m_clipStack.back();
    // The feather is given in logical units and measured along the mapped x axis. At a scale of
    // 0.01 a feather of 500 becomes a radius of 5 pixels, and one of 40 rounds to 0 and makes a
    // hard clip.
    const int radius = int(std::lround(std::hypot(t.m11() * feather, t.m12() * feather)));
    // A hard clip is kept as a path for the painter to apply. It takes a fresh serial number,
    // which is how GetTargetPainter notices that the clip it set last is no longer the current
    // one. Without a target there is no size for a mask, so a feathered clip becomes a hard one as
    // well.
    if (radius <= 0 || !m_pTarget) {
        state.bounds &= device.boundingRect();
        state.paths.push_back(device);
        state.serial = ++m_nLastClipSerial;
        m_clipStack.push_back(std::move(state));
        m_bVisibleClipValid = false;
        return;
    }
    // Coverage on an image padded by the radius, so the blur sees the area
    // beyond the device edges too.
    const int w = m_pTarget->width(), h = m_pTarget->height();
    QImage coverage(w + 2 * radius, h + 2 * radius, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing, GetDrawQuality() > 0);
        painter.translate(radius, radius);
        painter.fillPath(device, QColor(255, 255, 255, 255));
    }
    // Three passes approach a Gaussian edge and reach exactly the radius.
    const int r1 = radius / 3, r2 = (radius - r1) / 2, r3 = radius - r1 - r2;
    BoxBlur(coverage, r1);
    BoxBlur(coverage, r2);
    BoxBlur(coverage, r3);
    // The padding is cut off again, so the mask has the size of the target and is indexed by
    // device pixels. Levels pushed above this one share it through the pointer.
    auto mask = std::make_shared<QImage>(coverage.copy(radius, radius, w, h));
    // Nested feathered clips multiply: coverage 200 under an older 128 gives (200 * 128 + 127) /
    // 255 = 100. The product goes into the new mask, since the level below still uses the old one.
    if (state.mask) {
        for (int y = 0; y < h; ++y) {
            uchar* row = mask->scanLine(y);
            const uchar* old = state.mask->constScanLine(y);
            for (int x = 0; x < w; ++x)
                row[x] = uchar((row[x] * old[x] + 127) / 255);
        }
    }
    // Only the mask and the bounds change. The hard paths are those of the level below, so its
    // serial is kept too and the painter's clip need not be set again. The bounds grow by the
    // radius because the blur spreads that far outwards.
    state.mask = std::move(mask);
    state.bounds &= device.boundingRect().adjusted(-radius, -radius, radius, radius);
    m_clipStack.push_back(std::move(state));
    m_bVisibleClipValid = false;
}

void CRenderContextStack::PopClipArea()
{
    if (m_clipStack.size() < 2)
        ThrowUnbalanced(u"clip area");
    m_clipStack.pop_back();
    m_bVisibleClipValid = false;
}

bool CRenderContextStack::RectVisible(const RECT& rect) const
{
    // A recording keeps everything: it has no device to fall outside of.
    if (m_bRecordsShapes)
        return true;
    if (!m_pTarget)
        return false;
    // A mesh may bend anything anywhere: only a clip with nothing left to
    // draw rules a rectangle out then.
    if (HasActiveMesh())
        return !GetVisibleClipBounds().isEmpty();
    CRect r(rect);
    r.NormalizeRect();
    // From the corners: a rectangle read from a file may span more than an int.
    const QRectF device = GetQDeviceTransform().mapRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)));
    const ClipState& clip = m_clipStack.back();
    // The test leans towards visible. Each clip path is tried on its own, so a rectangle that
    // touches all of them outside their common area still passes, and a feathered clip counts only
    // through its bounds. Callers may skip drawing on false, but true does not promise a pixel.
    if (!device.intersects(GetVisibleClipBounds()))
        return false;
    for (const QPainterPath& path : clip.paths)
        if (!path.intersects(device))
            return false;
    return true;
}

CRect CRenderContextStack::GetDeviceClipBox() const
{
    const QRectF box = GetVisibleClipBounds();
    if (box.isEmpty())
        return CRect();
    // QRect's right and bottom name the last pixel inside, CRect's the first one outside, hence
    // the added 1. A box from 0.5 to 9.2 aligns to the pixels 0 to 9 and is returned as 0 to 10.
    const QRect aligned = box.toAlignedRect();
    return CRect(aligned.left(), aligned.top(), aligned.right() + 1, aligned.bottom() + 1);
}

// ---------------------------------------------------------------- painting

void CRenderContextStack::SetUpPainter(QPainter& painter, const QPointF& offset) const
{
    const bool quality = GetDrawQuality() > 0;
    painter.setRenderHint(QPainter::Antialiasing, quality);
    painter.setRenderHint(QPainter::TextAntialiasing, quality);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, GetBitmapSmoothing() != 0);
    const ClipState& clip = m_clipStack.back();
    // The clip goes on before the transform: setClipPath maps a path by the painter's current
    // transform, and these paths are already in device pixels. The painter passed in must
    // therefore still have the identity transform. The offset moves clip and drawing alike into a
    // layer that starts elsewhere on the device.
    for (std::size_t i = 0; i < clip.paths.size(); ++i)
        painter.setClipPath(clip.paths[i].translated(offset), i == 0 ? Qt::ReplaceClip : Qt::IntersectClip);
    painter.setTransform(GetQDeviceTransform() * QTransform::fromTranslate(offset.x(), offset.y()));
}

QPainter& CRenderContextStack::GetTargetPainter(const QTransform& device)
{
    // Gives the one painter that stays open between shapes, and changes only what differs from the
    // remembered hints, clip and transform, because setting them for each shape is costly. Code
    // that draws with it must put back what it changed or update these members. A target must be
    // attached.
    if (m_pAttachedPainter) {
        if (!m_bAttachedPainterTaken) {
            // The owner's painter may come with any state: start from none.
            m_pAttachedPainter->setClipping(false);
            m_pAttachedPainter->resetTransform();
            m_painterTransform = QTransform();
            m_nPainterClip = 0;
            m_nPainterHints = m_pAttachedPainter->renderHints().toInt();
            m_bAttachedPainterTaken = true;
        }
    } else if (!m_pPainter) {
        m_pPainter = std::make_unique<QPainter>(m_pTarget);
        m_painterTransform = QTransform();
        m_nPainterClip = 0;
        m_nPainterHints = m_pPainter->renderHints().toInt();
    }
    QPainter& painter = m_pAttachedPainter ? *m_pAttachedPainter : *m_pPainter;
    const bool quality = GetDrawQuality() > 0;
    // Only this function changes the kept painter's hints.
    const auto current = QPainter::RenderHints::fromInt(m_nPainterHints);
    QPainter::RenderHints hints = current;
    hints.setFlag(QPainter::Antialiasing, quality);
    hints.setFlag(QPainter::TextAntialiasing, quality);
    hints.setFlag(QPainter::SmoothPixmapTransform, GetBitmapSmoothing() != 0);
    // Hints that are no longer wanted are switched off and new ones on, in two calls, because
    // setRenderHints applies one state to all the flags it gets.
    if (hints != current) {
        painter.setRenderHints(current & ~hints, false);
        painter.setRenderHints(hints & ~current, true);
        m_nPainterHints = hints.toInt();
    }
    const ClipState& clip = m_clipStack.back();
    // The serial stands for the whole list of hard paths, so comparing one number replaces
    // comparing paths. The first path replaces the painter's old clip and the others narrow it.
    if (clip.serial != m_nPainterClip) {
        // Clip paths are in device pixels.
        painter.resetTransform();
        m_painterTransform = QTransform();
        if (clip.paths.empty())
            painter.setClipping(false);
        for (std::size_t i = 0; i < clip.paths.size(); ++i)
            painter.setClipPath(clip.paths[i], i == 0 ? Qt::ReplaceClip : Qt::IntersectClip);
        m_nPainterClip = clip.serial;
    }
    // This comes after the clip, which may just have reset the transform to identity; the
    // remembered matrix was reset with it, so the comparison still holds.
    if (device != m_painterTransform) {
        painter.setTransform(device);
        m_painterTransform = device;
    }
    return painter;
}

template <class Draw>
void CRenderContextStack::Composite(const QRectF& deviceBounds, QColor colour, bool gamma, const Draw& draw)
{
    if (!m_pTarget)
        return;
    const ClipState& clip = m_clipStack.back();
    // The caller's bounds must cover all that draw can touch, margins included. They decide
    // whether anything is drawn and, on the layer path, which pixels exist at all.
    const QRectF visible = deviceBounds & GetVisibleClipBounds();
    if (visible.isEmpty())
        return;
    // Gamma changes the coverage of antialiased edges. Draft drawing has no such edges, and
    // pictures pass false because their partial alpha is their own.
    const bool applyGamma = gamma && GetIntensityGamma() != 0.0 && GetDrawQuality() > 0;
    if (!clip.mask && !applyGamma) {
        draw(GetTargetPainter(GetQDeviceTransform()));
        return;
    }
    CompositeLayer(visible, colour, applyGamma, draw);
}

void CRenderContextStack::CompositeLayer(const QRectF& visible, QColor colour, bool applyGamma,
                                         const std::function<void(QPainter&)>& draw)
{
    const ClipState& clip = m_clipStack.back();
    const double g = GetIntensityGamma();
    // The layer covers only the visible part of the shape, and the cut to the target also keeps
    // the mask rows read below within the mask.
    const QRect area = visible.toAlignedRect() & QRect(0, 0, m_pTarget->width(), m_pTarget->height());
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        SetUpPainter(painter, -QPointF(area.topLeft()));
        draw(painter);
    }
    uchar lut[256];
    // Alpha of a pixel that the shape covers fully. With a brush of alpha 128 the inside has alpha
    // 128 and must not be strengthened as if it were an edge; an invalid colour counts as opaque.
    const int full = colour.isValid() ? colour.alpha() : 255;
    if (applyGamma) {
        // The table maps an edge pixel's alpha to its new one. With gamma 1 and full = 255, alpha
        // 64 is a coverage of 0.251, whose square root 0.501 gives 128. Gamma above -1 keeps the
        // exponent positive.
        for (int a = 0; a < 256; ++a) {
            const double c = full > 0 ? std::min(1.0, double(a) / full) : 0.0;
            lut[a] = uchar(std::lround(full * std::pow(c, 1.0 / (1.0 + g))));
        }
    }
    for (int y = 0; y < area.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(layer.scanLine(y));
        // The mask is indexed by device pixel and the layer by its own, so the row and column are
        // moved by the area's corner.
        const uchar* m = clip.mask ? clip.mask->constScanLine(y + area.top()) + area.left() : nullptr;
        for (int x = 0; x < area.width(); ++x) {
            QRgb p = px[x];
            if (applyGamma) {
                const int a = qAlpha(p);
                if (a > 0 && a < full) {
                    const int na = lut[a];
                    // The colours are premultiplied and must shrink or grow with alpha. The min
                    // keeps a channel from rounding above the new alpha, which would be no valid
                    // premultiplied pixel.
                    auto scale = [&](int v) { return std::min(na, (v * na + a / 2) / a); };
                    p = qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), na);
                }
            }
            if (m) {
                const int k = m[x];
                // A feathered clip scales all four channels alike, which keeps the pixel
                // premultiplied: k = 255 leaves it unchanged and k = 0 clears it.
                auto scale = [&](int v) { return (v * k + 127) / 255; };
                p = qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), scale(qAlpha(p)));
            }
            px[x] = p;
        }
    }
    QPainter& painter = GetTargetPainter(QTransform());
    // The layer holds the clipped drawing already.
    painter.setClipping(false);
    // Zero records that the painter has no clip now, so the next GetTargetPainter call sets the
    // hard paths again when the current clip has a serial other than zero.
    m_nPainterClip = 0;
    painter.drawImage(area.topLeft(), layer);
}

namespace {

// Runs the drawing straight onto the painter, or, with a transparency mask,
// into a layer over the area's device pixels whose alpha the mask then
// multiplies before the layer is painted.
// A template, so the drawing is called without a std::function.
template <class Draw>
void DrawMasked(QPainter& painter, const QPainterPath& area, const QBrush& mask, const Draw& draw)
{
    if (mask.style() == Qt::NoBrush) {
        draw(painter);
        return;
    }
    const QTransform t = painter.transform();
    // Only the painter's own pixels need the layer: a shape zoomed far
    // beyond them would otherwise ask for a layer of its whole size.
    const QRect device = t.map(area).boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2) &
                         QRect(0, 0, painter.device()->width(), painter.device()->height());
    if (device.isEmpty())
        return;
    QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        // The new painter takes over hints and transform, moved by the layer's corner, so the
        // shape gets the same pixels as it would on the target.
        p.setRenderHints(painter.renderHints());
        p.setTransform(t * QTransform::fromTranslate(-device.left(), -device.top()));
        draw(p);
        // DestinationIn keeps what is already in the layer and multiplies it by the alpha of what
        // is painted next; the mask's colour does not matter.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.resetTransform();
        p.setTransform(t * QTransform::fromTranslate(-device.left(), -device.top()));
        // The mask brush is laid out in logical units, so it is painted under the shape's
        // transform. Mapping the device rectangle back gives a logical one that covers the whole
        // layer, also when the transform turns.
        p.fillRect(t.inverted().mapRect(QRectF(device)), mask);
    }
    // The saved state brings back the transform that GetTargetPainter remembers. Without the
    // restore the next shape would take the identity transform for the device's own.
    painter.save();
    painter.resetTransform();
    painter.drawImage(device.topLeft(), layer);
    painter.restore();
}

} // namespace

namespace {

// The most the transform stretches a line's width: the longer of the
// mapped unit axes. Without turn or shear these are the diagonal entries,
// which is what hypot gives for them too.
double StrokeScale(const QTransform& t)
{
    // A scale of 0.5 across and 2 down gives 2, so a bound made from it is wide enough for a line
    // in either direction.
    if (t.m12() == 0 && t.m21() == 0)
        return std::max(std::abs(t.m11()), std::abs(t.m22()));
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// A path as the painter draws it.
// The transform scales every direction by the same factor.
bool IsUniform(const QTransform& t)
{
    // Compares the lengths of the mapped axes and tests their dot product for a right angle, both
    // with a relative tolerance. Scaling by 2 and 2 passes, with or without a turn; 2 and 3 fails
    // on the lengths, and a shear on the angle.
    const double sx = std::hypot(t.m11(), t.m12());
    const double sy = std::hypot(t.m21(), t.m22());
    return std::abs(sx - sy) <= 1e-9 * std::max(sx, sy) && std::abs(t.m11() * t.m21() + t.m12() * t.m22()) <=
                                                              1e-9 * sx * sy;
}

bool HasCurves(const QPainterPath& path)
{
    // Straight segments are not flattened, so a path without curves gains nothing from the
    // device-pixel stroke in PaintShape.
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isCurveTo())
            return true;
    }
    return false;
}

// Gives PaintShape the same five calls as RectShape, resolved at compile time. It only refers to
// the path, so it must not outlive the call that paints it.
struct PathShape
{
    const QPainterPath& path;

    // Under an upright transform the control points' box is enough for the
    // reach and far cheaper than the curves' own bounds.
    QRectF DeviceBounds(const QTransform& t) const
    {
        return t.type() <= QTransform::TxScale ? t.mapRect(path.controlPointRect()) : t.map(path).boundingRect();
    }
    QRectF LogicalBounds() const { return path.boundingRect(); }
    const QPainterPath& Area() const { return path; }
    void Draw(QPainter& painter) const { painter.drawPath(path); }
};

// A rectangle through the painter's rectangle calls, which fill and stroke
// it on their fast paths with the pixels of the path form up to a step on
// antialiased edges; its device bounds come from its mapped corners. Turned
// without antialiasing, those calls would move whole edge pixels, so it is
// drawn in the path form then.
struct RectShape
{
    QRectF rect;

    QRectF DeviceBounds(const QTransform& t) const { return t.mapRect(rect); }
    QRectF LogicalBounds() const { return rect; }
    QPainterPath Area() const
    {
        // The path form serves recording, the mask area in DrawMasked and turned drafts; plain
        // drawing does not build it.
        QPainterPath path;
        path.addRect(rect);
        return path;
    }
    void Draw(QPainter& painter) const
    {
        if (painter.transform().type() > QTransform::TxScale && !painter.testRenderHint(QPainter::Antialiasing))
            painter.drawPath(Area());
        else
            painter.drawRect(rect);
    }
};

} // namespace

void CRenderContextStack::PaintPath(const QPainterPath& path, const Paint* brush, const Paint* pen)
{
    // Meshes bend the path in logical coordinates, before the device transform is applied. A null
    // brush or pen leaves out the fill or the stroke.
    if (HasActiveMesh()) {
        PaintShape(PathShape{MeshMapped(path)}, GetQDeviceTransform(), brush, pen);
        return;
    }
    PaintShape(PathShape{path}, GetQDeviceTransform(), brush, pen);
}

// The recording hooks keep nothing here. PaintShape and DrawBitmap call them instead of drawing
// while m_bRecordsShapes is set.
void CRenderContextStack::RecordShape(const QPainterPath&, bool) {}

void CRenderContextStack::RecordBitmap(const CLtBitmap&, const RECT&) {}

QTransform CRenderContextStack::GetQWorldTransform() const
{
    return ToQTransform(GetWorldTransform());
}

template <class Shape>
void CRenderContextStack::PaintShape(const Shape& shape, const QTransform& t, const Paint* brush,
                                     const Paint* pen)
{
    // A recorded shape is in world coordinates, without the view, so it does not depend on the
    // resolution. This comes before the target test because a recording has no target.
    if (m_bRecordsShapes) {
        // One shape, whether it is filled, stroked or both.
        if (brush || pen)
            RecordShape(GetQWorldTransform().map(QPainterPath(shape.Area())), brush != nullptr);
        return;
    }
    if (!m_pTarget || !t.isInvertible())
        return;
    const QRectF bounds = shape.DeviceBounds(t);
    // The closures reach std::function only on the layer path of
    // Composite, which allocates its layer anyway.
    if (brush && !brush->none) {
        const auto fill = [brush, &shape](QPainter& p) {
            p.setPen(Qt::NoPen);
            if (brush->gradient)
                p.setBrush(*brush->gradient);
            else
                p.setBrush(brush->colour);
            shape.Draw(p);
        };
        // One pixel on each side leaves room for antialiased edges. The fill is painted before the
        // stroke, so the line lies over the edge of the area.
        const QRectF reach = bounds.adjusted(-1, -1, 1, 1);
        if (!brush->mask)
            Composite(reach, brush->colour, true, fill);
        else
            Composite(reach, brush->colour, true, [&](QPainter& painter) {
                DrawMasked(painter, shape.Area(), *brush->mask, fill);
            });
    }
    if (pen && !pen->none) {
        const QPen& qpen = *pen->qpen;
        const double scale = StrokeScale(t);
        // A pen 100 units wide at a scale of 0.05 is 5 pixels wide and reaches 5 * 2 + 1 = 11
        // pixels; divided by the scale again, that is a margin of 220 units for the mask area. A
        // cosmetic pen of width 0 counts as 1 pixel.
        const double device = pen->cosmetic ? std::max(1.0, pen->width) : pen->width * scale;
        // Miters reach at most the miter limit (2) times the half width.
        const double grow = device * qpen.miterLimit() + 1;
        const auto stroke = [&qpen, &shape, pen](QPainter& p) {
            if constexpr (std::is_same_v<Shape, PathShape>) {
                // Qt flattens the curves of a stroke in logical units, to a
                // quarter of one; document units are far finer than pixels,
                // so a curve would split into thousands of pieces. Under a
                // transform that scales both axes alike the same stroke is
                // drawn in device pixels instead.
                const QTransform& device = p.transform();
                // Gradient pens stay out because their gradient is placed in logical units and
                // would be lost in device pixels. Dashes need no care: their lengths follow the
                // pen width, which is scaled here.
                if (!pen->cosmetic && !qpen.brush().gradient() && device.type() <= QTransform::TxRotate &&
                    IsUniform(device) && HasCurves(shape.path)) {
                    QPen devicePen = qpen;
                    devicePen.setWidthF(qpen.widthF() * std::hypot(device.m11(), device.m12()));
                    // Save and restore put the transform back for GetTargetPainter, whose record
                    // of it is not updated here.
                    p.save();
                    p.setTransform(QTransform());
                    p.setPen(devicePen);
                    p.setBrush(Qt::NoBrush);
                    p.drawPath(device.map(shape.path));
                    p.restore();
                    return;
                }
            }
            p.setPen(qpen);
            p.setBrush(Qt::NoBrush);
            shape.Draw(p);
        };
        const QRectF reach = bounds.adjusted(-grow, -grow, grow, grow);
        if (!pen->mask) {
            Composite(reach, pen->colour, true, stroke);
        } else {
            // The mask covers the stroke's reach in logical units.
            QPainterPath area;
            area.addRect(shape.LogicalBounds().adjusted(-grow / scale, -grow / scale, grow / scale,
                                                        grow / scale));
            Composite(reach, pen->colour, true, [&](QPainter& painter) {
                if (pen->cosmetic)
                    DrawMasked(painter, shape.Area(), *pen->mask, stroke);
                else
                    DrawMasked(painter, area, *pen->mask, stroke);
            });
        }
    }
}

void CRenderContextStack::Rectangle(const RECT& rect)
{
    CRect r(rect);
    r.NormalizeRect();
    const QRectF box(r.left, r.top, r.Width(), r.Height());
    // A mesh may bend the sides, which a RectShape cannot express, so the rectangle goes the way
    // of a path then.
    if (HasActiveMesh()) {
        QPainterPath path;
        path.addRect(box);
        PaintPath(path, &m_brushStack.back(), &m_penStack.back());
        return;
    }
    PaintShape(RectShape{box}, GetQDeviceTransform(), &m_brushStack.back(), &m_penStack.back());
}

void CRenderContextStack::Polyline(const POINT* points, int count)
{
    if (count < 0 || (count > 0 && !points))
        throw CInvalidArgException(u"polyline without its points");
    // No point or a single point draws nothing and is no error; a negative count, or a null
    // pointer with points announced, has thrown already.
    if (count < 2)
        return;
    QPainterPath path;
    path.moveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i].x, points[i].y);
    PaintPath(path, nullptr, &m_penStack.back());
}

int CRenderContextStack::SetPolyFillMode(int mode)
{
    const int previous = m_nPolyFillMode;
    // Follows GDI, where 2 is winding and 1 alternate; other values become 1. The old mode is
    // returned so that the caller can set it back.
    m_nPolyFillMode = mode == 2 ? 2 : 1;
    return previous;
}

void CRenderContextStack::DrawPolyCurve(const V2DPolyCurve& curves)
{
    // All areas are gathered in one path, so that the fill rule sees them together: under odd-even
    // an inner curve cuts a hole in the outer one, which separate fills would paint over. The
    // lines are gathered apart and drawn afterwards on top of the fill.
    QPainterPath areas, lines, unfilled;
    areas.setFillRule(m_nPolyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    for (int i = 0; i < curves.GetCount(); ++i) {
        const V2DCurve& curve = curves.GetCurve(i);
        const QPainterPath sub = PathOf(curve);
        if (curve.IsClosed()) {
            // Closed curves are filled whatever the flag says. An open curve with two points or
            // fewer is only stroked, even when open curves are to be filled.
            areas.addPath(sub);
        } else if (m_bFillUnclosedCurves && curve.GetPointCount() > 2) {
            // Filled as if closed; the line stays open.
            QPainterPath closed = sub;
            closed.closeSubpath();
            areas.addPath(closed);
        } else {
            unfilled.addPath(sub);
        }
        lines.addPath(sub);
    }
    if (m_bRecordsShapes) {
        // A recording keeps each curve once: with the brush when it is
        // filled, as a line otherwise.
        PaintPath(areas, &m_brushStack.back(), &m_penStack.back());
        PaintPath(unfilled, nullptr, &m_penStack.back());
        return;
    }
    PaintPath(areas, &m_brushStack.back(), nullptr);
    PaintPath(lines, nullptr, &m_penStack.back());
}

// ---------------------------------------------------------------- text

void CRenderContextStack::PushFont(const LOGFONT& font)
{
    m_fontStack.push_back(font);
}

void CRenderContextStack::PopFont()
{
    if (m_fontStack.size() < 2)
        ThrowUnbalanced(u"font");
    m_fontStack.pop_back();
}

CRenderContextStack::FontMetrics CRenderContextStack::GetFontMetrics() const
{
    // The font is built at the reference size and only the factors depend on the wanted height. A
    // missing weight becomes normal, others are held to 1 to 1000, the range QFont takes.
    const LOGFONT& lf = m_fontStack.back();
    FontMetrics result;
    QFont& font = result.font;
    if (lf.lfFaceName.IsEmpty())
        font.setFamily(QString::fromUtf16(DefaultFace));
    else
        font.setFamily((m_pFontMap ? *m_pFontMap : VCFontMap()).GetClosestInstalled(lf).ToQString());
    font.setPixelSize(ReferenceEm);
    font.setWeight(QFont::Weight(lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<LONG>(lf.lfWeight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    const QFontMetricsF metrics(font);
    double em;
    // As in GDI, a negative height is the em size and a positive one the whole cell, ascent plus
    // descent. A height of -1024 gives a scale of 0.5. So does +1192 for a face whose ascent 1900
    // and descent 484 add up to 2384, since 1192 * 2048 / 2384 = 1024.
    if (lf.lfHeight < 0)
        em = -double(lf.lfHeight);
    else if (lf.lfHeight > 0)
        em = lf.lfHeight * ReferenceEm / (metrics.ascent() + metrics.descent());
    else
        em = m_bMapMode ? 12000.0 : 16.0;
    result.scaleY = em / ReferenceEm;
    result.scaleX = result.scaleY;
    // A requested width sets the average character width and stretches the text sideways only.
    // Zero or less keeps the face's own proportions.
    if (lf.lfWidth > 0 && metrics.averageCharWidth() > 0)
        result.scaleX = lf.lfWidth / metrics.averageCharWidth();
    return result;
}

void CRenderContextStack::TextOutW(const POINT& point, const CString& text, int alignment)
{
    const int horizontal = alignment & (AlignRight | AlignCentre);
    const int vertical = alignment & (AlignBottom | AlignBaseline | AlignMiddle);
    // Right and centre exclude each other, and so do the three vertical bits: vertical & (vertical
    // - 1) is zero only when at most one of them is set.
    if ((alignment & ~(AlignRight | AlignCentre | AlignBottom | AlignBaseline | AlignMiddle)) != 0 ||
        horizontal == (AlignRight | AlignCentre) || (vertical & (vertical - 1)) != 0)
        throw CInvalidArgException(u"unknown text alignment");
    if (text.IsEmpty())
        return;
    const FontMetrics fm = GetFontMetrics();
    const QFontMetricsF metrics(fm.font);
    const QString s = text.ToQString();
    const double advance = metrics.horizontalAdvance(s);
    // Text is filled as outlines with the brush, so gradients, masks, meshes and recording work on
    // it as on other shapes. The winding rule keeps glyphs that overlap solid.
    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    glyphs.addText(0, 0, fm.font, s);
    if (m_fontStack.back().lfUnderline)
        glyphs.addRect(QRectF(0, metrics.underlinePos(), advance, std::max(1.0, metrics.lineWidth())));
    double dx = 0, dy = 0;
    if (horizontal == AlignRight)
        dx = -advance;
    else if (horizontal == AlignCentre)
        dx = -advance / 2;
    // The glyphs have their baseline at y = 0 with y growing downwards. For a middle alignment
    // with ascent 1900 and descent 484, dy is 708, so the cell runs from -1192 to 1192 around the
    // point. Baseline alignment leaves dy at 0.
    if (vertical == AlignTop)
        dy = metrics.ascent();
    else if (vertical == AlignBottom)
        dy = -metrics.descent();
    else if (vertical == AlignMiddle)
        dy = (metrics.ascent() - metrics.descent()) / 2;
    // The alignment shift is in reference units, so it has to come before the scale, and the move
    // to the point after it.
    QTransform place = QTransform::fromTranslate(dx, dy) * QTransform::fromScale(fm.scaleX, fm.scaleY) *
                       QTransform::fromTranslate(point.x, point.y);
    QPainterPath path = place.map(glyphs);
    path.setFillRule(Qt::WindingFill);
    PaintPath(path, &m_brushStack.back(), nullptr);
}

CSize CRenderContextStack::GetTextExtent(const CString& text) const
{
    // Empty text has no width but still the height of a line. The measure comes from the same
    // metrics as TextOutW, so a box of this size fits the text drawn there, up to rounding.
    const FontMetrics fm = GetFontMetrics();
    const QFontMetricsF metrics(fm.font);
    const double width = text.IsEmpty() ? 0.0 : metrics.horizontalAdvance(text.ToQString());
    return CSize(V2DLtBase::Round(width * fm.scaleX),
                 V2DLtBase::Round((metrics.ascent() + metrics.descent()) * fm.scaleY));
}

// ---------------------------------------------------------------- bitmaps

void CRenderContextStack::DrawBitmap(const CBitmap& bitmap, const RECT& rect)
{
    const auto* lt = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (!lt)
        throw CInvalidArgException(u"bitmap kind that cannot be drawn");
    DrawBitmap(*lt, rect);
}

void CRenderContextStack::DrawBitmap(const CLtBitmap& bitmap, const RECT& rect)
{
    // An empty rectangle is left out here because it would make the placing transform flat.
    // Swapped edges are allowed and mirror the picture.
    if (!bitmap.IsValid() || rect.right == rect.left || rect.bottom == rect.top)
        return;
    if (m_bRecordsShapes) {
        // A recording keeps the pixels as they would show: the picture's
        // own adjustments and keyed transparency are in them.
        if (HasColourPasses())
            RecordBitmap(CLtBitmap(ApplyColourPasses(bitmap.GetImage(), bitmap.IsTransparent())), rect);
        else
            RecordBitmap(bitmap, rect);
        return;
    }
    const QTransform t = GetQDeviceTransform();
    if (!m_pTarget || !t.isInvertible())
        return;
    // Colour passes give a picture alpha of its own.
    const bool passes = HasColourPasses();
    const QImage source = passes ? ApplyColourPasses(bitmap.GetImage(), bitmap.IsTransparent()) : bitmap.GetImage();
    // The opaque image is used only for a bitmap that is not transparent and has no colour passes;
    // otherwise the alpha in the source has to survive.
    const bool transparent = passes || bitmap.IsTransparent();
    if (HasActiveMesh()) {
        DrawBitmapThroughMeshes(
            transparent ? source : bitmap.GetOpaqueImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), rect);
        return;
    }
    const QImage image = transparent ? source : bitmap.GetOpaqueImage();
    // Stretches the image's pixels over the rectangle. For left 300, right 100 and a picture 50
    // pixels wide the factor is -4: column 0 starts at 300 and the last one ends at 100.
    const QTransform place = QTransform::fromScale(double(rect.right - rect.left) / image.width(),
                                                   double(rect.bottom - rect.top) / image.height()) *
                             QTransform::fromTranslate(rect.left, rect.top);
    const QRectF bounds = (place * t).mapRect(QRectF(0, 0, image.width(), image.height()));
    Composite(bounds.adjusted(-1, -1, 1, 1), QColor(), false, [&](QPainter& painter) {
        // The painter may be the one kept on the target: leave its transform
        // as it was.
        const QTransform device = painter.transform();
        painter.setTransform(place * device);
        painter.drawImage(QPointF(0, 0), image);
        painter.setTransform(device);
    });
}

void CRenderContextStack::DrawDeviceImage(const QImage& image, const QPointF& topLeft)
{
    // The image is already in device pixels, so neither transform nor mesh moves it. A flat
    // transform is refused because its inverse is needed to cancel it.
    const QTransform& t = GetQDeviceTransform();
    if (!m_pTarget || image.isNull() || !t.isInvertible())
        return;
    const QRectF bounds(topLeft, QSizeF(image.width(), image.height()));
    const QTransform toLogical = t.inverted();
    Composite(bounds.adjusted(-1, -1, 1, 1), QColor(), false, [&](QPainter& painter) {
        // The painter's transform is the device transform (with a layer's
        // offset): undo it down to pixels.
        const QTransform device = painter.transform();
        // toLogical cancels the device part of the painter's transform and leaves a layer's
        // offset. An image at (40, 30) drawn into a layer that starts at (10, 10) lands on (30,
        // 20) there.
        painter.setTransform(QTransform::fromTranslate(topLeft.x(), topLeft.y()) * toLogical * device);
        painter.drawImage(QPointF(0, 0), image);
        painter.setTransform(device);
    });
}

} // namespace VorelGDI
