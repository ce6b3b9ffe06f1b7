#include <gtest/gtest.h>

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
    EXPECT_EQ(app->GetRegistry(1), nullptr);
}
