/*
 * Runs the point searches of Snapper against a document held by a ViewHarness. A test places
 * guides, grids, pages or objects at known coordinates, starts a point a fraction of the snapping
 * distance away, and compares where the search leaves it. SnapPoint and SnapConnectorPoint work in
 * the view's paper coordinates, so points for them go through SpreadToPaper, while SnapOnSpread
 * and SnapConnectorSpreadPoint take the spread's own coordinates. The searches change the point in
 * place, which is why cases copy their starting point first. Application settings outlive a single
 * test, so SnapSettings saves and restores them around each test that changes them. Tests that
 * look at reported alignments make MouseTool the current tool before they search.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/CSnapGrid.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/LogoSpread.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/connect/Port.h"
#include "model/docmodel/DocModel.h"
#include "model/merge/InnerSpread.h"
#include "model/settings/Layout.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "settings/AppAttributesMgr.h"
#include "settings/Snapper.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "tools/MouseTool.h"
#include "ui/RulerMan.h"

namespace {

// The settings that SnapSettings saves and that the mask test switches. A test that changes a
// snapping setting not listed here, such as "Show Bleed", has to put it back itself.
const char16_t* const kMaskKeys[] = {u"Snap To Pages",       u"Snap To Margins",       u"Snap To Grid",
                                     u"Snap To Guides",      u"Snap To Layout Guides", u"Snap To Pixel Grid",
                                     u"Snap To Ruler Marks", u"Snap To Objects"};

// Puts the snapping settings back as they were when it goes.
class SnapSettings
{
public:
    // Remembers for each key both its value and whether it was there at all, because a missing key
    // and a key set to off give different masks.
    SnapSettings()
    {
        AppAttributesMgr* attributes = GetAppAttributes();
        for (const char16_t* key : kMaskKeys) {
            bool value = false;
            // The braces evaluate their items from left to right, so Get has filled in value
            // before value is copied into the entry. The same items as ordinary function arguments
            // would have no such guaranteed order.
            m_saved.push_back({key, attributes->Get(CString(key), value), value});
        }
        // Presence is not recorded for this one: the destructor writes it back in every case, with
        // true standing if Get leaves the member untouched.
        attributes->Get(CString(u"Snapping"), m_bSnapping);
    }
    // A key that was missing is removed again instead of being written as off. Otherwise a later
    // test would read an explicit off where it should fall back on the setting before it.
    ~SnapSettings()
    {
        AppAttributesMgr* attributes = GetAppAttributes();
        for (const Saved& saved : m_saved)
            if (saved.present)
                attributes->Set(CString(saved.key), saved.value);
            else
                attributes->RemoveKey(CString(saved.key));
        attributes->Set(CString(u"Snapping"), m_bSnapping);
    }

private:
    struct Saved
    {
        // Points at one of the literals in kMaskKeys, which live as long as the program, so no
        // copy of the text is needed.
        const char16_t* key;
        // What Get answered: whether the key existed. When it is false, value is not used.
        bool present;
        bool value;
    };
    std::vector<Saved> m_saved;
    bool m_bSnapping = true;
};

// A point of the spread in the view's paper coordinates.
CPoint SpreadToPaper(const DornelView& view, const Spread* spread, const CPoint& local)
{
    // ApplyTo changes its argument, so the mapping is done on a copy and the caller's point stays
    // as it was.
    POINT point = local;
    view.GetSpreadPlacement(spread).ApplyTo(point);
    return CPoint(point.x, point.y);
}

} // namespace

// The settings are read in a chain: one that is missing takes the state of the one read before it,
// and the first of the chain counts as on. That is why removing every key gives the same mask as
// switching every one on.
TEST(SnapStateTest, TheMaskFollowsTheSettingsAndAMissingOneCountsAsTheOneBefore)
{
    ViewHarness harness;
    // Declared after the harness and so destroyed before it: the settings go back while the
    // harness and its view still exist. The other tests keep the same order.
    SnapSettings restore;
    AppAttributesMgr* attributes = GetAppAttributes();
    const auto setAll = [&](bool on) {
        for (const char16_t* key : kMaskKeys)
            attributes->Set(CString(key), on);
    };
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char16_t*, int>> settings; // 1 on, 0 off, -1 missing
        // Rows read as bits taken out of 0x26FF. Pages off clears 0x20 and gives 0x26DF; objects
        // off clears 0x400 and gives 0x22FF. Ruler guides and layout guides clear two bits each,
        // 0x05 and 0x0A. Margins off with the grid missing clears 0x50, one bit for each of the
        // two. No row clears 0x2000, so that bit hangs on none of these settings.
        int mask;
    } cases[] = {
        {"all on", {}, 0x26FF},
        {"pages off", {{u"Snap To Pages", 0}}, 0x26DF},
        {"guides off", {{u"Snap To Guides", 0}}, 0x26FA},
        {"layout guides off", {{u"Snap To Layout Guides", 0}}, 0x26F5},
        {"objects off", {{u"Snap To Objects", 0}}, 0x22FF},
        {"pixel grid and ruler marks off", {{u"Snap To Pixel Grid", 0}, {u"Snap To Ruler Marks", 0}}, 0x247F},
        // Margins off and the grid missing: the grid counts as off too.
        {"a missing setting after one off", {{u"Snap To Margins", 0}, {u"Snap To Grid", -1}}, 0x26AF},
        {"a missing setting after one on", {{u"Snap To Grid", -1}}, 0x26FF},
        {"every setting missing",
         {{u"Snap To Pages", -1},
          {u"Snap To Margins", -1},
          {u"Snap To Grid", -1},
          {u"Snap To Guides", -1},
          {u"Snap To Layout Guides", -1},
          {u"Snap To Pixel Grid", -1},
          {u"Snap To Ruler Marks", -1},
          {u"Snap To Objects", -1}},
         0x26FF},
    };
    for (const Case& c : cases) {
        // Starts each row from every key present and on, which also brings back keys the row
        // before removed. Without it the rows would depend on their order.
        setAll(true);
        for (const auto& [key, state] : c.settings)
            if (state < 0)
                attributes->RemoveKey(CString(key));
            else
                attributes->Set(CString(key), state == 1);
        EXPECT_EQ(harness.View().GetSnapMask(), c.mask) << c.what;
    }
    harness.View().SetSnapping(false);
    EXPECT_FALSE(harness.View().IsSnapping());
    harness.View().SetSnapping(true);
    EXPECT_TRUE(harness.View().IsSnapping());
    // The distance is the document's pixels at the view's zoom.
    harness.View().SetZoom(2, 1);
    // The distance is kept in screen pixels, so its size on paper changes with the zoom. The
    // expected value is computed after the zoom is set, through the base class's conversion named
    // explicitly.
    const int pixels = harness.Document().GetSnappingDistance();
    EXPECT_EQ(harness.View().GetSnapDistance(),
              harness.View().V2DScrollView32::ClientToPaper(CSize(pixels, pixels)));
}

// Covers the three things that decide a result: the kinds asked for, the axes allowed by the mode
// (1 moves x alone, 3 moves both) and whether snapping is active at that moment.
TEST(SnapperTest, SnapPointTakesTheNearestPageEdgeWithinTheDistanceAndAltInverts)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    const CRect page = spread->GetPageRect(0);
    const auto onPaper = [&](int x, int y) { return SpreadToPaper(view, spread, CPoint(x, y)); };
    // Offsets are written as fractions or multiples of this distance, so the cases hold at
    // whatever zoom and pixel distance the harness uses: a half is within reach, three times is
    // not.
    const CSize limit = view.GetSnapDistance();
    // Pages only, so the pixel grid and margins stay out of it.
    const UINT kinds = Snapper::kPageEdges;
    struct Case
    {
        const char* what;
        CPoint from;
        CPoint to;
        int mode;
    } cases[] = {
        {"near the left edge", onPaper(page.left + limit.cx / 2, page.top + 30000),
         onPaper(page.left, page.top + 30000), 3},
        {"near the corner, both axes", onPaper(page.left + 10, page.top - 10), onPaper(page.left, page.top),
         3},
        {"x only", onPaper(page.left + 10, page.top - 10), onPaper(page.left, page.top - 10), 1},
        {"too far", onPaper(page.left + limit.cx * 3, page.top + 30000),
         onPaper(page.left + limit.cx * 3, page.top + 30000), 3},
    };
    for (const Case& c : cases) {
        CPoint point = c.from;
        // True means that snapping was active, not that the point moved: the "too far" row also
        // answers true and keeps its point. Only the comparison that follows shows whether
        // something was taken.
        EXPECT_TRUE(Snapper::SnapPoint(view, spread, point, kinds, c.mode, false)) << c.what;
        EXPECT_EQ(point, c.to) << c.what;
    }
    // Alt turns snapping off for the gesture, and on when the setting is off.
    SetScriptedModifiers(Qt::AltModifier);
    CPoint point = cases[0].from;
    // False here means that the search did not run, so the point must come back exactly as it went
    // in.
    EXPECT_FALSE(Snapper::SnapPoint(view, spread, point, kinds, 3, false));
    EXPECT_EQ(point, cases[0].from);
    // Alt is still scripted at this point, so the setting being off and the key being down cancel
    // out and the point snaps again.
    view.SetSnapping(false);
    EXPECT_TRUE(Snapper::SnapPoint(view, spread, point, kinds, 3, false));
    EXPECT_EQ(point, cases[0].to);
    SetScriptedModifiers(std::nullopt);
    // The call before moved the point onto the edge, so it is set back; otherwise an unmoved point
    // would prove nothing.
    point = cases[0].from;
    EXPECT_FALSE(Snapper::SnapPoint(view, spread, point, kinds, 3, false));

    // A ruler guide of a visible layer, nearer than the page edge, wins;
    // one of a hidden layer gives nothing.
    view.SetSnapping(true);
    Layer* layer = spread->GetNextLayer();
    ASSERT_NE(layer, nullptr);
    // Guide and page edge are both within reach of the test point, so distance alone decides. With
    // a limit of 1200, the guide lies 300 inside the edge and the point 400 inside: 100 from the
    // guide against 400 from the edge.
    const int guideX = page.left + limit.cx / 4;
    layer->AddGuide(1, guideX);
    point = onPaper(page.left + limit.cx / 3, page.top + 30000);
    ASSERT_TRUE(
        Snapper::SnapPoint(view, spread, point, Snapper::kRulerGuides | Snapper::kPageEdges, 3, false));
    EXPECT_EQ(point, onPaper(guideX, page.top + 30000));
    // Found from the point alone, with the guides excluded: the page edge.
    point = onPaper(page.left + limit.cx / 3, page.top + 30000);
    // This form finds the spread itself and takes a second set of kinds to leave out. Ruler guides
    // are in both sets, and the exclusion wins.
    ASSERT_TRUE(Snapper::SnapPoint(view, point, Snapper::kRulerGuides | Snapper::kPageEdges,
                                   Snapper::kRulerGuides, 3, false, false));
    EXPECT_EQ(point, onPaper(page.left, page.top + 30000));
    point = onPaper(page.left + limit.cx / 3, page.top + 30000);
    ASSERT_TRUE(Snapper::SnapPoint(view, point, Snapper::kRulerGuides | Snapper::kPageEdges, 0, 3, false, false));
    EXPECT_EQ(point, onPaper(guideX, page.top + 30000));
    const bool visible = layer->GetInfo()->m_Visible;
    layer->GetInfo()->m_Visible = false;
    point = onPaper(page.left + limit.cx / 3, page.top + 30000);
    // Asks for ruler guides alone, since the page edge is within reach too and would move the
    // point. The answer is ignored because it does not tell whether anything was found.
    Snapper::SnapPoint(view, spread, point, Snapper::kRulerGuides, 3, false);
    EXPECT_EQ(point, onPaper(page.left + limit.cx / 3, page.top + 30000));
    layer->GetInfo()->m_Visible = visible;
    layer->RemoveGuideAtPosition(1, guideX);
}

// The search takes its point in the spread's coordinates but answers in the found object's own, so
// the expected points are corners and middles of the untransformed box.
TEST(SnapperTest, TheObjectSearchFindsCornersMiddlesAndCentresButNotExcludedObjects)
{
    ViewHarness harness;
    DrawObject* a = harness.Site().Find(u"A");
    ASSERT_NE(a, nullptr);
    auto* spread = dynamic_cast<Spread*>(a->GetSpread());
    const CRect box = a->GetBBox(true);
    // Maps a point of the object's own box to the spread, where the search expects it.
    const auto inSpread = [&](int x, int y) {
        POINT point{x, y};
        a->GetWorldTransform().ApplyTo(point);
        return CPoint(point.x, point.y);
    };
    struct Case
    {
        CPoint near;
        CPoint expected;
        // The sort of point that was found: 2 for the middle of an edge, 3 for a corner, 4 for the
        // centre.
        int kind;
    } cases[] = {
        {{box.left, box.top}, {box.left, box.top}, 3},
        {{box.left + box.Width() / 2, box.top}, {box.left + box.Width() / 2, box.top}, 2},
        {{box.left + box.Width() / 2, box.top + box.Height() / 2},
         {box.left + box.Width() / 2, box.top + box.Height() / 2},
         4},
    };
    for (const Case& c : cases) {
        // A little off the target in both axes but well within the 500 allowed, so the search has
        // to find the exact point rather than hand back the one it was given.
        const CPoint at = inSpread(c.near.x + 30, c.near.y - 20);
        DrawObject* found = nullptr;
        CPoint point;
        int kind = 0;
        ASSERT_TRUE(Snapper::FindObjectSnapTarget(spread, at, 500, nullptr, found, point, kind));
        EXPECT_EQ(found, a);
        EXPECT_EQ(point, c.expected);
        EXPECT_EQ(kind, c.kind);
    }
    // Excluded (the object being dragged): not found there.
    Selection dragged = harness.Site().Select({u"A"});
    DrawObject* found = nullptr;
    CPoint point;
    int kind = 0;
    const bool any =
        Snapper::FindObjectSnapTarget(spread, inSpread(box.left, box.top), 500, &dragged, found, point, kind);
    // Another object may have a point within 500 of this corner, so finding something is allowed
    // as long as it is not the excluded object.
    EXPECT_TRUE(!any || found != a);
    // Nothing within a distance of 0 off every point.
    EXPECT_FALSE(Snapper::FindObjectSnapTarget(spread, inSpread(box.left + 7, box.top + 7), 0, nullptr, found,
                                               point, kind));
}

TEST(SnapperTest, CentresAndRememberedPointsReportTheirAlignmentsToTheMouseTool)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    // Searches report their alignments to the current tool, so the tool has to be in place before
    // the first of them.
    auto* tool = static_cast<MouseTool*>(harness.UseTool(RUNTIME_CLASS(MouseTool)));
    // Alignments with objects are reported only while "Snap To Objects" is on.
    GetAppAttributes()->Set(CString(u"Snap To Objects"), true);
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    const auto onPaper = [&](const CPoint& local) { return SpreadToPaper(view, spread, local); };
    const CRect page = spread->GetPageRect(0);
    const CPoint centre = page.CenterPoint();
    const CSize limit = view.GetSnapDistance();

    // Near the page's centre in x: a vertical line across the page. The
    // view's settings never allow page centres by themselves; the kind
    // that is always on brings them.
    CPoint point = onPaper(CPoint(centre.x + limit.cx / 2, page.top + page.Height() / 5));
    // Page centres are asked for by name here, yet the view's mask filters them out, so the point
    // must not move.
    CPoint unchanged = point;
    Snapper::SnapPoint(view, spread, unchanged, Snapper::kPageCentres, 1, false);
    EXPECT_EQ(unchanged, point);
    ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, Snapper::kAlways | Snapper::kObjectPoints, 1, false));
    EXPECT_EQ(point, onPaper(CPoint(centre.x, page.top + page.Height() / 5)));
    // Exactly one line, although the page's centre and the margins' centre both match at this x: a
    // later alignment takes the place of the earlier one instead of joining it.
    ASSERT_EQ(tool->GetGuides().size(), 1u);
    const SnapFeedback& line = tool->GetGuides()[0];
    EXPECT_TRUE(line.IsVertical());
    // The line's ends are in the spread's own coordinates, not on paper, so they are compared with
    // the page rectangle directly.
    EXPECT_EQ(line.start, CPoint(centre.x, page.top));
    EXPECT_EQ(line.end, CPoint(centre.x, page.bottom));
    EXPECT_EQ(line.GetSpread(), spread);
    // The margins' centre, at the same x here, is tried later and reported
    // with distance 0, so it is the line kept.
    EXPECT_LE(line.distance, UINT(limit.cx / 2));

    // A remembered corner of an object on the spread, as an edge alignment.
    DrawObject* a = harness.Site().Find(u"A");
    ASSERT_EQ(a->GetSpread(), spread);
    // The points have to be remembered before the search, which takes its object alignments from
    // this store.
    view.RememberSelectionPoints(harness.Site().Select({u"A"}));
    CRect box = a->GetBBox(true);
    a->GetWorldTransform().ApplyTo(box);
    // A transform that mirrors or turns the object can swap the sides of the rectangle. Putting
    // them in order keeps box.left the leftmost side, which the expected kLeft relies on.
    box.NormalizeRect();
    // Drops the centre line reported above, so that the first entry read below comes from the next
    // search.
    tool->ClearGuides(true);
    // One third of the distance off in x but five times the distance above the box in y. The mode
    // allows both axes, so x moving alone shows that each axis is judged by itself.
    point = onPaper(CPoint(box.left + limit.cx / 3, box.top - 5 * limit.cy));
    ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, Snapper::kObjectPoints, 3, false));
    EXPECT_EQ(point, onPaper(CPoint(box.left, box.top - 5 * limit.cy))) << "x only: y is too far";
    ASSERT_FALSE(tool->GetGuides().empty());
    EXPECT_EQ(tool->GetGuides()[0].object, a);
    EXPECT_EQ(tool->GetGuides()[0].objectEdge, UINT(SnapFeedback::kLeft));
    // Dragged objects give nothing.
    view.GetSelection()->AddObject(a);
    point = onPaper(CPoint(box.left + limit.cx / 3, box.top - 5 * limit.cy));
    // The view's selection stands for the objects being dragged. The remembered point still
    // exists, but its object is now selected, so it is passed over.
    Snapper::SnapPoint(view, spread, point, Snapper::kObjectPoints, 3, false);
    EXPECT_EQ(point, onPaper(CPoint(box.left + limit.cx / 3, box.top - 5 * limit.cy)));
    view.GetSelection()->Clear();
}

// The pixel grid is a fallback for each axis separately: x goes to the page edge and y, which has
// no edge near it, goes to the grid.
TEST(SnapperTest, ThePixelGridTakesOnlyAnAxisNothingElseSnapped)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    Spread* spread = view.GetCurrentSpread();
    const CRect page = spread->GetPageRect(0);
    const auto onPaper = [&](int x, int y) { return SpreadToPaper(view, spread, CPoint(x, y)); };
    const CSize limit = view.GetSnapDistance();
    // Off the pixel grid on both axes, near the left edge in x only.
    const int x = page.left + 100;
    const int y = page.top + 7 * Snapper::kPixelGridStep + 200;
    // Without this the page edge would be out of reach and x would go to the pixel grid instead.
    ASSERT_LT(100, limit.cx);
    CPoint point = onPaper(x, y);
    ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, Snapper::kPageEdges | Snapper::kPixelGrid, 3, false));
    // The nearest multiple of the step, counted from the spread's zero and not from the page's
    // top. Adding a half and taking the floor also holds for negative coordinates: -1.6 steps goes
    // to -2, where cutting off the fraction of -1.1 would give -1.
    const int gridY = int(std::floor(double(y) / Snapper::kPixelGridStep + 0.5)) * Snapper::kPixelGridStep;
    EXPECT_EQ(point, onPaper(page.left, gridY));
    // Outside the pages the grid gives nothing.
    point = onPaper(page.right + 3 * limit.cx + 200, y);
    const CPoint outside = point;
    Snapper::SnapPoint(view, spread, point, Snapper::kPixelGrid, 3, false);
    EXPECT_EQ(point, outside);
}

// A grid guide stands for a gap between columns, so it is the two sides of the gap that attract
// and not the coordinate in the middle.
TEST(SnapperTest, LayoutGridGuidesGiveALineHalfTheirGapEitherSide)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    Spread* spread = view.GetCurrentSpread();
    Layout* layout = spread->GetPage(0)->GetLayout();
    ASSERT_NE(layout, nullptr);
    const CRect page = spread->GetPageRect(0);
    const CSize limit = view.GetSnapDistance();
    CGridGuides column;
    column.m_Column = true;
    // Measured from the page's left side, which is why page.left is added to the expected
    // positions.
    column.m_XCoordinate = 200000;
    // Odd on purpose of the check: 1001 / 2 is cut to 500, so the lines lie at 199500 and 200500
    // from the page's left.
    column.m_Gap = 1001;
    // The guide snaps although it is marked as not visible, so this flag does not take part in the
    // search.
    column.m_Visible = false;
    layout->AddGridGuide(column);
    const int y = page.top + 300000;
    // Near the far line of the pair: it is 500 past the guide (the half
    // gap truncated).
    CPoint point = SpreadToPaper(view, spread, CPoint(page.left + 200000 + 500 + limit.cx / 4, y));
    ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, Snapper::kLayoutGuides, 1, false));
    EXPECT_EQ(point, SpreadToPaper(view, spread, CPoint(page.left + 200000 + 500, y)));
    // The mirror image of the case above, starting outside the pair on the other side, so the near
    // line is the closer one.
    point = SpreadToPaper(view, spread, CPoint(page.left + 200000 - 500 - limit.cx / 4, y));
    Snapper::SnapPoint(view, spread, point, Snapper::kLayoutGuides, 1, false);
    EXPECT_EQ(point, SpreadToPaper(view, spread, CPoint(page.left + 200000 - 500, y)));
    // Removes the entry with the highest index, counting on the added guide being the last.
    layout->RemoveGridGuide(layout->GetGridGuideCount() - 1);
}

TEST(SnapperTest, MasterGuidesSnapWhereTheyFallOnThePage)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    Spread* spread = view.GetCurrentSpread();
    Spread* master = harness.Document().GetMasterSpreads().GetAt(0);
    Layer* layer = spread->GetNextLayer();
    // The page gets its master before the placement is asked for, because the offset read below
    // depends on that assignment.
    layer->SetMasterSpread(0, master);
    CPoint offset;
    ASSERT_TRUE(spread->GetMasterPlacement(0, offset));
    const CRect page = spread->GetPageRect(0);
    const CSize limit = view.GetSnapDistance();
    Layer* masterLayer = master->GetNextLayer();
    // A vertical guide on the page, a horizontal one below the page's foot.
    const int guideX = 100000;
    // In the master's coordinates, so the offset is taken off here and added again for the point.
    // On the spread the guide ends up three snapping distances below the page's foot.
    const int belowY = page.bottom - offset.y + 3 * limit.cy;
    masterLayer->AddGuide(1, guideX);
    masterLayer->AddGuide(0, belowY);
    const auto onPaper = [&](int x, int y) { return SpreadToPaper(view, spread, CPoint(x, y)); };
    struct Case
    {
        const char* what;
        UINT kinds;
        CPoint from;
        CPoint to;
    };
    const CPoint nearGuide = onPaper(offset.x + guideX + limit.cx / 3, page.top + 200000);
    // Within reach of the guide but off the page. With a limit of 900 the guide is 2700 below the
    // foot and the point 2400 below it, so staying put means the guide was dropped for its place
    // and not for its distance.
    const CPoint offPage = onPaper(page.left + 200000, offset.y + belowY - limit.cy / 3);
    const Case cases[] = {
        {"master guide", Snapper::kMasterGuides, nearGuide, onPaper(offset.x + guideX, page.top + 200000)},
        {"only the spread's own guides asked for", Snapper::kRulerGuides, nearGuide, nearGuide},
        {"a master guide off the page", Snapper::kMasterGuides, offPage, offPage},
    };
    for (const Case& k : cases) {
        CPoint point = k.from;
        ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, k.kinds, 3, false)) << k.what;
        EXPECT_EQ(point, k.to) << k.what;
    }
    // A hidden master layer, or a hidden layer showing the master, gives nothing.
    for (LayerInfo* hidden : {masterLayer->GetInfo(), layer->GetInfo()}) {
        const bool was = hidden->m_Visible;
        hidden->m_Visible = false;
        CPoint point = nearGuide;
        // Each of the two layers is hidden alone and shown again before the next, so either one is
        // enough to silence the guide.
        Snapper::SnapPoint(view, spread, point, Snapper::kMasterGuides, 3, false);
        EXPECT_EQ(point, nearGuide);
        hidden->m_Visible = was;
    }
    masterLayer->RemoveGuideAtPosition(1, guideX);
    masterLayer->RemoveGuideAtPosition(0, belowY);
}

// Edges on the outside of the spread move out to the bleed while it is shown, and return to the
// page's side when it is hidden. A side shared by two pages stays where it is either way.
TEST(SnapperTest, AShownBleedMovesOnlyTheSpreadsOuterPageEdges)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    Spread* spread = view.GetCurrentSpread();
    const CRect first = spread->GetPageRect(0);
    // A second page to the right: the sides the pages share are inner.
    spread->InsertPage(new Page(first.right, first.top, first.right + first.Width(), first.bottom), nullptr, -1);
    const int bleed = 9000;
    // Works on a copy of the document's layout, so that the bleed is the one value that changes
    // when it is applied to the pages.
    Layout withBleed(harness.Document().GetDocModel()->GetLayout());
    withBleed.m_Bleed = bleed;
    harness.Document().GetDocModel()->ApplyLayoutToAllPages(withBleed);
    AppAttributesMgr* attributes = GetAppAttributes();
    bool shown = false;
    attributes->Get(CString(u"Show Bleed"), shown);
    const CSize limit = view.GetSnapDistance();
    // Keeps the page's own edge out of reach of the points near the bleed. With a limit of 3000
    // such a point lies 8000 outside the page and 1000 from the bleed's edge, so it can only have
    // been the bleed that took it.
    ASSERT_LT(limit.cx * 2, bleed) << "the bleed must lie beyond the snapping distance";
    const int y = first.top + 300000;
    const auto onPaper = [&](int x) { return SpreadToPaper(view, spread, CPoint(x, y)); };
    struct Case
    {
        const char* what;
        bool showBleed;
        CPoint from;
        CPoint to;
    };
    const Case cases[] = {
        {"the outer left side with its bleed", true, onPaper(first.left - bleed + limit.cx / 3),
         onPaper(first.left - bleed)},
        {"the bleed hidden", false, onPaper(first.left - bleed + limit.cx / 3),
         onPaper(first.left - bleed + limit.cx / 3)},
        {"an inner side does not grow", true, onPaper(first.right + bleed - limit.cx / 3),
         onPaper(first.right + bleed - limit.cx / 3)},
        {"the inner side itself", true, onPaper(first.right + limit.cx / 3), onPaper(first.right)},
    };
    for (const Case& k : cases) {
        attributes->Set(CString(u"Show Bleed"), k.showBleed);
        EXPECT_EQ(view.GetShownBleed(), k.showBleed ? bleed : 0) << k.what;
        CPoint point = k.from;
        ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, Snapper::kPageEdges, 1, false)) << k.what;
        EXPECT_EQ(point, k.to) << k.what;
    }
    // SnapSettings does not cover this key, so it is put back by hand.
    attributes->Set(CString(u"Show Bleed"), shown);
}

// Goes through the exclusions one after the other: the view's selection, the waiver of it, the
// list a connector passes in and the kinds it drops. Later steps rely on the selection and the
// objects left by earlier ones.
TEST(SnapperTest, ConnectorEndsTakePortsAndOutlinesOfObjectsNotDragged)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    Spread* spread = view.GetCurrentSpread();
    Layer* layer = spread->GetNextLayer();
    const CSize limit = view.GetSnapDistance();
    const auto onPaper = [&](int x, int y) { return SpreadToPaper(view, spread, CPoint(x, y)); };
    // A box with a port at the middle of its top edge.
    auto* ported = new FixtureBox(50000, 50000);
    ported->SetTransform(V2DLtTranslate(300000, 300000));
    layer->AppendChild(ported);
    // The port's place is in the box's own coordinates, so on the spread it lies at 325000,
    // 300000.
    ported->AddUserPort(new Port(ported, CPoint(25000, 0)));
    // A rectangle shape, whose outline takes connector ends.
    auto* shape = new QuickShape;
    shape->SetSize(CSize(60000, 60000));
    shape->SetTransform(V2DLtTranslate(100000, 500000));
    layer->AppendChild(shape);
    struct Case
    {
        const char* what;
        UINT kinds;
        CPoint from;
        CPoint to;
        // The object the search is expected to name, or null where nothing was taken.
        DrawObject* object;
    };
    const CPoint nearPort = onPaper(325000 + limit.cx / 3, 300000 - limit.cy / 3);
    const CPoint nearEdge = onPaper(100000 - limit.cx / 3, 530000);
    const Case cases[] = {
        {"a port takes both axes", Snapper::kObjectOutlines, nearPort, onPaper(325000, 300000), ported},
        {"ports not asked for", Snapper::kRulerGuides, nearPort, nearPort, nullptr},
        {"the nearest point of an outline", Snapper::kObjectOutlines, nearEdge, onPaper(100000, 530000), shape},
    };
    for (const Case& k : cases) {
        CPoint point = k.from;
        // Cleared for each row so that a name from the row before cannot pass for this row's
        // answer.
        DrawObject* snapped = nullptr;
        ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, k.kinds, 3, false, &snapped)) << k.what;
        EXPECT_EQ(point, k.to) << k.what;
        EXPECT_EQ(snapped, k.object) << k.what;
    }
    // The objects being dragged (the view's selection) give nothing.
    view.SelectObject(ported, true);
    CPoint point = nearPort;
    DrawObject* snapped = nullptr;
    Snapper::SnapPoint(view, spread, point, Snapper::kObjectOutlines, 3, false, &snapped);
    EXPECT_EQ(point, nearPort);
    EXPECT_EQ(snapped, nullptr);
    // Found from the point alone: the same, unless exclusions are waived.
    ASSERT_TRUE(Snapper::SnapPoint(view, point, Snapper::kObjectOutlines, 0, 3, false, false));
    EXPECT_EQ(point, nearPort);
    // The point is still at its start, since the call before left it alone. The last argument is
    // the one difference between the two calls.
    ASSERT_TRUE(Snapper::SnapPoint(view, point, Snapper::kObjectOutlines, 0, 3, false, true));
    EXPECT_EQ(point, onPaper(325000, 300000));
    point = nearPort;
    // A connector's own search leaves out the objects its caller names
    // instead, and the kinds it is told to drop.
    point = nearPort;
    // The box is still selected in the view and is found all the same: this search does not look
    // at the view's selection.
    ASSERT_TRUE(Snapper::SnapConnectorPoint(view, point, Snapper::kObjectOutlines, 0, 3, false, nullptr, &snapped));
    EXPECT_EQ(point, onPaper(325000, 300000));
    EXPECT_EQ(snapped, ported);
    // Empties the view's selection first, so that the list passed below is the only thing that can
    // rule the box out.
    view.ClearSelection(false);
    Selection connected(&harness.Document());
    connected.AddCollectedObject(ported);
    point = nearPort;
    Snapper::SnapConnectorPoint(view, point, Snapper::kObjectOutlines, 0, 3, false, &connected, &snapped);
    EXPECT_EQ(point, nearPort);
    Snapper::SnapConnectorPoint(view, point, Snapper::kObjectOutlines, Snapper::kObjectOutlines, 3, false, nullptr,
                                &snapped);
    EXPECT_EQ(point, nearPort);
    // With grid snapping asked for, the document grid's point on the
    // outline is taken instead, even while the grid is hidden.
    CSnapGrid* grid = harness.Document().GetSnapGrid();
    ASSERT_NE(grid, nullptr);
    // A full copy, written back once the grid cases are done, because the grid belongs to the
    // document and not to this block.
    const CSnapGrid saved = *grid;
    grid->m_bVisible = false;
    grid->m_dGap = 10000;
    grid->m_origin = CPoint(0, 0);
    // Both rounds start beside the shape's left side at y 531000. Outlines alone keep that height;
    // with the document grid asked for, 531000 / 10000 = 53.1 goes to 53 and the point lands at
    // 530000, still on the outline.
    for (const auto& [kinds, to] : {std::pair<UINT, CPoint>{Snapper::kObjectOutlines, onPaper(100000, 531000)},
                                    std::pair<UINT, CPoint>{Snapper::kObjectOutlines | Snapper::kDocumentGrid,
                                              onPaper(100000, 530000)}}) {
        point = onPaper(100000 - limit.cx / 3, 531000);
        ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, kinds, 3, false, &snapped));
        EXPECT_EQ(point, to) << kinds;
        EXPECT_EQ(snapped, shape) << kinds;
    }
    *grid = saved;
    // A search whose every axis has met a candidate at distance 0 is over:
    // ruler guides crossing on the shape's edge end it before outlines,
    // which would take the point whatever was found before, are tried.
    point = onPaper(100000, 530000);
    // The reference for the step below: without guides, a point lying exactly on the edge names
    // the shape. The point does not move and is used again.
    Snapper::SnapPoint(view, spread, point, Snapper::kObjectOutlines, 3, false, &snapped);
    ASSERT_EQ(snapped, shape) << "objects walked after the one that finished the search take nothing";
    layer->AddGuide(1, 100000);
    layer->AddGuide(0, 530000);
    ASSERT_TRUE(Snapper::SnapPoint(view, spread, point, Snapper::kRulerGuides | Snapper::kObjectOutlines, 3, false,
                                   &snapped));
    EXPECT_EQ(point, onPaper(100000, 530000));
    // The name held the shape before this call, so null also shows that the search clears it when
    // no object was taken.
    EXPECT_EQ(snapped, nullptr);
    layer->RemoveGuideAtPosition(1, 100000);
    layer->RemoveGuideAtPosition(0, 530000);
    // On the spread's own coordinates, nothing left out.
    CPoint local(325000 + limit.cx / 3, 300000);
    ASSERT_TRUE(Snapper::SnapConnectorSpreadPoint(view, spread, local, Snapper::kObjectOutlines, 0, 3, false, &snapped));
    EXPECT_EQ(local, CPoint(325000, 300000));
}

// On the logo spread its two centre lines are guides: a point near the
// centre in x and y takes both, each marked as a line across the pages.
TEST(SnapperTest, TheLogoSpreadsCentreLinesAreItsGuides)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    view.SetSnapping(true);
    auto* tool = static_cast<MouseTool*>(harness.UseTool(RUNTIME_CLASS(MouseTool)));
    // The cast fails with null if the special spread at this index is of another type, and the
    // check below stops the test then.
    auto* logo = dynamic_cast<LogoSpread*>(harness.Document().GetSpecialSpread(3));
    ASSERT_NE(logo, nullptr);
    // The centre lines follow from the page: 300000 by 200000 puts them at x 150000 and y 100000.
    logo->InsertPage(new Page(CRect(0, 0, 300000, 200000)), nullptr, 0);
    LONG x = 0;
    LONG y = 0;
    EXPECT_EQ(logo->GetCentreGuideCount(0), 1);
    EXPECT_EQ(logo->GetCentreGuideCount(1), 1);
    // The first argument picks the direction, 1 for the vertical line, which answers an x, and 0
    // for the horizontal one, which answers a y. The second is the index, and 0 is the one index
    // that exists.
    ASSERT_TRUE(logo->GetCentreGuide(1, 0, x));
    ASSERT_TRUE(logo->GetCentreGuide(0, 0, y));
    EXPECT_EQ(CPoint(x, y), CPoint(150000, 100000));
    EXPECT_FALSE(logo->GetCentreGuide(0, 1, y)) << "one guide an axis";

    const CSize limit = view.GetSnapDistance();
    CPoint point(150000 + limit.cx / 2, 100000 - limit.cy / 2);
    // Asks for no kinds at all: on this spread the centre lines are tried regardless.
    const Snapper::SnapDistances found =
        Snapper::SnapOnSpread(view, logo, point, UINT(limit.cx), UINT(limit.cy), 0, 3, 0);
    EXPECT_EQ(point, CPoint(150000, 100000)) << "no other kind is asked for";
    EXPECT_EQ(found.x, UINT(limit.cx / 2));
    ASSERT_EQ(tool->GetGuides().size(), 2u);
    // Each line is checked by its own direction, so the order in which the two were reported does
    // not matter.
    for (const SnapFeedback& line : tool->GetGuides()) {
        EXPECT_EQ(line.GetSpread(), logo);
        if (line.IsVertical())
            EXPECT_EQ(std::make_pair(line.start, line.end), std::make_pair(CPoint(150000, 0), CPoint(150000, 200000)));
        else
            EXPECT_EQ(std::make_pair(line.start, line.end), std::make_pair(CPoint(0, 100000), CPoint(300000, 100000)));
    }
    // Farther than the distance nothing is taken.
    point = CPoint(150000 + 3 * limit.cx, 100000 + 3 * limit.cy);
    const CPoint far = point;
    Snapper::SnapOnSpread(view, logo, point, UINT(limit.cx), UINT(limit.cy), 0, 3, 0);
    EXPECT_EQ(point, far);
}

// One search each over a ruler guide, the document grid, an object's edge,
// a form's corner and the ruler marks: where the point goes, the distances
// the search answers and the object it names. The grid ignores the
// snapping distance; ruler marks have the last word and leave the
// distances alone.
TEST(SnapperTest, AGuideAGridPointAndAnObjectEdgeAsTheSearchFindsThem)
{
    ViewHarness harness;
    SnapSettings restore;
    DornelView& view = harness.View();
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    Layer* layer = spread->GetNextLayer();
    const CRect page = spread->GetPageRect(0);
    const CSize limit = view.GetSnapDistance();
    // Makes a third of the distance at least 10, so the starting points below really lie off their
    // targets.
    ASSERT_GT(limit.cx, 30);
    const UINT third = UINT(limit.cx / 3);

    const LONG guideX = page.left + 40000;
    layer->AddGuide(1, guideX);
    CSnapGrid* grid = harness.Document().GetSnapGrid();
    ASSERT_NE(grid, nullptr);
    const CSnapGrid saved = *grid;
    grid->m_bVisible = true;
    grid->m_dGap = 20000;
    // Grid lines are counted from here. The row's point at 34000, 53000 is 1.7 and 2.65 steps away
    // from it, which round to 2 and 3 and give 40000, 60000.
    grid->m_origin = CPoint(page.left, page.top);
    // The grid row moves its point by 6000 and 7000. Were the snapping distance larger than that,
    // the row would not show that the grid ignores it.
    ASSERT_LT(limit.cx, 6000);
    ASSERT_LT(limit.cy, 7000);
    auto* shape = new QuickShape;
    shape->SetSize(CSize(60000, 60000));
    shape->SetTransform(V2DLtTranslate(page.left + 100000, page.top + 500000));
    layer->AppendChild(shape);
    auto* form = new InnerSpread(&harness.Document());
    form->AppendChild(new Layer);
    form->SetSize(CSize(50000, 40000));
    form->SetTransform(V2DLtTranslate(page.left + 300000, page.top + 300000));
    layer->AppendChild(form);
    // Called once the form has its size, transform and place in the layer, so that its boxes match
    // them before the search looks for the corner.
    form->RecalcBoundingBoxes();
    double markX = 0;
    double markY = 0;
    ASSERT_NE(view.GetRulerManager(), nullptr);
    EXPECT_FALSE(view.GetRulerMarkSpacing(markX, markY)) << "hidden rulers have no marks";
    view.GetRulerManager()->Show(true);
    // The spacing is read after showing and updating the rulers, since hidden rulers answer that
    // they have none.
    view.UpdateRulers();
    ASSERT_TRUE(view.GetRulerMarkSpacing(markX, markY));
    ASSERT_GT(markX, 0);
    ASSERT_GT(markY, 0);
    const CPoint nearGuide(guideX + LONG(third), page.top + 123457);
    // The mark nearest to the starting point on each axis, counted from the spread's zero. With
    // marks 7200 apart, 123457 / 7200 is about 17.1, so the point would go to 17 * 7200 = 122400.
    const CPoint onMarks(LONG(std::nearbyint(nearGuide.x / markX) * markX),
                         LONG(std::nearbyint(nearGuide.y / markY) * markY));
    // If the starting point already lay on a mark, the ruler mark row would pass without anything
    // having moved it.
    ASSERT_NE(onMarks, nearGuide);

    struct Row
    {
        const char* what;
        UINT kinds;
        CPoint from;
        CPoint to;
        // The distance to what was taken on this axis, or kNoCandidate where nothing was. A 0 is
        // different: it is a candidate met exactly, as y is for the shape's edge.
        UINT distanceX;
        UINT distanceY;
        DrawObject* object;
        // Ruler marks need both the kind and this flag. Two rows differ in it alone: with it the
        // point ends on the marks, without it on the guide.
        bool rulerMarks = false;
    };
    const Row rows[] = {
        {"a vertical ruler guide takes x alone", Snapper::kRulerGuides,
         CPoint(guideX + LONG(third), page.top + 123457), CPoint(guideX, page.top + 123457), third,
         Snapper::kNoCandidate, nullptr},
        {"a grid point farther than the snapping distance", Snapper::kDocumentGrid,
         CPoint(page.left + 34000, page.top + 53000), CPoint(page.left + 40000, page.top + 60000), 6000, 7000,
         nullptr},
        {"the left edge of a shape's outline", Snapper::kObjectOutlines,
         CPoint(page.left + 100000 - LONG(third), page.top + 530000),
         CPoint(page.left + 100000, page.top + 530000), third, 0, shape},
        {"the far corner of a form", Snapper::kObjectPoints,
         CPoint(page.left + 350000 - LONG(third), page.top + 340000 + LONG(third)),
         CPoint(page.left + 350000, page.top + 340000), third, third, nullptr},
        {"ruler marks over a guide", Snapper::kRulerGuides | Snapper::kRulerMarks, nearGuide, onMarks, third,
         Snapper::kNoCandidate, nullptr, true},
        {"ruler marks the caller does not take", Snapper::kRulerGuides | Snapper::kRulerMarks, nearGuide,
         CPoint(guideX, nearGuide.y), third, Snapper::kNoCandidate, nullptr, false},
        {"nothing asked for stays put", 0, CPoint(guideX + LONG(third), page.top + 123457),
         CPoint(guideX + LONG(third), page.top + 123457), Snapper::kNoCandidate, Snapper::kNoCandidate,
         nullptr},
    };
    for (const Row& row : rows) {
        // Adds the row's name to the failure message of any check in this pass.
        SCOPED_TRACE(row.what);
        CPoint point = row.from;
        DrawObject* snapped = nullptr;
        const Snapper::SnapDistances found =
            Snapper::SnapOnSpread(view, spread, point, UINT(limit.cx), UINT(limit.cy), row.kinds, 3, 0, true,
                                  &snapped, row.rulerMarks);
        EXPECT_EQ(point, row.to);
        // In the ruler mark row these are still the guide's distances, although the point itself
        // has gone on to the marks.
        EXPECT_EQ(found.x, row.distanceX);
        EXPECT_EQ(found.y, row.distanceY);
        EXPECT_EQ(snapped, row.object);
    }
    // Hides the rulers again, then the grid and the guide are put back as well, leaving the view
    // and layer without this test's helpers.
    view.GetRulerManager()->Show(false);
    *grid = saved;
    layer->RemoveGuideAtPosition(1, guideX);
}
