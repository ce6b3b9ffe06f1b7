#pragma once

#include "colour/ui/ColourComponentSet.h"
#include "platform/gdi/colour/CRGBColour.h"

// The RGB model: red, green and blue in decimal with their hexadecimal
// pairs beside them.
class ColourPickerHexadecimal : public ColourComponentSet
{
public:
    void Activate(const VorelGDI::CColour& colour) override;
    void ShowColour(const VorelGDI::CColour& colour) override;
    // The low 8 bits of each edit.
    const VorelGDI::CColour* GetColour() override;
    // Null unless every pair holds two hexadecimal digits.
    const VorelGDI::CColour* GetColourFromHex() override;

    // A byte as two uppercase hexadecimal digits.
    static QString HexPair(int byte);

private:
    VorelGDI::CRGBColour m_colour;
};
