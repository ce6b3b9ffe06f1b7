/*
 * Turns a base colour into a family of related colours, marker offsets for a hue ring and the
 * colours of a scheme. GetSpreadColours lists its colours in an order fixed for each type, and
 * FillSchemeFromSpread picks its recipe by the list's length alone and reads the colours by index.
 * A change to the order or count in SpreadHues therefore also changes what the recipes produce.
 */
#include "colour/schemes/ColourSpread.h"

#include <array>

#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CHSLColour.h"

namespace {

struct SpreadTypeRow
{
    const char16_t* name;
    int defaultAngle;
};

// The type's value is the row index, so the rows must stay in the order of ColourSpreadType.
constexpr std::array<SpreadTypeRow, kColourSpreadTypeCount> kSpreadTypes = {{
    {u"Monochromatic", 20},
    {u"Complementary", 20},
    {u"Triadic", 45},
    {u"Tetradic", 45},
    {u"Analogous", 20},
    {u"Accented Analogous", 20},
}};

bool IsKnownType(int type)
{
    return type >= 0 && type < kColourSpreadTypeCount;
}

std::vector<double> SpreadHues(double h, double a, int type)
{
    switch (type) {
    case Monochromatic:
        // Hue 200 with angle 20 gives 180, 190, 200, 210 and 220.
        return {h - a, h - a / 2, h, h + a / 2, h + a};
    case Complementary:
        return {h - a, h, h + a, h - 180};
    // At the default angle of 45 the offsets are 120 and -120, an even split of the ring. At 20
    // they are 70 and -170, while the markers sit at 70 and -70.
    case Triadic:
        // The third colour is not where its marker sits; the two meet at 45.
        return {h + 2 * a + 30, h, h + 2 * a - 210};
    case Tetradic:
        return {h, h + a, h + 180, h + 180 + a};
    case Analogous:
        return {h - 2 * a, h - a, h, h + a, h + 2 * a};
    case AccentedAnalogous:
        return {h - 2 * a, h - a, h, h + a, h + 2 * a, h + 180};
    default:
        return {};
    }
}

} // namespace

const char16_t* GetSpreadTypeName(int type)
{
    return IsKnownType(type) ? kSpreadTypes[std::size_t(type)].name : u"";
}

int GetSpreadTypeDefaultAngle(int type)
{
    // An unknown type gets 20 instead of reading past the table.
    return IsKnownType(type) ? kSpreadTypes[std::size_t(type)].defaultAngle : 20;
}

SpreadColourList GetSpreadColours(double hue, double saturation, double lightness, int type, double angle)
{
    SpreadColourList colours;
    // Hues stay unreduced here: the colour takes them modulo 360.
    for (const double h : SpreadHues(hue, angle, type))
        colours.push_back(VorelGDI::CHSLColour(h, saturation, lightness).GetRGB());
    return colours;
}

std::vector<int> GetSpreadMarkerOffsets(int type, double a)
{
    // The base hue has no entry of its own, so each list is one shorter than the type's list of
    // colours.
    std::vector<double> offsets;
    switch (type) {
    case Monochromatic:
        offsets = {-a / 2, -a, a / 2, a};
        break;
    case Complementary:
        offsets = {-a, a, 180};
        break;
    case Triadic:
        offsets = {2 * a + 30, -(2 * a + 30)};
        break;
    case Tetradic:
        offsets = {a, 180, 180 + a};
        break;
    case Analogous:
        offsets = {-2 * a, -a, a, 2 * a};
        break;
    case AccentedAnalogous:
        offsets = {-2 * a, -a, a, 2 * a, 180};
        break;
    default:
        break;
    }
    std::vector<int> whole;
    // The cast cuts toward zero: Monochromatic at 25 gives -12, -25, 12 and 25.
    for (const double offset : offsets)
        whole.push_back(int(offset));
    return whole;
}

void FillSchemeFromSpread(const SpreadColourList& c, int contrast, ColourScheme& scheme)
{
    const std::size_t n = c.size();
    if (n < 3 || n > 6)
        return;
    const int k = contrast;
    const int t20 = int(k * 0.2);
    const int t40 = int(k * 0.4);
    const int t50 = int(k * 0.5);
    const int t80 = int(k * 0.8);
    // The factor would pass 100 percent for high contrasts, so the result is held at 95: contrast
    // 40 gives 76, while 60 would give 114 and is cut.
    const int t190 = k * 1.9 > 95 ? 95 : int(k * 1.9);
    const auto t = [](DWORD colour, int percent) { return VorelGDI::CColour::GetTintedRGB(colour, percent); };

    // Each recipe lists its values in slot order, slots 0 to 5 in the first row and 6 to 10 in the
    // second.
    std::array<DWORD, ColourScheme::kColourCount> values{};
    switch (n) {
    case 3:
        values = {t(c[0], -k),   t(c[0], -t50),  c[0],           c[1],           t(c[1], t50), c[2],
                 t(c[0], -k),   t(c[0], t190),  t(c[0], t50),   t(c[2], t50),   t(c[0], t190)};
        break;
    case 4:
        values = {t(c[0], -k),   t(c[0], -t50),  t(c[1], -t50),  c[1],           t(c[2], t50), c[3],
                 t(c[3], -k),   t(c[2], t190),  t(c[3], t50),   t(c[3], t50),   t(c[2], t190)};
        break;
    case 5:
        values = {t(c[0], -t80), t(c[0], -t40),  t(c[1], -t20),  c[2],           t(c[3], t20), c[4],
                 t(c[4], -k),   t(c[2], t190),  t(c[4], t50),   t(c[4], t50),   t(c[2], t190)};
        break;
    // The length check above leaves only 6 for this case, so c[5] exists.
    default:
        values = {t(c[0], -t80), t(c[1], -t40),  t(c[2], -t20),  c[3],           t(c[4], t20), c[5],
                 t(c[5], -k),   t(c[2], t190),  t(c[5], t50),   t(c[5], t50),   t(c[2], t190)};
        break;
    }
    for (UINT slot = 0; slot < ColourScheme::kColourCount; ++slot) {
        const VorelGDI::CRGBColour colour(values[slot]);
        scheme.SetColour(slot, &colour);
    }
}
