/*
 * Holds what gradient fills share: a list of colour stops and two control points. The setters and
 * Transform move the points, colour visitors reach the stops, and one attribute table drives both
 * the archive and the property form. Serialize and ExchangeProperties also bring in the CFill
 * level, so a derived fill with no fields of its own needs no storage code.
 */
#include "platform/gdi/fills/CFillGradient.h"

#include "platform/gdi/colour/CColourVisitor.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(CFillGradient, CFill)

namespace {

constexpr BYTE kGradientPartVersion = 1;
constexpr int kDefaultLength = 72000;

} // namespace

CFillGradient::CFillGradient() : m_Start(0, 0), m_End(kDefaultLength, 0)
{
    m_Pairs.Add(0, CRGBColour(0x000000));
    m_Pairs.Add(ColourIntPairs::MaxPosition, CRGBColour(0xFFFFFF));
}

void CFillGradient::SetControlPoints(const POINT& start, const POINT& end)
{
    m_Start = start;
    m_End = end;
}

void CFillGradient::SetControls(const std::vector<CPoint>& points)
{
    // A list of any other length is ignored without an error, and both points stay as they were.
    if (points.size() == 2)
        SetControlPoints(points[0], points[1]);
}

void CFillGradient::SetDefaultControls(const CRect& bounds)
{
    // Integer division drops the half: top 0 and bottom 101 give 50.
    const LONG middle = (bounds.top + bounds.bottom) / 2;
    SetControlPoints(CPoint(bounds.left, middle), CPoint(bounds.right, middle));
}

void CFillGradient::Transform(const V2DLtGeneral& transform)
{
    // The reference casts hand over the members themselves, so the mapped coordinates replace the
    // old ones in place.
    transform.ApplyTo(static_cast<POINT&>(m_Start));
    transform.ApplyTo(static_cast<POINT&>(m_End));
}

bool CFillGradient::IsEqual(const CFill& other) const
{
    // The cast is unchecked, so other must be a CFillGradient; its members are read only once
    // CFill::IsEqual has returned true.
    const auto& o = static_cast<const CFillGradient&>(other);
    return CFill::IsEqual(other) && m_Start == o.m_Start && m_End == o.m_End && m_Pairs == o.m_Pairs;
}

const AttributeTable<CFillGradient>& CFillGradient::GetAttributeTable()
{
    using namespace Attr;
    using Self = CFillGradient;
    // The properties in the order of the property form; the archive holds
    // the points before the stops as well.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CFillGradient), &CFill::GetAttributeTable(),
        Step<Self>(u"GradientPartVersion", 0, &Attr::VersionByte<Self, kGradientPartVersion>),
        Field(&Self::m_Start, u"Start", PaintRows::Point{}, CPoint(0, 0), Stored),
        Field(&Self::m_End, u"End", PaintRows::Point{}, CPoint(kDefaultLength, 0), Stored),
        Field(&Self::m_Pairs, u"Pair", PaintRows::Stops{}, ColourIntPairs(), Stored));
    return table;
}

void CFillGradient::Serialize(CArchive& ar)
{
    CFill::Serialize(ar);
    // The CFill part comes first in reading and writing alike; swapping the two calls would
    // misread existing archives.
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CFillGradient::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CFill::ExchangeProperties(ex); });
}

void CFillGradient::AcceptColours(CColourVisitor& visitor)
{
    m_Pairs.AcceptColours(visitor);
}

} // namespace VorelGDI
