#include "platform/gdi/fills/CFillGradient.h"

#include "platform/gdi/colour/CColourVisitor.h"
#include "platform/gdi/colour/CRGBColour.h"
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
    if (points.size() == 2)
        SetControlPoints(points[0], points[1]);
}

void CFillGradient::SetDefaultControls(const CRect& bounds)
{
    const LONG middle = (bounds.top + bounds.bottom) / 2;
    SetControlPoints(CPoint(bounds.left, middle), CPoint(bounds.right, middle));
}

void CFillGradient::Transform(const V2DLtGeneral& transform)
{
    transform.ApplyTo(static_cast<POINT&>(m_Start));
    transform.ApplyTo(static_cast<POINT&>(m_End));
}

bool CFillGradient::IsEqual(const CFill& other) const
{
    const auto& o = static_cast<const CFillGradient&>(other);
    return CFill::IsEqual(other) && m_Start == o.m_Start && m_End == o.m_End && m_Pairs == o.m_Pairs;
}

void CFillGradient::Serialize(CArchive& ar)
{
    CFill::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kGradientPartVersion << m_Start << m_End;
        m_Pairs.Serialize(ar);
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kGradientPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    CPoint start, end;
    ar >> start >> end;
    ColourIntPairs pairs;
    pairs.Serialize(ar);
    m_Start = start;
    m_End = end;
    m_Pairs = std::move(pairs);
}

bool CFillGradient::ExchangeProperties(PropertyExchange& ex)
{
    CPoint start = m_Start;
    CPoint end = m_End;
    // The pairs are replaced by what is read, so storing needs no copy.
    ColourIntPairs read;
    ColourIntPairs& pairs = ex.IsStoring() ? m_Pairs : read;
    if (!Props::ExchangeLevel(
            ex, [&] { return CFill::ExchangeProperties(ex); },
            [&] {
                return Props::Exchange(ex, u"Start", start, CPoint(0, 0)) &&
                       Props::Exchange(ex, u"End", end, CPoint(kDefaultLength, 0)) &&
                       Props::Exchange(ex, u"Pair", pairs);
            }))
        return false;
    m_Start = start;
    m_End = end;
    if (ex.IsLoading())
        m_Pairs = std::move(read);
    return true;
}

void CFillGradient::AcceptColours(CColourVisitor& visitor)
{
    m_Pairs.AcceptColours(visitor);
}

} // namespace VorelGDI
