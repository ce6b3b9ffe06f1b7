/*
 * Adds a second axis point to the gradient base, which already holds the centre and the first axis
 * point. Each operation on the geometry therefore has two halves, the base's and this class's:
 * setting, transforming, comparing and storing all handle m_YAxis beside the inherited pair.
 * GetPaint joins the three points again in the callback that builds the brush from the gradient
 * stops.
 */
#include "platform/gdi/fills/CFillEllipse.h"

#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillEllipse, CFillGradient, 1)

namespace {
constexpr BYTE kEllipsePartVersion = 1;
}

CFillEllipse::CFillEllipse()
{
    // A virtual call in a constructor runs this class's own version, so all three points are set,
    // even for an object of a derived class.
    SetDefaultControls(GetDefaultControlRect());
}

CFillEllipse::CFillEllipse(const ColourIntPairs& pairs) : CFillEllipse()
{
    SetColourIntPairs(pairs);
}

void CFillEllipse::SetControls(const POINT& centre, const POINT& xAxis, const POINT& yAxis)
{
    SetControlPoints(centre, xAxis);
    m_YAxis = yAxis;
}

std::vector<CPoint> CFillEllipse::GetControls() const
{
    return {GetStart(), GetEnd(), m_YAxis};
}

void CFillEllipse::SetControls(const std::vector<CPoint>& points)
{
    if (points.size() == 3)
        SetControls(points[0], points[1], points[2]);
}

void CFillEllipse::SetDefaultControls(const CRect& bounds)
{
    // The default rectangle gives centre (36000, 36000), first axis point (72000, 36000) and
    // second axis point (36000, 0).
    const CPoint centre((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    SetControls(centre, CPoint(bounds.right, centre.y), CPoint(centre.x, bounds.top));
}

void CFillEllipse::Transform(const V2DLtGeneral& transform)
{
    CFillGradient::Transform(transform);
    transform.ApplyTo(static_cast<POINT&>(m_YAxis));
}

bool CFillEllipse::IsEqual(const CFill& other) const
{
    // The cast relies on operator== having matched the run-time classes first.
    return CFillGradient::IsEqual(other) && m_YAxis == static_cast<const CFillEllipse&>(other).m_YAxis;
}

void CFillEllipse::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    GradientPaint(*this, paint, opacity, [this](const QGradientStops& stops) {
        return EllipsePaintBrush(GetStart(), GetEnd(), m_YAxis, stops);
    });
}

const AttributeTable<CFillEllipse>& CFillEllipse::GetAttributeTable()
{
    using namespace Attr;
    using Self = CFillEllipse;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CFillEllipse), &CFillGradient::GetAttributeTable(),
        Step<Self>(u"EllipsePartVersion", 0, &Attr::VersionByte<Self, kEllipsePartVersion>),
        Field(&Self::m_YAxis, u"YAxis", PaintRows::Point{}, CPoint(0, 0), Stored));
    return table;
}

void CFillEllipse::Serialize(CArchive& ar)
{
    // The base part must come first both when storing and when loading, because the archive is
    // read in the order it was written.
    CFillGradient::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CFillEllipse::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this,
                                     [&] { return CFillGradient::ExchangeProperties(ex); });
}

} // namespace VorelGDI
