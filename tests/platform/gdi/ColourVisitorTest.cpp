/*
 * Sends visitors through fills and checks which colours they are offered and what a replacing
 * visitor leaves behind. AcceptColours hands over a colour by its owning pointer, so a visitor may
 * just read it, as Collector does, or have another put in its place, as RedToBlue does through
 * FindReplacement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/colour/CColourReplaceVisitor.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"

using namespace VorelGDI;

namespace {

// Notes every colour offered.
class Collector : public CColourVisitor
{
public:
    void VisitColour(Kernel::ClonePtr<CColour>& colour) override { seen.push_back(colour->GetRGB()); }
    std::vector<DWORD> seen;
};

// Red becomes blue.
class RedToBlue : public CColourReplaceVisitor
{
public:
    // Null leaves the colour as it is. Otherwise the result points at a member, so it is good for
    // as long as the visitor lives.
    const CColour* FindReplacement(const CColour& colour) const override
    {
        return colour.IsSameColourAs(m_red) ? &m_blue : nullptr;
    }

private:
    // Red is the low byte of a colour word, so 0x0000FF is red and 0xFF0000 is blue.
    CRGBColour m_red{0x0000FFu};
    CRGBColour m_blue{0xFF0000u, u"Ocean"};
};

} // namespace

TEST(ColourVisitorTest, AFillOffersEachOfItsColoursInTurn)
{
    ColourIntPairs pairs;
    pairs.Add(0, CRGBColour(0x000001u));
    pairs.Add(5000, CRGBColour(0x000002u));
    pairs.Add(10000, CRGBColour(0x000003u));
    CFillLinear linear(pairs);
    CFillSolid solid(0x0000FFu);
    CFillNone none;
    struct Case
    {
        const char* name;
        CFill* fill;
        std::vector<DWORD> colours;
    };
    const Case cases[] = {
        {"gradient, start to end", &linear, {1, 2, 3}},
        {"solid", &solid, {0x0000FFu}},
        {"none", &none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collector collector;
        c.fill->AcceptColours(collector);
        // For the fill without colours this holds only if the visitor was not called at all.
        EXPECT_EQ(collector.seen, c.colours);
    }
}

TEST(ColourVisitorTest, AReplacementKeepsTheTintOfTheColourItReplaces)
{
    ColourIntPairs pairs;
    pairs.Add(0, CRGBColour(0x0000FFu, u"Fire", 50));
    pairs.Add(10000, CRGBColour(0x00FF00u));
    CFillLinear linear(pairs);
    RedToBlue visitor;
    linear.AcceptColours(visitor);
    // Colour 0 was red, named Fire, with tint 50. It takes the blue word and the name Ocean from
    // m_blue but keeps its own 50.
    const CColour& first = linear.GetColourIntPairs().GetColour(0);
    EXPECT_EQ(first.GetRGB(), 0xFF0000u);
    EXPECT_EQ(first.GetTint(), 50);
    EXPECT_EQ(first.GetName(), CString(u"Ocean"));
    EXPECT_EQ(linear.GetColourIntPairs().GetColour(1).GetRGB(), 0x00FF00u);

    // Same colour whatever the name and tint; another opacity is another colour.
    EXPECT_TRUE(CRGBColour(0x0000FFu, u"a", -20).IsSameColourAs(CRGBColour(0x0000FFu)));
    EXPECT_FALSE(CRGBColour(0x0000FFu, u"", 0, 128).IsSameColourAs(CRGBColour(0x0000FFu)));
}
