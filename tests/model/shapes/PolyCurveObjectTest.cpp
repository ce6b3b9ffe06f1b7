/*
 * Checks an object drawn from one or more curves: what it stores and reads back, how its brush and
 * its fill-open-curve flag act on each other, and how ports, hit tests, boxes and outlines follow
 * from curves, line width and scale. The storing tests write one object through an archive or a
 * property node and compare what a second, fresh object reads; bytes of older layouts are put
 * together by hand at a chosen schema. The remaining tests set curves, brush and line directly and
 * compare the answers with worked coordinates. Objects, sessions and attribute stores are local to
 * a test, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/RoundTrip.h"
#include "ShapeTestSupport.h"
#include "model/connect/Port.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/PolyCurveObjectPosition.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

using namespace ShapeTest;

namespace {

// A missing fill and a fill that is none both count as no brush; the null check has to come first
// because the second half dereferences the pointer.
bool HasBrush(const DrawObject& object)
{
    return object.GetBrushFill() && !object.GetBrushFill()->IsNone();
}

// The stored bytes of an older curve object: schema, the drawable part, the
// geometry (the curves, or the one curve of the single-curve form), and the
// flag from the schema that has it.
template <typename Geometry>
QByteArray OlderForm(int schema, PolyCurveObject& object, const Geometry& geometry, bool flag, int flagSchema)
{
    // The order of the writes is the layout itself: a reader takes schema, drawable part, geometry
    // and flag in this sequence, so swapping two of them would make it read one part as another.
    return ArchiveBytes([&](CArchive& ar) {
        // The schema call gets a variable of its own, so the comparison with flagSchema below
        // still uses the number that was passed in.
        int stored = schema;
        VCFF::SerializeSchema(ar, stored);
        // The qualified call writes just the base part. The object's own Serialize would put the
        // current schema and its own curves into the bytes.
        object.DrawObject::Serialize(ar);
        // The geometry arrives as const, and Serialize is called on a copy because the same method
        // also loads.
        Geometry copy = geometry;
        copy.Serialize(ar);
        // The callers pass 2 for the form with all curves and 3 for the single-curve form. With
        // schema 1 and flagSchema 2, for example, the bytes end right after the geometry.
        if (schema >= flagSchema)
            VCFF::Serialize(ar, flag);
    });
}

} // namespace

TEST(PolyCurveObjectStoring, TheCurrentFormKeepsCurvesFlagAndAttributes)
{
    PolyCurveObject object;
    // The square spans 10000 to 15000 across and 0 to 5000 down, so its middle is (12500, 2500),
    // the point hit at the end of the test. That point is well away from the open polyline, so the
    // hit can come from the second curve alone.
    object.SetCurve(Curves({Polyline({{0, 0}, {9000, 3000}, {4000, 8000}}), Square(10000, 0, 5000)}));
    SetSolidBrush(object, 0xFF);
    object.SetLabel(u"curve");
    // Setting a brush sets the flag; the stored value is what is read back.
    ASSERT_TRUE(object.GetFillOpenCurve());

    auto read = ArchiveObjectRoundTrip<PolyCurveObject>(object);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPolyCurve(), object.GetPolyCurve());
    EXPECT_TRUE(read->GetFillOpenCurve());
    EXPECT_TRUE(HasBrush(*read));
    EXPECT_EQ(read->GetLabel(), CString(u"curve"));
    // The hit-test outline is made again on loading.
    EXPECT_TRUE(read->HitTest(CPoint(12500, 2500), 0, 1));
}

// Each row stores a brush and differs in schema and in whether the curve is open. Schema 0 takes
// the brush away from an open curve but leaves it on a closed one; schema 1 has no flag in the
// bytes, yet an open curve with a brush reads as true; from schema 2 on the stored flag is taken
// as it is, even a false one next to a brush.
TEST(PolyCurveObjectStoring, OlderSchemasGiveTheFlagAndRepairOpenFilledCurves)
{
    struct Case
    {
        int schema;
        bool closed;
        // Reaches the bytes from schema 2 on; in the rows for schemas 0 and 1 its value has no
        // effect.
        bool storedFlag;
        // The flag expected after reading, which differs from storedFlag in the row for schema 1.
        bool flag;
        bool keepsBrush;
    };
    const Case cases[] = {
        // Schema 0 had no flag and open curves were never filled.
        {0, false, false, false, false},
        {0, true, false, false, true},
        {1, false, false, true, true},
        {2, false, false, false, true},
        {2, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "schema " << c.schema << (c.closed ? " closed" : " open"));
        // This object supplies the drawable part with its brush and nothing else. Its own curves
        // stay unset, since the geometry is handed to OlderForm separately.
        PolyCurveObject writer;
        SetSolidBrush(writer, 0xFF);
        const V2DPolyCurve curves =
            Curves({c.closed ? Square(0, 0, 1000) : Polyline({{0, 0}, {1000, 0}, {1000, 1000}})});
        const QByteArray bytes = OlderForm(c.schema, writer, curves, c.storedFlag, 2);
        PolyCurveObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        EXPECT_EQ(read.GetPolyCurve(), curves);
        EXPECT_EQ(read.GetFillOpenCurve(), c.flag);
        EXPECT_EQ(HasBrush(read), c.keepsBrush);
    }
}

// The single-curve form has its own schema numbers, one step behind the form above: an open curve
// loses its brush in schemas 0 and 1, gets a true flag in schema 2, and carries a stored flag from
// schema 3 on.
TEST(PolyCurveObjectStoring, TheSingleCurveFormReadsEverySchema)
{
    struct Case
    {
        int schema;
        bool storedFlag;
        bool flag;
        bool keepsBrush;
    };
    const Case cases[] = {
        {0, false, false, false},
        {1, false, false, false},
        {2, false, true, true},
        {3, false, false, true},
        {3, true, true, true},
    };
    // The curve is open in every row, because the table above shows that a closed one keeps its
    // brush even where open ones lose it.
    const V2DCurve open = Polyline({{0, 0}, {3000, 0}, {3000, 3000}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "schema " << c.schema);
        PolyCurveObject writer;
        SetSolidBrush(writer, 0xFF);
        const QByteArray bytes = OlderForm(c.schema, writer, open, c.storedFlag, 3);
        PolyCurveObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.SerializeSingleCurve(ar); }), 0);
        // Stops the test before GetSubCurve(0) is asked of an object that may have no curve.
        ASSERT_EQ(read.GetSubCurveCount(), 1);
        EXPECT_EQ(read.GetSubCurve(0), open);
        EXPECT_EQ(read.GetFillOpenCurve(), c.flag);
        EXPECT_EQ(HasBrush(read), c.keepsBrush);
    }
    // Storing writes the first curve in the current form.
    PolyCurveObject writer;
    // The square is there to be left out: two curves go in, and the comparison below expects the
    // open one alone.
    writer.SetCurve(Curves({open, Square(0, 0, 10)}));
    PolyCurveObject read;
    ArchiveRoundTrip([&](CArchive& ar) { writer.SerializeSingleCurve(ar); },
                     [&](CArchive& ar) { read.SerializeSingleCurve(ar); });
    EXPECT_EQ(read.GetPolyCurve(), Curves({open}));
}

TEST(PolyCurveObjectStoring, PropertiesRoundTripAndTheFlagDefaultsToTrue)
{
    PolyCurveObject object;
    object.SetCurve(Curves({Polyline({{0, 0}, {500, 500}}), Square(0, 0, 100)}));
    // The flag has to come back in all four combinations. False is the telling value, since an
    // entry that was left out would be read as true.
    for (bool writesAll : {false, true}) {
        for (bool flag : {false, true}) {
            SCOPED_TRACE(testing::Message() << "all " << writesAll << " flag " << flag);
            // The flag is not set directly: giving the object a brush turns it on and taking the
            // brush away turns it off. The same object is reused, so every pass has to set one or
            // the other.
            if (flag)
                SetSolidBrush(object, 0xFF);
            else
                SetNoBrush(object);
            auto read = PropertyRoundTrip<PolyCurveObject>(object, writesAll);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->GetPolyCurve(), object.GetPolyCurve());
            EXPECT_EQ(read->GetFillOpenCurve(), flag);
        }
    }

    // A property set without the flag reads it as true.
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* node = session.GetRoot()->AddChild(u"object");
    PolyCurveObject plain;
    PropertyExchange baseOnly(node, PropertyExchange::Store);
    // Stores the base part alone, so the node holds neither curves nor flag. Reading it must still
    // succeed and give an object with no curves.
    plain.DrawObject::ExchangeProperties(baseOnly);
    PolyCurveObject read;
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_TRUE(read.GetFillOpenCurve());
    EXPECT_EQ(read.GetSubCurveCount(), 0);
}

// SetPropertiesCompat has to accept two layouts: a node whose "curve" child holds one curve, which
// becomes a list of one, and a node written by the current GetProperties with all its curves.
TEST(PolyCurveObjectStoring, TheCompatibleReaderTakesOneCurveOrThePolyCurve)
{
    const V2DCurve curve = Polyline({{0, 0}, {700, 0}, {700, 700}});
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* single = session.GetRoot()->AddChild(u"single");
    PolyCurveObject base;
    PropertyExchange baseOnly(single, PropertyExchange::Store);
    // The base part is written first and the "curve" child is added by hand below, which gives a
    // node without a flag; the flag is therefore expected to read as true.
    base.DrawObject::ExchangeProperties(baseOnly);
    V2DCurve copy = curve;
    copy.GetProperties(single->AddChild(u"curve"));
    PolyCurveObject read;
    ASSERT_TRUE(read.SetPropertiesCompat(single));
    EXPECT_EQ(read.GetPolyCurve(), Curves({curve}));
    EXPECT_TRUE(read.GetFillOpenCurve());

    PolyCurveObject whole;
    whole.SetCurve(Curves({curve, Square(0, 0, 50)}));
    IClassProperty* full = session.GetRoot()->AddChild(u"full");
    ASSERT_TRUE(whole.GetProperties(full));
    PolyCurveObject again;
    ASSERT_TRUE(again.SetPropertiesCompat(full));
    EXPECT_EQ(again.GetPolyCurve(), whole.GetPolyCurve());
}

// The object starts with one open line, which is described as "Line" and can have no hyperlink.
// Adding a closed square after it changes both answers, so one closed curve is enough and it need
// not be the first.
TEST(PolyCurveObjectAttributes, TheBrushDrivesTheFlagAndClosedCurvesTheDescription)
{
    PolyCurveObject object;
    object.SetCurve(Curves({Polyline({{0, 0}, {10, 10}})}));
    EXPECT_EQ(object.GetDescription(), CString(u"Line"));
    EXPECT_FALSE(object.CanHaveHyperlink());
    SetSolidBrush(object, 0);
    EXPECT_TRUE(object.GetFillOpenCurve());
    SetNoBrush(object);
    EXPECT_FALSE(object.GetFillOpenCurve());
    object.SetCurve(Curves({Polyline({{0, 0}, {10, 10}}), Square(0, 0, 10)}));
    EXPECT_EQ(object.GetDescription(), CString(u"Closed Shape"));
    EXPECT_TRUE(object.CanHaveHyperlink());
    EXPECT_TRUE(object.IsClosedShape(false));
}

TEST(PolyCurveObjectAttributes, OnlyPlainNodesBecomePorts)
{
    PolyCurveObject object;
    // An object without curves adds nothing to the array.
    PortArray none;
    object.CreatePorts(none);
    EXPECT_TRUE(none.isEmpty());

    // Of these three points the first and last, added with 16, become ports, while the sharp one
    // at (100, 0) does not. The polyline's end at (5, 5) gives none either, so two ports are
    // expected from five points.
    V2DCurve curve;
    curve.AddPoint(CPoint(0, 0), 16);
    curve.AddPoint(CPoint(100, 0), V2DCurve::Node | V2DCurve::Sharp);
    curve.AddPoint(CPoint(200, 50), 16);
    object.SetCurve(Curves({curve, Polyline({{0, 0}, {5, 5}})}));
    PortArray ports;
    object.CreatePorts(ports);
    // The count is asserted because the lines below index the array.
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0]->GetPosition(), CPoint(0, 0));
    EXPECT_EQ(ports[1]->GetPosition(), CPoint(200, 50));
    EXPECT_EQ(ports[0]->GetOwner(), &object);
    // The array holds plain pointers and the caller has to delete them. The object they name as
    // their owner is still alive at this point.
    qDeleteAll(ports);
}

TEST(PolyCurveObjectAttributes, DefaultsCarryTheFlagAndSkipTheBrushOfOpenCurves)
{
    PolyCurveObject source;
    source.SetCurve(Curves({Square(0, 0, 72000)}));
    // Giving the source a brush also turns its flag on, which is why the stored default is
    // expected to be true below.
    SetSolidBrush(source, 0xFF00);
    SetLine(source, 0xFF, 3000);
    VCAttributesMgr attributes;
    source.StoreDefaultAttributes(&attributes);
    // Starts as false so that a true value can only come from the stored attributes.
    bool flag = false;
    ASSERT_TRUE(attributes.Get(u"DefaultFillOpenCurve", flag));
    EXPECT_TRUE(flag);

    PolyCurveObject closed;
    closed.SetCurve(Curves({Square(0, 0, 1000)}));
    closed.ApplyDefaultAttributes(&attributes, CRect());
    EXPECT_TRUE(HasBrush(closed));
    EXPECT_EQ(closed.GetEffectiveLineStyle().GetWidth(), 3000);

    // The default brush stays in the store and just the flag changes, so the missing brush on the
    // open curve below is due to the flag and not to a lack of defaults.
    attributes.Set(u"DefaultFillOpenCurve", false);
    PolyCurveObject open;
    open.SetCurve(Curves({Polyline({{0, 0}, {1000, 1000}})}));
    open.ApplyDefaultAttributes(&attributes, CRect());
    EXPECT_FALSE(HasBrush(open));
    EXPECT_FALSE(open.GetFillOpenCurve());
}

// ---------------------------------------------------------------- hit testing

TEST(PolyCurveObjectHitTest, FillAndLineFollowTheFlagAndHalfTheWidth)
{
    // A closed square of 10000 units with a line 2000 wide (half is 1000).
    struct Case
    {
        const char* name;
        bool filled;
        CPoint point;
        // Added to half the line width. The point at 11100 is 1100 from the edge: out of reach of
        // 1000, within reach of 1000 + 200.
        int tolerance;
        // With 0 the interior counts even without a brush; with 1 it counts only when the object
        // is filled, and otherwise the line alone can be hit.
        int flags;
        bool hit;
    };
    const Case cases[] = {
        {"inside, filled", true, {5000, 5000}, 0, 1, true},
        {"inside, unfilled, interior counts", false, {5000, 5000}, 0, 0, true},
        {"inside, unfilled, line only", false, {5000, 5000}, 0, 1, false},
        {"within half the width", false, {10900, 5000}, 0, 1, true},
        {"beyond half the width", false, {11100, 5000}, 0, 1, false},
        {"beyond half, tolerance reaches", false, {11100, 5000}, 200, 1, true},
        {"outside, filled", true, {12000, 5000}, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyCurveObject object;
        object.SetCurve(Curves({Square(0, 0, 10000)}));
        SetLine(object, 0, 2000);
        if (c.filled)
            SetSolidBrush(object, 0xFF);
        else
            SetNoBrush(object);
        EXPECT_EQ(object.HitTest(c.point, c.tolerance, c.flags), c.hit);
    }
}

TEST(PolyCurveObjectHitTest, OpenLinesAreHitAlongTheirLength)
{
    PolyCurveObject object;
    object.SetCurve(Curves({Polyline({{0, 0}, {10000, 0}})}));
    // Half of 750 is 375, so a point 300 from the line is hit and one at 600 is not, until a
    // tolerance of 300 extends the reach to 675.
    SetLine(object, 0, 750);
    EXPECT_TRUE(object.HitTest(CPoint(5000, 300), 0, 1));
    EXPECT_FALSE(object.HitTest(CPoint(5000, 600), 0, 1));
    EXPECT_TRUE(object.HitTest(CPoint(5000, 600), 300, 1));
}

TEST(PolyCurveObjectHitTest, VerticesAreNumberedInPointOrderAndTheNearestWins)
{
    PolyCurveObject object;
    V2DCurve curved;
    curved.StartCurve(CPoint(0, 0));
    // The cubic adds two control points and an end point. Vertices are numbered without the
    // controls and across the curves: (0, 0) is 0, (3000, 0) is 1, (3100, 0) is 2 and (6000, 0) is
    // 3.
    curved.AddCubic(CPoint(1000, 0), CPoint(2000, 0), CPoint(3000, 0), V2DCurve::Smooth, V2DCurve::Sharp);
    object.SetCurve(Curves({curved, Polyline({{3100, 0}, {6000, 0}})}));
    struct Case
    {
        CPoint point;
        int tolerance;
        bool hit;
        int index;
        CPoint vertex;
    };
    // The points at 3060 and 3040 lie within 100 of both neighbouring vertices. From 3060 the
    // distances are 60 and 40, so vertex 2 wins; from 3040 they are 40 and 60, so vertex 1 wins.
    const Case cases[] = {
        {{10, 10}, 50, true, 0, {0, 0}},
        // A control point is no vertex.
        {{1000, 0}, 50, false, 0, {}},
        {{3060, 0}, 100, true, 2, {3100, 0}},
        {{3040, 0}, 100, true, 1, {3000, 0}},
        {{6000, 200}, 100, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        int index = -1;
        CPoint vertex;
        EXPECT_EQ(object.HitTestVertex(c.point, c.tolerance, index, vertex), c.hit);
        // The index and vertex in the rows for misses are fillers, so they are compared for hits
        // only.
        if (c.hit) {
            EXPECT_EQ(index, c.index);
            EXPECT_EQ(vertex, c.vertex);
        }
    }
}

// ---------------------------------------------------------------- geometry

TEST(PolyCurveObjectGeometry, BoundsTakeTheLineTheScaleAndStayFiniteWithoutPoints)
{
    // A diagonal line: a horizontal one has an empty path box, which the
    // drawable base replaces by the bounding box.
    PolyCurveObject object;
    object.SetCurve(Curves({Polyline({{0, 0}, {10000, 10000}})}));
    SetNoLine(object);
    EXPECT_EQ(object.GetBBox(true), CRect(0, 0, 10000, 10000));
    // A vertical segment on a closed square: flat caps and mitred joins.
    PolyCurveObject square;
    square.SetCurve(Curves({Square(0, 0, 10000)}));
    SetLine(square, 0, 2000);
    EXPECT_EQ(square.GetPathBBox(true), CRect(0, 0, 10000, 10000));
    // The box grows by half the width, 1000, on each side, while the path box above leaves the
    // line out.
    EXPECT_EQ(square.GetBBox(true), CRect(-1000, -1000, 11000, 11000));
    // The scale acts on the line as well as on the curves, separately in each direction: the
    // margin of 1000 becomes 2000 across and 3000 down.
    square.SetScale(V2DLtScale(2, 3));
    // The boxes were already worked out at the old scale, so they are marked invalid before they
    // are asked for again.
    square.InvalidateBounds(0);
    EXPECT_EQ(square.GetPathBBox(true), CRect(0, 0, 20000, 30000));
    EXPECT_EQ(square.GetBBox(true), CRect(-2000, -3000, 22000, 33000));

    PolyCurveObject empty;
    // One curve without points, which is not the same as no curve. Even with a line and a brush it
    // must give a zero box and no hit.
    empty.SetCurve(Curves({V2DCurve()}));
    SetLine(empty, 0, 2000);
    SetSolidBrush(empty, 0);
    EXPECT_EQ(empty.GetBBox(true), CRect(0, 0, 0, 0));
    EXPECT_FALSE(empty.HitTest(CPoint(10, 10), 5, 0));
    V2DPolyCurve outline;
    // The result is not compared; the call is there to show that it returns for a curve without
    // points.
    empty.GetOutlineCurves(outline);
    V2DPolyPolygon stroke;
    empty.GetStrokeOutline(stroke, true);
    EXPECT_TRUE(stroke.IsEmpty());
}

TEST(PolyCurveObjectGeometry, TransformMovesTheCurvesAndPositionsPutThemBack)
{
    PolyCurveObject object;
    const V2DPolyCurve curves = Curves({Square(0, 0, 1000)});
    object.SetCurve(curves);
    // Taken before the transform, as it has to hold the old curves. The caller owns the returned
    // position.
    std::unique_ptr<ObjectPosition> position(object.CreatePosition(1));
    ASSERT_NE(dynamic_cast<PolyCurveObjectPosition*>(position.get()), nullptr);
    // The transform changes the points themselves, so the box of the curves doubles from 1000 to
    // 2000.
    object.Transform(V2DLtGeneral(V2DLtScale(2, 2)));
    EXPECT_EQ(object.GetPolyCurve().GetBBox(), CRect(0, 0, 2000, 2000));
    position->Restore(true);
    EXPECT_EQ(object.GetPolyCurve(), curves);
    // Restoring must leave the bounds marked invalid, or a box worked out for the doubled square
    // could outlive it.
    EXPECT_FALSE(object.AreBoundsValid());
}

TEST(PolyCurveObjectGeometry, OutlineCurvesAreTheStrokedShapeOrTheFilledInterior)
{
    PolyCurveObject object;
    object.SetCurve(Curves({Square(0, 0, 10000)}));
    SetSolidBrush(object, 0xFF);
    SetNoLine(object);
    V2DPolyCurve filled;
    object.GetOutlineCurves(filled);
    ASSERT_EQ(filled.GetCount(), 1);
    EXPECT_EQ(filled.GetBBox(), CRect(0, 0, 10000, 10000));

    // A visible line around a filled square: the square with the outer half
    // of the line, one area without a hole.
    SetLine(object, 0, 2000);
    V2DPolyCurve stroked;
    object.GetOutlineCurves(stroked);
    ASSERT_EQ(stroked.GetCount(), 1);
    EXPECT_EQ(stroked.GetBBox(), CRect(-1000, -1000, 11000, 11000));

    // Unfilled, a closed curve still wraps as its whole area; an open one
    // only as the band its line covers.
    SetNoBrush(object);
    V2DPolyCurve unfilled;
    object.GetOutlineCurves(unfilled);
    ASSERT_EQ(unfilled.GetCount(), 1);
    EXPECT_EQ(unfilled.GetBBox(), CRect(-1000, -1000, 11000, 11000));
    PolyCurveObject line;
    // Half the line is 1000 and the ends are flat, so the band starts at x = 0 and y = 0, reaches
    // 10000 + 1000 at the corner's right and 5000 + 1000 below it: the box (0, 0, 11000, 6000).
    line.SetCurve(Curves({Polyline({{0, 5000}, {10000, 5000}, {10000, 0}})}));
    SetLine(line, 0, 2000);
    V2DPolyCurve band;
    line.GetOutlineCurves(band);
    ASSERT_EQ(band.GetCount(), 1);
    EXPECT_EQ(band.GetBBox(), CRect(0, 0, 11000, 6000));
    // The box alone could not tell a band from a filled area. This point lies midway on the
    // straight line between the two open ends, so it would be covered if the curve were closed or
    // stroked there. The curves are flattened first because the region test works on polygons.
    EXPECT_FALSE(V2DGeometry::IsPointInRegion(CPoint(5000, 2500), [&] {
        V2DPolyPolygon flat;
        band.ExpandAdaptive(flat, 1);
        return flat;
    }()));

    // The same square drawn the other way still gives the filled area.
    PolyCurveObject reversed;
    V2DCurve back = Square(0, 0, 10000);
    // Turns the direction of the points round. One curve with the same box is expected as before,
    // so the result may not depend on the direction of drawing.
    back.Reverse();
    reversed.SetCurve(Curves({back}));
    SetSolidBrush(reversed, 0xFF);
    SetLine(reversed, 0, 2000);
    V2DPolyCurve area;
    reversed.GetOutlineCurves(area);
    ASSERT_EQ(area.GetCount(), 1);
    EXPECT_EQ(area.GetBBox(), CRect(-1000, -1000, 11000, 11000));
}

TEST(PolyCurveObjectGeometry, StrokeOutlineCoversTheLineAndMovesToTheOrigin)
{
    PolyCurveObject object;
    object.SetCurve(Curves({Polyline({{5000, 5000}, {15000, 5000}})}));
    SetLine(object, 0, 2000);
    V2DPolyPolygon stroke;
    // The line covers x from 5000 to 15000 and y from 4000 to 6000. Moved to the origin, that
    // becomes (0, 0, 10000, 2000), and (5000, 1000) is its middle.
    object.GetStrokeOutline(stroke, true);
    EXPECT_EQ(stroke.GetBBox(), CRect(0, 0, 10000, 2000));
    EXPECT_TRUE(V2DGeometry::IsPointInRegion(CPoint(5000, 1000), stroke));

}
