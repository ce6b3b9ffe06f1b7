/*
 * Fills an area with a single colour object that the fill owns. Painting combines that colour with
 * the fill's shade and the opacity level, while the CSS description takes the tinted colour alone.
 * Archive and property exchange run from one attribute table, after or together with the CFill
 * part.
 */
#include "platform/gdi/fills/CFillSolid.h"

#include "platform/gdi/colour/CColourVisitor.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/PaintRows.h"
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
    // The caller keeps ownership of the colour it passed in.
    m_pColour.CopyFrom(&colour);
}

void CFillSolid::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    paint.colour = PaintColourOf(*m_pColour, GetShade(), opacity.level);
}

bool CFillSolid::IsEqual(const CFill& other) const
{
    // Compares the colours by value, not by pointer. Both are dereferenced unchecked, which relies
    // on the colour never being null and on other being a CFillSolid.
    return CFill::IsEqual(other) && *m_pColour == *static_cast<const CFillSolid&>(other).m_pColour;
}

const AttributeTable<CFillSolid>& CFillSolid::GetAttributeTable()
{
    using namespace Attr;
    using Self = CFillSolid;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CFillSolid), &CFill::GetAttributeTable(),
        Step<Self>(u"SolidPartVersion", 0, &Attr::VersionByte<Self, kSolidPartVersion>),
        Field(&Self::m_pColour, u"Colour", PaintRows::OwnedColour{}, Kernel::ClonePtr<CColour>(new CRGBColour()),
              Stored));
    return table;
}

void CFillSolid::Serialize(CArchive& ar)
{
    // The base part must stay first, since a read takes the parts in the order they were written.
    CFill::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CFillSolid::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CFill::ExchangeProperties(ex); });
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
    // The visitor gets the owning pointer, not just the colour, and must leave it non-null because
    // GetPaint dereferences it without a check.
    visitor.VisitColour(m_pColour);
}

} // namespace VorelGDI
