/*
 * Checks the conversions of ColourModelValue between RGB, HSL, CMYK and grey. The helpers Rgb, Hsl
 * and Cmyk pack the parts of a colour into one number in the layout the conversions use, so each
 * check compares a whole colour at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/ColourModelValue.h"

namespace {

// Red is in the lowest byte: Rgb(1, 2, 3) is 0x030201.
constexpr COLORREF Rgb(unsigned red, unsigned green, unsigned blue)
{
    return red | (green << 8) | (blue << 16);
}

// The hue is in degrees and sits on top, where values above 255 still have room. Hsl(120, 100, 50)
// is 0x786432.
constexpr DWORD Hsl(unsigned hue, unsigned saturation, unsigned lightness)
{
    return lightness | (saturation << 8) | (hue << 16);
}

constexpr DWORD Cmyk(unsigned cyan, unsigned magenta, unsigned yellow, unsigned black)
{
    return black | (yellow << 8) | (magenta << 16) | (cyan << 24);
}

TEST(ColourModelValue, ConvertsBetweenTheModels)
{
    struct Case
    {
        const char* colour;
        COLORREF rgb;
        DWORD hsl;
        DWORD cmyk;
    };
    const std::vector<Case> cases = {
        {"red", Rgb(255, 0, 0), Hsl(0, 100, 50), Cmyk(0, 100, 100, 0)},
        {"green", Rgb(0, 255, 0), Hsl(120, 100, 50), Cmyk(100, 0, 100, 0)},
        {"blue", Rgb(0, 0, 255), Hsl(240, 100, 50), Cmyk(100, 100, 0, 0)},
        {"white", Rgb(255, 255, 255), Hsl(0, 0, 100), Cmyk(0, 0, 0, 0)},
        {"black", Rgb(0, 0, 0), Hsl(0, 0, 0), Cmyk(0, 0, 0, 100)},
        // Rounded halves up: 128 / 255 is 50.2 percent.
        {"mid grey", Rgb(128, 128, 128), Hsl(0, 0, 50), Cmyk(0, 0, 0, 49)},
        {"orange", Rgb(255, 128, 0), Hsl(30, 100, 50), Cmyk(0, 49, 100, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourModelValue::RGBToHSLPercent(c.rgb), c.hsl) << c.colour;
        // Ink shares are cut, not rounded: mid grey needs 127 / 255 black, which is 49.8 percent,
        // and 49 is expected.
        EXPECT_EQ(ColourModelValue::RGBToCMYKPercent(c.rgb), c.cmyk) << c.colour;
        // With the second argument true the result is 0 whatever the colour.
        EXPECT_EQ(ColourModelValue::RGBToHSLPercent(c.rgb, true), 0u) << c.colour << " as no colour";
    }
    // Back to RGB: whole percentages lose a little on the way.
    EXPECT_EQ((ColourModelValue{Hsl(0, 100, 50), ColourModelValue::ModelHSL}.ToRGB()), Rgb(255, 0, 0));
    EXPECT_EQ((ColourModelValue{Hsl(240, 100, 50), ColourModelValue::ModelHSL}.ToRGB()), Rgb(0, 0, 255));
    EXPECT_EQ((ColourModelValue{Cmyk(0, 100, 100, 0), ColourModelValue::ModelCMYK}.ToRGB()), Rgb(255, 0, 0));
    // Half black leaves 127.5 of 255, which is cut to 127.
    EXPECT_EQ((ColourModelValue{Cmyk(0, 0, 0, 50), ColourModelValue::ModelCMYK}.ToRGB()), Rgb(127, 127, 127));
    EXPECT_EQ((ColourModelValue{128, ColourModelValue::ModelGrey}.ToRGB()), Rgb(128, 128, 128));
    EXPECT_EQ((ColourModelValue{Rgb(1, 2, 3), ColourModelValue::ModelRGB}.ToRGB()), Rgb(1, 2, 3));
    // A model number that is not known gives 0, the same value as black.
    EXPECT_EQ((ColourModelValue{Rgb(1, 2, 3), 9}.ToRGB()), 0u) << "an unknown model";
    EXPECT_EQ(ColourModelValue::GetLuminance(Rgb(255, 255, 255)), 255);
    EXPECT_EQ(ColourModelValue::GetLuminance(Rgb(255, 255, 255), true), 0);
}

TEST(ColourModelValue, HueWrapsAndGreyHasNoHue)
{
    EXPECT_EQ(ColourModelValue::HSLToRGB(360.0f, 1.0f, 0.5f), ColourModelValue::HSLToRGB(0.0f, 1.0f, 0.5f));
    // Saturation 0 makes the hue of 123 irrelevant; lightness 0.5 gives 127.5, cut to 127 in each
    // part.
    EXPECT_EQ(ColourModelValue::HSLToRGB(123.0f, 0.0f, 0.5f), Rgb(127, 127, 127));
    EXPECT_EQ(ColourModelValue::HSLToRGB(0.0f, 1.0f, 1.0f), Rgb(255, 255, 255));
    EXPECT_EQ(ColourModelValue::HSLToRGB(0.0f, 1.0f, 0.0f), Rgb(0, 0, 0));
}

} // namespace
