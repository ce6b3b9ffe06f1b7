/*
 * Evaluates a gradient from two independent stop lists, one for the colour and one for the
 * opacity. A parameter t is scaled to the position range of the stops and looked up in the list
 * that the question concerns. The lists need not have matching positions or the same number of
 * stops. Both are stored and exchanged through one attribute table.
 */
#include "platform/gdi/fills/CGradientFillWithTransparency.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/PaintRows.h"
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
    // Level 255 at both ends keeps the gradient opaque along its whole length.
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
    // Stops are placed on an integer scale up to 10000, so t has to be scaled first: 0.25 looks up
    // position 2500.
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

// Schema 1: the version byte, the colour pairs, then the transparency
// pairs; a read replaces both lists.
const AttributeTable<CGradientFillWithTransparency>& CGradientFillWithTransparency::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGradientFillWithTransparency;
    // The null base table means that no parent level adds fields; the version byte therefore comes
    // first.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CGradientFillWithTransparency), nullptr,
        Step<Self>(u"PairsGradientVersion", 0, &VersionByte<Self, kPairsGradientVersion>),
        Field(&Self::m_Colours, u"ColourPair", PaintRows::Stops{}, ColourIntPairs(), Stored),
        Field(&Self::m_Transparencies, u"TransparencyPair", PaintRows::Stops{}, ColourIntPairs(), Stored));
    return table;
}

void CGradientFillWithTransparency::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CGradientFillWithTransparency::ExchangeProperties(PropertyExchange& ex)
{
    // There is no base level to exchange, so the callback simply reports success.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

} // namespace VorelGDI
