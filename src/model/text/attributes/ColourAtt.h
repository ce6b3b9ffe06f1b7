#pragma once

#include "model/text/attributes/OneValueAtt.h"
#include "platform/story/atts/CColorAtt.h"

#include <memory>

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

struct ColourAttTraits;

// A text colour held as a fill, so that text can be painted with gradients
// and bitmaps. The colour is always the one derived from the fill (a solid
// fill's colour, black for any other), so code that wants one colour word
// gets a sensible answer.
class ColourAtt : public OneValueAtt<ColourAtt, VorelGDI::CFill, ColourAttTraits, Story::CColorAtt>
{
    DECLARE_SERIAL(ColourAtt)
public:
    // Black named "Black", painted solid.
    ColourAtt();
    explicit ColourAtt(const VorelGDI::CColour& colour);
    explicit ColourAtt(const VorelGDI::CFill& fill);
    ColourAtt(const ColourAtt& other);
    ~ColourAtt() override;

    // The shared solid black, for text stripped back to plain formatting.
    static Kernel::CPtr<const ColourAtt> GetDefault();
    // A solid fill's colour, black named "Black" for any other fill.
    static std::unique_ptr<VorelGDI::CColour> ColourFromFill(const VorelGDI::CFill* fill);

    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    const VorelGDI::CFill* GetFill() const { return GetValue(); }
    // Stores a copy and derives the colour from it.
    void SetFill(const VorelGDI::CFill* fill) { SetValue(fill); }

    DWORD GetRGB() const override;
    // Answers the colour word shown before; the fill becomes solid.
    DWORD SetRGB(DWORD rgb) override;

    ColourAtt* Clone() const override { return new ColourAtt(*this); }

private:
    friend class OneValueAtt<ColourAtt, VorelGDI::CFill, ColourAttTraits, Story::CColorAtt>;
    void OnValueChanged();

    Kernel::ClonePtr<VorelGDI::CColour> m_pColour;
};

// The colour a text colour attribute shows, as a new colour (the caller owns
// it): a copy of a ColourAtt's colour, an unnamed colour of the engine's
// plain colour word; null for any other attribute.
VorelGDI::CColour* GetAttRGBColour(const Story::CAtt* att);
