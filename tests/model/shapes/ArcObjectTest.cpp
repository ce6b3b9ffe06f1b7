/*
 * Checks that an arc's parameters (centre, two radii, start angle, sweep and pie flag) stay in
 * step with the curve that goes with them. Tests start from a known arc, send it through a
 * transform, an archive, a property tree or a saved position, and compare what comes out. The box
 * links these tests: it is the box of the whole ellipse, so a partial curve alone cannot give it
 * and the parameters have to survive. Further tests feed in older, incomplete or out-of-range
 * input and expect defined values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "support/RoundTrip.h"
#include "ShapeTestSupport.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/ArcObjectPosition.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CObject.h"

using namespace ShapeTest;

namespace {
constexpr double kPi = std::numbers::pi;

// A quarter arc of radii 4000 by 2000 about (10000, 10000).
void MakeQuarter(ArcObject& arc, bool pie)
{
    // Angle 0 lies at centre plus first radius, (14000, 10000), and angles grow towards larger y,
    // so the quarter turn ends at (10000, 12000).
    arc.SetArc(CPoint(10000, 10000), 4000, 2000, 0, kPi / 2, 0, pie);
}

// The curve is compared as well as the parameters, because matching numbers alone would not show a
// curve that was left stale.
void ExpectSameParameters(const ArcObject& read, const ArcObject& arc)
{
    EXPECT_EQ(read.GetCentre(), arc.GetCentre());
    EXPECT_EQ(read.GetRadius1(), arc.GetRadius1());
    EXPECT_EQ(read.GetRadius2(), arc.GetRadius2());
    EXPECT_DOUBLE_EQ(read.GetStartAngle(), arc.GetStartAngle());
    EXPECT_DOUBLE_EQ(read.GetArcLength(), arc.GetArcLength());
    EXPECT_EQ(read.IsPie(), arc.IsPie());
    EXPECT_EQ(read.GetPolyCurve(), arc.GetPolyCurve());
}

// Normalised, and within twice the reach of any document (an overflow
// would wrap far beyond it or reverse the box).
bool IsFinite(const CRect& box)
{
    // The product is formed in long long and llabs widens each 32-bit edge, so neither the
    // doubling nor an absolute value can overflow inside the check itself.
    constexpr long long reach = 2LL * VCRect::kFar;
    return box.left <= box.right && box.top <= box.bottom && std::llabs(box.left) <= reach &&
           std::llabs(box.right) <= reach && std::llabs(box.top) <= reach && std::llabs(box.bottom) <= reach;
}
} // namespace

TEST(ArcObjectTest, ANewArcIsAFullPieAndTheBoxIsTheWholeEllipse)
{
    ArcObject fresh;
    EXPECT_EQ(fresh.GetStartAngle(), 0);
    EXPECT_EQ(fresh.GetArcLength(), ArcObject::FullTurn);
    EXPECT_TRUE(fresh.IsPie());

    ArcObject whole;
    whole.SetArc(CPoint(10000, 10000), 4000, 2000, 0, ArcObject::FullTurn, 0, false);
    ArcObject quarter;
    MakeQuarter(quarter, false);
    // With no line the box is the ellipse alone: 10000 - 4000 = 6000 to 14000 across and 8000 to
    // 12000 down. The quarter's own curve would reach only from (10000, 10000) to (14000, 12000).
    SetNoLine(whole);
    SetNoLine(quarter);
    EXPECT_EQ(quarter.GetBBox(true), whole.GetBBox(true));
    EXPECT_EQ(quarter.GetPathBBox(true), CRect(6000, 8000, 14000, 12000));
    // The line widens the box of the whole ellipse.
    // The line widens the box of the whole ellipse by half its width, and
    // a little more where the flattened rim's joins are mitred.
    SetLine(quarter, 0, 1000);
    // Half of the 1000 line is 500, so the left edge goes from 6000 to 5500. Each pair of checks
    // allows up to 100 further outward and nothing inward.
    const CRect lined = quarter.GetBBox(true);
    const CRect half(5500, 7500, 14500, 12500);
    EXPECT_LE(lined.left, half.left);
    EXPECT_GE(lined.left, half.left - 100);
    EXPECT_LE(lined.top, half.top);
    EXPECT_GE(lined.top, half.top - 100);
    EXPECT_GE(lined.right, half.right);
    EXPECT_LE(lined.right, half.right + 100);
    EXPECT_GE(lined.bottom, half.bottom);
    EXPECT_LE(lined.bottom, half.bottom + 100);
    EXPECT_EQ(quarter.GetSubCurveCount(), 1);
}

// A pie adds its centre to the outline and closes it, yet both forms must report the same two rim
// points.
TEST(ArcObjectTest, RimPointsSkipThePieCentre)
{
    for (bool pie : {false, true}) {
        SCOPED_TRACE(pie ? "pie" : "arc");
        ArcObject arc;
        MakeQuarter(arc, pie);
        EXPECT_EQ(arc.GetArcStartPoint(), CPoint(14000, 10000));
        EXPECT_EQ(arc.GetArcEndPoint(), CPoint(10000, 12000));
        EXPECT_EQ(arc.GetArcCurve().IsClosed(), pie);
    }
}

TEST(ArcObjectTest, TransformsCarryTheParametersAndAFullTurnStaysFull)
{
    ArcObject arc;
    MakeQuarter(arc, true);
    // The scale works about the origin, so the centre moves too: 10000 becomes 20000 across and
    // 30000 down, while the radii become 4000 x 2 and 2000 x 3.
    arc.Transform(V2DLtGeneral(V2DLtScale(2, 3)));
    EXPECT_EQ(arc.GetCentre(), CPoint(20000, 30000));
    EXPECT_EQ(arc.GetRadius1(), 8000);
    EXPECT_EQ(arc.GetRadius2(), 6000);
    EXPECT_NEAR(arc.GetStartAngle(), 0, 1e-9);
    EXPECT_NEAR(arc.GetArcLength(), kPi / 2, 1e-3);

    // A closed ellipse ends where it starts: the sweep is a full turn, not 0.
    ArcObject full;
    full.SetArc(CPoint(0, 0), 1000, 1000, kPi / 4, ArcObject::FullTurn, 0, false);
    full.Transform(V2DLtGeneral(V2DLtScale(1, 1)));
    EXPECT_NEAR(full.GetArcLength(), ArcObject::FullTurn, 1e-9);
}

TEST(ArcObjectTest, TheArchiveKeepsTheParametersSoTheBoxSurvives)
{
    ArcObject arc;
    MakeQuarter(arc, false);
    SetNoLine(arc);
    const CRect box = arc.GetBBox(true);
    auto read = ArchiveObjectRoundTrip<ArcObject>(arc);
    ASSERT_TRUE(read);
    ExpectSameParameters(*read, arc);
    EXPECT_EQ(read->GetRadius1(), 4000);
    // Invalidating first means the box compared is worked out from what was read; a box taken from
    // the curve would cover just the quarter.
    read->InvalidateBounds(0);
    EXPECT_EQ(read->GetBBox(true), box);
}

TEST(ArcObjectTest, TheOlderClassSchemaReadsTheCurveObjectFormAlone)
{
    ArcObject arc;
    MakeQuarter(arc, false);
    // A schema-10 arc: the class tag with schema 10, then the curve
    // object's form and nothing after it.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // Changing a copy of the runtime class alters the schema written to this archive and
        // leaves the class's own record as it is.
        CRuntimeClass old = *RUNTIME_CLASS(ArcObject);
        old.m_wSchema = VERSIONABLE_SCHEMA | 10;
        ar.WriteClass(&old);
        ar.MapObject(&arc);
        arc.PolyCurveObject::Serialize(ar);
    });
    std::unique_ptr<ArcObject> read;
    EXPECT_EQ(ArchiveLoad(bytes,
                          [&](CArchive& ar) {
                              read.reset(static_cast<ArcObject*>(ar.ReadObject(RUNTIME_CLASS(ArcObject))));
                          }),
              0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPolyCurve(), arc.GetPolyCurve());
    // The curve arrives whole but the parameters stay at zero, so after such a read they do not
    // describe the curve.
    EXPECT_EQ(read->GetRadius1(), 0);
    EXPECT_EQ(read->GetCentre(), CPoint(0, 0));
}

TEST(ArcObjectTest, PropertiesRoundTripAndAbsentKeysTakeTheirDefaults)
{
    ArcObject arc;
    MakeQuarter(arc, true);
    for (bool writesAll : {false, true}) {
        auto read = PropertyRoundTrip<ArcObject>(arc, writesAll);
        ASSERT_TRUE(read);
        ExpectSameParameters(*read, arc);
    }

    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* node = session.GetRoot()->AddChild(u"arc");
    ArcObject plain;
    PropertyExchange baseOnly(node, PropertyExchange::Store);
    // The qualified call stores the drawable part alone, leaving the arc's own keys out. The
    // target begins as a quarter pie, so each default has to overwrite an older value. An absent
    // pie key reads as false, although a newly made arc is a pie.
    plain.DrawObject::ExchangeProperties(baseOnly);
    ArcObject read;
    MakeQuarter(read, true);
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_FALSE(read.IsPie());
    EXPECT_EQ(read.GetCentre(), CPoint(0, 0));
    EXPECT_EQ(read.GetRadius1(), 0);
    EXPECT_EQ(read.GetStartAngle(), 0);
    EXPECT_EQ(read.GetArcLength(), ArcObject::FullTurn);
}

TEST(ArcObjectTest, ParametersOutsideTheirRangesGiveADefinedArc)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        int radius1, radius2;
        double start, length;
    };
    // The rows cover a negative radius, a NaN start, an infinite sweep, a sweep of more than one
    // turn, and extremes at once. The smallest int has no positive counterpart in an int, so
    // plainly negating that radius would overflow. Every row also passes NaN as the sixth
    // argument.
    const Case cases[] = {
        {-4000, 2000, 0, kPi},
        {4000, 2000, nan, kPi},
        {4000, 2000, 0, inf},
        {4000, 2000, 0, 100.0},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1e300, -1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius1 << " " << c.start << " " << c.length);
        ArcObject arc;
        arc.SetArc(CPoint(0, 0), c.radius1, c.radius2, c.start, c.length, nan, true);
        EXPECT_GE(arc.GetRadius1(), 0);
        EXPECT_GE(arc.GetRadius2(), 0);
        EXPECT_TRUE(std::isfinite(arc.GetStartAngle()));
        EXPECT_TRUE(std::isfinite(arc.GetArcLength()));
        EXPECT_LE(std::abs(arc.GetArcLength()), ArcObject::FullTurn);
        EXPECT_TRUE(IsFinite(arc.GetBBox(true)));
    }

    // The same through properties.
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* node = session.GetRoot()->AddChild(u"arc");
    ArcObject plain;
    plain.GetProperties(node);
    node->SetValue(u"ArcLen", CVariant(nan));
    node->SetValue(u"Radius1", CVariant(-5));
    node->SetValue(u"Centre", CVariant(CString(u"not a point")));
    ArcObject read;
    ASSERT_TRUE(read.SetProperties(node));
    // A NaN sweep falls back to the full turn, a radius of -5 keeps its magnitude, and unreadable
    // centre text gives the origin; SetProperties still succeeds.
    EXPECT_EQ(read.GetArcLength(), ArcObject::FullTurn);
    EXPECT_EQ(read.GetRadius1(), 5);
    EXPECT_EQ(read.GetCentre(), CPoint(0, 0));
}

TEST(ArcObjectTest, PositionsPutTheParametersBack)
{
    ArcObject arc;
    MakeQuarter(arc, true);
    std::unique_ptr<ObjectPosition> position(arc.CreatePosition(1));
    ASSERT_NE(dynamic_cast<ArcObjectPosition*>(position.get()), nullptr);
    // Every parameter is changed before the restore, and the start point checked at the end shows
    // that the curve came back too.
    arc.SetArc(CPoint(1, 2), 3, 4, 1, 1, 0, false);
    position->Restore(true);
    EXPECT_EQ(arc.GetCentre(), CPoint(10000, 10000));
    EXPECT_EQ(arc.GetRadius1(), 4000);
    EXPECT_TRUE(arc.IsPie());
    EXPECT_EQ(arc.GetArcStartPoint(), CPoint(14000, 10000));
}
