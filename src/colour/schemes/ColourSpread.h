#pragma once

#include <vector>

#include "platform/mfc/Types.h"

class ColourScheme;

// The harmony rules by which one base colour gives a family of related
// colours, in the order the designer's "Spread:" list shows them.
enum ColourSpreadType : int
{
    Monochromatic = 0,
    Complementary = 1,
    Triadic = 2,
    Tetradic = 3,
    Analogous = 4,
    AccentedAnalogous = 5
};
constexpr int kColourSpreadTypeCount = 6;

// A list of colour words (red in the low byte).
using SpreadColourList = std::vector<DWORD>;

// The list text of a type; empty outside the six.
const char16_t* GetSpreadTypeName(int type);
// The angle the designer sets when the type is chosen.
int GetSpreadTypeDefaultAngle(int type);

// The spread of the base hue (degrees), saturation and lightness (0 to 1)
// for the type and angle (degrees); empty for an unknown type.
SpreadColourList GetSpreadColours(double hue, double saturation, double lightness, int type, double angle);

// Where the spread's markers sit on the hue ring, as offsets from the base
// hue in whole degrees, in drawing order.
std::vector<int> GetSpreadMarkerOffsets(int type, double angle);

// The eleven scheme colours from a spread of 3 to 6 colours by the fixed
// tints of the contrast (0 to 100); a list of another length changes
// nothing. The name, transparencies and picture background stay.
void FillSchemeFromSpread(const SpreadColourList& colours, int contrast, ColourScheme& scheme);
