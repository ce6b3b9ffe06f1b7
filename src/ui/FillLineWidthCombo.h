#pragma once

#include <array>

class VCUnit;
class VUIUnitCombo;

// The line widths every line-width list offers, in 1/72,000 inch (1,000 to
// the point): none up to 45 points.
constexpr std::array<int, 13> kLineWidthChoices = {0,     750,   1500,  2250,  3000,  3750, 7500,
                                                   11250, 15000, 18750, 22500, 33750, 45000};

// Empties the combo and offers the line widths in the unit, any width from
// none up being typed.
void FillLineWidthCombo(VUIUnitCombo& combo, const VCUnit& unit);
