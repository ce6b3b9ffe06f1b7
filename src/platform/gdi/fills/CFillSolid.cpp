#include "platform/gdi/fills/CFillSolid.h"

#include "platform/gdi/colour/CColourVisitor.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillSolid, CFill, 1)

namespace {
constexpr BYTE kSolidPartVersion = 1;
}

CFillSolid::CFillSolid() : m_pColour(new CRGBColour())
{
}

CFillSolid::CFillSolid(DWORD word, const CString& name, BYTE value)
    : m_pColour(new CRGBColour(word, name, 0, value))
{
}

CFillSolid::CFillSolid(const CColour& colour) : m_pColour(colour.Clone())
{
}

void CFillSolid::SetColour(const CColour& colour)
{
    m_pColour.CopyFrom(&colour);
}

void CFillSolid::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    paint.colour = PaintColourOf(*m_pColour, GetShade(), opacity.level);
}

bool CFillSolid::IsEqual(const CFill& other) const
{
    return CFill::IsEqual(other) && *m_pColour == *static_cast<const CFillSolid&>(other).m_pColour;
}

void CFillSolid::Serialize(CArchive& ar)
{
    CFill::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kSolidPartVersion;
        CColour::WriteInline(ar, *m_pColour);
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kSolidPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    m_pColour.reset(CColour::ReadInline(ar));
}

bool CFillSolid::ExchangeProperties(PropertyExchange& ex)
{
    std::unique_ptr<CColour> colour;
    if (!Props::ExchangeLevel(
            ex, [&] { return CFill::ExchangeProperties(ex); },
            [&] {
                return Props::ExchangeObject(ex, u"Colour", m_pColour.get(), colour,
                                             [] { return new CRGBColour(); });
            }))
        return false;
    if (colour)
        m_pColour.reset(colour.release());
    return true;
}

FillCss CFillSolid::GetCssDescription() const
{
    FillCss css;
    css.form = FillCss::Form::Colour;
    css.rgb = m_pColour->GetTintedRGB();
    return css;
}

void CFillSolid::AcceptColours(CColourVisitor& visitor)
{
    visitor.VisitColour(m_pColour);
}

} // namespace VorelGDI
