/*
 * Checks the geometry of stroked lines and curves: the box a line style reports, the outline
 * polygons it generates, and the pixels a bitmap context draws. Expected values come from
 * hand-worked shapes or from Qt's own stroker and painter, set to the same width, caps and joins.
 * A style passes its stroke to a visitor, whose polygons are then probed point by point and turned
 * into curves. The drawing tests push a brush and a pen before drawing and pop both afterwards, at
 * 750 logical units to the pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/lines/COutlineLineVisitor.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "support/WhiteImage.h"

using namespace VorelGDI;

namespace {

V2DArrayPoint Points(std::initializer_list<POINT> points)
{
    V2DArrayPoint result;
    for (const POINT& p : points)
        result.Add(p);
    return result;
}

bool Inside(const COutlineLineVisitor& visitor, LONG x, LONG y)
{
    // Holes count as outside, which is what tells a stroked ring from a filled shape in the cases
    // below.
    return V2DGeometry::IsPointInRegion(CPoint(x, y), visitor.GetPolygons());
}

} // namespace

TEST(LineStyleStrokeTest, BoxesGrowByTheReachOfTheLine)
{
    // A width of 2000 reaches 1000 to each side of the line, so the horizontal line from 0 to
    // 10000 covers -1000..1000 in height but gains nothing in length.
    const CLineStyleSolid line(2000);
    struct Case
    {
        const char* name;
        V2DArrayPoint points;
        bool closed;
        CRect box;
    };
    const Case cases[] = {
        // Flat caps: no growth along an open line's ends.
        {"horizontal line", Points({{0, 0}, {10000, 0}}), false, {0, -1000, 10000, 1000}},
        {"closed square", Points({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}), true,
         {-1000, -1000, 11000, 11000}},
        // Left open, the square's first corner has no join and no growth
        // beyond its two ends' caps.
        {"open corner", Points({{0, 10000}, {0, 0}, {10000, 0}}), false, {-1000, -1000, 10000, 10000}},
        {"single point", Points({{500, 500}}), false, {500, 500, 500, 500}},
        {"no points", V2DArrayPoint(), false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(line.GetBBox(c.points, c.closed), c.box);
        // A style that draws nothing, or the thinnest line, adds nothing.
        EXPECT_EQ(CLineStyleNone().GetBBox(c.points, c.closed), c.points.GetBBox());
        // Width 0 has no reach, so the box is just that of the points.
        EXPECT_EQ(CLineStyleSolid(0).GetBBox(c.points, c.closed), c.points.GetBBox());
    }
    // The rectangle form is the closed polygon's.
    EXPECT_EQ(line.GetBBox(CRect(10000, 10000, 0, 0)), CRect(-1000, -1000, 11000, 11000));
    // Curves: a half-circle-like cubic bulges, and the line around it.
    V2DCurve bulge;
    bulge.StartCurve(CPoint(0, 0));
    // The height is 24000 * t * (1 - t), at most 6000 at t = 0.5, hence 6000 + 1000 for the bottom
    // edge. The curve leaves and arrives vertically at x 0 and 8000, so the line adds 1000 left
    // and right, and the flat caps add nothing at the top.
    bulge.AddCubic(CPoint(0, 8000), CPoint(8000, 8000), CPoint(8000, 0), V2DCurve::Smooth, V2DCurve::Sharp);
    V2DPolyCurve curves;
    curves.AddCurve(bulge);
    // Curves are measured flattened: within a tenth of a pixel (75 units).
    const CRect box = line.GetBBox(curves);
    EXPECT_NEAR(box.top, 0, 75);
    EXPECT_NEAR(box.left, -1000, 75);
    EXPECT_NEAR(box.right, 9000, 75);
    EXPECT_NEAR(box.bottom, 6000 + 1000, 75);
}

// Long lines are measured from the runs near their box's edges; the box
// must be the one the whole line's stroke has.
TEST(LineStyleStrokeTest, LongLinesHaveTheBoxOfTheirWholeStroke)
{
    // A turn of 0.7 per point gives about nine points to a period, so many separate crests come
    // close to the top and bottom edges of the box.
    auto wave = [](int n, int swing) {
        V2DArrayPoint points;
        for (int i = 0; i < n; ++i)
            points.Add(CPoint(i * 700, LONG(std::lround(swing * std::sin(i * 0.7)))));
        return points;
    };
    auto zigzag = [](int n) {
        // Sharp turns: mitres reach beyond the points.
        V2DArrayPoint points;
        // With 61 points the last one is even and lies at y 0, so closing the zigzag adds a long
        // flat edge from x 18000 back to 0.
        for (int i = 0; i < n; ++i)
            points.Add(CPoint(i * 300, i % 2 ? 9000 : 0));
        return points;
    };
    auto spiral = [](int n) {
        V2DArrayPoint points;
        // The radius grows by 150 with each point, so only the outer turns touch the box, each
        // side at a different place along the line.
        for (int i = 0; i < n; ++i)
            points.Add(CPoint(LONG(std::lround(i * 150 * std::cos(i * 0.3))),
                              LONG(std::lround(i * 150 * std::sin(i * 0.3)))));
        return points;
    };
    auto star = [](int n) {
        V2DArrayPoint points;
        // 48 points at steps of 0.26 radians go nearly twice round, and the second lap lies almost
        // on the first. Near each edge of the box there are thus runs from two distant parts of
        // the line.
        for (int i = 0; i < n; ++i) {
            const double r = i % 2 ? 20000 : 6000;
            points.Add(CPoint(LONG(std::lround(r * std::cos(i * 0.26))), LONG(std::lround(r * std::sin(i * 0.26)))));
        }
        return points;
    };
    auto plateauAndSpike = [] {
        // The highest points are a flat top; a sharp spike a little lower
        // mitres out above the top's stroke.
        V2DArrayPoint points;
        for (int i = 0; i < 30; ++i)
            points.Add(CPoint(i * 500, 0));
        points.Add(CPoint(15500, 10000));
        // The tip lies 300 below the plateau at y 0, since y grows downwards. Its sides are only
        // 200 apart across over a height of 9700, so the join is very sharp. Choosing runs by
        // their highest points alone would miss it.
        points.Add(CPoint(15700, 300));
        points.Add(CPoint(15900, 10000));
        for (int i = 0; i < 30; ++i)
            points.Add(CPoint(16500 + i * 500, 10000));
        points.Add(CPoint(40000, 40000));
        return points;
    };
    struct Case
    {
        const char* name;
        V2DArrayPoint points;
        bool closed;
    };
    const Case cases[] = {
        {"plateau and spike", plateauAndSpike(), false},
        {"wave", wave(200, 6000), false},
        {"closed wave", wave(120, 4000), true},
        {"zigzag", zigzag(60), false},
        {"closed zigzag", zigzag(61), true},
        {"spiral", spiral(150), false},
        {"star", star(48), true},
        {"open star", star(48), false},
    };
    for (const Case& c : cases) {
        // The widths go from about one step of the wave, 700 units, to many steps, where the
        // strokes of neighbouring segments overlap heavily.
        for (const int width : {750, 2000, 6000}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(width));
            QPainterPath whole;
            for (int i = 0; i < c.points.GetSize(); ++i) {
                const QPointF p(c.points[i].x, c.points[i].y);
                i == 0 ? whole.moveTo(p) : whole.lineTo(p);
            }
            if (c.closed)
                whole.closeSubpath();
            // Cap and join must be those of the solid style, because the boxes are compared for
            // equality with no margin.
            QPainterPathStroker stroker;
            stroker.setWidth(width);
            stroker.setCapStyle(Qt::FlatCap);
            stroker.setJoinStyle(Qt::MiterJoin);
            const QRectF stroke = stroker.createStroke(whole).boundingRect();
            // Starts from the box of the points, so the expected box can never be smaller than
            // that. The stroke's edges are then rounded outwards: -1000.2 becomes -1001 and 1000.2
            // becomes 1001.
            CRect expected = c.points.GetBBox();
            expected.left = std::min<LONG>(expected.left, LONG(std::floor(stroke.left())));
            expected.top = std::min<LONG>(expected.top, LONG(std::floor(stroke.top())));
            expected.right = std::max<LONG>(expected.right, LONG(std::ceil(stroke.right())));
            expected.bottom = std::max<LONG>(expected.bottom, LONG(std::ceil(stroke.bottom())));
            EXPECT_EQ(CLineStyleSolid(width).GetBBox(c.points, c.closed), expected);
        }
    }
}

TEST(LineStyleStrokeTest, GenerateGivesTheStrokedAreaWithOrWithoutTheInterior)
{
    const CLineStyleSolid line(2000);
    // The first corner is repeated at the end, and Generate is told as well that the line is
    // closed. The repeated point must not spoil the join there, or the box below would lack a
    // corner.
    const V2DArrayPoint square = Points({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
    V2DArrayPoint backwards;
    for (int i = square.GetSize() - 1; i >= 0; --i)
        backwards.Add(square[i]);
    struct Case
    {
        const char* name;
        const V2DArrayPoint* points;
        bool closedAndFilled;
        bool reversed;
        bool middle;
        bool onLine;
    };
    // Only the ring leaves the middle empty. The backwards case passes true as the visitor's
    // second argument to match the order of its points, and has to give the same area as the
    // forward one.
    const Case cases[] = {
        {"ring", &square, false, false, false, true},
        {"filled", &square, true, false, true, true},
        {"filled, drawn backwards", &backwards, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COutlineLineVisitor visitor(c.closedAndFilled, c.reversed);
        line.Generate(*c.points, true, visitor, 0);
        EXPECT_EQ(visitor.GetPolygons().GetBBox(), CRect(-1000, -1000, 11000, 11000));
        EXPECT_EQ(Inside(visitor, 5000, 5000), c.middle);
        // The left side of the square covers x -1000..1000 and the right side 9000..11000, so 500
        // and 10500 are on the line while 11500 is beyond it.
        EXPECT_EQ(Inside(visitor, 500, 5000), c.onLine);
        EXPECT_EQ(Inside(visitor, 10500, 5000), c.onLine);
        EXPECT_FALSE(Inside(visitor, 11500, 5000));
        // The outer ring runs the usual way however the polygon ran.
        EXPECT_EQ(V2DGeometry::Direction(visitor.GetPolygons().GetPolygon(0)), 1);
        V2DPolyCurve curves;
        visitor.GetCurves(curves);
        // Each polygon, hole or outer ring, gives one curve.
        ASSERT_EQ(curves.GetCount(), visitor.GetPolygons().GetCount());
        EXPECT_TRUE(curves.IsClosed());
    }

    // The offset widens the line on each side; a none style strokes nothing.
    COutlineLineVisitor wide(false, false);
    // Half the width plus the offset is 1000 + 500 = 1500 on each side. The flat ends stay at 0
    // and 10000.
    line.Generate(Points({{0, 0}, {10000, 0}}), false, wide, 500);
    EXPECT_EQ(wide.GetPolygons().GetBBox(), CRect(0, -1500, 10000, 1500));
    COutlineLineVisitor none(false, false);
    CLineStyleNone().Generate(square, true, none, 0);
    EXPECT_TRUE(none.GetPolygons().IsEmpty());
    // A sharp turn of an open line overlaps itself; the area has no holes.
    COutlineLineVisitor turn(false, false);
    line.Generate(Points({{0, 0}, {10000, 0}, {0, 500}}), false, turn, 0);
    // This point is the middle of the second segment and 250 from the first, so both strokes cover
    // it. Counting layers as even or odd would make it a hole.
    EXPECT_TRUE(Inside(turn, 5000, 250));
}

TEST(LineStyleStrokeTest, OpenCurvesFillOnlyWhenTheContextSaysSo)
{
    CBitmapRC rc(20, 20);
    constexpr int Px = 750;
    rc.PushBrush(CSurfaceBrush(MakeColourWord(0, 255, 0)));
    // The null pen draws no outline, so a green pixel can only come from the fill.
    rc.PushPen(CSurfacePen(CSurfacePen::Null, 1, 0));
    V2DCurve open;
    open.StartCurve(CPoint(2 * Px, 2 * Px));
    open.AddLine(CPoint(18 * Px, 2 * Px));
    open.AddLine(CPoint(18 * Px, 18 * Px));
    V2DPolyCurve curves;
    curves.AddCurve(open);
    EXPECT_FALSE(rc.GetFillUnclosedCurves());
    rc.DrawPolyCurve(curves);
    // The three points (2, 2), (18, 2) and (18, 18) in pixels enclose (14, 6) only if the missing
    // side is added. It is still white here, as the context does not fill open curves unless told
    // to.
    EXPECT_EQ(rc.GetBitmap()->GetPixel(14, 6), qRgba(255, 255, 255, 255));
    rc.SetFillUnclosedCurves(true);
    rc.DrawPolyCurve(curves);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(14, 6), qRgba(0, 255, 0, 255));
    // Below the closing diagonal stays paper.
    EXPECT_EQ(rc.GetBitmap()->GetPixel(6, 14), qRgba(255, 255, 255, 255));
    rc.PopPen();
    rc.PopBrush();
}

TEST(LineStyleStrokeTest, CurvedStrokesMatchQtsOwnStrokeInDevicePixels)
{
    constexpr int Px = 750;
    CBitmapRC rc(60, 40);
    rc.PushBrush(CSurfaceBrush());
    const CFillSolid black(0);
    const CTransparencyNone opaque;
    // Three pixels at 750 units each, the same as the pen of width 3 used for the direct drawing
    // below. The curve's points are scaled alike.
    rc.PushPen(black, opaque, CLineStyleSolid(3 * Px));
    V2DCurve wave;
    wave.StartCurve(CPoint(5 * Px, 30 * Px));
    wave.AddCubic(CPoint(15 * Px, -10 * Px), CPoint(35 * Px, 60 * Px), CPoint(55 * Px, 10 * Px), V2DCurve::Smooth,
                  V2DCurve::Sharp);
    V2DPolyCurve curves;
    curves.AddCurve(wave);
    rc.DrawPolyCurve(curves);
    rc.PopPen();
    rc.PopBrush();

    // The same curve stroked by Qt straight in pixels.
    QImage direct = WhiteImage(60, 40);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, 3);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        QPainterPath path;
        path.moveTo(5, 30);
        path.cubicTo(15, -10, 35, 60, 55, 10);
        painter.drawPath(path);
    }
    int worst = 0;
    int inked = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            // Ink over paper: the context's bitmap starts clear.
            const QRgb p = rc.GetBitmap()->GetPixel(x, y);
            // Weighting darkness by alpha makes a clear pixel count as 0 and opaque black as 255.
            // Black at alpha 128 gives 128, just as it would once blended over the white of the
            // direct image.
            const int ink = qAlpha(p) * (255 - qGray(p)) / 255;
            worst = std::max(worst, std::abs(ink - (255 - qGray(direct.pixel(x, y)))));
            inked += ink > 128 ? 1 : 0;
        }
    }
    // Two blank images would agree perfectly, so the count proves that a stroke was drawn at all.
    EXPECT_GT(inked, 100);
    // Edge pixels may differ a little through antialiasing, but by no more than 24 of 255 at the
    // worst pixel.
    EXPECT_LE(worst, 24);
}
