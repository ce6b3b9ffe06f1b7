/*
 * Checks conversions between units of length, the factors that scale a unit, the display precision
 * kept for each unit, and the lookup of registries by number. The conversions work on values
 * alone, while the unit table and the precisions are reached through static calls and stay changed
 * for whatever runs later.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCUnit.h"

TEST(VCUnit, ConvertsBetweenKinds)
{
    struct Case
    {
        double value;
        int from;
        int to;
        double expected;
    };
    // The table's 72000 document units per inch explain the numbers: 750 to a pixel means 96
    // pixels per inch, and 1000 make a point. So -3 pixels are -2250 document units, or -2.25
    // points.
    const Case cases[] = {
        {1, VCUnit::Pixels, VCUnit::DocumentUnits, 750},
        {200000, VCUnit::DocumentUnits, VCUnit::Pixels, 200000.0 / 750},
        {1, VCUnit::Inches, VCUnit::Centimetres, 2.54},
        {10, VCUnit::Millimetres, VCUnit::Centimetres, 1},
        {72, VCUnit::Points, VCUnit::Inches, 1},
        {72000, VCUnit::DocumentUnits, VCUnit::Points, 72},
        {-3, VCUnit::Pixels, VCUnit::Points, -2.25},
    };
    for (const Case& c : cases) {
        const VCUnit converted = VCUnit(c.value, c.from).Convert(c.to);
        EXPECT_NEAR(converted.GetValue(), c.expected, 1e-9) << c.from << " -> " << c.to;
        EXPECT_EQ(converted.GetUnitType(), c.to);
        EXPECT_EQ(converted.GetFactor(), 1.0);
    }
}

TEST(VCUnit, FactorsScaleTheUnit)
{
    // One unit of (pixels, factor 2) is two pixels.
    EXPECT_DOUBLE_EQ(VCUnit(3, VCUnit::Pixels, 2).GetValue(VCUnit::DocumentUnits), 4500);
    // A factor on the target divides: 4500 / (2 * 750) = 3.
    EXPECT_DOUBLE_EQ(VCUnit(4500, VCUnit::DocumentUnits).GetValue(VCUnit::Pixels, 2), 3);
    // A factor that means nothing counts as 1 rather than dividing by zero.
    EXPECT_DOUBLE_EQ(VCUnit(1, VCUnit::Pixels, 0).GetValue(VCUnit::DocumentUnits), 750);
    EXPECT_DOUBLE_EQ(VCUnit(750, VCUnit::DocumentUnits).GetValue(VCUnit::Pixels, -1), 1);
    // Unknown kinds are document units.
    EXPECT_DOUBLE_EQ(VCUnit(750, 42).GetValue(VCUnit::Pixels), 1);
}

TEST(VCAppRegistry, GivesTheUserAndInstallRegistries)
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    ASSERT_EQ(app, VCAppRegistry::Instance());
    ASSERT_NE(app->GetRegistry(0), nullptr);
    EXPECT_EQ(app->GetRegistry(0)->GetType(), 0);
    EXPECT_EQ(app->GetRegistry(2)->GetType(), 2);
    // Numbers need not be contiguous: 0 and 2 give registries, 1 gives null.
    EXPECT_EQ(app->GetRegistry(1), nullptr);
}

TEST(VCUnit, TheUnitTableAndItsPrecisions)
{
    EXPECT_DOUBLE_EQ(VCUnit::GetAppUpi(), 72000);
    // NaN compares false with everything, so a plain "<= 0" test would let it through.
    for (double bad : {0.0, -5.0, std::nan("")})
        VCUnit::SetupTable(bad);
    EXPECT_DOUBLE_EQ(VCUnit::GetAppUpi(), 72000) << "a table of no size is ignored";

    struct Case
    {
        int unit;
        bool flag;
        int decimals;
        double step;
        VCUnit::Precision expected;
    };
    // Decimals are held within 0 to 10, so -1 becomes 0 and 99 becomes 10; a step of zero or less
    // becomes 1.0.
    const Case cases[] = {
        {VCUnit::Inches, true, 3, 0.005, {true, 3, 0.005}},
        {VCUnit::Angle, false, 2, 1.0, {false, 2, 1.0}},
        {30, false, -1, 0, {false, 0, 1.0}},
        {31, true, 99, -2, {true, 10, 1.0}},
    };
    for (const Case& c : cases) {
        VCUnit::SetPrecision(c.unit, c.flag, c.decimals, c.step);
        EXPECT_TRUE(VCUnit::GetPrecision(c.unit) == c.expected) << c.unit;
    }
    EXPECT_TRUE(VCUnit::GetPrecision(40) == VCUnit::Precision{}) << "a unit not set up";
}
