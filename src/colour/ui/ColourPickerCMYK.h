#pragma once

#include "colour/ui/ColourComponentSet.h"
#include "platform/gdi/colour/CCMYKColour.h"

// The CMYK model: the four inks in percent.
class ColourPickerCMYK : public ColourComponentSet
{
public:
    void Activate(const VorelGDI::CColour& colour) override;
    void ShowColour(const VorelGDI::CColour& colour) override;
    const VorelGDI::CColour* GetColour() override;

    // An ink byte as a percentage, halves upward, and back.
    static int PercentOf(int byte);
    static int ByteOf(int percent);

private:
    VorelGDI::CCMYKColour m_colour;
};
