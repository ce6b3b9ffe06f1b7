/*
 * Exercises the placement tool, and at the end the rectangle tool, by sending pointer and key
 * events to a view and examining the document, the undo stack, the status text and the screen.
 * Begin hands the tool its objects, Click or Drag places them, and Placed and SpreadBox tell what
 * landed on the layer and how large it is. Positions pass through whole pixels, so expected
 * corners come from the drag start the tool recorded and not from the numbers a test asked for.
 * Many tests run with both settings of "Solid Drag", which the fixture restores.
 */
#include <gtest/gtest.h>

#include <QCursor>

#include <cstdlib>
#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "document/text/StoryRoot.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/PlacementTool.h"
#include "tools/RectTool.h"
#include "tools/SelectTool.h"

namespace {

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

// A rectangle shape of a given natural size; with a ratio it keeps its
// proportions while it is drawn out, as pictures do.
class SizedShape : public QuickShape
{
    // Gives the shape a runtime class of its own; it needs the default constructor below and the
    // matching macro after the class.
    DECLARE_DYNCREATE(SizedShape)

public:
    SizedShape() { SetShapeType(0); }
    CSize GetNaturalSize() const override { return natural; }
    // The size is filled in whichever answer is given; the return value alone decides whether the
    // ratio is binding.
    bool PrefersProportionalResize(CSize& size) const override
    {
        size = natural;
        return proportional;
    }
    // The two fields declared here are copied by hand after the inherited part. Without that a
    // clone would fall back to 144000 x 72000 and free proportions.
    DrawObject* Clone() const override
    {
        auto* copy = new SizedShape;
        copy->CopyFrom(this);
        copy->natural = natural;
        copy->proportional = proportional;
        return copy;
    }

    // A 2:1 shape unless a test sets something else, which makes a lost or swapped side easy to
    // notice.
    CSize natural{144000, 72000};
    bool proportional = false;
};
IMPLEMENT_DYNCREATE(SizedShape, QuickShape)

// The object's box on its spread, its line included.
CRect SpreadBox(DrawObject* object)
{
    // The transform can turn or mirror the box, so its edges are put in order before it is
    // widened.
    CRect box(object->GetPathBBox(true));
    object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
    box.NormalizeRect();
    const VorelGDI::CLineStyle& line = object->GetEffectiveLineStyle();
    if (!line.IsNone())
        box.InflateRect(line.GetWidth() / 2, line.GetWidth() / 2);
    return box;
}

// Makes a standard string, which the tests can join and compare.
std::u16string Text(const CString& text)
{
    return text.GetString();
}

// The placement tool on the harness's first page spread (shown whole),
// snapping off, the select tool as the view's own tool. Points are given
// on the spread and go through the view's pixels, as the pointer does.
class PlacementToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        AppAttributesMgr* attributes = GetAppAttributes();
        // Read before the first Begin overwrites the setting, so that TearDown can write it back.
        attributes->Get(CString(u"Solid Drag"), m_bSolid);
        spread = harness.Document().GetSpreads().GetAt(0);
        layer = spread->GetNextLayer();
        harness.View().SetSnapping(false);
        // Needs the spread set above, because ToPaper asks the view where that spread lies. The
        // spread's origin becomes the scroll position.
        harness.View().ScrollTo(ToPaper(CPoint(0, 0)), true);
        harness.View().RedrawAll(true);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    void TearDown() override
    {
        // Also covers a test that stopped at a failed assertion in the middle of a drag: no
        // scripted key may stay held for the next test.
        SetScriptedModifiers(std::nullopt);
        GetAppAttributes()->Set(CString(u"Solid Drag"), m_bSolid);
    }

    // Sets the drag style first, then makes the view's own placement tool current and gives it the
    // shapes in order. The first becomes the object to place and the rest wait. With an empty list
    // the caller supplies an object through SetPlacementObject. Shapes not placed are deleted by
    // the tool when it is left, so a test must not delete them.
    PlacementTool* Begin(bool solid, std::vector<SizedShape*> shapes)
    {
        GetAppAttributes()->Set(CString(u"Solid Drag"), solid);
        auto* tool = dynamic_cast<PlacementTool*>(harness.View().GetToolManager().GetTool(RUNTIME_CLASS(PlacementTool)));
        harness.View().SetCurrentTool(tool, true, true);
        for (SizedShape* shape : shapes)
            tool->AddPlacementObject(shape);
        harness.Settle();
        return tool;
    }
    // A filled shape of the given natural size, not yet part of any layer.
    static SizedShape* Shape(int width, int height, bool proportional = false)
    {
        auto* shape = new SizedShape;
        shape->natural = CSize(width, height);
        shape->proportional = proportional;
        const VorelGDI::CFillSolid fill(0x3080C0u);
        shape->SetBrushFill(&fill);
        return shape;
    }
    // From the spread's coordinates to the view's paper. The transform changes its argument in
    // place, hence the local point.
    CPoint ToPaper(const CPoint& onSpread)
    {
        POINT point{onSpread.x, onSpread.y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // The inverse of ToPaper, used to bring the points recorded by the tool back to the spread for
    // comparison.
    CPoint OnSpread(const CPoint& paper)
    {
        POINT point{paper.x, paper.y};
        harness.View().GetSpreadPlacement(spread).GetInverse().ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // One client pixel in paper units.
    int Pixel() { return harness.ToPaper(QPoint(1, 0)).x - harness.ToPaper(QPoint(0, 0)).x; }
    // The release is queued ahead of the press, so it is already waiting while the press is
    // handled. Drag queues a move there instead, and that makes the press the start of a drag.
    void Click(const CPoint& onSpread)
    {
        const CPoint paper = ToPaper(onSpread);
        harness.PointerAt(paper);
        harness.MoveTo(paper);
        harness.QueueRelease(paper);
        harness.Press(paper);
        harness.Settle();
    }
    // Pressed, moved in steps, released unless asked; the modifiers are
    // held from the press on.
    void Drag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool release = true)
    {
        // The modifiers are scripted as key state and also passed with the events, so both ways of
        // asking for them agree. When the drag is left unreleased they stay held, and the caller
        // must release the button and reset them.
        SetScriptedModifiers(modifiers);
        const CPoint start = ToPaper(from);
        harness.PointerAt(start);
        harness.MoveTo(start);
        harness.QueueMove(ToPaper(to));
        harness.Press(start, Qt::LeftButton, modifiers);
        // Three moves at one, two and three thirds of the way. From 100000 to 300000 they stand at
        // 166666, 233333 and 300000, so the last one lands on the target in spite of whole-number
        // division.
        for (int i = 1; i <= 3; ++i)
            harness.MoveTo(ToPaper(CPoint(from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3)));
        if (release) {
            harness.Release(ToPaper(to), Qt::LeftButton, modifiers);
            harness.Settle();
            SetScriptedModifiers(std::nullopt);
        }
    }
    // The newest object on the layer, or null if the layer is empty or its last child is not a
    // SizedShape. Tests that place other kinds of object therefore ask the layer directly.
    DrawObject* Placed()
    {
        Tree* last = layer->GetLastChild();
        return dynamic_cast<SizedShape*>(last);
    }

    ViewHarness harness{640, 820};
    Spread* spread = nullptr;
    Layer* layer = nullptr;

private:
    bool m_bSolid = false;
};

} // namespace

// Goes through placing, undo and redo with the outline and the solid drag style, and expects the
// same result from both.
TEST_F(PlacementToolTest, AClickPlacesTheDefaultSizeAtTheClickAsOneStepAndSelectsIt)
{
    for (const bool solid : {false, true}) {
        SCOPED_TRACE(solid ? "solid" : "outline");
        harness.Document().GetCmdStack()->Clear();
        const std::string before = DumpDocument(harness.Document());
        PlacementTool* tool = Begin(solid, {Shape(144000, 72000)});
        Click(CPoint(100000, 200000));

        DrawObject* placed = Placed();
        ASSERT_NE(placed, nullptr);
        // The click was rounded to a pixel, so the true corner is what the tool recorded. It may
        // differ from the requested point by two pixels in all, while the size has to be exact.
        const CPoint corner = OnSpread(tool->GetDragStart());
        EXPECT_LE(std::abs(corner.x - 100000) + std::abs(corner.y - 200000), 2 * Pixel());
        EXPECT_EQ(SpreadBox(placed), CRect(corner.x, corner.y, corner.x + 144000, corner.y + 72000));
        EXPECT_FALSE(placed->GetObjectID().IsEmpty());
        EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
        EXPECT_TRUE(harness.View().GetSelection()->IsSelected(placed));
        // The placed shape brings its own edit tool, a pointer tool.
        EXPECT_TRUE(harness.CurrentTool()->IsKindOf(RUNTIME_CLASS(SelectTool)));
        // The screen after the click must equal a complete new drawing, which fails if a trace of
        // the dragged outline is left.
        EXPECT_EQ(harness.Grab(), harness.FreshRender());

        // Taken before Undo so that Redo can be held against it. The second Undo empties the page
        // again for the next round.
        const std::string after = DumpDocument(harness.Document());
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
        ASSERT_TRUE(harness.Document().GetCmdStack()->Redo());
        EXPECT_PRED_FORMAT2(SameDump, after, DumpDocument(harness.Document()));
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        harness.UseTool(RUNTIME_CLASS(SelectTool));
    }
}

// Checks how Shift acts on the two kinds of shape: it forces a free one into a square and releases
// a proportional one from its ratio.
TEST_F(PlacementToolTest, ADragPlacesAtTheDraggedSizeUnderTheAspectRules)
{
    // A 2:1 natural size; the drag from (100000, 100000) to (300000, 400000).
    struct Row
    {
        const char* name;
        bool proportional;
        Qt::KeyboardModifiers modifiers;
        bool solid;
        // The expected end corner, from the drag's landed end (dx, dy).
        int expectWidth;  // 0: the drag's own width
        int expectHeight; // 0: the drag's own height
    };
    // The drag is 200000 wide and 300000 high. A 2:1 shape of full height would need 600000 in
    // width, so the width decides and gives 200000 x 100000. The square likewise takes the smaller
    // side, 200000.
    const int width = 200000, height = 300000;
    const Row rows[] = {
        {"free shape follows the pointer", false, Qt::NoModifier, false, width, height},
        {"free shape, solid", false, Qt::NoModifier, true, width, height},
        // Shift makes a square: the nearer (smaller) box.
        {"free shape with Shift is a square", false, Qt::ShiftModifier, false, width, width},
        {"proportional keeps 2:1", true, Qt::NoModifier, false, width, width / 2},
        {"proportional keeps 2:1, solid", true, Qt::NoModifier, true, width, width / 2},
        {"proportional with Shift follows the pointer", true, Qt::ShiftModifier, false, width, height},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.Document().GetCmdStack()->Clear();
        PlacementTool* tool = Begin(row.solid, {Shape(144000, 72000, row.proportional)});
        Drag(CPoint(100000, 100000), CPoint(300000, 400000), row.modifiers);
        DrawObject* placed = Placed();
        ASSERT_NE(placed, nullptr);
        const CRect box = SpreadBox(placed);
        const CPoint from = OnSpread(tool->GetDragStart());
        EXPECT_EQ(box.TopLeft(), from);
        // Within a pixel of the pointer's path; exact to the ratio.
        EXPECT_NEAR(box.Width(), row.expectWidth, Pixel());
        EXPECT_NEAR(box.Height(), row.expectHeight, Pixel());
        // The ratio is checked more tightly than the size: pixel rounding moves both sides
        // together, so just two units are allowed for whole-number division.
        if (row.proportional && !(row.modifiers & Qt::ShiftModifier))
            EXPECT_NEAR(box.Width(), 2 * box.Height(), 2);
        if (!row.proportional && (row.modifiers & Qt::ShiftModifier))
            EXPECT_EQ(box.Width(), box.Height());
        EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        harness.UseTool(RUNTIME_CLASS(SelectTool));
    }
}

// Places objects with a plain click, so that the size on the page is the tool's starting size and
// not one that was dragged.
TEST_F(PlacementToolTest, ALargeObjectStartsFittedToThePageKeepingItsProportions)
{
    struct Row
    {
        CSize natural;
        CSize placed;
    };
    // The page is 612000 x 792000.
    const Row rows[] = {
        {CSize(1224000, 300000), CSize(612000, 150000)},  // wider than the page
        {CSize(300000, 1584000), CSize(150000, 792000)},  // higher than the page
        {CSize(1224000, 3168000), CSize(306000, 792000)}, // both: width first, then height
        {CSize(200000, 100000), CSize(200000, 100000)},   // fits already
    };
    // The third row shows the two steps: 1224000 x 3168000 is halved to 612000 x 1584000 to fit
    // the width, then halved again to 306000 x 792000 to fit the height. An object that fits is
    // not enlarged.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.natural.cx);
        Begin(false, {Shape(row.natural.cx, row.natural.cy)});
        Click(CPoint(0, 0));
        DrawObject* placed = Placed();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(SpreadBox(placed).Size(), row.placed);
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        harness.Document().GetCmdStack()->Clear();
        harness.UseTool(RUNTIME_CLASS(SelectTool));
    }
}

// Drags a text frame out to a height it cannot have and expects its least height plus one, with
// the top edge still where the drag began.
TEST_F(PlacementToolTest, ADragLowerThanAFramesLeastHeightGivesOneUnitMore)
{
    for (const bool solid : {false, true}) {
        SCOPED_TRACE(solid ? "solid" : "outline");
        // Begun without shapes, because the helper takes only SizedShape and this test needs a
        // frame.
        PlacementTool* tool = Begin(solid, {});
        auto* frame = new Frame;
        frame->AttachStoryLayout(&harness.Document().GetTextRoot(), nullptr);
        tool->SetPlacementObject(frame);
        const int least = frame->GetMinimumHeight();
        // Guards the premise: if the least height were tiny, a drag of two pixels might not fall
        // below it and the test would show nothing.
        ASSERT_GT(least, 3000);
        // Two pixels high: below the least height.
        const CPoint from(100000, 300000);
        // The end point is worked out in window pixels, 200 right and 2 down, and then turned back
        // into spread units for Drag.
        const CPoint to = OnSpread(harness.ToPaper(harness.ToClient(ToPaper(from)) + QPoint(200, 2)));
        Drag(from, to);
        auto* placed = dynamic_cast<Frame*>(layer->GetLastChild());
        ASSERT_EQ(placed, frame);
        const CRect box = SpreadBox(placed);
        EXPECT_EQ(box.Height(), least + 1);
        EXPECT_EQ(box.top, OnSpread(tool->GetDragStart()).y);
        // The width is not corrected and stays the pointer's. Both points are in paper units, so
        // the spread's offset drops out of the difference.
        EXPECT_EQ(box.Width(), tool->GetDragPoint().x - tool->GetDragStart().x);
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        harness.Document().GetCmdStack()->Clear();
        harness.UseTool(RUNTIME_CLASS(SelectTool));
    }
}

TEST_F(PlacementToolTest, AShiftDragOffersACopyForTheNextClickAndTheLastPlacementEndsTheTool)
{
    PlacementTool* tool = Begin(false, {});
    auto* shape = new QuickShape;
    shape->SetShapeType(0);
    tool->SetPlacementObject(shape);
    // Drag lets go of Shift when it ends. The click that follows is therefore a plain one, which
    // offers no further copy and lets the tool finish.
    Drag(CPoint(100000, 100000), CPoint(250000, 200000), Qt::ShiftModifier);
    DrawObject* first = dynamic_cast<DrawObject*>(layer->GetLastChild());
    ASSERT_NE(first, nullptr);
    // The copy waits: the tool stays, with an identical object to place.
    EXPECT_EQ(harness.CurrentTool(), tool);
    ASSERT_NE(tool->GetPlacementObject(), nullptr);
    // The waiting copy has no parent, so it is not part of the document until it is placed.
    EXPECT_EQ(tool->GetPlacementObject()->GetParent(), nullptr);

    Click(CPoint(350000, 500000));
    DrawObject* second = dynamic_cast<DrawObject*>(layer->GetLastChild());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // An identical object, placed by the click at its default size.
    EXPECT_EQ(second->GetRuntimeClass(), first->GetRuntimeClass());
    // The copy takes its natural size and not the size the first object was dragged to.
    EXPECT_EQ(SpreadBox(second).Size(), second->GetNaturalSize());
    EXPECT_EQ(second->GetEffectiveLineStyle().GetWidth(), first->GetEffectiveLineStyle().GetWidth());
    EXPECT_NE(second->GetObjectID(), first->GetObjectID());
    // The placed shape brings its own edit tool, a pointer tool.
    EXPECT_TRUE(harness.CurrentTool()->IsKindOf(RUNTIME_CLASS(SelectTool)));
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 2u);
    EXPECT_TRUE(harness.View().GetSelection()->IsSelected(second));
}

TEST_F(PlacementToolTest, PreparedObjectsArePlacedOneAfterTheOther)
{
    PlacementTool* tool = Begin(false, {Shape(100000, 100000), Shape(50000, 50000)});
    // Of the two shapes one is already the current object, so a single one is pending.
    EXPECT_EQ(tool->GetPendingCount(), 1);
    Click(CPoint(100000, 100000));
    EXPECT_EQ(harness.CurrentTool(), tool);
    Click(CPoint(300000, 300000));
    // The smaller size shows that the shapes are placed in the order they were added.
    EXPECT_EQ(SpreadBox(Placed()).Size(), CSize(50000, 50000));
    // The placed shape brings its own edit tool, a pointer tool.
    EXPECT_TRUE(harness.CurrentTool()->IsKindOf(RUNTIME_CLASS(SelectTool)));
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 2u);
}

TEST_F(PlacementToolTest, APressOnALockedOrHiddenLayerShowsTheMessageAndPlacesNothing)
{
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock ? "locked" : "hidden");
        LayerInfo* info = harness.View().GetPrimaryLayer(spread)->GetInfo();
        // Both flags are remembered because the next statement changes one of them: the first
        // round sets locked to true, the second sets visible to false.
        const bool wasLocked = info->m_Locked, wasVisible = info->m_Visible;
        (lock ? info->m_Locked : info->m_Visible) = lock;
        // Taken after the layer was changed, so the comparison covers the refused press alone.
        const std::string before = DumpDocument(harness.Document());
        PlacementTool* tool = Begin(false, {Shape(100000, 100000)});
        // Created anew in each round, so the list of messages holds only this round's.
        ScriptedMessageBoxes boxes;
        Drag(CPoint(100000, 100000), CPoint(200000, 200000));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3571});
        EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
        EXPECT_TRUE(UndoSteps(harness.Document()).empty());
        // The object still waits to be placed.
        EXPECT_NE(tool->GetPlacementObject(), nullptr);
        info->m_Locked = wasLocked;
        info->m_Visible = wasVisible;
        // The refused object still waits in the tool; leaving the tool deletes it before the next
        // round.
        harness.UseTool(RUNTIME_CLASS(SelectTool));
    }
}

TEST_F(PlacementToolTest, EscapeDuringTheDragDropsTheObjectAndRecordsNothing)
{
    for (const bool solid : {false, true}) {
        SCOPED_TRACE(solid ? "solid" : "outline");
        const std::string before = DumpDocument(harness.Document());
        PlacementTool* tool = Begin(solid, {Shape(100000, 100000)});
        Drag(CPoint(100000, 100000), CPoint(300000, 300000), Qt::NoModifier, false);
        ASSERT_TRUE(tool->IsDragging());
        harness.Key(Qt::Key_Escape);
        // The button comes up after the cancel, as it would for a user, and must neither place
        // anything nor record a step.
        harness.Release(ToPaper(CPoint(300000, 300000)));
        harness.Settle();
        SetScriptedModifiers(std::nullopt);
        // Unlike a press on a locked layer, Escape gives the object up, so there is nothing left
        // to place.
        EXPECT_EQ(tool->GetPlacementObject(), nullptr);
        // The placed shape brings its own edit tool, a pointer tool.
        EXPECT_TRUE(harness.CurrentTool()->IsKindOf(RUNTIME_CLASS(SelectTool)));
        EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
        EXPECT_TRUE(UndoSteps(harness.Document()).empty());
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
    }
}

TEST_F(PlacementToolTest, TheStatusNamesTheObjectAndWhileDraggingGivesPositionAndSize)
{
    PlacementTool* tool = Begin(false, {Shape(100000, 100000)});
    CString text;
    ASSERT_TRUE(tool->GetStatusText(text));
    // The expected name is read from the waiting object, so the test does not depend on the
    // wording of its description.
    const std::u16string name = Text(tool->GetPlacementObject()->GetDescription());
    EXPECT_EQ(Text(text), name + u":: |Click| to place at default size, |Click-drag| to place at chosen size");

    // Left unreleased, since the position and size are shown only during the drag; the release and
    // the reset of the modifiers follow at the end.
    Drag(CPoint(72000, 144000), CPoint(144000, 180000), Qt::NoModifier, false);
    ASSERT_TRUE(tool->GetStatusText(text));
    const std::u16string dragging = Text(text);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the text and leaves the numbers after "Pos: (" open.
    EXPECT_EQ(dragging.rfind(name + u":: |Shift-drag| to constrain to a square. Pos: (", 0), 0u) << std::string(
        QString::fromStdU16String(dragging).toUtf8());
    harness.Release(ToPaper(CPoint(144000, 180000)));
    harness.Settle();
    SetScriptedModifiers(std::nullopt);
}

// One shape is current and one pending, so this covers both places where the tool holds objects.
// Dropping them records no undo step.
TEST_F(PlacementToolTest, DeactivatingTheToolDeletesWhatWasNotPlaced)
{
    PlacementTool* tool = Begin(false, {Shape(100000, 100000), Shape(50000, 50000)});
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    EXPECT_EQ(tool->GetPlacementObject(), nullptr);
    EXPECT_EQ(tool->GetPendingCount(), 0);
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());
}

// The rectangle tool alone drags out a band and tells where it is.
TEST(RectToolTest, TheBandIsDrawnDottedAndTheStatusGivesItsCornerAndSize)
{
    // Uses a harness of its own, as no spread, layer or placed shape is needed.
    ViewHarness harness(480, 360);
    harness.UseTool(RUNTIME_CLASS(RectTool));
    harness.Settle();
    const QImage before = harness.Grab();
    const CPoint from = harness.ToPaper(QPoint(100, 100));
    const CPoint to = harness.ToPaper(QPoint(200, 160));
    // Putting the pointer there sends a move of its own: it goes first.
    harness.PointerAt(from);
    harness.MoveTo(from);
    harness.Settle();
    // Queued before the press, as in Drag above, so that the press turns into a drag.
    harness.QueueMove(to);
    harness.Press(from);
    harness.MoveTo(to);
    Tool* tool = harness.CurrentTool();
    ASSERT_TRUE(tool->IsDragging());
    CString text;
    ASSERT_TRUE(tool->GetStatusText(text));
    EXPECT_EQ(QString::fromStdU16String(Text(text)).left(5), QStringLiteral("Pos: "));
    EXPECT_TRUE(QString::fromStdU16String(Text(text)).contains(QStringLiteral("Size: (")));
    // The band's edge is drawn in blue, dotted: some pixels of the top
    // edge are blue and others not.
    const QImage during = harness.Grab();
    // Along the top edge (the row the edge lands on), some columns blue and
    // others not.
    int blue = 0, other = 0;
    // Looks at 80 columns, staying 10 pixels away from both corners so that the band's sides do
    // not count. Five rows around y = 100 allow for rounding of the edge. A column is inked if a
    // changed pixel in it is bluer than red by more than 60.
    for (int x = 110; x < 190; ++x) {
        bool inked = false;
        for (int y = 98; y <= 102; ++y)
            inked |= during.pixel(x, y) != before.pixel(x, y) && qBlue(during.pixel(x, y)) > qRed(during.pixel(x, y)) + 60;
        (inked ? blue : other) += 1;
    }
    // Both counts must pass 10: a solid edge would leave too few empty columns, and a missing edge
    // too few blue ones.
    EXPECT_GT(blue, 10);
    EXPECT_GT(other, 10);
    harness.Release(to);
    harness.Settle();
    EXPECT_FALSE(tool->IsDragging());
    // Nothing was placed, so the picture from before the drag must come back exactly.
    EXPECT_EQ(harness.Grab(), before);
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
}

TEST_F(PlacementToolTest, AnOutlineDragShowsTheObjectsOutlineInDottedBlue)
{
    Begin(false, {Shape(100000, 100000)});
    // Taken with the tool already active, so that the differences found later come from the drag.
    const QImage before = harness.Grab();
    Drag(CPoint(100000, 100000), CPoint(300000, 250000), Qt::NoModifier, false);
    const QImage during = harness.Grab();
    int blue = 0;
    // Counts changed pixels of strong blue over the whole window, because the outline's exact
    // place does not matter here.
    for (int y = 0; y < during.height(); ++y)
        for (int x = 0; x < during.width(); ++x)
            if (during.pixel(x, y) != before.pixel(x, y) && qBlue(during.pixel(x, y)) > 200 &&
                qRed(during.pixel(x, y)) < 80)
                ++blue;
    EXPECT_GT(blue, 50);
    harness.Release(ToPaper(CPoint(300000, 250000)));
    harness.Settle();
    SetScriptedModifiers(std::nullopt);
    // The shape is on the page now, so the screen is compared with a new drawing and not with the
    // picture from before the drag.
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}
