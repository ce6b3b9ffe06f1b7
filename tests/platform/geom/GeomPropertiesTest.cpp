/*
 * Checks the property form of curves, outlines and solid gradients one key at a time, then the
 * rules a gradient applies to the stops it reads. MakeRows describes each key by a starting object
 * and a change that gives the key a value of its own, and CheckPropertyRows runs the table. The
 * gradient tests take a node that is known to be accepted, alter it and read it into a filled
 * gradient. Refused input must leave that gradient equal to a fresh Sample, while accepted input
 * replaces its stops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/CVariant.h"
#include "support/PropertyTable.h"

using Kernel::CGradientSolid;

namespace {

// Curves and outlines are read whole, so a key they leave out reads as the
// empty form in every pass. The gradient is the lowest class with a
// property form that this test can reach through a real session.
std::vector<PropertyRow> MakeRows()
{
    // Starting object for the _item paths: with one empty curve in the list there is an item to
    // write to, and the GetCurve(0) calls in the rows have a curve to return.
    const auto oneCurve = [] {
        auto list = std::make_unique<V2DPolyCurve>();
        list->AddCurve(V2DCurve());
        return list;
    };
    // The same for outlines: one open set without polygons, so that a row changes an existing item
    // and does not add the first one.
    const auto oneSet = [] {
        auto outline = std::make_unique<V2DOutline>();
        outline->Add(V2DPolyPolygon(), false);
        return outline;
    };
    // Swaps the only set for a new one. Clearing first keeps the outline at one set, as in the
    // starting object, so the two differ in the set's content and not in the number of items.
    const auto replaceSet = [](V2DOutline& outline, const V2DPolyPolygon& polygons, bool closed) {
        outline.DeleteAll();
        outline.Add(polygons, closed);
    };
    // One stop of each kind, which gives both the ColourStop and the AlphaStop path a child to
    // point at.
    const auto oneStop = [] {
        auto gradient = std::make_unique<CGradientSolid>();
        gradient->AddColourStop(0.0, 0x112233);
        gradient->AddAlphaStop(1.0, 40);
        return gradient;
    };
    // Holds a negative coordinate and the largest LONG, so the text form is tried beyond small
    // positive numbers.
    const CPoint triangle[] = {{0, 0}, {-500, 20}, {70, 2147483647}};
    V2DPolyPolygon polygons;
    polygons.AddPolygon(triangle, 3);
    // A set of one polygon without points still stores its counts.
    V2DPolyPolygon emptyPolygon;
    // The count of 0 means that no point is taken from the array; the call just adds a polygon of
    // size zero.
    emptyPolygon.AddPolygon(triangle, 0);
    // The lambdas capture the array and the polygon sets by value, because they run after this
    // function has returned and its locals are gone. The percentage row is the one without a final
    // true: a node that lacks that key leaves the old percentage in place, as the last test in
    // this group shows.
    return {
        MakePropertyRow<V2DCurve>(
            "curve closed", u"IsClosed", [](V2DCurve& c) { c.SetIsClosed(true); }, true),
        MakePropertyRow<V2DCurve>(
            "curve points", u"Points", [triangle](V2DCurve& c) { c.AddPolyline(triangle, 3); }, true),
        MakePropertyRow<V2DCurve>(
            "curve types", u"Types",
            [](V2DCurve& c) { c.AddPoint(CPoint(1, 1), V2DCurve::Node | V2DCurve::Smooth); }, true),
        MakePropertyRowFrom<V2DPolyCurve>(
            "listed curve closed", u"_item/IsClosed", oneCurve,
            [](V2DPolyCurve& list) { list.GetCurve(0).SetIsClosed(true); }, true),
        MakePropertyRowFrom<V2DPolyCurve>(
            "listed curve points", u"_item/Points", oneCurve,
            [triangle](V2DPolyCurve& list) { list.GetCurve(0).AddPolyline(triangle, 3); }, true),
        MakePropertyRowFrom<V2DOutline>(
            "outline set closed", u"_item/IsClosed", oneSet,
            [replaceSet](V2DOutline& o) { replaceSet(o, V2DPolyPolygon(), true); }, true),
        MakePropertyRowFrom<V2DOutline>(
            "outline empty polygon counts", u"_item/Counts", oneSet,
            [replaceSet, emptyPolygon](V2DOutline& o) { replaceSet(o, emptyPolygon, false); }, true),
        MakePropertyRowFrom<V2DOutline>(
            "outline empty polygon points", u"_item/Points", oneSet,
            [replaceSet, emptyPolygon](V2DOutline& o) { replaceSet(o, emptyPolygon, false); }, true),
        MakePropertyRowFrom<V2DOutline>(
            "outline points", u"_item/Points", oneSet,
            [replaceSet, polygons](V2DOutline& o) { replaceSet(o, polygons, true); }, true),
        MakePropertyRowFrom<Kernel::CGradient>(
            "gradient percentage", u"Percentage", oneStop,
            [](Kernel::CGradient& g) { dynamic_cast<CGradientSolid&>(g).SetPercentage(35); }),
        MakePropertyRowFrom<Kernel::CGradient>(
            "colour stop midpoint", u"ColourStop/Midpoint", oneStop,
            [](Kernel::CGradient& g) {
                // The cast throws if the object is not a solid gradient. The stops are then
                // rebuilt with the same locations, colour and alpha as in oneStop, so the midpoint
                // 0.25 is the only difference.
                auto& solid = dynamic_cast<CGradientSolid&>(g);
                solid.RemoveAllStops();
                solid.AddColourStop(0.0, 0x112233, 0.25);
                solid.AddAlphaStop(1.0, 40);
            },
            true),
        MakePropertyRowFrom<Kernel::CGradient>(
            "alpha stop midpoint", u"AlphaStop/Midpoint", oneStop,
            [](Kernel::CGradient& g) {
                // The mirror of the row above: here the alpha stop alone gets a midpoint, and the
                // colour stop is as it was.
                auto& solid = dynamic_cast<CGradientSolid&>(g);
                solid.RemoveAllStops();
                solid.AddColourStop(0.0, 0x112233);
                solid.AddAlphaStop(1.0, 40, 0.75);
            },
            true),
    };
}

} // namespace

TEST(GeomProperties, EachKeyWritesReadsAndDefaultsOnePlace)
{
    // The table carries the test, so covering a further key means adding a row to MakeRows.
    CheckPropertyRows(MakeRows());
}

namespace {

// A node that a gradient accepts: one colour stop and one alpha stop.
struct StopNode
{
    StopNode()
    {
        colour = node.AddChild(u"ColourStop");
        colour->SetValue(u"Location", CVariant(0.25));
        colour->SetValue(u"Colour", CVariant::FromULong(0x445566));
        alpha = node.AddChild(u"AlphaStop");
        alpha->SetValue(u"Location", CVariant(0.5));
        alpha->SetValue(u"Alpha", CVariant(BYTE(9)));
    }
    VCClassProperty node;
    // Both pointers refer to children inside node and live as long as it does. A copy of the
    // struct would still point into the original, which is why the cases take it by reference.
    IClassProperty* colour;
    IClassProperty* alpha;
};

// Shares no stop with StopNode and has two colour stops and no alpha stop, so anything taken over
// from a refused node would make the comparison fail.
CGradientSolid Sample()
{
    CGradientSolid gradient;
    gradient.SetPercentage(60);
    gradient.AddColourStop(0.0, 0x010203);
    gradient.AddColourStop(1.0, 0x040506, 0.3);
    return gradient;
}

} // namespace

TEST(GeomProperties, GradientRefusesStopsItCannotHoldAndStaysAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<void(StopNode&)> spoil;
    };
    // The cases either change a value of the accepted node or add a stop that lacks a key. The
    // added stops sit after the existing ones (0.5 after 0.25, 0.75 after 0.5), so their order is
    // right and the missing key is the sole reason to refuse. The value 256 is one more than a
    // byte holds.
    const Case cases[] = {
        {"percentage above 100", [](StopNode& n) { n.node.SetValue(u"Percentage", CVariant(101)); }},
        {"percentage below 0", [](StopNode& n) { n.node.SetValue(u"Percentage", CVariant(-1)); }},
        {"percentage not a number", [](StopNode& n) { n.node.SetValue(u"Percentage", CVariant(u"most")); }},
        {"colour stop without location",
         [](StopNode& n) { n.node.AddChild(u"ColourStop")->SetValue(u"Colour", CVariant(0)); }},
        {"colour stop without colour",
         [](StopNode& n) { n.node.AddChild(u"ColourStop")->SetValue(u"Location", CVariant(0.5)); }},
        {"alpha stop without alpha",
         [](StopNode& n) { n.node.AddChild(u"AlphaStop")->SetValue(u"Location", CVariant(0.75)); }},
        {"alpha above a byte", [](StopNode& n) { n.alpha->SetValue(u"Alpha", CVariant(256)); }},
        {"location beyond the end", [](StopNode& n) { n.colour->SetValue(u"Location", CVariant(1.5)); }},
        {"midpoint beyond the end", [](StopNode& n) { n.alpha->SetValue(u"Midpoint", CVariant(-0.1)); }},
        {"stops out of order",
         [](StopNode& n) {
             // This stop at 0.1 comes after the one at 0.25, and a reader that sorted the stops
             // would accept it; refusal is expected instead.
             IClassProperty* early = n.node.AddChild(u"ColourStop");
             early->SetValue(u"Location", CVariant(0.1));
             early->SetValue(u"Colour", CVariant(0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since spoiling changes the node for good.
        StopNode node;
        {
            // The unspoilt node is accepted, so each case fails by its spoiling alone.
            CGradientSolid check = Sample();
            ASSERT_TRUE(check.SetProperties(&node.node));
        }
        c.spoil(node);
        CGradientSolid gradient = Sample();
        EXPECT_FALSE(gradient.SetProperties(&node.node));
        EXPECT_TRUE(gradient == Sample());
    }
}

TEST(GeomProperties, GradientStopsReplaceTheOldAndColoursKeepTwentyFourBits)
{
    StopNode node;
    // The top byte 0xFF lies outside the 24 bits of colour and must be dropped, which leaves
    // 0x445566.
    node.colour->SetValue(u"Colour", CVariant::FromULong(0xFF445566));
    CGradientSolid gradient = Sample();
    ASSERT_TRUE(gradient.SetProperties(&node.node));
    ASSERT_EQ(gradient.GetColourStops().size(), 1u);
    // The node has no Midpoint key, so the second field reads as 0.5. The two colour stops of
    // Sample are gone, not merged with the new one.
    EXPECT_EQ(gradient.GetColourStops()[0], (CGradientSolid::ColourStop{0.25, 0.5, 0x445566}));
    ASSERT_EQ(gradient.GetAlphaStops().size(), 1u);
    EXPECT_EQ(gradient.GetAlphaStops()[0], (CGradientSolid::AlphaStop{0.5, 0.5, 9}));
    // A node without a percentage leaves it alone unless the pass fills defaults.
    EXPECT_EQ(gradient.GetPercentage(), 60);
}
