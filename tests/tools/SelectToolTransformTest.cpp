/*
 * Plays mouse and key gestures to the select tool, and in one test to the rotate tool, and checks
 * the objects' boxes, the undo steps, the painted view and the dumped document. The fixture lays
 * out labelled objects on the spread's first layer, and the tests share its helpers: Select
 * chooses objects, ToPaper or HandlePoint gives a start, Drag or PressKey plays the gesture,
 * SpreadBox and UndoSteps read the outcome. Positions go from spread to paper to whole client
 * pixels, so the last step rounds. UndoSteps lists the whole stack, so whatever a test sets up or
 * leaves behind must be cleared or undone before the next check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/AlignItemsCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/objects/SizeItemsCmd.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/merge/MergeArea.h"
#include "model/settings/Layout.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/RotateTool.h"
#include "tools/SelectTool.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

// The object's box on its spread.
CRect SpreadBox(DrawObject* object)
{
    // GetBBox gives the box in the object's own coordinates and the world transform carries it to
    // the spread, changing it in place. A turn or flip can leave left beyond right, so the edges
    // are put in order before callers compare them or take a centre. "solo", 60,000 wide and
    // placed at 300,000, comes out as 300,000 to 360,000.
    CRect box(object->GetBBox(true));
    object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
    box.NormalizeRect();
    return box;
}

// A filled square that the page draws, labelled, at a point of its parent.
DrawObject* AddSquare(Tree* parent, const char16_t* label, int x, int y, int size)
{
    auto* square = new QuickShape;
    square->SetShapeType(0);
    square->SetSize(CSize(size, size));
    // The place is put into the transform while the size stays in the shape, so a resize and a
    // move can be told apart in the object's own box, which starts at its own origin.
    square->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
    square->SetLabel(label);
    const VorelGDI::CFillSolid fill(0x3080C0u);
    square->SetBrushFill(&fill);
    // The square is not deleted here: from now on the tree holds it, and the returned pointer is
    // good for as long as the square is.
    parent->AppendChild(square);
    return square;
}

// The transform's rotation is in radians and may be negative; adding one full turn brings it into
// the range from 0 up to 360, so -30 degrees reads as 330. Callers that compare angles near 0 must
// allow for 359.99 and 0.01 being neighbours.
double RotationDegrees(DrawObject* object)
{
    double degrees = object->GetWorldTransform().GetRotation() * 180 / kPi;
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

// The select tool on the harness's first page with three boxes ("solo",
// "left", "right"), a box rotated by 30 degrees ("turned"), a group of
// two ("grp") and a box on a locked layer's neighbour; snapping off and
// outline dragging unless a row asks otherwise. Modifiers are scripted.
class SelectTransformTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Both settings are read before UseSettings writes to these shared attributes, so that
        // TearDown can put the values back for the next test.
        AppAttributesMgr* attributes = GetAppAttributes();
        attributes->Get(CString(u"Snapping"), m_bSnapping);
        attributes->Get(CString(u"Solid Drag"), m_bSolid);
        spread = harness.Document().GetSpreads().GetAt(0);
        // Called without a layer, GetNextLayer begins the walk, so this is the spread's first
        // layer. The ruler guides of the later tests go on it too.
        layer = spread->GetNextLayer();
        AddSquare(layer, u"solo", 300000, 300000, 60000);
        AddSquare(layer, u"left", 100000, 600000, 40000);
        AddSquare(layer, u"right", 200000, 600000, 40000);
        DrawObject* turned = AddSquare(layer, u"turned", 450000, 550000, 60000);
        // The transforms apply from left to right: the square's centre (450,000 + 30,000, 550,000
        // + 30,000) goes to the origin, the square turns by 3000 hundredths of a degree, and the
        // centre goes back. In another order the square would swing away from its place.
        turned->ApplyTransform(V2DLtTranslate(-480000, -580000) + V2DLtRotate(3000) + V2DLtTranslate(480000, 580000),
                               0);
        auto* group = new GroupObject;
        group->SetLabel(u"grp");
        layer->AppendChild(group);
        // The group has no transform of its own, so these points read as they would on the layer.
        // The two squares together span 100,000 to 200,000 across and 400,000 to 440,000 down,
        // with a gap between 140,000 and 160,000.
        AddSquare(group, u"", 100000, 400000, 40000);
        AddSquare(group, u"", 160000, 400000, 40000);
        // Every object in sight, so that the frames compared show them.
        harness.View().ScrollTo(ToPaper(CPoint(50000, 250000)), true);
        harness.View().RedrawAll(true);
        UseSettings(false, false);
        harness.View().ClearSelection(false);
        // UndoSteps reads the whole stack, so a step left from the set-up would turn up in the
        // tests' expected lists.
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    // Runs even when a failed ASSERT has ended the test early, so the settings come back in that
    // case too. Drag and PressKey leave "no modifiers" scripted; nullopt takes the script off
    // altogether.
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        GetAppAttributes()->Set(CString(u"Snapping"), m_bSnapping);
        GetAppAttributes()->Set(CString(u"Solid Drag"), m_bSolid);
    }

    // Leaves the select tool for another and comes back to it, so that the tool is taken up after
    // both settings are in place and with no gesture left over from before.
    void UseSettings(bool snapping, bool solid)
    {
        harness.View().SetSnapping(snapping);
        GetAppAttributes()->Set(CString(u"Solid Drag"), solid);
        harness.UseTool(RUNTIME_CLASS(MouseTool));
        harness.UseTool(RUNTIME_CLASS(SelectTool));
    }
    // Looked up afresh on each call, so no caller holds a tool across UseSettings. It gives null
    // when the current tool is not a SelectTool; the rotate tool's test counts on RotateTool
    // deriving from it.
    SelectTool* Tool() { return dynamic_cast<SelectTool*>(harness.CurrentTool()); }
    DrawObject* Find(const char16_t* label) { return harness.Site().Find(label); }
    // Collects the labelled objects in a temporary Selection and hands that to the view; the tests
    // then read the view's own selection. An empty list is used to start with nothing selected.
    // The labels must exist, because what Find returns is added without a check.
    void Select(const std::vector<const char16_t*>& labels)
    {
        Selection wanted(&harness.Document());
        for (const char16_t* label : labels)
            wanted.AddCollectedObject(Find(label));
        harness.View().SelectObjects(wanted, true, false);
        // As a click leaves it: the objects, not their text, take the keys.
        Tool()->SetObjectLevel(true, true);
        // The selection was set from code and not by a click, so the tool is told to work out its
        // resize limits for it before a handle is dragged.
        Tool()->UpdateResizeConstraint();
        harness.Settle();
    }
    // From the spread to paper through the spread's placement; OnSpread is the way back. The point
    // is copied because ApplyTo changes it in place.
    CPoint ToPaper(const CPoint& onSpread)
    {
        POINT point{onSpread.x, onSpread.y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // That many client pixels in paper units.
    LONG Pixels(int pixels) { return harness.ToPaper(QPoint(pixels, 0)).x - harness.ToPaper(QPoint(0, 0)).x; }
    // A point at the centre of handle k of the selection (or, with ring, in
    // the outer ring of its rotate square), on paper.
    CPoint HandlePoint(int k, bool ring = false)
    {
        // The handle rectangles come in the selection's own coordinates, and the step out to the
        // ring is taken there as well, before the transform to paper. For a turned object the ring
        // point therefore lies along its own diagonal and not the page's. The numbers run
        // clockwise from the top-left corner: 0 top-left, 2 top-right, 4 bottom-right, 6
        // bottom-left, odd ones on the edges.
        Selection& selection = *harness.View().GetSelection();
        CRect bounds;
        std::array<CRect, 8> handles;
        Tool()->GetHandleRects(bounds, selection, handles, true);
        CPoint point = handles[std::size_t(k)].CenterPoint();
        if (ring) {
            // Eight pixels further out along the handle's direction.
            const CPoint centre = bounds.CenterPoint();
            // The slack of 10 units lets a handle in the middle of an edge count as level with the
            // centre despite rounding. The top-right corner gives (1, -1) and the right edge (1,
            // 0), so the point moves straight out from either.
            const int sx = point.x > centre.x + 10 ? 1 : point.x < centre.x - 10 ? -1 : 0;
            const int sy = point.y > centre.y + 10 ? 1 : point.y < centre.y - 10 ? -1 : 0;
            point.Offset(sx * Pixels(8), sy * Pixels(8));
        }
        // A single object has a transform straight to paper from the tile engine; several objects
        // share the selection's transform, which leads to the spread and needs the placement after
        // it. The point is right on paper just when the branch matches the kind of selection.
        V2DLtGeneral toPaper = selection.GetSingleObject()
                                   ? harness.View().GetTileEngine()->GetObjectTransform(selection.GetSingleObject(),
                                                                                         false)
                                   : selection.GetTransform() + harness.View().GetSpreadPlacement(spread);
        toPaper.ApplyTo(static_cast<POINT&>(point));
        return point;
    }
    void Post(QEvent::Type type, const CPoint& paper, Qt::KeyboardModifiers modifiers)
    {
        PostMouse(harness, type, paper, modifiers);
    }
    // Where a paper point lands once it has been through the view's pixels.
    CPoint Rounded(const CPoint& paper) { return harness.ToPaper(harness.ToClient(paper)); }
    // The inverse of ToPaper. Together with Rounded it tells where on the spread something dropped
    // by the pointer must stand, since the pointer reaches the tool in whole pixels.
    CPoint OnSpread(const CPoint& paper)
    {
        POINT point{paper.x, paper.y};
        harness.View().GetSpreadPlacement(spread).GetInverse().ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // Over the start, pressed, moved in steps to the end; released unless
    // the caller wants to do more first. The modifiers are held from the
    // first step on (Shift at the press would start a marquee).
    void Drag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers, bool release = true)
    {
        // Set anew because the move and the press must go without modifiers, whatever an earlier
        // call has left scripted.
        SetScriptedModifiers(Qt::NoModifier);
        harness.MoveTo(from);
        // Put in the queue before the press, so that a handler that waits inside the press to see
        // whether a drag begins finds a move there. Without it the press could be taken for a
        // click.
        Post(QEvent::MouseMove, to, Qt::NoModifier);
        harness.Press(from);
        SetScriptedModifiers(modifiers);
        // Three moves in whole-number thirds; multiplying before dividing makes the last one land
        // exactly on the end. For a distance of 22,500 the stops are 7,500, 15,000 and 22,500, so
        // the release adds no movement of its own.
        for (int step = 1; step <= 3; ++step)
            harness.MoveTo(CPoint(from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3),
                           modifiers);
        // The button stays down and the modifiers stay scripted. A caller that passes false has to
        // release and settle the harness itself.
        if (!release)
            return;
        harness.Release(to, Qt::LeftButton, modifiers);
        harness.Settle();
        SetScriptedModifiers(Qt::NoModifier);
    }

    ViewHarness harness{720, 560};
    // Points into the harness's document, as the layer below does; both are null until SetUp has
    // run.
    Spread* spread = nullptr;
    Layer* layer = nullptr;

private:
    bool m_bSnapping = false;
    bool m_bSolid = false;
};

} // namespace

// Plays each row twice, with outline and with solid dragging, and expects the same box and the
// same single undo step from both. The two ways differ while the button is down, not in what they
// leave behind.
TEST_F(SelectTransformTest, GestureTable)
{
    struct Row
    {
        const char* what;
        std::vector<const char16_t*> selected;
        // The object whose box the row checks.
        const char16_t* checked;
        // -1 drags the inside of the selection, 0-7 a handle.
        int handle;
        // In paper units, added to the starting point; the expected boxes count on paper and
        // spread units being equally large. Boxes are compared exactly, so a distance that matters
        // must come through whole pixels unchanged; those here are multiples of 750.
        CSize drag;
        Qt::KeyboardModifiers modifiers;
        CRect expected; // the checked object's box afterwards, on its spread
        const char16_t* step;
    };
    const CRect solo(300000, 300000, 360000, 360000);
    // Resizing two objects scales them about the opposite edge. "left" and "right" together reach
    // from 100,000 to 240,000; moving the left edge out by 42,000 makes 140,000 into 182,000, a
    // factor of 1.3, so "right" grows from 40,000 to 52,000 and starts at 188,000. With Shift a
    // corner dragged by (30,000, 6,000) gives 66,000 on both sides, not 90,000. An edge handle
    // ignores movement along its edge: 9,000 downwards at the right edge changes nothing.
    const Row rows[] = {
        {"move", {u"solo"}, u"solo", -1, {30000, 15000}, Qt::NoModifier, {330000, 315000, 390000, 375000}, u"Object Move"},
        {"move with Shift keeps the larger axis",
         {u"solo"}, u"solo", -1, {30000, 12000}, Qt::ShiftModifier, {330000, 300000, 390000, 360000}, u"Object Move"},
        {"move two", {u"left", u"right"}, u"right", -1, {-22500, 30000}, Qt::NoModifier,
         {177500, 630000, 217500, 670000}, u"Object Move"},
        {"move a group's box", {u"grp"}, u"grp", -1, {15000, -15000}, Qt::NoModifier,
         {115000, 385000, 215000, 425000}, u"Object Move"},
        {"resize by the bottom-right corner", {u"solo"}, u"solo", 4, {22500, 7500}, Qt::NoModifier,
         {300000, 300000, 382500, 367500}, u"Object Resize"},
        {"resize by the top-left corner", {u"solo"}, u"solo", 0, {-7500, -22500}, Qt::NoModifier,
         {292500, 277500, 360000, 360000}, u"Object Resize"},
        {"resize by the right edge", {u"solo"}, u"solo", 3, {24000, 9000}, Qt::NoModifier,
         {300000, 300000, 384000, 360000}, u"Object Resize"},
        {"resize by the bottom edge", {u"solo"}, u"solo", 5, {9000, -12000}, Qt::NoModifier,
         {300000, 300000, 360000, 348000}, u"Object Resize"},
        {"a corner with Shift keeps the aspect, nearer the pointer", {u"solo"}, u"solo", 4, {30000, 6000},
         Qt::ShiftModifier, {300000, 300000, 366000, 366000}, u"Object Resize"},
        {"resize two by the left edge", {u"left", u"right"}, u"right", 7, {-42000, 0}, Qt::NoModifier,
         {188000, 600000, 240000, 640000}, u"Object Resize"},
        {"resize by the top edge", {u"solo"}, u"solo", 1, {5000, -15000}, Qt::NoModifier,
         {300000, 285000, 360000, 360000}, u"Object Resize"},
        {"resize by the top-right corner", {u"solo"}, u"solo", 2, {15000, -7500}, Qt::NoModifier,
         {300000, 292500, 375000, 360000}, u"Object Resize"},
        {"resize by the bottom-left corner", {u"solo"}, u"solo", 6, {-15000, 22500}, Qt::NoModifier,
         {285000, 300000, 360000, 382500}, u"Object Resize"},
        // An empty box: the one before, moved by the drag.
        {"move the turned box", {u"turned"}, u"turned", -1, {15000, 30000}, Qt::NoModifier, {}, u"Object Move"},
    };
    for (const bool solid : {false, true}) {
        UseSettings(false, solid);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (solid ? ", solid" : ", outline"));
            Select(row.selected);
            // Drops whatever earlier rows have left for Redo or Undo, so that the list checked
            // below holds this row's step and no other.
            harness.Document().GetCmdStack()->Clear();
            const std::string before = DumpDocument(harness.Document());
            DrawObject* checked = Find(row.checked);
            // A move starts at the centre of the checked object. For "grp" that is (150,000,
            // 420,000), in the gap between its squares, so this row also shows that a selected
            // group can be dragged where nothing is painted.
            const CPoint from = row.handle < 0 ? ToPaper(SpreadBox(checked).CenterPoint()) : HandlePoint(row.handle);
            CRect expected = row.expected;
            // The sum must be done before the drag, while the object still stands at its old
            // place.
            if (expected.IsRectEmpty()) {
                expected = SpreadBox(checked);
                expected.OffsetRect(row.drag.cx, row.drag.cy);
            }
            Drag(from, CPoint(from.x + row.drag.cx, from.y + row.drag.cy), row.modifiers);
            EXPECT_EQ(SpreadBox(checked), expected);
            EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{row.step});
            EXPECT_FALSE(Tool()->IsDragging());
            // Compares what the view shows after its partial repaints with a full new drawing.
            // Feedback left on the screen or an area not repainted would make the two differ.
            EXPECT_EQ(harness.Grab(), harness.FreshRender());
            const std::string after = DumpDocument(harness.Document());
            DocumentDump::ExpectUndoRedo(harness.Document(), before, after);
            // Puts the objects back where the next row's numbers start. ExpectUndoRedo has to end
            // with the step done again, or there would be nothing to undo here.
            ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        }
    }
}

// Drags the ring outside the top-right corner handle, where the tool rotates and does not resize.
// "solo" starts at 0 degrees and "turned" at 30, so both a plain and an already turned object are
// covered.
TEST_F(SelectTransformTest, RotateAboutTheCentreAndInStepsWithShift)
{
    for (const bool solid : {false, true}) {
        UseSettings(false, solid);
        for (const char16_t* label : {u"solo", u"turned"}) {
            SCOPED_TRACE(solid ? "solid" : "outline");
            Select({label});
            harness.Document().GetCmdStack()->Clear();
            DrawObject* object = Find(label);
            const double startAngle = RotationDegrees(object);
            const CPoint centre = ToPaper(SpreadBox(object).CenterPoint());
            // Start and end are rounded to pixels first, because the tool sees the pixels; the
            // expected angle is then worked out from the same points the tool had.
            const CPoint from = Rounded(HandlePoint(2, true));
            const CPoint to = Rounded(CPoint(from.x + 25000, from.y + 40000));
            const std::string before = DumpDocument(harness.Document());
            Drag(from, to, Qt::NoModifier);
            // Turned by the angle between the two directions from the centre
            // (y grows downwards, so clockwise on screen is positive).
            const double turn = (std::atan2(double(to.y - centre.y), double(to.x - centre.x)) -
                                 std::atan2(double(from.y - centre.y), double(from.x - centre.x))) *
                                180 / kPi;
            // The object's angle counts the other way from the screen's, hence the minus. Adding
            // 720 before fmod keeps both sides positive: a turn of 40 degrees clockwise takes
            // "solo" from 0 to 320, where 320 + 720 and -40 + 720 both leave 320.
            EXPECT_NEAR(std::fmod(RotationDegrees(object) - startAngle + 720, 360.0),
                        std::fmod(-turn + 720, 360.0), 0.02);
            EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Rotate"});
            EXPECT_EQ(harness.Grab(), harness.FreshRender());
            DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
            ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
            // With Shift the object's angle lands on a multiple of 15 degrees.
            Select({label});
            Drag(HandlePoint(2, true), to, Qt::ShiftModifier);
            const double snapped = RotationDegrees(object);
            // remainder gives the signed distance to the nearest multiple, so 44.99 and 45.01 are
            // both close to 0; fmod would make 14.99 of the first.
            EXPECT_NEAR(std::remainder(snapped, 15.0), 0.0, 0.02) << snapped;
            ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        }
    }
}

// Covers gestures that must leave neither a change nor an undo step. The stack is not cleared
// between them, so the check at the end of each pass speaks for the marquee and the three
// cancelled drags together.
TEST_F(SelectTransformTest, NothingIsRecordedForAMarqueeACancelOrALockedObject)
{
    for (const bool solid : {false, true}) {
        UseSettings(false, solid);
        SCOPED_TRACE(solid ? "solid" : "outline");
        const std::string before = DumpDocument(harness.Document());
        // A marquee round "solo" selects it and changes nothing.
        Drag(ToPaper(CPoint(280000, 280000)), ToPaper(CPoint(380000, 380000)), Qt::NoModifier);
        // The marquee runs from 280,000 to 380,000 both ways. It takes in the whole of "solo",
        // 300,000 to 360,000, and reaches none of the other squares added by the fixture.
        ASSERT_EQ(harness.View().GetSelection()->GetSingleObject(), Find(u"solo"));
        // Escape in the middle of a resize, a rotation and a move.
        for (const int handle : {4, -2, -1}) {
            Select({u"solo"});
            // The loop's numbers choose the gesture: 4 is the bottom-right handle and resizes, -2
            // the ring at the top-right corner and rotates, -1 the inside of the object and moves.
            const CPoint from = handle == -1   ? ToPaper(CPoint(330000, 330000))
                                : handle == -2 ? HandlePoint(2, true)
                                               : HandlePoint(handle);
            Drag(from, CPoint(from.x + 40000, from.y + 30000), Qt::NoModifier, false);
            ASSERT_TRUE(Tool()->IsDragging()) << handle;
            harness.Key(Qt::Key_Escape);
            EXPECT_FALSE(Tool()->IsDragging());
            EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateNone) << handle;
            // The button still comes up after Escape. This late release must not finish the
            // gesture that was dropped, which the dump and the picture below would show.
            harness.Release(CPoint(from.x + 40000, from.y + 30000));
            harness.Settle();
            EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
            EXPECT_EQ(harness.Grab(), harness.FreshRender()) << handle;
        }
        EXPECT_TRUE(UndoSteps(harness.Document()).empty());
    }
}

TEST_F(SelectTransformTest, AMoveOntoALockedPrimaryLayerIsRefused)
{
    // "solo" moves on a layer of its own while the page's primary layer is
    // locked: the move would put it where nothing may be dropped.
    LayerInfo* primary = harness.View().GetPrimaryLayerInfo();
    ASSERT_NE(primary, nullptr);
    Layer* other = nullptr;
    // The walk does not stop at the first match, so the last layer that is not the primary one is
    // taken.
    for (Layer* each = spread->GetNextLayer(); each; each = spread->GetNextLayer(each))
        if (each->GetInfo() != primary)
            other = each;
    ASSERT_NE(other, nullptr);
    DrawObject* solo = Find(u"solo");
    // Taken out of its first layer before it joins the other, since it can hang in one place of
    // the tree at a time. Its coordinates stay, so it is still picked up at (330,000, 330,000).
    solo->Unlink();
    other->AppendChild(solo);
    harness.View().RedrawAll(true);
    primary->SetLocked(true);
    // With "Edit All Layers" any layer takes objects; off, the primary rules.
    VCAttributesMgr attributes;
    // The application's attributes are swapped for a local set, so that the test decides alone on
    // "Edit All Layers". The old pointer must be put back before the function returns, because the
    // local set ends with it.
    VCAttributesMgr* previous = ModelServices::GetAppAttributes();
    ModelServices::SetAppAttributes(&attributes);
    attributes.Set(CString(u"Edit All Layers"), 0);
    Select({u"solo"});
    const std::string before = DumpDocument(harness.Document());
    // Must exist before the drag, so that the refusal's message is noted by its id and not put on
    // the screen to wait for an answer.
    ScriptedMessageBoxes boxes;
    Drag(ToPaper(CPoint(330000, 330000)), ToPaper(CPoint(360000, 340000)), Qt::NoModifier);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3571});
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    // The same move with "Edit All Layers" goes.
    attributes.Set(CString(u"Edit All Layers"), 1);
    Drag(ToPaper(CPoint(330000, 330000)), ToPaper(CPoint(360000, 340000)), Qt::NoModifier);
    // The list of shown ids keeps growing, so the same single entry as before means that the
    // second drag brought up no message.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3571});
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Move"});
    ModelServices::SetAppAttributes(previous);
    primary->SetLocked(false);
}

// Moves the marker and not the object: the centre changes, the box stays, and one undo step is
// recorded.
TEST_F(SelectTransformTest, DraggingTheRotationCentreIsOneStepForOneObject)
{
    Select({u"solo"});
    // A centre away from the box's anchors shows the marker.
    Kernel::CPtr<MoveRotationCentreCmd> place(new MoveRotationCentreCmd(CPoint(310000, 320000), false));
    // The command is run directly to set the scene, and the stack is cleared straight after, so
    // that its step is not counted with that of the drag.
    place->Execute(harness.View().GetSelection(), false);
    harness.Document().GetCmdStack()->Clear();
    // The centre was moved behind the tool's back; what the tool remembers of the selection has to
    // be dropped before it can show the marker at the new place.
    Tool()->ResetSelectionCache(true);
    ASSERT_TRUE(Tool()->IsRotationCentreShown());
    const std::string before = DumpDocument(harness.Document());
    Drag(ToPaper(CPoint(310000, 320000)), ToPaper(CPoint(340000, 350000)), Qt::NoModifier);
    // The drop point goes through the pixels and back to the spread, since the marker follows the
    // pointer's whole pixels and may miss (340,000, 350,000) by a little.
    EXPECT_EQ(harness.View().GetSelection()->GetRotationCentre(), OnSpread(Rounded(ToPaper(CPoint(340000, 350000)))));
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Move Rotate Center"});
    EXPECT_EQ(SpreadBox(Find(u"solo")), CRect(300000, 300000, 360000, 360000));
    DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
}

TEST_F(SelectTransformTest, MovesAndResizesSnapToAGuideAndAltInverts)
{
    // A vertical ruler guide 40,000 units right of "solo"'s right edge.
    layer->AddGuide(1, 400000);
    // Brings the right edge from 360,000 to 397,500, which is 2,500 short of the guide. That is
    // near enough to be pulled to 400,000 when snapping works, and still tells the two outcomes
    // apart when it does not.
    const LONG near = 37500;
    struct Row
    {
        const char* what;
        bool snapping;
        Qt::KeyboardModifiers modifiers;
        int handle;
        CRect expected;
    };
    // The object snaps when exactly one of the setting and Alt is on. Snapping on with Alt, or off
    // without it, leaves the edge at 397,500. A move that snaps shifts both sides by 40,000, while
    // a resize moves the right side alone.
    const Row rows[] = {
        {"a move snaps its right edge", true, Qt::NoModifier, -1, {340000, 300000, 400000, 360000}},
        {"Alt turns snapping off", true, Qt::AltModifier, -1, {300000 + near, 300000, 360000 + near, 360000}},
        {"without snapping the move is free", false, Qt::NoModifier, -1,
         {300000 + near, 300000, 360000 + near, 360000}},
        {"Alt turns it on", false, Qt::AltModifier, -1, {340000, 300000, 400000, 360000}},
        {"the right edge snaps when resized", true, Qt::NoModifier, 3, {300000, 300000, 400000, 360000}},
        {"and not with Alt", true, Qt::AltModifier, 3, {300000, 300000, 360000 + near, 360000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UseSettings(row.snapping, false);
        Select({u"solo"});
        const CPoint from = row.handle < 0 ? ToPaper(CPoint(330000, 330000)) : HandlePoint(row.handle);
        const std::string before = DumpDocument(harness.Document());
        Drag(from, CPoint(from.x + near, from.y), row.modifiers);
        DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
        EXPECT_EQ(SpreadBox(Find(u"solo")), row.expected);
        // The right edge on the guide makes it a possible sticky edge.
        EXPECT_EQ(Find(u"solo")->GetWorldPossStickiness(), row.expected.right == 400000 ? 8 : 0);
        // The next row starts again from "solo" at 300,000; without this its distances to the
        // guide would be wrong.
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    }
    layer->RemoveGuideAtPosition(1, 400000);
}

// Looks at the drag half-way, with the button still down. The outline way must not have touched
// the document yet, while the solid way has already moved the object.
TEST_F(SelectTransformTest, AnOutlineDragLeavesTheDocumentAloneUntilTheEnd)
{
    for (const bool solid : {false, true}) {
        SCOPED_TRACE(solid ? "solid" : "outline");
        UseSettings(false, solid);
        Select({u"solo"});
        const std::string before = DumpDocument(harness.Document());
        const QImage still = harness.Grab();
        Drag(ToPaper(CPoint(330000, 330000)), ToPaper(CPoint(375000, 345000)), Qt::NoModifier, false);
        ASSERT_TRUE(Tool()->IsDragging());
        // The outline is XOR feedback over an unchanged page; a solid drag
        // shows the object itself at its new place.
        EXPECT_FALSE(harness.View().GetXorOverlay().IsEmpty());
        const QImage during = harness.Grab();
        EXPECT_NE(during, still);
        if (solid)
            EXPECT_EQ(SpreadBox(Find(u"solo")), CRect(345000, 315000, 405000, 375000));
        else
            EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
        // Holds for both ways: a solid drag has changed the object by now, but its undo step comes
        // with the release.
        EXPECT_TRUE(UndoSteps(harness.Document()).empty());
        harness.Release(ToPaper(CPoint(375000, 345000)));
        harness.Settle();
        EXPECT_TRUE(harness.View().GetXorOverlay().IsEmpty());
        // Both ways end at the same place, 45,000 to the right and 15,000 down from the start.
        EXPECT_EQ(SpreadBox(Find(u"solo")), CRect(345000, 315000, 405000, 375000));
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    }
}

namespace {

// A key press with a repeat count, and its release, as the window system
// sends a held key's presses folded into one.
void PressKey(DornelView& view, int key, int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString())
{
    // The modifiers go both into the scripted key state and into the events, so code that asks
    // either of them gets the same answer.
    SetScriptedModifiers(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, false, ushort(count));
    // Sent and not posted: the event lives on the stack, and the key has been dealt with by the
    // time the call returns.
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, false, ushort(count));
    QCoreApplication::sendEvent(&view, &release);
    SetScriptedModifiers(Qt::NoModifier);
}

} // namespace

// One nudge is 750 units. The arrows move the object; with Shift they move its right or bottom
// edge and leave the top-left corner where it is.
TEST_F(SelectTransformTest, ArrowKeysNudgeAndShiftArrowsResize)
{
    struct Row
    {
        const char* what;
        std::vector<std::pair<int, int>> presses; // key, repeat count
        Qt::KeyboardModifiers modifiers;
        CRect expected;
        std::vector<std::u16string> steps;
    };
    const std::vector<std::u16string> move{u"Object Move"}, resize{u"Object Resize"};
    // In the first row Right counts 3 + 2 presses, or 3,750 units, and Down one, 750, which gives
    // 303,750 and 300,750. With Shift, two presses of Right widen 60,000 to 61,500, and four of Up
    // lower the height to 57,000.
    const Row rows[] = {
        {"presses with repeat counts sum into one step",
         {{Qt::Key_Right, 3}, {Qt::Key_Right, 2}, {Qt::Key_Down, 1}},
         Qt::NoModifier,
         {303750, 300750, 363750, 360750},
         move},
        {"left and up go back", {{Qt::Key_Left, 4}, {Qt::Key_Up, 2}}, Qt::NoModifier,
         {297000, 298500, 357000, 358500}, move},
        {"Shift+Right widens", {{Qt::Key_Right, 2}}, Qt::ShiftModifier, {300000, 300000, 361500, 360000}, resize},
        {"Shift+Up makes it lower", {{Qt::Key_Up, 4}}, Qt::ShiftModifier, {300000, 300000, 360000, 357000},
         resize},
        // 60,000 units less 80 nudges of 750 would leave nothing.
        {"a resize below one nudge does nothing", {{Qt::Key_Left, 80}}, Qt::ShiftModifier,
         {300000, 300000, 360000, 360000}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Select({u"solo"});
        harness.Document().GetCmdStack()->Clear();
        const std::string before = DumpDocument(harness.Document());
        // Each entry is a press and a release of its own. The first row thus shows that even
        // separate presses, and of different arrows, join into one step.
        for (const auto& [key, count] : row.presses)
            PressKey(harness.View(), key, count, row.modifiers);
        EXPECT_EQ(SpreadBox(Find(u"solo")), row.expected);
        EXPECT_EQ(UndoSteps(harness.Document()), row.steps);
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        // A row without steps has left the stack empty, so there is nothing for Undo to take back.
        if (!row.steps.empty()) {
            DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
            ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        }
    }
}

// A turned square keeps its aspect under Shift+arrows: both sides grow by
// the nudges, in one step that Undo takes back.
TEST_F(SelectTransformTest, ShiftArrowsKeepATurnedObjectsAspect)
{
    Select({u"turned"});
    harness.Document().GetCmdStack()->Clear();
    const std::string before = DumpDocument(harness.Document());
    PressKey(harness.View(), Qt::Key_Right, 2, Qt::ShiftModifier);
    // Measured in the object's own coordinates and not with SpreadBox, because the box round a
    // turned square is larger than the square. Two nudges make 60,000 into 61,500; the height
    // follows although Right alone was pressed.
    CRect box(Find(u"turned")->GetBBox(true));
    box.NormalizeRect();
    EXPECT_EQ(box.Width(), 61500);
    EXPECT_EQ(box.Height(), 61500);
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Resize"});
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
}

// Follows the order of the tree through siblings, layers and the inside of a group. Choosing a
// selection is no change to the document, so the undo stack must still be empty at the end.
TEST_F(SelectTransformTest, TabHomeEndAndEscapeChooseTheSelection)
{
    // Layer 1 holds the site's objects, then solo, left, right, turned and
    // grp; the notes layer, after it, holds "N".
    const auto first = [this] { return dynamic_cast<DrawObject*>(layer->GetFirstChild()); };
    const auto notes = [this] { return Find(u"N"); };
    struct Row
    {
        const char* what;
        std::vector<const char16_t*> before;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        std::function<DrawObject*()> after; // null: nothing selected
    };
    // Gives back a function and not the object, so that the lookup happens when the row is checked
    // and not while the table is built.
    const auto find = [this](const char16_t* label) { return [this, label] { return Find(label); }; };
    // Shift+Tab is given as Key_Backtab because that is the key Qt reports for it. With two
    // objects selected Tab does not go on to a neighbour but keeps the last of the two.
    const Row rows[] = {
        {"Tab selects the next sibling", {u"solo"}, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, find(u"left")},
        {"Shift+Tab the previous", {u"right"}, Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier,
         find(u"left")},
        {"Tab goes on into the next layer", {u"grp"}, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, notes},
        {"and from the last layer wraps to the first", {u"N"}, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier,
         first},
        {"with nothing selected Home takes the first", {}, Qt::Key_Home, QString(), Qt::NoModifier, first},
        {"End selects the last of the last layer", {u"left"}, Qt::Key_End, QString(), Qt::NoModifier, notes},
        {"'#' acts as End", {u"left"}, Qt::Key_NumberSign, QStringLiteral("#"), Qt::NoModifier, notes},
        {"Home the first", {u"turned"}, Qt::Key_Home, QString(), Qt::NoModifier, first},
        {"Tab from two takes the last", {u"left", u"right"}, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier,
         find(u"right")},
        {"Escape lets go of the selection", {u"left", u"right"}, Qt::Key_Escape, QString(), Qt::NoModifier, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Select(row.before);
        PressKey(harness.View(), row.key, 1, row.modifiers, row.text);
        const Selection& selection = *harness.View().GetSelection();
        DrawObject* expected = row.after ? row.after() : nullptr;
        // Stops the test on a wrong count, because GetAt(0) below needs one selected object.
        ASSERT_EQ(selection.GetCount(), expected ? 1 : 0);
        if (expected)
            EXPECT_EQ(selection.GetAt(0), expected)
                << QString::fromUtf16(selection.GetAt(0)->GetLabel().GetString()).toStdString();
    }
    // Shift+Tab from the very first object wraps to the last of the last layer.
    Select({});
    harness.View().SelectObject(first(), true);
    PressKey(harness.View(), Qt::Key_Backtab, 1, Qt::ShiftModifier, QStringLiteral("\t"));
    EXPECT_EQ(harness.View().GetSelection()->GetSingleObject(), notes());
    // Tab cycles inside a group once a member is selected.
    auto* group = dynamic_cast<GroupObject*>(Find(u"grp"));
    ASSERT_NE(group, nullptr);
    // Starts at the group's last member, so the next Tab has to wrap. It must come to the group's
    // first member and not leave the group for the next object of the layer.
    harness.View().SelectObject(dynamic_cast<DrawObject*>(group->GetLastChild()), true);
    PressKey(harness.View(), Qt::Key_Tab, 1, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(harness.View().GetSelection()->GetSingleObject(), group->GetFirstChild());
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());
}

// Both objects must go in a single step, and one Undo must bring both back. The pointers are not
// kept over the key press; the objects are looked up again by label.
TEST_F(SelectTransformTest, DeleteIsOneStep)
{
    Select({u"left", u"right"});
    const std::string before = DumpDocument(harness.Document());
    PressKey(harness.View(), Qt::Key_Delete, 1);
    EXPECT_EQ(Find(u"left"), nullptr);
    EXPECT_EQ(Find(u"right"), nullptr);
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
}

// The first double-click turns the object upright and the second returns it to the angle it had,
// so the tool must remember the 30 degrees in between. Each click is an undo step of its own.
TEST_F(SelectTransformTest, DoubleClicksOnTheRotateZoneStraightenAndTurnBack)
{
    DrawObject* turned = Find(u"turned");
    Select({u"turned"});
    const std::string before = DumpDocument(harness.Document());
    ASSERT_NEAR(RotationDegrees(turned), 30.0, 0.01);
    for (const double expected : {0.0, 30.0}) {
        // Worked out anew in each pass, because the ring's place turns with the object.
        const CPoint ring = HandlePoint(2, true);
        // The double-click is called directly, without the mouse events that would come before it,
        // so the hit test is made by hand to put the tool into the rotate state first.
        Tool()->HitTestAt(harness.View().PaperToClient(ring), 0);
        ASSERT_EQ(Tool()->GetHitState(), SelectTool::StateRotateHandle);
        Tool()->OnDoubleClick(0, ring.x, ring.y);
        // Taken round the full circle, so that an upright object read as 359.999 degrees still
        // counts as 0.
        EXPECT_NEAR(std::remainder(RotationDegrees(turned) - expected, 360.0), 0.0, 0.01);
    }
    EXPECT_EQ(UndoSteps(harness.Document()), (std::vector<std::u16string>{u"Object Rotate", u"Object Rotate"}));
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
}

// Each row puts a new vertical guide at 400,000, drags it through the listed places and takes it
// away again. What counts is where the button comes up: a guide that was off the page on the way
// but is dropped on it is moved, not deleted.
TEST_F(SelectTransformTest, RulerGuidesAreDraggedAlongOrOffThePage)
{
    const std::u16string moved = LoadResString(3833).GetString();
    const std::u16string deleted = LoadResString(1933).GetString();
    struct Row
    {
        const char* what;
        std::vector<int> through; // x positions on the spread, the last one released at
        bool cancel;
        int expected; // where the guide stands after, -1 when it is gone
        std::vector<std::u16string> steps;
    };
    const Row rows[] = {
        {"dragged along", {415000, 430000}, false, 430000, {moved}},
        {"a press and release records nothing", {400000}, false, 400000, {}},
        {"dragged off the page it is deleted", {200000, 20000}, false, -1, {deleted}},
        {"off and back on it is only moved", {20000, 370000}, false, 370000, {moved}},
        {"Escape puts it back", {450000, 470000}, true, 400000, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        layer->AddGuide(1, 400000);
        harness.View().RedrawAll(true);
        harness.Document().GetCmdStack()->Clear();
        const std::string before = DumpDocument(harness.Document());
        // At this height the guide runs beside "solo", whose right edge is at 360,000, and above
        // "turned", so the pointer finds the guide and no object.
        const CPoint from = ToPaper(CPoint(400000, 330000));
        harness.MoveTo(from);
        ASSERT_EQ(Tool()->GetHitState(), SelectTool::StateVerticalGuide);
        harness.Press(from);
        ASSERT_TRUE(Tool()->IsDragging());
        CPoint at = from;
        for (const int x : row.through)
            harness.MoveTo(at = ToPaper(CPoint(x, 330000)));
        // The release below still follows the Escape and must neither move the guide nor record a
        // step.
        if (row.cancel) {
            harness.Key(Qt::Key_Escape);
            EXPECT_FALSE(Tool()->IsDragging());
        }
        harness.Release(at);
        harness.Settle();
        // The pointer lands on whole pixels: so does the dragged guide.
        const int expected = row.expected < 0 || row.through.size() == 1 || row.cancel
                                 ? row.expected
                                 : OnSpread(Rounded(ToPaper(CPoint(row.expected, 330000)))).x;
        // The number from the table is taken as it is when the guide is gone, was put back, or was
        // pressed without moving, which is the row with a single place. In the other rows the
        // guide stands on the pixel the pointer reached, which may differ a little from the table.
        ASSERT_EQ(layer->GetGuideCount(1), expected < 0 ? 0 : 1);
        int position = 0;
        if (expected >= 0) {
            ASSERT_TRUE(layer->GetGuide(1, 0, position));
            EXPECT_EQ(position, expected);
            // A guide that is still hidden after the drag would pass the check of its position, so
            // its visibility is asked for separately.
            EXPECT_TRUE(layer->IsGuideVisible(1, position));
        }
        EXPECT_EQ(UndoSteps(harness.Document()), row.steps);
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        if (!row.steps.empty()) {
            DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
            ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
            EXPECT_TRUE(layer->IsGuideVisible(1, 400000)) << "back as it was";
        }
        // Empties the list from the front whatever the row has left there, so that the next row
        // starts with exactly one guide.
        while (layer->GetGuideCount(1) > 0)
            layer->RemoveGuide(1, 0);
    }
    // With the guides locked the guide is not hit.
    layer->AddGuide(1, 400000);
    GetAppAttributes()->Set(CString(u"Lock Guides"), true);
    harness.MoveTo(ToPaper(CPoint(400000, 330000)));
    EXPECT_NE(Tool()->GetHitState(), SelectTool::StateVerticalGuide);
    // TearDown restores the snapping and solid-drag settings alone, so this one is switched off
    // again here.
    GetAppAttributes()->Set(CString(u"Lock Guides"), false);
    layer->RemoveGuideAtPosition(1, 400000);
}

// With two such areas on the page a move is refused with a message and the document stays as it
// was; once the first area is gone, the same drag goes through.
TEST_F(SelectTransformTest, ASecondRepeatingAreaOnAPageIsRefused)
{
    auto* first = new MergeArea(&harness.Document());
    layer->AppendChild(first);
    first->FitToRect(CRect(100000, 450000, 200000, 520000), true);
    first->SetLabel(u"first");
    auto* second = new MergeArea(&harness.Document());
    layer->AppendChild(second);
    second->FitToRect(CRect(400000, 420000, 500000, 480000), true);
    second->SetLabel(u"second");
    harness.View().RedrawAll(true);
    Select({u"second"});
    // Kept from before the first drag. The refused move leaves the area there, so the second drag
    // can start from the same centre.
    const CRect was = SpreadBox(second);
    const std::string before = DumpDocument(harness.Document());
    ScriptedMessageBoxes boxes;
    Drag(ToPaper(was.CenterPoint()), ToPaper(CPoint(was.CenterPoint().x + 30000, was.CenterPoint().y)),
         Qt::NoModifier);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3958});
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    // Alone on its page it moves.
    first->Unlink();
    // Once unlinked, the area is no longer held by the tree and has to be deleted here. The check
    // above found no undo step, so none refers to it.
    delete first;
    harness.View().RedrawAll(true);
    Select({u"second"});
    Drag(ToPaper(was.CenterPoint()), ToPaper(CPoint(was.CenterPoint().x + 30000, was.CenterPoint().y)),
         Qt::NoModifier);
    // Still the one id from the refused drag: the second drag has added no message.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3958});
    EXPECT_EQ(SpreadBox(second).left, was.left + 30000);
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Move"});
}

// The object is not selected or dragged itself; it is carried by the guide its right edge lies on.
// With Alt the guide goes alone and the object loses its tie.
TEST_F(SelectTransformTest, AStuckObjectFollowsItsGuideUnlessAltLetsGo)
{
    UseSettings(true, false);
    DrawObject* solo = Find(u"solo");
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt" : "plain");
        // "solo"'s right edge on a vertical guide: a possible sticky edge.
        layer->AddGuide(1, 360000);
        // RecomputeStickiness compares the object with the guides that exist at the moment, so the
        // guide has to be added first. The result 8 is the bit for the right edge.
        Selection objects(&harness.Document());
        objects.AddCollectedObject(solo);
        Tool()->RecomputeStickiness(objects);
        ASSERT_EQ(solo->GetPossStickiness(), 8);
        harness.View().ClearSelection(false);
        harness.View().RedrawAll(true);
        harness.Document().GetCmdStack()->Clear();
        const std::string before = DumpDocument(harness.Document());
        // Below "solo", which ends at 360,000, so the press meets the guide and not the object.
        // The selection was cleared before for the same reason: no handles are in the way.
        const CPoint from = ToPaper(CPoint(360000, 450000));
        harness.MoveTo(from);
        ASSERT_EQ(Tool()->GetHitState(), SelectTool::StateVerticalGuide);
        SetScriptedModifiers(alt ? Qt::AltModifier : Qt::NoModifier);
        harness.Press(from);
        const CPoint to = ToPaper(CPoint(390000, 450000));
        harness.MoveTo(to);
        harness.Release(to);
        harness.Settle();
        SetScriptedModifiers(Qt::NoModifier);
        int guide = 0;
        ASSERT_TRUE(layer->GetGuide(1, 0, guide));
        // The guide lands on a whole pixel near 390,000, so the object is compared below with the
        // guide's real place and not with that number.
        EXPECT_NE(guide, 360000);
        if (alt) {
            EXPECT_EQ(SpreadBox(solo).right, 360000) << "it stays";
            EXPECT_EQ(solo->GetPossStickiness(), 0) << "and is no longer stuck";
        } else {
            EXPECT_EQ(SpreadBox(solo).right, guide) << "it follows";
            EXPECT_EQ(solo->GetPossStickiness(), 8) << "and sticks where the guide went";
        }
        // The guide's move and the object's that follows it are one step, and the single Undo
        // below must put both back.
        EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{LoadResString(3833).GetString()});
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        EXPECT_EQ(SpreadBox(solo).right, 360000);
        while (layer->GetGuideCount(1) > 0)
            layer->RemoveGuide(1, 0);
        // The masks are taken off by hand, so that the pass with Alt does not begin with what this
        // one left.
        solo->SetPossStickiness(0);
        solo->SetStickiness(0);
    }
}

// The mask is worked out on the spread but kept in the object's own orientation. The world getter
// turns it back for comparison with the guides, while the plain getter shows what is stored.
TEST_F(SelectTransformTest, StickinessFollowsTheObjectsTurn)
{
    // A vertical guide on "solo"'s left edge and a horizontal one on its top.
    layer->AddGuide(1, 300000);
    layer->AddGuide(0, 300000);
    struct Row
    {
        const char* what;
        int turn; // hundredths of a degree about the box's centre
        // Bits for the edges that lie on a guide, as seen on the spread: 4 for left, 1 for top.
        BYTE possible;
    };
    const Row rows[] = {
        {"unturned: left and top", 0, 4 | 1},
        {"a quarter turn keeps the masks in the object's own orientation", 9000, 4 | 1},
        {"45 degrees sticks to nothing", 4500, 0},
    };
    DrawObject* solo = Find(u"solo");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const V2DLtGeneral was = solo->GetTransform();
        // Turned about the square's centre. A quarter turn lays the box on itself, so it touches
        // both guides as before. At 45 degrees it reaches about 42,426 from the centre and not
        // 30,000, so its left and top come to about 287,574 and miss the guides at 300,000.
        solo->ApplyTransform(V2DLtTranslate(-330000, -330000) + V2DLtRotate(row.turn) + V2DLtTranslate(330000, 330000),
                             0);
        Selection objects(&harness.Document());
        objects.AddCollectedObject(solo);
        Tool()->RecomputeStickiness(objects);
        EXPECT_EQ(solo->GetWorldPossStickiness(), row.possible);
        // The call finds edges that could stick; it does not tie the object to them.
        EXPECT_EQ(solo->GetWorldStickiness(), 0);
        // After a quarter turn another of the object's own edges faces left, so the stored bits
        // must differ from those seen on the spread.
        if (row.turn == 9000)
            EXPECT_NE(solo->GetPossStickiness(), row.possible) << "kept turned back";
        solo->SetTransform(was);
    }
}

// The command adds the guide and begins the drag at once: the tool is dragging although no button
// was pressed, and the release ends it.
TEST_F(SelectTransformTest, AGuideAddedAtThePointerFollowsItUntilTheButtonComesUp)
{
    const CPoint at = ToPaper(CPoint(420000, 450000));
    // The command carries no position of its own, so the real cursor is placed before it is sent.
    QCursor::setPos(harness.View().viewport()->mapToGlobal(harness.ToClient(at)));
    harness.View().OnCmdMsg(34986, CN_COMMAND);
    ASSERT_TRUE(Tool()->IsDragging());
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateVerticalGuide);
    ASSERT_EQ(layer->GetGuideCount(1), 1);
    const CPoint to = ToPaper(CPoint(450000, 450000));
    harness.MoveTo(to);
    harness.Release(to);
    harness.Settle();
    int position = 0;
    ASSERT_TRUE(layer->GetGuide(1, 0, position));
    EXPECT_EQ(position, OnSpread(Rounded(to)).x);
    // Adding and moving stay two steps, listed newest first, so one Undo takes back the move and
    // leaves the guide.
    EXPECT_EQ(UndoSteps(harness.Document()),
              (std::vector<std::u16string>{LoadResString(3833).GetString(), u"Add Guide"}));
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

// A column guide can go no further than the next guide on one side and the margin on the other;
// beyond that it stops there, and the move is still recorded.
TEST_F(SelectTransformTest, LayoutGuidesAreDraggedBetweenTheirNeighboursAndTheMargins)
{
    Page* page = spread->GetPage(0);
    const CRect pageRect = spread->GetPageRect(0);
    CRect margins = page->GetMarginRect();
    // The guides' places count from the page's left edge, so the margins are brought to the same
    // origin before they are compared.
    margins.OffsetRect(-pageRect.left, -pageRect.top);
    Layout* layout = page->GetLayout();
    // The checks below ask for guide 0, which is the first one added here just because the list
    // was emptied before.
    layout->RemoveAllGridGuides();
    // Two column guides, the second 100,000 units on; page-relative x.
    const LONG first = 400000 - pageRect.left;
    layout->AddGridGuide(CGridGuides{true, true, first, 0, 0});
    layout->AddGridGuide(CGridGuides{true, true, first + 100000, 0, 0});
    const std::u16string moved = LoadResString(3833).GetString();
    struct Row
    {
        const char* what;
        LONG by;
        LONG expected; // page-relative x afterwards
        std::vector<std::u16string> steps;
    };
    // The second row asks for 150,000 but stops at the neighbour, 100,000 on. The third would take
    // the guide to the page's edge at 0 and stops at the left margin.
    const Row rows[] = {
        {"dragged along", 30000, first + 30000, {moved}},
        {"held by the next guide", 150000, first + 100000, {moved}},
        {"held by the margin", -first, margins.left, {moved}},
        {"a press and release records nothing", 0, first, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        harness.View().RedrawAll(true);
        harness.Document().GetCmdStack()->Clear();
        const CPoint from = ToPaper(CPoint(pageRect.left + first, 450000));
        harness.MoveTo(from);
        ASSERT_EQ(Tool()->GetHitState(), SelectTool::StateColumnGuide);
        harness.Press(from);
        ASSERT_TRUE(Tool()->IsDragging());
        const CPoint to(from.x + row.by, from.y);
        if (row.by != 0)
            harness.MoveTo(to);
        harness.Release(to);
        harness.Settle();
        const CGridGuides* guide = layout->GetGridGuide(0);
        EXPECT_TRUE(guide->m_Visible);
        EXPECT_EQ(guide->m_XCoordinate, row.expected);
        EXPECT_EQ(UndoSteps(harness.Document()), row.steps);
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        if (!row.steps.empty()) {
            ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
            // Asked for again, so that the check does not count on the earlier pointer lasting
            // through Undo. The guide must be back at its start for the next row.
            EXPECT_EQ(layout->GetGridGuide(0)->m_XCoordinate, first);
        }
    }
    layout->RemoveAllGridGuides();
}

// Under this tool the corner handle itself turns the object, where the same handle resizes with
// the select tool. The gesture still goes through SelectTool's state and yields the same kind of
// undo step.
TEST_F(SelectTransformTest, TheRotateToolTurnsByTheCornerHandles)
{
    harness.UseTool(RUNTIME_CLASS(RotateTool));
    Select({u"solo"});
    ASSERT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(RotateTool));
    // Taken without the ring, so the point is the middle of the bottom-right handle.
    const CPoint corner = Rounded(HandlePoint(4));
    harness.MoveTo(corner);
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateRotateHandle);
    CString status;
    Tool()->GetStatusText(status);
    EXPECT_TRUE(QString::fromUtf16(status.GetString()).endsWith(QStringLiteral("|Drag| to rotate. Hold |Shift| to constrain angle.")));
    const std::string before = DumpDocument(harness.Document());
    // Seen from the centre, the pointer goes from the lower right to straight below, about 45
    // degrees clockwise, which RotationDegrees reads as about 315.
    Drag(corner, Rounded(CPoint(corner.x - 30000, corner.y + 30000)), Qt::ShiftModifier);
    // Shift keeps the turn to steps of 15 degrees.
    const double degrees = RotationDegrees(Find(u"solo"));
    // An object that has not turned stands at 0, which is a multiple of 15 too, so the turn itself
    // is checked first.
    EXPECT_GT(degrees, 1.0);
    EXPECT_NEAR(std::remainder(degrees, 15.0), 0.0, 0.02);
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Rotate"});
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    DocumentDump::ExpectUndoRedo(harness.Document(), before, DumpDocument(harness.Document()));
}

// The handles of several objects are drawn on their box as it stands after
// a command moved or sized them (Align Objects, Size Objects), and after
// its Undo; before, they stayed on the box the objects had before it.
TEST_F(SelectTransformTest, TheHandlesOfSeveralObjectsFollowACommandThatMovesThem)
{
    struct Row
    {
        const char* name;
        // Makes a new command for the row when it is run; the pointer it returns goes straight
        // into a CPtr that takes charge of it.
        std::function<SelectionCmd*()> make;
    };
    const Row rows[] = {
        {"align left and top edges", [] { return new AlignItemsCmd(1, 2, 0); }},
        {"align centres", [] { return new AlignItemsCmd(5, 6, 0); }},
        {"same width and height", [] { return new SizeItemsCmd(true, true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Select({u"solo", u"left"});
        Selection& selection = *harness.View().GetSelection();
        // The smallest box round both objects, worked out from the objects themselves and so
        // independent of what the tool remembers.
        const auto box = [&] { return SpreadBox(Find(u"solo")) | SpreadBox(Find(u"left")); };
        const auto handles = [&] {
            CRect bounds;
            std::array<CRect, 8> rects;
            Tool()->GetHandleRects(bounds, selection, rects, false);
            return bounds;
        };
        const CRect before = handles();
        ASSERT_EQ(before, box());
        {
            // The inner block ends the transaction before the view is settled and the handles are
            // read.
            CmdTransaction transaction(&harness.Document(), CString());
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(row.make()), &selection);
        }
        harness.Settle();
        // Makes sure that the command has changed the common box. Otherwise handles that stayed
        // behind would pass the next check.
        ASSERT_NE(box(), before);
        EXPECT_EQ(handles(), box());
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        harness.Settle();
        EXPECT_EQ(handles(), before);
    }
}
