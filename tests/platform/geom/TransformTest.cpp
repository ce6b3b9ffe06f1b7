/*
 * Checks the plane transforms: moves, scales, turns and the general matrix they combine into. Most
 * tests join transforms with + or +=, where the left one applies first, then send points,
 * rectangles or containers through ApplyTo and compare with values worked out by hand. Integer
 * coordinates are rounded to nearest with halves upwards, so the expected rectangles and points
 * rest on the rule in the rounding table. The type of a turn's argument picks its unit: an integer
 * is hundredths of a degree, a double is radians.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/VCAngle.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Goes through the base reference, so the same call serves each kind of transform; x and y are
// overwritten with the result.
void Map(const V2DLtBase& t, double& x, double& y)
{
    t.ApplyTo(x, y);
}

// The second matrix element carries y into x, so y itself stays as it is: with k = 0.7 the point
// (0, 1) goes to (0.7, 1).
V2DLtGeneral Shear(double k)
{
    return V2DLtGeneral(1, k, 0, 1, 0, 0);
}
} // namespace

TEST(V2DLtBaseRound, NearestWithHalvesUpwards)
{
    struct Case
    {
        double value;
        LONG expected;
    };
    // A half goes up, not away from zero, so -2.5 gives -2. The value 0.49999999999999994 is the
    // largest double below a half; adding 0.5 to it yields exactly 1, so a plain floor(value +
    // 0.5) would fail that row. Values outside the range of LONG stop at its limits, and NaN gives
    // 0.
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -2},
        {2.4999, 2},
        {-2.5001, -3},
        {-0.5, 0},
        {0.49999999999999994, 0},
        {1e20, std::numeric_limits<LONG>::max()},
        {-1e20, std::numeric_limits<LONG>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(V2DLtBase::Round(c.value), c.expected) << c.value;
    }
}

TEST(V2DLtGeneral, AppendedTransformsApplyAfterInOrder)
{
    struct Case
    {
        const char* name;
        std::function<V2DLtGeneral()> make;
        double x, y, ex, ey;
    };
    // The pairs swap the order to show that it matters. Moving (1, 1) by 10 and then doubling
    // gives (22, 2); doubling first and then moving gives (12, 2).
    const Case cases[] = {
        {"translate then scale",
         [] {
             V2DLtGeneral g(V2DLtTranslate(10, 0));
             g += V2DLtScale(2);
             return g;
         },
         1, 1, 22, 2},
        {"scale then translate",
         [] {
             V2DLtGeneral g(V2DLtScale(2));
             g += V2DLtTranslate(10, 0);
             return g;
         },
         1, 1, 12, 2},
        {"rotate then translate", [] { return V2DLtRotate(9000) + V2DLtTranslate(5, 0); }, 1, 0, 5, 1},
        {"translate then rotate", [] { return V2DLtTranslate(5, 0) + V2DLtRotate(9000); }, 1, 0, 0, 6},
        {"scale x then rotate", [] { return V2DLtScale(3, 1) + V2DLtRotate(9000); }, 1, 0, 0, 3},
        {"three steps",
         [] {
             // A half turn about (1, 1), made by moving that centre to the origin and back: (3, 2)
             // becomes (2, 1), then (-2, -1), then (-1, 0).
             V2DLtGeneral g;
             g += V2DLtTranslate(-1, -1);
             g += V2DLtRotate(18000);
             g += V2DLtTranslate(1, 1);
             return g;
         },
         3, 2, -1, 0},
    };
    for (const Case& c : cases) {
        double x = c.x;
        double y = c.y;
        Map(c.make(), x, y);
        EXPECT_NEAR(x, c.ex, 1e-12) << c.name;
        EXPECT_NEAR(y, c.ey, 1e-12) << c.name;
    }
}

TEST(V2DLtGeneral, InverseComposedEitherWayIsIdentity)
{
    // Includes a mirror, a negative angle and a matrix with no special form, whose determinant is
    // 3 * 5 - (-1) * 2 = 17.
    const V2DLtGeneral transforms[] = {
        V2DLtTranslate(123.5, -7),
        V2DLtScale(-2, 0.25),
        V2DLtRotate(3000),
        V2DLtRotate(-1.234),
        Shear(0.7) + V2DLtRotate(0.4) + V2DLtTranslate(1000, 2000),
        V2DLtGeneral(3, -1, 2, 5, -40, 17),
    };
    for (const V2DLtGeneral& t : transforms) {
        ASSERT_TRUE(t.IsInvertible());
        const V2DLtGeneral inverse = t.GetInverse();
        EXPECT_TRUE((t + inverse).IsEqual(V2DLtGeneral(), 1e-9));
        EXPECT_TRUE((inverse + t).IsEqual(V2DLtGeneral(), 1e-9));
    }
}

// The identity stands in for an inverse that does not exist, so a caller has to ask IsInvertible
// first to tell the two apart. The collinear matrix has no zero element, but its determinant is 1
// * 4 - 2 * 2 = 0; its offset (5, 5) is dropped as well.
TEST(V2DLtGeneral, SingularTransformInvertsToIdentity)
{
    const V2DLtGeneral flat(V2DLtScale(0, 2));
    EXPECT_FALSE(flat.IsInvertible());
    EXPECT_TRUE(flat.GetInverse().IsIdentity());

    const V2DLtGeneral collinear(1, 2, 2, 4, 5, 5);
    EXPECT_FALSE(collinear.IsInvertible());
    EXPECT_TRUE(collinear.GetInverse().IsIdentity());

    EXPECT_FALSE(V2DLtScale(0, 1).IsInvertible());
    EXPECT_TRUE(V2DLtScale(0, 1).GetInverse().IsIdentity());
}

TEST(V2DLtGeneral, KindInversesUndoTheirTransform)
{
    EXPECT_EQ(V2DLtTranslate(3, -4).GetInverse(), V2DLtTranslate(-3, 4));
    // The reciprocals 0.25 and -2 are exact in binary, so plain equality is enough here.
    EXPECT_EQ(V2DLtScale(4, -0.5).GetInverse(), V2DLtScale(0.25, -2));
    EXPECT_TRUE((V2DLtRotate(1234) + V2DLtRotate(1234).GetInverse()).IsEqual(V2DLtGeneral(), 1e-15));
    // The base gives the inverse of any kind as a general transform.
    const V2DLtBase& base = V2DLtScale(2);
    // The const reference keeps the temporary scale alive to the end of the test. A tolerance of 0
    // asks for an exact match.
    EXPECT_TRUE(base.GetInverse().IsEqual(V2DLtGeneral(V2DLtScale(0.5)), 0));
}

TEST(V2DLtGeneral, RectanglePairMapsSecondOntoFirst)
{
    struct Case
    {
        CRect a;
        CRect b;
    };
    // In the first row a width of 20 becomes 100 and a height of 50 stays 50, so x is scaled by 5
    // and y by 1, and (30, 70) lands on (100, 50). The last row shrinks 144000 units to 1, and the
    // corners must still round to the exact target.
    const Case cases[] = {
        {CRect(0, 0, 100, 50), CRect(10, 20, 30, 70)},
        {CRect(-500, 300, 700, -100), CRect(0, 0, 1000, 1000)}, // flips y
        {CRect(5, 5, 6, 6), CRect(-72000, -72000, 72000, 72000)},
    };
    for (const Case& c : cases) {
        const V2DLtGeneral g(c.a, c.b);
        const CPoint from[4] = {
            {c.b.left, c.b.top}, {c.b.right, c.b.top}, {c.b.right, c.b.bottom}, {c.b.left, c.b.bottom}};
        const CPoint to[4] = {
            {c.a.left, c.a.top}, {c.a.right, c.a.top}, {c.a.right, c.a.bottom}, {c.a.left, c.a.bottom}};
        for (int i = 0; i < 4; ++i) {
            CPoint p = from[i];
            g.ApplyTo(p);
            EXPECT_EQ(p, to[i]) << i;
        }
    }
}

TEST(V2DLtGeneral, RectanglePairWithoutExtentKeepsThatAxis)
{
    // The second rectangle has no width, so x gets factor 1 instead of a division by zero, and y
    // gets 100 / 50 = 2. The offsets still line up the left and top edges: (10, 60) goes to (100,
    // 200).
    const V2DLtGeneral g(CRect(100, 100, 300, 200), CRect(10, 10, 10, 60));
    EXPECT_EQ(g.GetM11(), 1);
    EXPECT_EQ(g.GetM22(), 2);
    CPoint p(10, 60);
    g.ApplyTo(p);
    EXPECT_EQ(p, CPoint(100, 200));
}

TEST(V2DLtRotate, QuarterTurnTurnsXTowardsY)
{
    CPoint p(1000, 0);
    V2DLtRotate(9000).ApplyTo(p);
    EXPECT_EQ(p, CPoint(0, 1000));

    // Quarter turns in hundredths are exact, so four make the identity.
    V2DLtGeneral g;
    for (int i = 0; i < 4; ++i) {
        g += V2DLtRotate(9000);
    }
    EXPECT_TRUE(g.IsIdentity());
    EXPECT_TRUE(V2DLtRotate(-36000).IsIdentity());
    // Undoing 270 degrees is the same as a turn of 90, whose m12 is minus the sine, exactly -1.
    EXPECT_TRUE(V2DLtRotate(VCAngle(27000)).GetInverse().GetMatrix().m12 == -1);

    EXPECT_NEAR(V2DLtRotate(9000).GetAngle(), kPi / 2, 1e-15);
    // GetDeg answers in hundredths of a degree and GetAngle in radians, whichever unit the turn
    // was built from.
    EXPECT_EQ(V2DLtRotate(kPi / 4).GetDeg(), 4500);
    EXPECT_NEAR(V2DLtRotate(VCAngle::FromRadians(0.3)).GetAngle(), 0.3, 1e-15);
    EXPECT_NEAR(VCAngle(18000).GetRadians(), kPi, 1e-15);
}

TEST(V2DLtGeneral, DecomposeRecoversWhatBuiltIt)
{
    struct Case
    {
        double sx, sy, shear, angle, dx, dy;
    };
    // Mirrors carry their sign on x, so sy stays positive here.
    const Case cases[] = {
        {1, 1, 0, 0, 0, 0},         {2, 3, 0, 0.5, 100, -200}, {-1, 1, 0, 0, 0, 0},
        {-2.5, 0.5, 0, -2.0, 7, 8}, {1, 1, 0.75, 0, 0, 0},     {1.5, 2, -0.3, 2.9, -1000, 5},
        {-1, 3, 1.25, kPi, 0, 0},
    };
    for (const Case& c : cases) {
        // Decompose returns parts that belong in this order: scale, shear, turn, move. Joined in
        // another order, the same numbers would give a different matrix.
        const V2DLtGeneral built =
            V2DLtScale(c.sx, c.sy) + Shear(c.shear) + V2DLtRotate(c.angle) + V2DLtTranslate(c.dx, c.dy);
        V2DLtTranslate translation;
        V2DLtScale scale;
        V2DLtRotate rotation;
        // The 99 makes sure that Decompose writes the shear even when it is 0.
        double shear = 99;
        ASSERT_TRUE(built.Decompose(translation, scale, rotation, shear));
        EXPECT_NEAR(scale.GetX(), c.sx, 1e-9);
        EXPECT_NEAR(scale.GetY(), c.sy, 1e-9);
        EXPECT_NEAR(shear, c.shear, 1e-9);
        EXPECT_NEAR(rotation.GetAngle(), c.angle, 1e-9);
        EXPECT_NEAR(built.GetRotation(), c.angle, 1e-9);
        // The move is appended last, so it reaches the matrix unchanged and can be compared
        // exactly.
        EXPECT_EQ(translation.GetDx(), c.dx);
        EXPECT_EQ(translation.GetDy(), c.dy);

        // GetScale: lengths of the axis images.
        double gx = 0;
        double gy = 0;
        built.GetScale(gx, gy);
        EXPECT_NEAR(gx, std::fabs(c.sx), 1e-9);
        // After scale and shear the y axis ends at (shear * sy, sy), and a turn keeps its length.
        // With sy = 2 and shear = -0.3 that is 2 * hypot(0.3, 1), about 2.088.
        EXPECT_NEAR(gy, std::fabs(c.sy) * std::hypot(c.shear, 1.0), 1e-9);
    }
}

TEST(V2DLtGeneral, DecomposedPartsRebuildMirrorsInY)
{
    // A flip in y alone comes back as a flip in x and a half turn.
    const V2DLtGeneral built = V2DLtScale(2, -3) + V2DLtTranslate(4, 5);
    V2DLtTranslate translation;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    ASSERT_TRUE(built.Decompose(translation, scale, rotation, shear));
    EXPECT_NEAR(scale.GetX(), -2, 1e-12);
    EXPECT_NEAR(scale.GetY(), 3, 1e-12);
    EXPECT_NEAR(rotation.GetAngle(), kPi, 1e-12);
    // The parts differ from those it was built with but give the same matrix: (-2x, 3y) after a
    // half turn is (2x, -3y).
    const V2DLtGeneral rebuilt = scale + Shear(shear) + rotation + translation;
    EXPECT_TRUE(rebuilt.IsEqual(built, 1e-12));
}

TEST(V2DLtGeneral, DecomposeOfSingularTransformReportsFalse)
{
    V2DLtTranslate translation;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    EXPECT_FALSE(V2DLtGeneral(V2DLtScale(0, 2)).Decompose(translation, scale, rotation, shear));
    EXPECT_FALSE(V2DLtGeneral(1, 2, 2, 4, 0, 0).Decompose(translation, scale, rotation, shear));
}

TEST(V2DLtGeneral, EqualityExactAndWithTolerance)
{
    const V2DLtGeneral a(1, 2, 3, 4, 5, 6);
    const V2DLtGeneral b(1, 2, 3, 4, 5, 6 + 1e-12);
    EXPECT_EQ(a, V2DLtGeneral(1, 2, 3, 4, 5, 6));
    EXPECT_NE(a, b);
    // The default tolerance accepts a difference of 1e-12 in one element, which operator== and a
    // tolerance of 1e-13 do not.
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(b, 1e-13));

    V2DLtGeneral m;
    m.SetM11(1);
    m.SetM12(2);
    m.SetM21(3);
    m.SetM22(4);
    m.SetDx(5);
    m.SetDy(6);
    EXPECT_EQ(m, a);
    EXPECT_EQ(a.GetM12(), 2);
    EXPECT_EQ(a.GetM21(), 3);
    m.SetToIdentity();
    EXPECT_TRUE(m.IsIdentity());
}

TEST(V2DLtScale, IdentityOnlyWhenBothFactorsAreOne)
{
    EXPECT_TRUE(V2DLtScale().IsIdentity());
    EXPECT_TRUE(V2DLtScale(1).IsIdentity());
    // Doubles just above 1 lie about 2.2e-16 apart, so this factor really differs from 1, and
    // IsIdentity allows no tolerance.
    EXPECT_FALSE(V2DLtScale(1, 1 + 1e-15).IsIdentity());
    EXPECT_FALSE(V2DLtScale(-1).IsIdentity());
    V2DLtScale s(2, 3);
    // Adding scales multiplies them axis by axis: 2 * 0.5 = 1 and 3 * 2 = 6.
    s += V2DLtScale(0.5, 2);
    EXPECT_EQ(s, V2DLtScale(1, 6));
}

TEST(V2DLtBase, RectangleMapsToBoxOfCornersRoundedHalvesUp)
{
    struct Case
    {
        const char* name;
        std::function<V2DLtGeneral()> make;
        CRect in;
        CRect expected;
    };
    // All four corners are mapped before the box is taken, then its edges are rounded. In the
    // eighth turn (100, 100) goes to (0, 141.4) and the side corners to x = -70.7 and 70.7.
    // Scaling by 1.25 turns -2 and 2 into -2.5 and 2.5, which round to -2 and 3, so the box grows
    // unevenly. In the last row 1 + 0.49999999999999994 is already 1.5 as a double and so becomes
    // 2, while the left edge stays at 0.
    const Case cases[] = {
        {"half offsets", [] { return V2DLtGeneral(V2DLtTranslate(0.5, 0.5)); }, CRect(-3, -3, 2, 2),
         CRect(-2, -2, 3, 3)},
        {"mirror normalises", [] { return V2DLtGeneral(V2DLtScale(-1, 1)); }, CRect(10, 0, 20, 5),
         CRect(-20, 0, -10, 5)},
        {"eighth turn", [] { return V2DLtGeneral(V2DLtRotate(4500)); }, CRect(0, 0, 100, 100),
         CRect(-71, 0, 71, 141)},
        {"quarter turn", [] { return V2DLtGeneral(V2DLtRotate(9000)); }, CRect(0, 0, 30, 10),
         CRect(-10, 0, 0, 30)},
        {"scale by 1.25", [] { return V2DLtGeneral(V2DLtScale(1.25)); }, CRect(-2, -6, 2, 6),
         CRect(-2, -7, 3, 8)},
        {"a move of a rectangle given right to left", [] { return V2DLtGeneral(V2DLtTranslate(0.5, -0.5)); },
         CRect(20, 10, 0, 0), CRect(1, 0, 21, 10)},
        {"a move just short of a half, rounded as summed", [] { return V2DLtGeneral(V2DLtTranslate(0.49999999999999994, -2.5)); },
         CRect(0, 0, 1, 1), CRect(0, -2, 2, -1)},
    };
    for (const Case& c : cases) {
        CRect r = c.in;
        c.make().ApplyTo(r);
        EXPECT_EQ(r, c.expected) << c.name;
    }
}

TEST(V2DLtBase, PointsSizesAndContainers)
{
    const V2DLtGeneral t = V2DLtScale(2) + V2DLtTranslate(0.5, -0.5);
    CPoint p(1, -1);
    t.ApplyTo(p);
    EXPECT_EQ(p, CPoint(3, -2)); // (2.5, -2.5)

    CSize s(10, -3);
    t.ApplyTo(s); // no translation
    EXPECT_EQ(s, CSize(20, -6));

    // The rectangle gives a closed list of five points, so the last must still equal the first
    // after mapping. Corner (2, 1) goes to (4.5, 1.5) and rounds to (5, 2).
    V2DArrayPoint points(CRect(0, 0, 2, 1), true);
    t.ApplyTo(points);
    EXPECT_EQ(points[0], CPoint(1, 0));
    EXPECT_EQ(points[2], CPoint(5, 2));
    EXPECT_EQ(points[4], points[0]);

    V2DCurve curve;
    curve.AddRect(CRect(0, 0, 2, 1));
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    curves.AddCurve(curve);
    t.ApplyTo(curves);
    // Looks at the second curve to show that the whole container is mapped; the point types are
    // left as they were.
    EXPECT_EQ(curves.GetCurve(1).GetPoint(2), CPoint(5, 2));
    EXPECT_EQ(curves.GetCurve(1).GetType(2), V2DCurve::Node);
}
