#include "platform/gdi/fills/CGradientFillWithTransparency.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CGradientFillWithTransparency, Kernel::CGradient, 1)

namespace {
constexpr BYTE kPairsGradientVersion = 1;
}

CGradientFillWithTransparency::CGradientFillWithTransparency()
{
    m_Colours.Add(0, CRGBColour(0x000000));
    m_Colours.Add(ColourIntPairs::MaxPosition, CRGBColour(0xFFFFFF));
    m_Transparencies.Add(0, CMonoColour(255));
    m_Transparencies.Add(ColourIntPairs::MaxPosition, CMonoColour(255));
}

CGradientFillWithTransparency::CGradientFillWithTransparency(const ColourIntPairs& colours,
                                                             const ColourIntPairs& transparencies)
    : m_Colours(colours), m_Transparencies(transparencies)
{
}

DWORD CGradientFillWithTransparency::GetRGBValue(double t) const
{
    return m_Colours.GetRGBAt(t * ColourIntPairs::MaxPosition);
}

BYTE CGradientFillWithTransparency::GetAlphaValue(double t) const
{
    return m_Transparencies.GetLevelAt(t * ColourIntPairs::MaxPosition);
}

bool CGradientFillWithTransparency::IsEqual(const Kernel::CGradient& other) const
{
    const auto& o = static_cast<const CGradientFillWithTransparency&>(other);
    return m_Colours == o.m_Colours && m_Transparencies == o.m_Transparencies;
}

void CGradientFillWithTransparency::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kPairsGradientVersion;
        m_Colours.Serialize(ar);
        m_Transparencies.Serialize(ar);
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kPairsGradientVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ColourIntPairs colours, transparencies;
    colours.Serialize(ar);
    transparencies.Serialize(ar);
    m_Colours = std::move(colours);
    m_Transparencies = std::move(transparencies);
}

bool CGradientFillWithTransparency::ExchangeProperties(PropertyExchange& ex)
{
    // Both lists are replaced by what is read, so storing needs no copies.
    ColourIntPairs colours, transparencies;
    if (!Props::Exchange(ex, u"ColourPair", ex.IsStoring() ? m_Colours : colours) ||
        !Props::Exchange(ex, u"TransparencyPair", ex.IsStoring() ? m_Transparencies : transparencies))
        return false;
    if (ex.IsLoading()) {
        m_Colours = std::move(colours);
        m_Transparencies = std::move(transparencies);
    }
    return true;
}

} // namespace VorelGDI
