#pragma once

#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/kernel/CGradient.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A gradient whose one side is a list of pairs and whose other side comes
// from a kernel gradient. Gradient type 0: the pairs are the colours and
// the kernel gradient gives the opacity; type 1: the pairs are the opacity
// levels and the kernel gradient gives the colours.
class CGradientFillWithTransparencyMixed : public Kernel::CGradient, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CGradientFillWithTransparencyMixed)

public:
    enum GradientType
    {
        ColourSide = 0,
        TransparencySide = 1
    };

    // Type 0 with black to white pairs over an empty solid gradient.
    CGradientFillWithTransparencyMixed();
    // Takes ownership of the gradient (null: an empty solid gradient).
    // Throws CInvalidArgException for a type other than 0 or 1.
    CGradientFillWithTransparencyMixed(Kernel::CGradient* gradient, const ColourIntPairs& pairs, int type);
    CGradientFillWithTransparencyMixed(const CGradientFillWithTransparencyMixed&) = default;
    CGradientFillWithTransparencyMixed& operator=(const CGradientFillWithTransparencyMixed&) = default;
    ~CGradientFillWithTransparencyMixed() override = default;

    CGradientFillWithTransparencyMixed* Clone() const override
    {
        return new CGradientFillWithTransparencyMixed(*this);
    }
    DWORD GetRGBValue(double t) const override;
    BYTE GetAlphaValue(double t) const override;

    int GetGradientType() const { return m_nType; }
    const ColourIntPairs& GetPairs() const { return m_Pairs; }
    // Never null.
    const Kernel::CGradient& GetGradient() const { return *m_pGradient; }

    // The type, the pairs and the other side's gradient.
    static const AttributeTable<CGradientFillWithTransparencyMixed>& GetAttributeTable();

    // Schema 1: the type, the pairs, the kernel gradient by class.
    void Serialize(CArchive& ar) override;
    // "GradientType", "Pair" children and a "Gradient" child.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const Kernel::CGradient& other) const override;

private:

    Kernel::ClonePtr<Kernel::CGradient> m_pGradient;
    ColourIntPairs m_Pairs;
    int m_nType = ColourSide;
};

} // namespace VorelGDI
