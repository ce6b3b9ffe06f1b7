#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "settings/AppAttributesMgr.h"
#include "settings/Snapper.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Degrees(double radians)
{
    return radians * 180 / kPi;
}

// The harness's view with snapping on, the first spread current, and a
// free box far from the fixture's objects; Shift and Alt scripted.
class SnapGesturesTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        GetAppAttributes()->Get(CString(u"Snapping"), m_bSnapping);
        View().SetSnapping(true);
        spread = View().GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        page = spread->GetPageRect(0);
        limit = View().GetSnapDistance();
        box = new FixtureBox(60000, 40000);
        box->SetTransform(V2DLtTranslate(300000, 500000));
        spread->GetNextLayer()->AppendChild(box);
        SetScriptedModifiers(Qt::NoModifier);
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        for (const auto& [vertical, position] : m_guides)
            spread->GetNextLayer()->RemoveGuideAtPosition(vertical, position);
        GetAppAttributes()->Set(CString(u"Snapping"), m_bSnapping);
    }

    DornelView& View() { return harness.View(); }
    CPoint OnPaper(int x, int y)
    {
        POINT point{x, y};
        View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    CRect OnPaper(const CRect& rect)
    {
        const CPoint a = OnPaper(rect.left, rect.top), b = OnPaper(rect.right, rect.bottom);
        return CRect(a.x, a.y, b.x, b.y);
    }
    void Guide(int vertical, int position)
    {
        spread->GetNextLayer()->AddGuide(vertical, position);
        m_guides.push_back({vertical, position});
    }

    ViewHarness harness;
    Spread* spread = nullptr;
    CRect page;
    CSize limit;
    FixtureBox* box = nullptr;

private:
    bool m_bSnapping = true;
    std::vector<std::pair<int, int>> m_guides;
};

} // namespace

TEST_F(SnapGesturesTest, AltInvertsSnappingAndForceStandsInForTheSetting)
{
    struct Case
    {
        bool setting;
        bool force;
        bool alt;
        bool active;
    };
    const Case cases[] = {
        {true, false, false, true},  {true, false, true, false}, {false, false, false, false},
        {false, false, true, true},  {false, true, false, true}, {false, true, true, false},
    };
    for (const Case& k : cases) {
        View().SetSnapping(k.setting);
        SetScriptedModifiers(k.alt ? Qt::AltModifier : Qt::NoModifier);
        EXPECT_EQ(Snapper::IsActive(View(), k.force), k.active) << k.setting << k.force << k.alt;
    }
}

TEST_F(SnapGesturesTest, ARectangleKeepsItsSizeAndPrefersItsTopLeftCorner)
{
    // A 60,000-wide rectangle with its left edge d right of 100000 (its
    // centre d right of 130000, its right edge d right of 160000), and
    // vertical ruler guides placed for each row.
    const int d = limit.cx / 3;
    const int h = d / 2;
    struct Case
    {
        const char* what;
        std::vector<int> guides;
        int left;
    };
    const Case cases[] = {
        {"the left edge near a guide", {100000}, 100000},
        {"left edge and centre equally near: the left edge", {100000, 130000 + 2 * d}, 100000},
        {"the centre nearer than the left edge", {100000, 130000 + d + h}, 100000 + d + h},
        {"only the right edge near a guide", {160000 + 2 * d}, 100000 + 2 * d},
        {"nothing near", {}, 100000 + d},
    };
    for (const Case& k : cases) {
        for (const int x : k.guides)
            spread->GetNextLayer()->AddGuide(1, x);
        CRect rect(100000 + d, page.top + 300000, 160000 + d, page.top + 340000);
        Snapper::SnapRectOnSpread(View(), spread, rect, UINT(limit.cx), UINT(limit.cy), Snapper::kRulerGuides, 3);
        EXPECT_EQ(rect, CRect(k.left, page.top + 300000, k.left + 60000, page.top + 340000)) << k.what;
        for (const int x : k.guides)
            spread->GetNextLayer()->RemoveGuideAtPosition(1, x);
    }
}

TEST_F(SnapGesturesTest, MovesSnapTheBoundsAndShiftKeepsTheLargerMovement)
{
    const int d = limit.cx / 3;
    Guide(1, 400000);
    // The box's left edge (300000) moved by 100000 - d lands d short of the guide.
    Selection moving(&harness.Document());
    moving.AddCollectedObject(box);
    EXPECT_EQ(Snapper::SnapSelectionMove(View(), moving, 100000 - d, 0, Snapper::kRulerGuides, 3),
              CPoint(100000, 0));
    EXPECT_EQ(Snapper::SnapObjectMove(View(), box, 100000 - d, 0, Snapper::kRulerGuides, 3), CPoint(100000, 0));
    // Snapping off: the offset as it is; with Shift only the larger
    // movement, and of equal ones the horizontal.
    View().SetSnapping(false);
    struct Case
    {
        LONG dx, dy;
        CPoint result;
    };
    const Case shifted[] = {{30000, 50000, CPoint(0, 50000)}, {50000, 30000, CPoint(50000, 0)},
                            {40000, 40000, CPoint(40000, 0)}, {-40000, 40000, CPoint(-40000, 0)}};
    EXPECT_EQ(Snapper::SnapSelectionMove(View(), moving, 30000, 50000, Snapper::kRulerGuides, 3), CPoint(30000, 50000));
    SetScriptedModifiers(Qt::ShiftModifier);
    for (const Case& k : shifted)
        EXPECT_EQ(Snapper::SnapSelectionMove(View(), moving, k.dx, k.dy, Snapper::kRulerGuides, 3), k.result)
            << k.dx << "," << k.dy;
    // A drawn-out corner locks the same way.
    EXPECT_EQ(Snapper::SnapDrag(View(), spread, CPoint(10, 20), 40000, 40000, Snapper::kRulerGuides, 3),
              CPoint(40010, 20));
}

TEST_F(SnapGesturesTest, ResizingSnapsTheMovedEdgesAndKeepsTheAspectAsAsked)
{
    const int d = limit.cx / 3;
    Guide(1, 400000);
    const CRect own(0, 0, 60000, 40000);
    const V2DLtGeneral toSpread(V2DLtTranslate(300000, 500000));
    // The bottom-right handle dragged to d short of the guide: the right edge snaps.
    CRect resized = Snapper::SnapResize(View(), own, spread, toSpread, false, 4, 40000 - d, 10000, false, 0,
                                        Snapper::kRulerGuides, 3);
    EXPECT_EQ(resized, CRect(0, 0, 100000, 50000));
    // With Shift a corner keeps the starting aspect (3:2) from the opposite corner.
    SetScriptedModifiers(Qt::ShiftModifier);
    resized = Snapper::SnapResize(View(), own, spread, toSpread, false, 4, 40000 - d, 10000, false, 0,
                                  Snapper::kRulerGuides, 3);
    EXPECT_EQ(resized.left, 0);
    EXPECT_EQ(resized.top, 0);
    EXPECT_EQ(resized.Width() * 2, resized.Height() * 3);
    // An object that keeps its aspect loses it with Shift; an edge handle never keeps it.
    resized = Snapper::SnapResize(View(), own, spread, toSpread, true, 4, 40000 - d, 10000, false, 0,
                                  Snapper::kRulerGuides, 3);
    EXPECT_EQ(resized, CRect(0, 0, 100000, 50000));
    SetScriptedModifiers(Qt::NoModifier);
    resized = Snapper::SnapResize(View(), own, spread, toSpread, true, 3, 40000 - d, 10000, true, 0,
                                  Snapper::kRulerGuides, 3);
    EXPECT_EQ(resized, CRect(0, 0, 100000, 40000));
    // From the centre: the left edge moves out as far as the right.
    resized = Snapper::SnapResize(View(), own, spread, toSpread, false, 3, 40000 - d, 0, false, 1,
                                  Snapper::kRulerGuides, 3);
    EXPECT_EQ(resized, CRect(-40000, 0, 100000, 40000));
    // Mirrored in x, the own right edge is the left edge on the spread:
    // dragged left towards a guide there, it snaps to it.
    Guide(1, 260000);
    const V2DLtGeneral mirrored(-1, 0, 0, 1, 360000, 500000);
    resized = Snapper::SnapResize(View(), own, spread, mirrored, false, 3, -(40000 - d), 0, false, 0,
                                  Snapper::kRulerGuides, 3);
    EXPECT_EQ(resized, CRect(0, 0, 100000, 40000));
    // A transform without an inverse leaves the rectangle alone.
    EXPECT_EQ(Snapper::SnapResize(View(), own, spread, V2DLtGeneral(0, 0, 0, 0, 5, 5), false, 4, 9999, 9999, false,
                                  0, Snapper::kRulerGuides, 3),
              own);
    // The object form answers the map of the old box onto the new one.
    const V2DLtGeneral map =
        Snapper::SnapObjectResize(View(), box, 4, 40000 - d, 10000, false, 0, Snapper::kRulerGuides, 3);
    POINT corner{60000, 40000};
    map.ApplyTo(corner);
    EXPECT_EQ(corner.x, 100000);
    EXPECT_EQ(corner.y, 50000);
}

TEST_F(SnapGesturesTest, ConstraintsAndRotation)
{
    // Ratios move the point inwards to the smaller box.
    struct Ratio
    {
        LONG n, d;
        CPoint point;
        CPoint result;
    };
    const Ratio ratios[] = {
        {1, 1, CPoint(100, 40), CPoint(40, 40)},
        {1, 1, CPoint(30, 90), CPoint(30, 30)},
        {2, 1, CPoint(-100, 30), CPoint(-60, 30)},
        {2, 1, CPoint(50, -100), CPoint(50, -25)},
        {3, 2, CPoint(0, 0), CPoint(0, 0)},
    };
    for (const Ratio& k : ratios) {
        CPoint point = k.point;
        Snapper::ConstrainToRatio(k.n, k.d, CPoint(0, 0), point);
        EXPECT_EQ(point, k.result) << k.point.x << "," << k.point.y;
    }
    // Angles to 15 or 90 degrees, halves to even.
    const std::pair<double, double> fifteen[] = {{7.4, 0}, {7.6, 15}, {22, 15}, {23, 30}, {-8, -15}};
    for (const auto& [from, to] : fifteen) {
        double angle = from * kPi / 180;
        Snapper::RoundAngle15(angle);
        EXPECT_NEAR(Degrees(angle), to, 1e-9) << from;
    }
    for (const auto& [from, to] : {std::pair{130.0, 90.0}, std::pair{140.0, 180.0}, std::pair{-50.0, -90.0}}) {
        double angle = from * kPi / 180;
        Snapper::RoundAngle90(angle);
        EXPECT_NEAR(Degrees(angle), to, 1e-9) << from;
    }
    // A line only with Shift, onto its nearest 15-degree ray (y points down).
    CPoint end(1000, -270);
    Snapper::ConstrainLineAngle(View(), CPoint(0, 0), end, false);
    EXPECT_EQ(end, CPoint(1000, -270));
    SetScriptedModifiers(Qt::ShiftModifier);
    Snapper::ConstrainLineAngle(View(), CPoint(0, 0), end, false);
    EXPECT_EQ(end, CPoint(1001, -268));
    end = CPoint(1000, -600);
    Snapper::ConstrainLineAngle(View(), CPoint(0, 0), end, true);
    EXPECT_EQ(end, CPoint(1000, 0));
    end = CPoint(500, 200);
    Snapper::ConstrainSquare(View(), CPoint(0, 0), end);
    EXPECT_EQ(end, CPoint(200, 200));

    // Rotation round the selection's centre: 0 to 10 degrees gives 10;
    // with Shift 22 gives 15 and 23 gives 30.
    Selection selection(&harness.Document());
    selection.AddCollectedObject(box);
    POINT centre = selection.GetRotationCentre();
    View().GetSpreadPlacement(spread).ApplyTo(centre);
    const auto at = [&](double degrees) {
        const double a = degrees * kPi / 180;
        return CPoint(int(std::lround(centre.x + 100000 * std::cos(a))),
                      int(std::lround(centre.y - 100000 * std::sin(a))));
    };
    SetScriptedModifiers(Qt::NoModifier);
    EXPECT_NEAR(Degrees(Snapper::SnapRotation(View(), selection, at(0), at(10))), 10, 1e-3);
    EXPECT_NEAR(Degrees(Snapper::SnapRotation(View(), selection, at(30), at(10))), 340, 1e-3);
    SetScriptedModifiers(Qt::ShiftModifier);
    EXPECT_NEAR(Degrees(Snapper::SnapRotation(View(), selection, at(0), at(22))), 15, 1e-9);
    EXPECT_NEAR(Degrees(Snapper::SnapRotation(View(), selection, at(0), at(23))), 30, 1e-9);
}

TEST_F(SnapGesturesTest, APointNearAHandleOfTheSelectionTakesIt)
{
    Selection selection(&harness.Document());
    selection.AddCollectedObject(box);
    const CSize pixel = View().PixelsToPaper(CSize(1, 1));
    struct Case
    {
        const char* what;
        CPoint from;
        bool found;
        CPoint to;
    };
    const Case cases[] = {
        {"by the top-left corner", OnPaper(300000 + 2 * pixel.cx, 500000 - pixel.cy), true, OnPaper(300000, 500000)},
        {"by the centre", OnPaper(330000 - pixel.cx, 520000 + 2 * pixel.cy), true, OnPaper(330000, 520000)},
        {"by the right middle", OnPaper(360000, 520000 + pixel.cy), true, OnPaper(360000, 520000)},
        {"four pixels off, outside the square", OnPaper(300000 + 4 * pixel.cx, 500000), false,
         OnPaper(300000 + 4 * pixel.cx, 500000)},
    };
    for (const Case& k : cases) {
        CPoint point = k.from;
        EXPECT_EQ(Snapper::FindSelectionHandle(View(), selection, point), k.found) << k.what;
        EXPECT_EQ(point, k.to) << k.what;
    }
}
