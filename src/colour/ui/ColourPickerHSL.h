#pragma once

#include "colour/ui/ColourComponentSet.h"
#include "platform/gdi/colour/CHSLColour.h"

// The HSL model: hue in degrees, saturation and lightness in percent.
class ColourPickerHSL : public ColourComponentSet
{
public:
    void Activate(const VorelGDI::CColour& colour) override;
    void ShowColour(const VorelGDI::CColour& colour) override;
    const VorelGDI::CColour* GetColour() override;

private:
    VorelGDI::CHSLColour m_colour;
};
