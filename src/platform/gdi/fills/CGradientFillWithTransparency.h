#pragma once

#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/kernel/CGradient.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A gradient given by two lists of pairs: colours, and grey levels for the
// opacity, each at positions 0 to 10000 along t.
class CGradientFillWithTransparency : public Kernel::CGradient, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CGradientFillWithTransparency)

public:
    // Black to white, opaque throughout.
    CGradientFillWithTransparency();
    CGradientFillWithTransparency(const ColourIntPairs& colours, const ColourIntPairs& transparencies);
    CGradientFillWithTransparency(const CGradientFillWithTransparency&) = default;
    CGradientFillWithTransparency& operator=(const CGradientFillWithTransparency&) = default;

    CGradientFillWithTransparency* Clone() const override { return new CGradientFillWithTransparency(*this); }
    DWORD GetRGBValue(double t) const override;
    BYTE GetAlphaValue(double t) const override;

    const ColourIntPairs& GetColourPairs() const { return m_Colours; }
    const ColourIntPairs& GetTransparencyPairs() const { return m_Transparencies; }
    // The pairs of one side: colours when as colour, else the levels.
    const ColourIntPairs& GetPairs(bool asColour) const { return asColour ? m_Colours : m_Transparencies; }

    // The colour pairs and the transparency pairs.
    static const AttributeTable<CGradientFillWithTransparency>& GetAttributeTable();

    // Schema 1: the colour pairs, then the transparency pairs.
    void Serialize(CArchive& ar) override;
    // "ColourPair" and "TransparencyPair" children.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const Kernel::CGradient& other) const override;

private:

    ColourIntPairs m_Colours;
    ColourIntPairs m_Transparencies;
};

} // namespace VorelGDI
