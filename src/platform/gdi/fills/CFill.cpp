/*
 * Supplies what the fill kinds inherit: equality, the stored shade, creation by class name and
 * defaults for the virtual calls. The two painting defaults throw, so a kind that can be painted
 * has to override the one it needs, while the geometry and colour defaults do nothing. Archive and
 * property exchange both run through one attribute table, so its rows serve both.
 */
#include "platform/gdi/fills/CFill.h"

#include "platform/gdi/colour/CColourVisitor.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(CFill, VCObject)

namespace {
constexpr BYTE kFillPartVersion = 1;
}

void CFill::Transform(const V2DLtGeneral&)
{
}

void CFill::GetPaint(FillPaint&, const PaintOpacity&) const
{
    throw CInvalidArgException(u"fill kind that cannot be painted");
}

void CFill::GetOpacity(PaintOpacity&) const
{
    throw CInvalidArgException(u"transparency kind that cannot be painted");
}

bool CFill::operator==(const CFill& other) const
{
    // The class check comes before IsEqual because overrides cast the other fill to their own type
    // with static_cast, which is valid only for the same class.
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

bool CFill::IsEqual(const CFill& other) const
{
    return m_nShade == other.m_nShade;
}

const CFill& CFill::GetNull()
{
    static const CFillNone null;
    return null;
}

CFill* CFill::CreateByClassName(const char* className)
{
    const CRuntimeClass* cls = className ? CRuntimeClass::FromName(className) : nullptr;
    // Refuses unknown names, classes outside the CFill family and classes that have no creation
    // function, so the cast below is valid.
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(CFill)) || !cls->m_pfnCreateObject)
        return nullptr;
    return static_cast<CFill*>(cls->CreateObject());
}

const AttributeTable<CFill>& CFill::GetAttributeTable()
{
    using namespace Attr;
    using Self = CFill;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CFill), nullptr,
        Step<Self>(u"FillPartVersion", 0, &Attr::VersionByte<Self, kFillPartVersion>),
        Field(&Self::m_nShade, u"Shade", PaintRows::Ranged<int, MinShade, MaxShade>{}, 0, Stored));
    return table;
}

void CFill::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CFill::ExchangeProperties(PropertyExchange& ex)
{
    // Storing only reads: one fill may be written by several threads at once.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

FillCss CFill::GetCssDescription() const
{
    FillCss css;
    css.form = IsNone() ? FillCss::Form::Nothing : FillCss::Form::Picture;
    return css;
}

void CFill::AcceptColours(CColourVisitor& visitor)
{
    (void)visitor;
}

} // namespace VorelGDI
