/*
 * Shows a colour as whole degrees and percentages in the first three value edits and builds an HSL
 * colour from them again. GetColour returns a pointer to the member colour, which the next call
 * overwrites.
 */
#include "colour/ui/ColourPickerHSL.h"

#include <QLineEdit>

namespace {

enum : unsigned
{
    IDS_H = 1770,
    IDS_L = 1771,
    IDS_S = 1772,
};

} // namespace

void ColourPickerHSL::Activate(const VorelGDI::CColour& colour)
{
    SetRowLabels({IDS_H, IDS_S, IDS_L, 0});
    SetLayout(false, false, {360, 100, 100, 100});
    ShowColour(colour);
}

void ColourPickerHSL::ShowColour(const VorelGDI::CColour& colour)
{
    VorelGDI::CHSLColour hsl;
    // A colour that is already HSL keeps its own components; others are converted from RGB.
    // Fractions are cut off for display, so a saturation of 0.456 shows as 45.
    if (const auto* own = dynamic_cast<const VorelGDI::CHSLColour*>(&Resolve(colour)))
        hsl = *own;
    else
        hsl.SetRGB(colour.GetRGB());
    const int values[] = {static_cast<int>(hsl.GetHue()), static_cast<int>(hsl.GetSaturation() * 100),
                          static_cast<int>(hsl.GetLightness() * 100)};
    for (int i = 0; i < 3; ++i) {
        if (Controls().values[i])
            Controls().values[i]->setText(QString::number(values[i]));
    }
}

const VorelGDI::CColour* ColourPickerHSL::GetColour()
{
    m_colour = VorelGDI::CHSLColour(ValueOf(Controls().values[0]), ValueOf(Controls().values[1]) / 100.0,
                                    ValueOf(Controls().values[2]) / 100.0);
    return &m_colour;
}
