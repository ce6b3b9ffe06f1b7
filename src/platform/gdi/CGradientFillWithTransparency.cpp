/*
 * Describes a gradient by two independent lists of pairs, one giving the colour and one the alpha
 * along the same run of positions. Lookups scale t to the position range and ask the matching
 * list. The archive form is a version byte, the colours and then the transparencies; the property
 * form keeps both lists in one node under different names.
 */
#include "platform/gdi/CGradientFillWithTransparency.h"

#include "platform/gdi/CMonoColour.h"
#include "platform/gdi/CRGBColour.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CGradientFillWithTransparency, Kernel::CGradient, 1)

namespace {
constexpr BYTE kPairsGradientVersion = 1;
}

CGradientFillWithTransparency::CGradientFillWithTransparency()
{
    // A new gradient runs from black to white and is opaque throughout, as both alpha ends are
    // 255.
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
    // t runs from 0 to 1 over the gradient: 0.5 asks for the middle of the position range.
    return m_Colours.GetRGBAt(t * ColourIntPairs::MaxPosition);
}

BYTE CGradientFillWithTransparency::GetAlphaValue(double t) const
{
    return m_Transparencies.GetLevelAt(t * ColourIntPairs::MaxPosition);
}

bool CGradientFillWithTransparency::IsEqual(const Kernel::CGradient& other) const
{
    // The cast is unchecked, so other must be of this class.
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
    // Both lists are read before either is replaced, so a failure in the second leaves the old
    // gradient whole.
    ColourIntPairs colours, transparencies;
    colours.Serialize(ar);
    transparencies.Serialize(ar);
    m_Colours = std::move(colours);
    m_Transparencies = std::move(transparencies);
}

bool CGradientFillWithTransparency::GetProperties(IClassProperty* node)
{
    m_Colours.WriteProperties(node, CString(u"ColourPair"));
    m_Transparencies.WriteProperties(node, CString(u"TransparencyPair"));
    return true;
}

bool CGradientFillWithTransparency::SetProperties(IClassProperty* node)
{
    ColourIntPairs colours, transparencies;
    if (!colours.ReadProperties(node, CString(u"ColourPair")) ||
        !transparencies.ReadProperties(node, CString(u"TransparencyPair")))
        return false;
    m_Colours = std::move(colours);
    m_Transparencies = std::move(transparencies);
    return true;
}

} // namespace VorelGDI
