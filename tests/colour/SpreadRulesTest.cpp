/*
 * Checks the arithmetic that turns a base hue into a colour scheme. A spread type and an angle
 * give a list of colours, and that list with a contrast gives the eleven values of a scheme; the
 * marker offsets are worked out separately, in whole degrees. Expected colours come from direct
 * calls to the HSL and tint functions, so these tests settle which hue, order and percentage is
 * used, not how a colour is converted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "colour/schemes/ColourSpread.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CRGBColour.h"

namespace {

using VorelGDI::CColour;

DWORD Hsl(double hue, double saturation, double lightness)
{
    return VorelGDI::CHSLColour(hue, saturation, lightness).GetRGB();
}

// Negative percentages darken and positive ones lighten: -100 gives black and 0 leaves the colour
// as it is.
DWORD Tint(DWORD colour, int percent)
{
    return CColour::GetTintedRGB(colour, percent);
}

std::vector<DWORD> SlotsOf(const ColourScheme& scheme)
{
    std::vector<DWORD> values;
    // An empty slot is shown as 0xFFFFFFFF, which lies outside the 24-bit colours used here and so
    // cannot pass for one of them.
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i)
        values.push_back(scheme.GetColour(i) ? scheme.GetColour(i)->GetRGB() : 0xFFFFFFFFu);
    return values;
}

struct SpreadRow
{
    const char* what;
    double hue;
    int type;
    double angle;
    // In the order the function must return them, already brought into the range 0 to 360.
    std::vector<double> hues;
};

// Each type's hues, in list order, against colours made straight from them.
TEST(SpreadRules, SpreadColoursFollowEachTypesHues)
{
    // Monochromatic steps by half the angle, analogous by the whole: 100 at angle 20 gives 80, 90,
    // 100, 110, 120, while 300 gives 260, 280, 300, 320, 340. The triadic rows fit h + 30 + 2a, h
    // and h + 150 + 2a: for hue 60 and angle 45 that is 180, 60 and 300. In the last row 5 - 20 =
    // -15 wraps to 345.
    const SpreadRow rows[] = {
        {"monochromatic", 100, Monochromatic, 20, {80, 90, 100, 110, 120}},
        {"monochromatic at angle 0 gives five equal colours", 100, Monochromatic, 0, {100, 100, 100, 100, 100}},
        {"complementary always holds h-180", 200, Complementary, 30, {170, 200, 230, 20}},
        {"triadic at the default angle is the even triad", 60, Triadic, 45, {180, 60, 300}},
        {"triadic at angle 0", 60, Triadic, 0, {90, 60, 210}},
        {"tetradic", 10, Tetradic, 45, {10, 55, 190, 235}},
        {"analogous at angle 0 gives five equal colours", 300, Analogous, 0, {300, 300, 300, 300, 300}},
        {"analogous", 300, Analogous, 20, {260, 280, 300, 320, 340}},
        {"accented analogous ends with h+180", 40, AccentedAnalogous, 10, {20, 30, 40, 50, 60, 220}},
        {"a hue near 0 wraps round to near 360", 5, Monochromatic, 20, {345, 355, 5, 15, 25}},
    };
    for (const SpreadRow& row : rows) {
        std::vector<DWORD> expected;
        // Saturation and lightness are the same for every colour of a spread; only the hue varies.
        for (const double hue : row.hues)
            expected.push_back(Hsl(hue, 0.8, 0.4));
        EXPECT_EQ(GetSpreadColours(row.hue, 0.8, 0.4, row.type, row.angle), expected) << row.what;
    }
    // Types run from 0 to 5, so 6 and -1 are the nearest values outside and give an empty list.
    EXPECT_TRUE(GetSpreadColours(0, 1, 0.5, 6, 20).empty());
    EXPECT_TRUE(GetSpreadColours(0, 1, 0.5, -1, 20).empty());
    // The wrapped hue is a real colour, not the clamped end of the ring.
    EXPECT_NE(GetSpreadColours(5, 1, 0.5, Monochromatic, 20)[0], Hsl(0, 1, 0.5));
}

TEST(SpreadRules, MarkerOffsetsByType)
{
    struct Row
    {
        int type;
        double angle;
        std::vector<int> offsets;
    };
    // Offsets are relative to the base hue, which has no entry of its own. Fractions are cut
    // towards zero: half of 25 gives 12 and -12, and 15.5 gives 15 and -15, while twice 15.5 is
    // exactly 31. An unknown type such as 7 has no markers.
    const Row rows[] = {
        {Monochromatic, 25, {-12, -25, 12, 25}},
        {Complementary, 20, {-20, 20, 180}},
        // Where the third triadic colour's marker sits differs from its hue.
        {Triadic, 20, {70, -70}},
        {Tetradic, 45, {45, 180, 225}},
        {Analogous, 15.5, {-31, -15, 15, 31}},
        {AccentedAnalogous, 20, {-40, -20, 20, 40, 180}},
        {7, 20, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GetSpreadMarkerOffsets(row.type, row.angle), row.offsets) << row.type;
}

// The values of the scheme for each length of spread, by the contrast's
// tints: the table the designer's Populate relies on.
TEST(SpreadRules, FillSchemeFromSpreadByLengthAndContrast)
{
    // Six different colours, so taking a neighbour's index by mistake changes the result.
    const std::vector<DWORD> c = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0x336699, 0x996633};
    struct Row
    {
        std::size_t count;
        int contrast;
        // Each number is that percentage of the contrast, with the fraction dropped, and t190
        // stops at 95. Contrast 49 gives 9, 19, 24, 39 and 93; contrast 51 gives 10, 20, 25 and
        // 40, and its 96.9 becomes 95.
        int t20, t40, t50, t80, t190;
    };
    const Row rows[] = {
        {3, 0, 0, 0, 0, 0, 0},       {4, 0, 0, 0, 0, 0, 0},       {5, 0, 0, 0, 0, 0, 0},
        {6, 0, 0, 0, 0, 0, 0},       {3, 50, 10, 20, 25, 40, 95}, {4, 50, 10, 20, 25, 40, 95},
        {5, 51, 10, 20, 25, 40, 95}, {6, 51, 10, 20, 25, 40, 95}, {3, 100, 20, 40, 50, 80, 95},
        {4, 100, 20, 40, 50, 80, 95}, {5, 100, 20, 40, 50, 80, 95}, {6, 100, 20, 40, 50, 80, 95},
        {4, 49, 9, 19, 24, 39, 93},
    };
    for (const Row& row : rows) {
        const std::vector<DWORD> list(c.begin(), c.begin() + std::ptrdiff_t(row.count));
        const int k = row.contrast;
        std::vector<DWORD> expected;
        switch (row.count) {
        case 3:
            // Three colours have to stretch: the first supplies the dark slots and, strongly
            // lightened, slots 7 and 10.
            expected = {Tint(c[0], -k), Tint(c[0], -row.t50), c[0], c[1], Tint(c[1], row.t50), c[2],
                        Tint(c[0], -k), Tint(c[0], row.t190), Tint(c[0], row.t50), Tint(c[2], row.t50),
                        Tint(c[0], row.t190)};
            break;
        case 4:
            // Slot 6 is now darkened from the last colour, and slots 7 and 10 come from the third.
            expected = {Tint(c[0], -k), Tint(c[0], -row.t50), Tint(c[1], -row.t50), c[1], Tint(c[2], row.t50), c[3],
                        Tint(c[3], -k), Tint(c[2], row.t190), Tint(c[3], row.t50), Tint(c[3], row.t50),
                        Tint(c[2], row.t190)};
            break;
        case 5:
            // From five colours on, slot 0 darkens by 80 percent of the contrast and not by all of
            // it, so only slot 6 reaches black at contrast 100.
            expected = {Tint(c[0], -row.t80), Tint(c[0], -row.t40), Tint(c[1], -row.t20), c[2], Tint(c[3], row.t20),
                        c[4], Tint(c[4], -k), Tint(c[2], row.t190), Tint(c[4], row.t50), Tint(c[4], row.t50),
                        Tint(c[2], row.t190)};
            break;
        default:
            // Each of the first six slots has a colour of its own here, in list order.
            expected = {Tint(c[0], -row.t80), Tint(c[1], -row.t40), Tint(c[2], -row.t20), c[3], Tint(c[4], row.t20),
                        c[5], Tint(c[5], -k), Tint(c[2], row.t190), Tint(c[5], row.t50), Tint(c[5], row.t50),
                        Tint(c[2], row.t190)};
            break;
        }
        ColourScheme scheme;
        // Set beforehand to show that filling replaces the colours and nothing else in the scheme.
        scheme.SetName(CString(u"Kept"));
        scheme.SetTransparentBackground(true);
        FillSchemeFromSpread(list, k, scheme);
        EXPECT_EQ(SlotsOf(scheme), expected) << row.count << " colours, contrast " << k;
        EXPECT_EQ(scheme.GetName(), CString(u"Kept"));
        EXPECT_TRUE(scheme.GetTransparentBackground());
        if (k == 0)
            for (const DWORD slot : SlotsOf(scheme))
                EXPECT_NE(std::find(list.begin(), list.end(), slot), list.end()) << "contrast 0 tints nothing";
    }
}

TEST(SpreadRules, ContrastEdgesGiveBlackAndNearWhite)
{
    // Three colours, because that form darkens slot 0 by the full contrast; the five and six
    // colour forms would not show this edge.
    const std::vector<DWORD> c = {0x3366CC, 0x66CC33, 0xCC3366};
    ColourScheme scheme;
    FillSchemeFromSpread(c, 100, scheme);
    // Scheme colour 1 is darkened all the way; the backgrounds lighten by 95.
    EXPECT_EQ(scheme.GetColour(0)->GetRGB(), 0u);
    EXPECT_EQ(scheme.GetColour(7)->GetRGB(), Tint(c[0], 95));
    EXPECT_EQ(scheme.GetColour(10)->GetRGB(), Tint(c[0], 95));
    // Each slot is a plain RGB colour.
    EXPECT_TRUE(scheme.GetColour(3)->IsKindOf(RUNTIME_CLASS(VorelGDI::CRGBColour)));
}

TEST(SpreadRules, OtherLengthsLeaveTheSchemeAlone)
{
    // Only lists of 3 to 6 colours have a layout; these lengths lie on both sides of that range.
    for (const std::size_t count : {0u, 1u, 2u, 7u}) {
        ColourScheme scheme;
        const VorelGDI::CRGBColour blue(0xFF0000u);
        // Every slot starts blue, so even a single slot written from the list would show.
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i)
            scheme.SetColour(i, &blue);
        const std::vector<DWORD> before = SlotsOf(scheme);
        FillSchemeFromSpread(std::vector<DWORD>(count, 0x123456u), 50, scheme);
        EXPECT_EQ(SlotsOf(scheme), before) << count;
    }
}

TEST(SpreadRules, TypeNamesAndDefaultAngles)
{
    const std::u16string names[] = {u"Monochromatic", u"Complementary", u"Triadic",
                                    u"Tetradic",      u"Analogous",     u"Accented Analogous"};
    const int angles[] = {20, 20, 45, 45, 20, 20};
    // Both arrays are indexed up to the type count, so a new spread type needs an entry in each.
    for (int type = 0; type < kColourSpreadTypeCount; ++type) {
        EXPECT_EQ(std::u16string(GetSpreadTypeName(type)), names[type]);
        EXPECT_EQ(GetSpreadTypeDefaultAngle(type), angles[type]);
    }
    // An unknown type yields an empty string, not a null pointer, which could not be turned into a
    // string here.
    EXPECT_EQ(std::u16string(GetSpreadTypeName(6)), u"");
}

} // namespace
