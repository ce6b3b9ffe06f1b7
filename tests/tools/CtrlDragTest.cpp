/*
 * Drives a Ctrl-drag through a view harness and checks what it leaves in the document: the
 * originals stay, the copies move and become the selection, and the gesture is one undo step or
 * none. The fixture puts two selected squares on a layer, empties the command stack and dumps the
 * document as a baseline. The tests send pointer events through CtrlDragBetween, then read back
 * the selection, the layer's children, the undo stack and a new dump. Two further tests copy
 * objects that refer to others, a connector with its boxes and one frame of a linked chain, to see
 * where the copies' links lead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/ConnectorFixture.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"

namespace {

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

// Two named squares on the harness's first page, both selected, the
// pointer tool current, snapping off.
class CtrlDragTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Spread* spread = harness.Document().GetSpreads().GetAt(0);
        layer = spread->GetNextLayer();
        // Counted before the squares go in, so the tests can state their totals relative to it:
        // fixtureObjects + 2 with the squares alone, + 4 once both are copied.
        fixtureObjects = ObjectCount();
        left = Add(100000, 200000, u"obj_1");
        right = Add(200000, 200000, u"obj_2");
        harness.View().SetSnapping(false);
        harness.View().RedrawAll(true);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        Selection both(&harness.Document());
        both.AddCollectedObject(left);
        both.AddCollectedObject(right);
        harness.View().SelectObjects(both, true, false);
        dynamic_cast<SelectTool*>(harness.CurrentTool())->SetObjectLevel(true, true);
        // Emptied once the setup is done, so that an UndoSize of 0 or 1 in a test speaks of the
        // drag alone.
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
        // Taken last, when the view has settled: this is the state that undo and Escape must bring
        // back.
        before = DumpDocument(harness.Document());
    }
    // The scripted modifiers are set through a free function and not held in the fixture, so Ctrl
    // would stay down for later tests if it were not cleared here.
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    DrawObject* Add(int x, int y, const char16_t* id)
    {
        auto* square = new QuickShape;
        square->SetShapeType(0);
        square->SetSize(CSize(60000, 60000));
        square->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
        square->SetObjectID(CString(id));
        const VorelGDI::CFillSolid fill(0x3080C0u);
        square->SetBrushFill(&fill);
        layer->AppendChild(square);
        return square;
    }
    // Counts the layer's direct children; objects nested inside one of them would not show.
    int ObjectCount() const
    {
        int count = 0;
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            ++count;
        return count;
    }
    // The box goes through two mappings, the object's world transform and then the spread's
    // placement, to reach the paper points that the pointer calls take.
    CPoint Centre(DrawObject* object)
    {
        CRect box(object->GetBBox(true));
        object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        POINT centre{box.CenterPoint().x, box.CenterPoint().y};
        harness.View().GetSpreadPlacement(harness.Document().GetSpreads().GetAt(0)).ApplyTo(centre);
        return CPoint(centre.x, centre.y);
    }
    // Pressed with Ctrl at one paper point, moved halfway, then to the
    // other, and (unless told not to) released there.
    void CtrlDragBetween(const CPoint& start, const CPoint& end, bool release = true)
    {
        // Ctrl is given as scripted key state too, because the MoveTo calls carry no modifiers of
        // their own.
        SetScriptedModifiers(Qt::ControlModifier);
        harness.PointerAt(start);
        harness.MoveTo(start);
        harness.Settle();
        harness.QueueMove(end);
        harness.Press(start, Qt::LeftButton, Qt::ControlModifier);
        // Two moves make up the drag, 75000 and then 150000 down for an offset of (0, 150000).
        // Copying anew on each move would thus show up in the object count.
        harness.MoveTo(CPoint((start.x + end.x) / 2, (start.y + end.y) / 2));
        harness.MoveTo(end);
        // Without the release the drag is still running on return, and the caller has to end it
        // and let the button go.
        if (release) {
            harness.Release(end, Qt::LeftButton, Qt::ControlModifier);
            harness.Settle();
        }
    }
    // Pressed with Ctrl over the left square, moved by the offset.
    void CtrlDrag(const CPoint& offset, bool release = true)
    {
        const CPoint from = Centre(left);
        CtrlDragBetween(from, CPoint(from.x + offset.x, from.y + offset.y), release);
    }

    // The harness holds the document that layer, left and right point into; the fixture never
    // deletes those objects itself.
    ViewHarness harness{640, 480};
    Layer* layer = nullptr;
    int fixtureObjects = 0;
    DrawObject* left = nullptr;
    DrawObject* right = nullptr;
    std::string before;
};

} // namespace

TEST_F(CtrlDragTest, TheOriginalsStayAndTheCopiesMoveInOneStep)
{
    // Noted before the drag, as the same objects are measured again after it.
    const CPoint leftAt = Centre(left), rightAt = Centre(right);
    CtrlDrag(CPoint(0, 150000));
    EXPECT_EQ(ObjectCount(), fixtureObjects + 4);
    EXPECT_EQ(Centre(left), leftAt);
    EXPECT_EQ(Centre(right), rightAt);
    const Selection& selected = *harness.View().GetSelection();
    ASSERT_EQ(selected.GetCount(), 2);
    // Grows with each copy checked, so the second copy's name is compared with both originals and
    // with the first copy.
    std::vector<CString> names{left->GetObjectID(), right->GetObjectID()};
    for (int i = 0; i < selected.GetCount(); ++i) {
        DrawObject* copy = selected.GetAt(i);
        EXPECT_NE(copy, left);
        EXPECT_NE(copy, right);
        // The drag is 150000 down, so this leaves 10000 of slack. Both squares start at the same
        // height, which lets leftAt serve for either copy.
        EXPECT_GT(Centre(copy).y, leftAt.y + 140000);
        EXPECT_FALSE(copy->GetObjectID().IsEmpty());
        for (const CString& name : names)
            EXPECT_NE(copy->GetObjectID(), name);
        names.push_back(copy->GetObjectID());
    }
    VCCmdStack* stack = harness.Document().GetCmdStack();
    EXPECT_EQ(stack->UndoSize(), 1);
    // Must be dumped before the undo, since the redo is held against it.
    const std::string after = DumpDocument(harness.Document());
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(SameDump, after, DumpDocument(harness.Document()));
}

TEST_F(CtrlDragTest, ACancelledOrUnmovedCopyDragLeavesNothing)
{
    // Escape during the drag.
    CtrlDrag(CPoint(0, 150000), false);
    // Without this check the Escape part would also pass if no drag had ever begun.
    ASSERT_TRUE(harness.CurrentTool()->IsDragging());
    harness.Key(Qt::Key_Escape);
    // The button is still down after Escape, and its release must not bring the cancelled copies
    // back.
    harness.Release(Centre(left));
    harness.Settle();
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
    // A cancel carried out as an undo could leave the copying waiting to be redone; nothing may
    // remain on that side either.
    EXPECT_FALSE(harness.Document().GetCmdStack()->CanRedo());
    EXPECT_TRUE(harness.View().GetSelection()->IsSelected(left));
    // What is on screen must equal a full new render, so no trace of the drag's feedback is left
    // behind.
    EXPECT_EQ(harness.Grab(), harness.FreshRender());

    // Let go where it began.
    CtrlDrag(CPoint(0, 0));
    EXPECT_EQ(ObjectCount(), fixtureObjects + 2);
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
}

// A connector copied with the two boxes it joins is joined to the copies;
// the originals keep their own connector only.
TEST_F(CtrlDragTest, ACopiedConnectorJoinsTheCopiedBoxes)
{
    const VorelGDI::CFillSolid fill(0x30C080u);
    PolyCurveObject* from = ConnectorTests::MakeRect(CRect(300000, 100000, 360000, 160000));
    PolyCurveObject* to = ConnectorTests::MakeRect(CRect(450000, 100000, 510000, 160000));
    ConnectorObject* connector =
        ConnectorTests::MakeConnector(CPoint(360000, 100000), CPoint(450000, 100000), ConnectorObject::Straight);
    for (DrawObject* object : std::initializer_list<DrawObject*>{from, to, connector}) {
        object->SetBrushFill(&fill);
        layer->AppendChild(object);
        object->GetBBox(true);
    }
    // The joins use the connector's own end points: 360000 is the right edge of the first box and
    // 450000 the left edge of the second.
    ConnectorTests::Join(connector, 0, from, 1, CPoint(360000, 100000));
    ConnectorTests::Join(connector, 1, to, 0, CPoint(450000, 100000));
    harness.View().RedrawAll(true);
    Selection three(&harness.Document());
    for (DrawObject* object : std::initializer_list<DrawObject*>{from, to, connector})
        three.AddCollectedObject(object);
    harness.View().SelectObjects(three, true, false);
    harness.Settle();

    const CPoint start = Centre(from);
    CtrlDragBetween(start, CPoint(start.x, start.y + 150000));

    const Selection& copies = *harness.View().GetSelection();
    ASSERT_EQ(copies.GetCount(), 3);
    // Found by its type, so the test does not rely on the order of the copies in the selection.
    ConnectorObject* copied = nullptr;
    for (int i = 0; i < copies.GetCount(); ++i)
        if (auto* found = dynamic_cast<ConnectorObject*>(copies.GetAt(i)))
            copied = found;
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, connector);
    ASSERT_GE(copied->GetLinkCount(), 2);
    for (int i = 0; i < copied->GetLinkCount(); ++i)
        EXPECT_TRUE(copies.Contains(copied->GetLink(i)->GetOtherObject())) << "joined to an original";
    // Each box got one link from the joins above; a copied connector still tied to an original
    // would make it two.
    EXPECT_EQ(from->GetLinkCount(), 1);
    EXPECT_EQ(to->GetLinkCount(), 1);
}

// The first of two linked frames Ctrl-dragged alone: the copy stands on its
// own (the chain is cut where its next frame was not copied), and the
// original chain keeps both frames.
TEST_F(CtrlDragTest, ACopiedFrameLeavesTheChainOfItsOriginal)
{
    Frame* frames[2] = {};
    // Null for the first frame, then the first frame's layout for the second, which is how both
    // come to share one chain.
    FrameLayout* chain = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto* frame = new Frame;
        frame->SetSize(CSize(120000, 40000));
        frame->SetTransform(V2DLtGeneral(V2DLtTranslate(300000, 100000 + i * 80000)));
        frame->AttachStoryLayout(harness.Document().GetStoryRoot(), chain);
        frame->SetColumnCount(1);
        chain = frame->GetFrameLayout();
        layer->AppendChild(frame);
        frames[i] = frame;
    }
    chain->FullUpdate();
    harness.View().RedrawAll(true);
    harness.View().SelectObject(frames[0], true);
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    // Selected again once the tool is current, so the test does not depend on the selection
    // outlasting the tool change.
    harness.View().SelectObject(frames[0], true);
    dynamic_cast<SelectTool*>(harness.CurrentTool())->SetObjectLevel(true, true);
    harness.Settle();
    // The copy leaving the chain proves something only if the chain really held two frames
    // beforehand.
    ASSERT_EQ(frames[0]->GetFrameLayout()->GetFrameCount(), 2);

    // Pressed on the frame's edge band, which moves it.
    CRect box(frames[0]->GetBBox(true));
    // A point 2000 inside the left edge at mid-height, in the frame's own coordinates, so it needs
    // the same two mappings as Centre.
    POINT edge{box.left + 2000, box.CenterPoint().y};
    frames[0]->GetWorldTransform().ApplyTo(edge);
    harness.View().GetSpreadPlacement(harness.Document().GetSpreads().GetAt(0)).ApplyTo(edge);
    CtrlDragBetween(CPoint(edge.x, edge.y), CPoint(edge.x, edge.y + 150000));

    auto* copy = dynamic_cast<Frame*>(harness.View().GetSelection()->GetSingleObject());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, frames[0]) << "a copy moved";
    ASSERT_NE(copy->GetFrameLayout(), nullptr);
    EXPECT_NE(copy->GetFrameLayout(), frames[0]->GetFrameLayout());
    EXPECT_EQ(copy->GetFrameLayout()->GetFrameCount(), 1) << "the copy is a chain of its own";
    EXPECT_EQ(frames[0]->GetFrameLayout()->GetFrameCount(), 2);
    EXPECT_EQ(frames[0]->GetFrameLayout(), frames[1]->GetFrameLayout());
    // One step in all: cutting the copy out of the chain must not add a step of its own.
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
}
