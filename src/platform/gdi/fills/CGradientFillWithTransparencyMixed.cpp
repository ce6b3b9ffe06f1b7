#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"

#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CGradientFillWithTransparencyMixed, Kernel::CGradient, 1)

namespace {
constexpr BYTE kMixedGradientVersion = 1;
}

CGradientFillWithTransparencyMixed::CGradientFillWithTransparencyMixed()
    : m_pGradient(new Kernel::CGradientSolid())
{
    m_Pairs.Add(0, CRGBColour(0x000000));
    m_Pairs.Add(ColourIntPairs::MaxPosition, CRGBColour(0xFFFFFF));
}

CGradientFillWithTransparencyMixed::CGradientFillWithTransparencyMixed(Kernel::CGradient* gradient,
                                                                       const ColourIntPairs& pairs, int type)
    : m_pGradient(gradient ? gradient : new Kernel::CGradientSolid()), m_Pairs(pairs), m_nType(type)
{
    if (type != ColourSide && type != TransparencySide)
        throw CInvalidArgException(u"gradient type other than 0 or 1");
}

DWORD CGradientFillWithTransparencyMixed::GetRGBValue(double t) const
{
    if (m_nType == ColourSide)
        return m_Pairs.GetRGBAt(t * ColourIntPairs::MaxPosition);
    return m_pGradient->GetRGBValue(t);
}

BYTE CGradientFillWithTransparencyMixed::GetAlphaValue(double t) const
{
    if (m_nType == TransparencySide)
        return m_Pairs.GetLevelAt(t * ColourIntPairs::MaxPosition);
    return m_pGradient->GetAlphaValue(t);
}

bool CGradientFillWithTransparencyMixed::IsEqual(const Kernel::CGradient& other) const
{
    const auto& o = static_cast<const CGradientFillWithTransparencyMixed&>(other);
    return m_nType == o.m_nType && m_Pairs == o.m_Pairs && *m_pGradient == *o.m_pGradient;
}

void CGradientFillWithTransparencyMixed::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMixedGradientVersion << LONG(m_nType);
        m_Pairs.Serialize(ar);
        Kernel::CGradient::WriteInline(ar, m_pGradient.get());
        return;
    }
    BYTE version = 0;
    LONG type = 0;
    ar >> version;
    if (version != kMixedGradientVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> type;
    if (type != ColourSide && type != TransparencySide)
        throw CArchiveException(CArchiveException::genericException);
    ColourIntPairs pairs;
    pairs.Serialize(ar);
    std::unique_ptr<Kernel::CGradient> gradient(Kernel::CGradient::ReadInline(ar));
    if (!gradient)
        throw CArchiveException(CArchiveException::genericException);
    m_nType = int(type);
    m_Pairs = std::move(pairs);
    m_pGradient.reset(gradient.release());
}

bool CGradientFillWithTransparencyMixed::ExchangeProperties(PropertyExchange& ex)
{
    int type = m_nType;
    ColourIntPairs read;
    std::unique_ptr<Kernel::CGradient> gradient;
    if (!Props::Exchange(ex, u"GradientType", type, ColourSide) ||
        (ex.IsLoading() && type != ColourSide && type != TransparencySide) ||
        !Props::Exchange(ex, u"Pair", ex.IsStoring() ? m_Pairs : read) ||
        !Props::ExchangeObject(ex, u"Gradient", m_pGradient.get(), gradient,
                               [] { return new Kernel::CGradientSolid(); }))
        return false;
    if (ex.IsLoading()) {
        m_nType = type;
        m_Pairs = std::move(read);
        if (gradient)
            m_pGradient.reset(gradient.release());
    }
    return true;
}

} // namespace VorelGDI
