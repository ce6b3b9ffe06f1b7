#include <gtest/gtest.h>

#include <climits>

#include "platform/mfc/CException.h"
#include "platform/story/layout/CBandIntervals.h"
#include "platform/story/layout/CWrapShape.h"
#include "support/RoundTrip.h"

using namespace Story;

namespace {

Kernel::CPtr<CWrapShape> Rect(const CRect& r, WrapStyle::Type style, WrapToSide::Type side = WrapToSide::Both,
                              int border = 0)
{
    Kernel::CPtr<CWrapShape> s(new CWrapShape);
    s->SetRectangle(r);
    s->SetWrapStyle(style);
    s->SetWrapToSide(side);
    s->SetBorders(border, border, border, border);
    return s;
}

Kernel::CPtr<CWrapShape> Polygon(const std::vector<CPoint>& points, WrapStyle::Type style)
{
    Kernel::CPtr<CWrapShape> s(new CWrapShape);
    s->SetPolygon(points, {int(points.size())});
    s->SetWrapStyle(style);
    return s;
}

} // namespace

// One shape centred in a 0..1000 column, 400..600 wide with a border of 10.
TEST(WrapGeometry, SideRulesAroundACentredShape)
{
    struct Case
    {
        WrapToSide::Type side;
        CSpans expected;
    } cases[] = {
        {WrapToSide::Both, {{0, 390}, {610, 1000}}},
        {WrapToSide::Left, {{0, 390}}},
        {WrapToSide::Right, {{610, 1000}}},
        {WrapToSide::Largest, {{0, 390}}},
        {WrapToSide::Neither, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        const CWrapShapes shapes = {Rect(CRect(400, 100, 600, 300), WrapStyle::Rectangle, c.side, 10)};
        EXPECT_EQ(CBandIntervals::Get({0, 1000}, 150, 200, shapes, 1), c.expected);
        // Bands beside the border but not the shape are cut too; bands
        // clear of the border keep the whole line.
        EXPECT_EQ(CBandIntervals::Get({0, 1000}, 305, 320, shapes, 1), c.expected);
        EXPECT_EQ(CBandIntervals::Get({0, 1000}, 311, 340, shapes, 1), (CSpans{{0, 1000}}));
        EXPECT_EQ(CBandIntervals::Get({0, 1000}, 0, 90, shapes, 1), (CSpans{{0, 1000}}));
    }
}

TEST(WrapGeometry, LargestSideTakesTheWiderPartAndNarrowPartsAreDropped)
{
    const CWrapShapes shapes = {Rect(CRect(200, 0, 300, 100), WrapStyle::Rectangle, WrapToSide::Largest)};
    EXPECT_EQ(CBandIntervals::Get({0, 1000}, 10, 20, shapes, 1), (CSpans{{300, 1000}}));
    const CWrapShapes both = {Rect(CRect(200, 0, 300, 100), WrapStyle::Rectangle)};
    EXPECT_EQ(CBandIntervals::Get({0, 1000}, 10, 20, both, 250), (CSpans{{300, 1000}}));
}

TEST(WrapGeometry, NoneStyleAndOutlineStyle)
{
    const CWrapShapes none = {Rect(CRect(200, 0, 300, 100), WrapStyle::None)};
    EXPECT_EQ(CBandIntervals::Get({0, 1000}, 10, 20, none, 1), (CSpans{{0, 1000}}));
    // A diamond wrapped by its outline takes only its width over the band;
    // by its bounding box it takes its whole width.
    const std::vector<CPoint> diamond = {{500, 0}, {600, 100}, {500, 200}, {400, 100}};
    EXPECT_EQ(CBandIntervals::Get({0, 1000}, 0, 20, {Polygon(diamond, WrapStyle::Outline)}, 1),
              (CSpans{{0, 480}, {520, 1000}}));
    EXPECT_EQ(CBandIntervals::Get({0, 1000}, 0, 20, {Polygon(diamond, WrapStyle::BoundingBox)}, 1),
              (CSpans{{0, 400}, {600, 1000}}));
}

TEST(WrapGeometry, TriangleColumnShapeGivesTheSpanOverTheWholeBand)
{
    // Apex at the top: the band's narrowest line is its top.
    const auto triangle = Polygon({{500, 0}, {1000, 1000}, {0, 1000}}, WrapStyle::Column);
    for (int top = 0; top < 1000; top += 50) {
        const CSpans spans = CBandIntervals::Get({0, 1000}, top, top + 100, {triangle}, 1);
        // The band at the apex has no width; past the base there is none.
        if (top == 0 || top + 100 > 1000) {
            EXPECT_TRUE(spans.empty()) << top;
            continue;
        }
        ASSERT_EQ(spans.size(), 1u) << top;
        // At height y the triangle spans 500 - y/2 .. 500 + y/2.
        EXPECT_NEAR(spans[0].left, 500 - top / 2, 1) << top;
        EXPECT_NEAR(spans[0].right, 500 + top / 2, 1) << top;
    }
    // Outside the shape's height nothing takes text, and the next band that
    // can is its top.
    EXPECT_TRUE(CBandIntervals::Get({0, 1000}, -200, -100, {triangle}, 1).empty());
    EXPECT_EQ(CBandIntervals::GetNextEventY(-200, {triangle}), 0);
}

TEST(WrapGeometry, ColumnShapeBordersKeepTextThatFarInside)
{
    // A square 0..1000 with borders left 10, top 20, right 30, bottom 40:
    // a band takes text only where the band grown by the borders is inside.
    auto square = Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, WrapStyle::Column);
    square->SetBorders(10, 20, 30, 40);
    struct Case
    {
        int top;
        bool text;
    };
    const Case cases[] = {{0, false}, {19, false}, {20, true}, {500, true}, {860, true}, {861, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        const CSpans spans = CBandIntervals::Get({-100, 2000}, c.top, c.top + 100, {square}, 1);
        if (!c.text) {
            EXPECT_TRUE(spans.empty());
            continue;
        }
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_EQ(spans[0].left, 10);
        EXPECT_EQ(spans[0].right, 970);
    }
    // Without text at the top, the next band to try starts below the top
    // border.
    EXPECT_EQ(CBandIntervals::GetNextEventY(0, {square}), 20);

    // The triangle's slanted sides move in by the borders too.
    auto triangle = Polygon({{500, 0}, {1000, 1000}, {0, 1000}}, WrapStyle::Column);
    triangle->SetBorders(50, 0, 50, 0);
    const CSpans spans = CBandIntervals::Get({0, 1000}, 400, 500, {triangle}, 1);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].left, 300 + 50, 1);
    EXPECT_NEAR(spans[0].right, 700 - 50, 1);
}

TEST(WrapGeometry, ACopiedPolyPolygonDropsContoursWithoutArea)
{
    CWrapShapeCopy shape;
    const std::vector<CPoint> points = {{0, 0}, {10, 10}, {0, 0}, {100, 0}, {100, 100}, {0, 100}};
    ASSERT_TRUE(shape.SetPolyPolygon(points, {2, 4}));
    EXPECT_EQ(shape.GetCounts(), std::vector<int>{4});
    EXPECT_EQ(shape.GetPolyPolygonBBox(), CRect(0, 0, 100, 100));
    // Counts that do not add up change nothing.
    EXPECT_FALSE(shape.SetPolyPolygon(points, {2, 5}));
    EXPECT_FALSE(shape.SetPolyPolygon(points, {-1, 7}));
    EXPECT_EQ(shape.GetCounts(), std::vector<int>{4});
    ASSERT_TRUE(shape.SetPolyPolygon({{0, 0}, {5, 5}}, {2}));
    EXPECT_TRUE(shape.GetPoints().empty());
}

TEST(WrapGeometry, BadPolygonsGiveSoundAnswers)
{
    // A bow tie crosses itself: even-odd gives two lobes above the crossing.
    const auto bowTie = Polygon({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}, WrapStyle::Column);
    const CSpans lobes = CBandIntervals::Get({0, 1000}, 100, 110, {bowTie}, 1);
    ASSERT_EQ(lobes.size(), 2u);
    EXPECT_LE(lobes[0].right, 500);
    EXPECT_GE(lobes[1].left, 500);
    // A flat polygon has no inside.
    const auto flat = Polygon({{0, 100}, {500, 100}, {1000, 100}}, WrapStyle::Column);
    EXPECT_TRUE(CBandIntervals::Get({0, 1000}, 90, 110, {flat}, 1).empty());
    // Coordinates at the ends of the range neither overflow nor wrap round.
    const auto huge = Polygon({{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}},
                              WrapStyle::Column);
    EXPECT_EQ(CBandIntervals::Get({0, 1000}, 0, 100, {huge}, 1), (CSpans{{0, 1000}}));
    auto moved = Rect(CRect(0, 0, 10, 10), WrapStyle::Rectangle);
    moved->Offset(INT_MAX, INT_MAX);
    EXPECT_EQ(moved->GetPolyPolygonBBox().right, INT_MAX);
    EXPECT_THROW(Polygon({{0, 0}, {1, 1}}, WrapStyle::Column), std::invalid_argument);
}

TEST(WrapGeometry, StoredFormRoundTripsAndRefusesTruncation)
{
    CWrapShape shape;
    shape.SetPolygon({{0, 0}, {10, 0}, {5, 9}, {100, 100}, {110, 100}, {105, 109}}, {3, 3});
    shape.SetWrapStyle(WrapStyle::Outline);
    shape.SetWrapToSide(WrapToSide::Largest);
    shape.SetBorders(1, 2, 3, 4);
    shape.SetIsIncludeInUsedHeight(true);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { shape.Serialize(ar); });
    CWrapShape read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetPoints().size(), 6u);
    EXPECT_EQ(read.GetCounts(), (std::vector<int>{3, 3}));
    EXPECT_EQ(read.GetWrapToSide(), WrapToSide::Largest);
    EXPECT_EQ(read.GetBorders(), CRect(1, 2, 3, 4));
    EXPECT_TRUE(read.IsIncludeInUsedHeight());
    EXPECT_EQ(read.GetPolyPolygonBBox(), CRect(0, 0, 110, 109));
    for (int cut = 0; cut < bytes.size(); ++cut) {
        CWrapShape partial;
        partial.SetRectangle(CRect(1, 1, 2, 2));
        EXPECT_NE(ArchiveLoadCause(bytes.left(cut), [&](CArchive& ar) { partial.Serialize(ar); }),
                  CArchiveException::none)
            << cut;
        EXPECT_EQ(partial.GetPolyPolygonBBox(), CRect(1, 1, 2, 2)) << cut;
    }

    // An object of the property form, under the name it is written with.
    Kernel::CPtr<CWrapShape> named(StoryPropertyRoundTrip<CWrapShape>(shape, false));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetCounts(), (std::vector<int>{3, 3}));
    EXPECT_EQ(named->GetBorders(), CRect(1, 2, 3, 4));
}
