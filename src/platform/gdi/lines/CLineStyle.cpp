#include "platform/gdi/lines/CLineStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainterPath>
#include <QPainterPathStroker>

#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/COutlineLineVisitor.h"
#include "platform/gdi/lines/LinePaint.h"
#include "platform/gdi/lines/LineStyleRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(CLineStyle, VCObject)

namespace {
// Curves are flattened this finely (units; a seventh of a pixel) before
// their line is measured: Qt's own stroke of a curve offsets it piece by
// piece and costs far more, for the same box.
constexpr double kCurveBoundsTolerance = 100;

QPainterPath PathOfPoints(const V2DArrayPoint& points, bool closed)
{
    QPainterPath path;
    for (int i = 0; i < points.GetSize(); ++i) {
        const QPointF p(points[i].x, points[i].y);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    if (closed && points.GetSize() > 0)
        path.closeSubpath();
    return path;
}

// The area the line covers, stroked as the render context strokes it (flat
// caps, mitred joins); empty for a line that draws nothing or has no width.
QPainterPath StrokeArea(const CLineStyle& style, const QPainterPath& path, int offset)
{
    LinePaint paint;
    style.GetLinePaint(paint);
    if (paint.none)
        return {};
    const double width = (paint.cosmetic ? 0.0 : paint.width) + 2.0 * std::max(offset, 0);
    if (width <= 0 || path.isEmpty())
        return {};
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(path);
}

// Lines with fewer points are stroked whole when measured.
constexpr int kWholeStrokePoints = 24;

// The box of the line's stroke. A stroke reaches only so far beyond its
// line (half the width, or a mitre of at most a few widths), so the parts
// of a long line lying farther than that inside the line's own box cannot
// touch the stroke's box: only the runs of segments near the box's edges
// are stroked, each with the joins at its near points as the whole line
// has them (the flat ends where a run is cut lie inside the whole stroke).
QRectF StrokeBox(const CLineStyle& style, const V2DArrayPoint& points, bool closed)
{
    const int count = points.GetSize();
    if (count < kWholeStrokePoints)
        return StrokeArea(style, PathOfPoints(points, closed), 0).boundingRect();
    LinePaint paint;
    style.GetLinePaint(paint);
    if (paint.none || paint.cosmetic || paint.width <= 0)
        return {};
    const CRect own = points.GetBBox();
    const double reach = 4.0 * paint.width + 2.0;
    auto near = [&](int i) {
        const CPoint& p = points[i % count];
        return p.x <= own.left + reach || p.x >= own.right - reach || p.y <= own.top + reach ||
               p.y >= own.bottom - reach;
    };
    // Segment k joins point k to the next (the last one closes the ring).
    const int segments = closed ? count : count - 1;
    auto needed = [&](int k) { return near(k) || near(k + 1); };
    int start = 0;
    if (closed) {
        // Begin the walk just after a segment that is not needed, so no run
        // is cut at the ring's first point.
        int skipped = -1;
        for (int k = 0; k < segments && skipped < 0; ++k)
            if (!needed(k))
                skipped = k;
        if (skipped < 0)
            return StrokeArea(style, PathOfPoints(points, true), 0).boundingRect();
        start = skipped + 1;
    }
    QPainterPath runs;
    bool inRun = false;
    for (int step = 0; step < segments; ++step) {
        const int k = start + step;
        if (!needed(k)) {
            inRun = false;
            continue;
        }
        const CPoint& from = points[k % count];
        const CPoint& to = points[(k + 1) % count];
        if (!inRun)
            runs.moveTo(from.x, from.y);
        runs.lineTo(to.x, to.y);
        inRun = true;
    }
    return StrokeArea(style, runs, 0).boundingRect();
}

CRect OuterBox(const QRectF& box, const CRect& own)
{
    CRect result = own;
    if (box.isNull())
        return result;
    result.left = std::min<LONG>(result.left, static_cast<LONG>(std::floor(box.left())));
    result.top = std::min<LONG>(result.top, static_cast<LONG>(std::floor(box.top())));
    result.right = std::max<LONG>(result.right, static_cast<LONG>(std::ceil(box.right())));
    result.bottom = std::max<LONG>(result.bottom, static_cast<LONG>(std::ceil(box.bottom())));
    return result;
}

V2DPolyPolygon RingsOf(const QPainterPath& area)
{
    V2DPolyPolygon rings;
    if (area.isEmpty())
        return rings;
    for (const QPolygonF& polygon : area.simplified().toSubpathPolygons()) {
        std::vector<CPoint> ring;
        ring.reserve(static_cast<std::size_t>(polygon.size()));
        for (const QPointF& p : polygon)
            ring.emplace_back(static_cast<LONG>(std::lround(p.x())), static_cast<LONG>(std::lround(p.y())));
        rings.AddPolygon(ring.data(), static_cast<int>(ring.size()));
    }
    return rings;
}
} // namespace

CRect CLineStyle::GetBBox(const V2DArrayPoint& points, bool closed) const
{
    return OuterBox(StrokeBox(*this, points, closed), points.GetBBox());
}

CRect CLineStyle::GetBBox(const V2DPolyCurve& curves) const
{
    ExtentUnion extent;
    for (int i = 0; i < curves.GetCount(); ++i) {
        const V2DCurve& curve = curves.GetCurve(i);
        if (curve.IsEmpty())
            continue;
        V2DArrayPoint points;
        curve.ExpandAdaptive(points, kCurveBoundsTolerance);
        extent.Add(GetBBox(points, curve.IsClosed()));
    }
    // The curves' own tight box, where flattening cut inside a bulge.
    extent.Add(curves.GetBBox());
    return extent.Get();
}

CRect CLineStyle::GetBBox(const RECT& rect) const
{
    CRect box(rect);
    box.NormalizeRect();
    return GetBBox(V2DArrayPoint(box, true), true);
}

void CLineStyle::Generate(const V2DArrayPoint& points, bool closed, COutlineLineVisitor& visitor,
                          int offset) const
{
    const V2DPolyPolygon stroke = RingsOf(StrokeArea(*this, PathOfPoints(points, closed), offset));
    V2DPolyPolygon interior;
    if (visitor.TakesInterior() && points.GetSize() >= 3)
        interior.AddPolygon(points.GetData(), points.GetSize());
    V2DPolyPolygon area;
    if (stroke.IsEmpty() && interior.IsEmpty())
        return;
    // The union also turns every ring the same way, holes the other way.
    if (!V2DShapeMan::GpcPolygonClip(stroke, interior, area, V2DShapeMan::Union))
        return;
    visitor.AddPolygons(area);
}

bool CLineStyle::operator==(const CLineStyle& other) const
{
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

bool CLineStyle::IsEqual(const CLineStyle& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

bool CLineStyle::HasDefaultShape() const
{
    const AttributeTable<CLineStyle>& table = GetAttributeTable();
    return Attributes::AtDefaults(table, *this, 1, table.GetCount());
}

const AttributeTable<CLineStyle>& CLineStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = CLineStyle;
    using LineStyleRows::LineValue;
    LineValue<int, LONG> length;
    length.nonNegative = true;
    // In the order of both forms; the archive leaves out all but the width
    // while the rest is at its defaults.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CLineStyle), nullptr,
        FieldWithKindDefault(&Self::m_nWidth, &Self::GetDefaultWidth, u"Width", length, Stored),
        Field(&Self::m_dwBehindContents, u"BehindContents", LineValue<DWORD>{}, DWORD(0), Stored),
        Field(&Self::m_nStartLineEnd, u"StartLineEnd", LineValue<int, LONG>{}, 0, Stored),
        Field(&Self::m_nFinishLineEnd, u"FinishLineEnd", LineValue<int, LONG>{}, 0, Stored),
        Field(&Self::m_nCornerType, u"CornerType", LineValue<int, LONG>{}, 0, Stored),
        Field(&Self::m_dCornerValue, u"CornerValue", LineValue<double>{}, 0.0, Stored),
        Field(&Self::m_nScaleWithObject, u"ScaleWithObject", LineValue<BYTE>{}, BYTE(0), Stored),
        Field(&Self::m_bInternalEnds, u"InternalEnds", LineValue<bool, BYTE>{}, false, Stored),
        Field(&Self::m_dLineEndScale, u"LineEndScale", LineValue<double>{}, 1.0, Stored),
        Field(&Self::m_nCap, u"Cap", LineValue<int, LONG>{}, 0, Stored),
        Field(&Self::m_dInnerWidthScalar, u"InnerWidthScalar", LineValue<double>{}, 0.5, Stored),
        Field(&Self::m_dOuterWidthScalar, u"OuterWidthScalar", LineValue<double>{}, 0.5, Stored));
    return table;
}

void CLineStyle::GetLinePaint(LinePaint& paint) const
{
    paint.none = IsNone();
    paint.width = m_nWidth > 0 ? m_nWidth : 0;
    paint.cosmetic = m_nWidth <= 0;
}

void CLineStyle::Transform(const V2DLtGeneral& transform)
{
    m_nWidth = ScaleWidth(m_nWidth, transform);
}

int CLineStyle::ScaleWidth(int width, const V2DLtGeneral& transform)
{
    double sx = 1;
    double sy = 1;
    transform.GetScale(sx, sy);
    const double factor = sy < sx ? sy : sx;
    return Kernel::ClampToInt(std::floor(width * factor + 0.5));
}

const CLineStyle& CLineStyle::GetNull()
{
    static const CLineStyleNone null;
    return null;
}

CLineStyle* CLineStyle::CreateByClassName(const char* className)
{
    const CRuntimeClass* cls = className ? CRuntimeClass::FromName(className) : nullptr;
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(CLineStyle)) || !cls->m_pfnCreateObject)
        return nullptr;
    return static_cast<CLineStyle*>(cls->CreateObject());
}

void CLineStyle::Serialize(CArchive& ar)
{
    LineStyleRows::Serialize(ar, *this, static_cast<const AttributeTable<CLineStyle>*>(nullptr));
}

bool CLineStyle::ExchangeProperties(PropertyExchange& ex)
{
    return LineStyleRows::Exchange(ex, *this, static_cast<const AttributeTable<CLineStyle>*>(nullptr));
}

} // namespace VorelGDI
