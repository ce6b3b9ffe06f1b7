#include "platform/gdi/fills/CFill.h"

#include "platform/gdi/colour/CColourVisitor.h"
#include "platform/gdi/fills/CFillNone.h"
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
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(CFill)) || !cls->m_pfnCreateObject)
        return nullptr;
    return static_cast<CFill*>(cls->CreateObject());
}

void CFill::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kFillPartVersion << LONG(m_nShade);
        return;
    }
    BYTE version = 0;
    LONG shade = 0;
    ar >> version;
    if (version != kFillPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> shade;
    if (shade < MinShade || shade > MaxShade)
        throw CArchiveException(CArchiveException::genericException);
    m_nShade = shade;
}

bool CFill::ExchangeProperties(PropertyExchange& ex)
{
    int shade = m_nShade;
    if (!Props::Exchange(ex, u"Shade", shade, 0))
        return false;
    // Only when reading: one fill may be written by several threads at once.
    if (!ex.IsLoading())
        return true;
    if (shade < MinShade || shade > MaxShade)
        return false;
    m_nShade = shade;
    return true;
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
