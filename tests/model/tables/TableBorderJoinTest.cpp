/*
 * Checks how four border lines meeting at a crossing decide where each one ends. The first test
 * feeds rows of west, east, north and south styles to the join and compares the pair of factors it
 * picks for each arm. The second test checks the distances that follow from those factors and the
 * widths of the crossing arms. A positive end cuts a line back, a negative one carries it further.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/tables/TableBorderJoin.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"

namespace {

using Join = TableBorderJoin;
using F = TableBorderJoin::Factors;

std::unique_ptr<VorelGDI::CLineStyle> Solid(int width, bool internalEnds = false)
{
    auto style = std::make_unique<VorelGDI::CLineStyleSolid>(width);
    style->SetIsInternalEnds(internalEnds);
    return style;
}

const auto kThin = Solid(1500);
// A separate object with kThin's values, so rows using both pass only if styles are matched by
// value, not by address.
const auto kThinCopy = Solid(1500);
const auto kThick = Solid(3000);
// Differs from kThin only in its flag, which is enough to stop the two matching; otherwise the
// equal-width corner rows would fall under the all-four rule.
const auto kThinInner = Solid(1500, true);
// These two widths differ from each other and from 1500 and 3000, so the spare arms in the corner
// rows match nothing.
const auto kOther = Solid(2000);
const auto kOther2 = Solid(2500);
const VorelGDI::CLineStyleNone kNone;

Join::Line L(const VorelGDI::CLineStyle* style)
{
    return {style, style ? style->GetWidth() : 0};
}

struct Case
{
    const char* name;
    // The arms stand in the order the join takes them, and null means no arm. The expected factors
    // follow in the same order, each pair as edge0, edge1.
    const VorelGDI::CLineStyle* w;
    const VorelGDI::CLineStyle* e;
    const VorelGDI::CLineStyle* n;
    const VorelGDI::CLineStyle* s;
    F fw, fe, fn, fs;
};

} // namespace

TEST(TableBorderJoin, TheFirstRuleThatAppliesGivesEachArmItsFactors)
{
    const VorelGDI::CLineStyle* a = kThin.get();
    const VorelGDI::CLineStyle* b = kThick.get();
    const VorelGDI::CLineStyle* i = kThinInner.get();
    const VorelGDI::CLineStyle* c = kOther.get();
    const VorelGDI::CLineStyle* d = kOther2.get();
    // When two corners match, the wider wins: in a, b, a, b the E-S pair of 3000 beats the W-N
    // pair of 1500, so E and S get the factors holding a 0. At equal widths E's flag decides.
    const Case cases[] = {
        {"all four, ends outside", a, a, a, a, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {"all four, ends inside", i, i, i, i, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {"equal copies match", a, kThinCopy.get(), a, kThinCopy.get(), {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {"W E N", i, i, i, b, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {"W E N outside", a, a, a, b, {-1, -1}, {-1, -1}, {-1, -1}, {1, 1}},
        {"W E S", a, a, b, a, {-1, -1}, {-1, -1}, {1, 1}, {-1, -1}},
        {"N S W", a, b, a, a, {-1, -1}, {1, 1}, {-1, -1}, {-1, -1}},
        {"N S E takes E's flag", b, i, i, i, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {"straight across", a, a, b, b, {-1, -1}, {-1, -1}, {1, 1}, {1, 1}},
        {"straight across, T", a, a, nullptr, b, {-1, -1}, {-1, -1}, {1, 1}, {1, 1}},
        {"straight down", b, nullptr, a, a, {1, 1}, {1, 1}, {-1, -1}, {-1, -1}},
        {"corner W-N", a, nullptr, a, nullptr, {1, 0}, {1, 1}, {0, 1}, {1, 1}},
        {"corner W-N beats a thinner E-S", b, a, b, a, {1, 0}, {1, 1}, {0, 1}, {1, 1}},
        {"a wider E-S beats W-N", a, b, a, b, {1, 1}, {0, 1}, {1, 1}, {1, 0}},
        {"equal widths: E-S wins with E's flag clear", i, a, i, kThinCopy.get(), {1, 1}, {0, 1}, {1, 1}, {1, 0}},
        {"equal widths: W-N keeps it with E's flag set", a, i, a, i, {1, 0}, {1, 1}, {0, 1}, {1, 1}},
        {"corner W-S", a, nullptr, nullptr, a, {0, 1}, {1, 1}, {1, 1}, {0, 1}},
        {"a wider E-N beats W-S", a, b, b, a, {1, 1}, {1, 0}, {1, 0}, {1, 1}},
        {"corner E-N", c, a, a, d, {1, 1}, {1, 0}, {1, 0}, {1, 1}},
        {"corner E-S", c, a, d, a, {1, 1}, {0, 1}, {1, 1}, {1, 0}},
        {"nothing matches", a, b, c, d, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {"no line matches nothing", &kNone, &kNone, &kNone, &kNone, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {"a missing arm is no match", a, a, a, nullptr, {-1, -1}, {-1, -1}, {-1, -1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Join join({L(c.w), L(c.e), L(c.n), L(c.s)});
        EXPECT_EQ(join.GetFactors(Join::West), c.fw);
        EXPECT_EQ(join.GetFactors(Join::East), c.fe);
        EXPECT_EQ(join.GetFactors(Join::North), c.fn);
        EXPECT_EQ(join.GetFactors(Join::South), c.fs);
    }
}

TEST(TableBorderJoin, EndsComeFromTheCrossingArmsWidths)
{
    // A thin line straight across a thick one: the thin line runs on over
    // the whole width, the thick one stops at the thin one's edges.
    const Join straight({L(kThin.get()), L(kThin.get()), L(kThick.get()), L(kThick.get())});
    // Factor -1 times half the crossing width: -1 * 3000 / 2.
    EXPECT_DOUBLE_EQ(straight.GetEnds(Join::East).edge0, -1500);
    EXPECT_DOUBLE_EQ(straight.GetEnds(Join::East).edge1, -1500);
    // Factor 1 times half of 1500.
    EXPECT_DOUBLE_EQ(straight.GetEnds(Join::North).edge0, 750);
    EXPECT_DOUBLE_EQ(straight.GetEnds(Join::North).edge1, 750);

    // A corner: the outer edge reaches round the other arm, the inner edge
    // (factor 0) goes half the larger crossing width beyond.
    const Join corner({L(kThick.get()), {}, L(kThick.get()), {}});
    // West has factors {1, 0}: edge0 is 1 * 3000 / 2, while the 0 yields minus half of 3000, not
    // zero.
    EXPECT_DOUBLE_EQ(corner.GetEnds(Join::West).edge0, 1500);
    EXPECT_DOUBLE_EQ(corner.GetEnds(Join::West).edge1, -1500);
    EXPECT_DOUBLE_EQ(corner.GetEnds(Join::North).edge0, -1500);
    EXPECT_DOUBLE_EQ(corner.GetEnds(Join::North).edge1, 1500);

    // Without crossing arms nothing moves.
    const Join alone({L(kThick.get()), L(kThick.get()), {}, {}});
    // The factors are {-1, -1} here too, but half of a zero width is 0.
    EXPECT_DOUBLE_EQ(alone.GetEnds(Join::East).edge0, 0);
    EXPECT_DOUBLE_EQ(alone.GetEnds(Join::East).edge1, 0);
}
