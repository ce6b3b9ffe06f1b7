/*
 * Checks the conversion between kernel gradients and the linear fills that stand for one side of
 * them. GradientToPairs turns the colours or the opacity of a plain solid gradient into pairs
 * placed from 0 to 10000. ToLinearFill gives the same side as a fill and also accepts gradients
 * that already hold pairs, and FromLinearFill joins an edited fill with the side that was not
 * edited. The boolean argument picks the side throughout, true for colour and false for opacity. A
 * gradient that pairs cannot express gives an empty or null answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/ui/LayerEffectGradients.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CGradientFillWithTransparency.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/kernel/CGradientSolid.h"
#include "support/ColourPairs.h"

using namespace VorelGDI;

namespace {

std::vector<int> Positions(const ColourIntPairs& pairs)
{
    std::vector<int> out;
    for (int i = 0; i < pairs.GetCount(); ++i)
        out.push_back(pairs.GetPosition(i));
    return out;
}

// Blue at 0.2 to red at 0.9; opaque at 0.3 to a level of 40 at 0.6.
Kernel::CGradientSolid TwoStops()
{
    Kernel::CGradientSolid g;
    // COLORREF keeps red in the low byte, so 0xFF0000 is blue and 0x0000FF red.
    g.AddColourStop(0.2, 0xFF0000);
    g.AddColourStop(0.9, 0x0000FF);
    g.AddAlphaStop(0.3, 255);
    g.AddAlphaStop(0.6, 40);
    return g;
}

} // namespace

TEST(LayerEffectGradients, SolidGradientStopsBecomePairsWithTheEndsFilledIn)
{
    const Kernel::CGradientSolid g = TwoStops();
    const auto colours = LayerEffectGradients::GradientToPairs(&g, true);
    ASSERT_TRUE(colours.has_value());
    // 0.2 * 10000 = 2000 and 0.9 * 10000 = 9000; no stop lies at 0 or 1, so both ends are added
    // and two stops become four pairs.
    EXPECT_EQ(Positions(*colours), (std::vector<int>{0, 2000, 9000, 10000}));
    // The added ends take the gradient's values at 0 and 1.
    EXPECT_EQ(colours->GetColour(0).GetRGB(), 0xFF0000u);
    EXPECT_EQ(colours->GetColour(1).GetRGB(), 0xFF0000u);
    EXPECT_EQ(colours->GetColour(2).GetRGB(), 0x0000FFu);
    EXPECT_EQ(colours->GetColour(3).GetRGB(), 0x0000FFu);
    EXPECT_EQ(colours->GetColour(1).GetAlpha(), 255);
    EXPECT_TRUE(colours->GetColour(1).GetName().IsEmpty());

    const auto levels = LayerEffectGradients::GradientToPairs(&g, false);
    ASSERT_TRUE(levels.has_value());
    // The opacity side is filled in on its own: its ends repeat the levels 255 and 40 of the stops
    // at 0.3 and 0.6.
    EXPECT_EQ(Positions(*levels), (std::vector<int>{0, 3000, 6000, 10000}));
    EXPECT_EQ(dynamic_cast<const CMonoColour&>(levels->GetColour(0)).GetLevel(), 255);
    EXPECT_EQ(dynamic_cast<const CMonoColour&>(levels->GetColour(3)).GetLevel(), 40);

    // Stops at the ends add nothing.
    Kernel::CGradientSolid ends;
    ends.AddColourStop(0.0, 0x000000);
    ends.AddColourStop(1.0, 0xFFFFFF);
    EXPECT_EQ(Positions(*LayerEffectGradients::GradientToPairs(&ends, true)), (std::vector<int>{0, 10000}));
}

TEST(LayerEffectGradients, PositionsRoundToTheNearestWithTiesToEven)
{
    // These products are exact halves in double arithmetic.
    ASSERT_EQ(0.00025 * 10000, 2.5);
    // If either product were off by one bit, it would be no tie and the result below would prove
    // nothing about ties.
    ASSERT_EQ(0.00035 * 10000, 3.5);
    Kernel::CGradientSolid g;
    g.AddColourStop(0.00025, 0x111111);
    g.AddColourStop(0.00035, 0x222222);
    g.AddColourStop(0.12344, 0x333333);
    g.AddColourStop(0.12346, 0x444444);
    const auto pairs = LayerEffectGradients::GradientToPairs(&g, true);
    ASSERT_TRUE(pairs.has_value());
    // 2.5 goes down to 2 and 3.5 up to 4, both even; 1234.4 and 1234.6 are no ties and go to the
    // nearer side.
    EXPECT_EQ(Positions(*pairs), (std::vector<int>{0, 2, 4, 1234, 1235, 10000}));
}

TEST(LayerEffectGradients, OnlyPlainSolidGradientsConvert)
{
    Kernel::CGradientSolid midpoint = TwoStops();
    // A midpoint of 0.4 bends the ramp between two stops, which straight pairs cannot follow.
    midpoint.AddColourStop(0.5, 0x00FF00, 0.4);
    EXPECT_FALSE(LayerEffectGradients::GradientToPairs(&midpoint, true).has_value());
    EXPECT_EQ(LayerEffectGradients::ToLinearFill(&midpoint, true), nullptr);
    // The other side's stops are still plain.
    EXPECT_TRUE(LayerEffectGradients::GradientToPairs(&midpoint, false).has_value());

    Kernel::CGradientSolid eased = TwoStops();
    // The percentage belongs to the whole gradient; even 99 is enough to refuse it.
    eased.SetPercentage(99);
    EXPECT_FALSE(LayerEffectGradients::GradientToPairs(&eased, true).has_value());
    EXPECT_FALSE(LayerEffectGradients::GradientToPairs(nullptr, true).has_value());
    // This kind is made of pairs and is no solid kernel gradient: GradientToPairs refuses it, and
    // ToLinearFill is the function that takes it.
    const CGradientFillWithTransparency pairs;
    EXPECT_FALSE(LayerEffectGradients::GradientToPairs(&pairs, true).has_value());
}

TEST(LayerEffectGradients, ToLinearFillTakesEachKindsPairsOfTheSide)
{
    const ColourIntPairs colours = Pairs({{0, 0x0000FF}, {10000, 0x00FF00}});
    const ColourIntPairs levels = Levels({{0, 200}, {5000, 100}, {10000, 0}});
    const CGradientFillWithTransparency both(colours, levels);
    auto fill = LayerEffectGradients::ToLinearFill(&both, true);
    ASSERT_NE(fill, nullptr);
    // The exact class matters, because the same function returns a colour fill or a transparency
    // fill depending on the side.
    EXPECT_EQ(fill->GetRuntimeClass(), RUNTIME_CLASS(CFillLinear));
    EXPECT_TRUE(fill->GetColourIntPairs() == colours);
    auto transparency = LayerEffectGradients::ToLinearFill(&both, false);
    ASSERT_NE(transparency, nullptr);
    EXPECT_EQ(transparency->GetRuntimeClass(), RUNTIME_CLASS(CTransparencyLinear));
    EXPECT_TRUE(transparency->GetColourIntPairs() == levels);

    // A mixed gradient gives its pairs on its own side and converts its
    // kernel gradient on the other.
    const Kernel::CGradientSolid kernel = TwoStops();
    // The last argument names the side that the pairs cover, 1 for opacity and 0 for colour; the
    // cloned kernel gradient covers the other.
    const CGradientFillWithTransparencyMixed mixed(kernel.Clone(), levels, 1);
    EXPECT_TRUE(LayerEffectGradients::ToLinearFill(&mixed, false)->GetColourIntPairs() == levels);
    EXPECT_EQ(Positions(LayerEffectGradients::ToLinearFill(&mixed, true)->GetColourIntPairs()),
              (std::vector<int>{0, 2000, 9000, 10000}));
    Kernel::CGradientSolid bent = TwoStops();
    bent.AddColourStop(0.5, 0, 0.3);
    const CGradientFillWithTransparencyMixed mixedBent(bent.Clone(), levels, 1);
    EXPECT_EQ(LayerEffectGradients::ToLinearFill(&mixedBent, true), nullptr);
}

TEST(LayerEffectGradients, FromLinearFillKeepsTheSideThatWasNotEdited)
{
    const ColourIntPairs colours = Pairs({{0, 0x0000FF}, {10000, 0x00FF00}});
    const ColourIntPairs levels = Levels({{0, 200}, {10000, 0}});
    const CFillLinear editedColours(Pairs({{0, 0x123456}, {4000, 0x654321}, {10000, 0}}));
    const CTransparencyLinear editedLevels(Levels({{0, 9}, {10000, 99}}));

    const CGradientFillWithTransparency both(colours, levels);
    std::unique_ptr<Kernel::CGradient> a(LayerEffectGradients::FromLinearFill(&both, editedColours, true));
    EXPECT_TRUE(*a == CGradientFillWithTransparency(editedColours.GetColourIntPairs(), levels));
    std::unique_ptr<Kernel::CGradient> b(LayerEffectGradients::FromLinearFill(&both, editedLevels, false));
    EXPECT_TRUE(*b == CGradientFillWithTransparency(colours, editedLevels.GetColourIntPairs()));

    // Editing the other side of a mixed gradient gives pairs on both sides.
    const Kernel::CGradientSolid kernel = TwoStops();
    const CGradientFillWithTransparencyMixed levelSide(kernel.Clone(), levels, 1);
    std::unique_ptr<Kernel::CGradient> c(
        LayerEffectGradients::FromLinearFill(&levelSide, editedColours, true));
    // The edited colours replace the kernel gradient, which supplied that side, so nothing of it
    // is left to keep.
    EXPECT_TRUE(*c == CGradientFillWithTransparency(editedColours.GetColourIntPairs(), levels));

    // Editing a mixed gradient's own side keeps its kernel gradient.
    std::unique_ptr<Kernel::CGradient> d(
        LayerEffectGradients::FromLinearFill(&levelSide, editedLevels, false));
    EXPECT_TRUE(*d ==
                CGradientFillWithTransparencyMixed(kernel.Clone(), editedLevels.GetColourIntPairs(), 1));

    // A kernel gradient keeps the side that was not edited.
    std::unique_ptr<Kernel::CGradient> e(LayerEffectGradients::FromLinearFill(&kernel, editedColours, true));
    // Side 0: the new pairs are the colours, and the clone stays for its opacity.
    EXPECT_TRUE(*e ==
                CGradientFillWithTransparencyMixed(kernel.Clone(), editedColours.GetColourIntPairs(), 0));
    // 40 is the kernel gradient's level at 0.6, and 0x123456 the first edited colour.
    EXPECT_EQ(e->GetAlphaValue(0.6), 40);
    EXPECT_EQ(e->GetRGBValue(0.0), 0x123456u);
}
