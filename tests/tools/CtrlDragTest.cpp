#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/KeyState.h"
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
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
        before = DumpDocument(harness.Document());
    }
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
    int ObjectCount() const
    {
        int count = 0;
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            ++count;
        return count;
    }
    CPoint Centre(DrawObject* object)
    {
        CRect box(object->GetBBox(true));
        object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        POINT centre{box.CenterPoint().x, box.CenterPoint().y};
        harness.View().GetSpreadPlacement(harness.Document().GetSpreads().GetAt(0)).ApplyTo(centre);
        return CPoint(centre.x, centre.y);
    }
    // Pressed with Ctrl over the left square, moved by the offset.
    void CtrlDrag(const CPoint& offset, bool release = true)
    {
        const CPoint from = Centre(left);
        const CPoint to(from.x + offset.x, from.y + offset.y);
        SetScriptedModifiers(Qt::ControlModifier);
        harness.PointerAt(from);
        harness.MoveTo(from);
        harness.Settle();
        harness.QueueMove(to);
        harness.Press(from, Qt::LeftButton, Qt::ControlModifier);
        harness.MoveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        harness.MoveTo(to);
        if (release) {
            harness.Release(to, Qt::LeftButton, Qt::ControlModifier);
            harness.Settle();
        }
    }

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
    const CPoint leftAt = Centre(left), rightAt = Centre(right);
    CtrlDrag(CPoint(0, 150000));
    EXPECT_EQ(ObjectCount(), fixtureObjects + 4);
    EXPECT_EQ(Centre(left), leftAt);
    EXPECT_EQ(Centre(right), rightAt);
    const Selection& selected = *harness.View().GetSelection();
    ASSERT_EQ(selected.GetCount(), 2);
    std::vector<CString> names{left->GetObjectID(), right->GetObjectID()};
    for (int i = 0; i < selected.GetCount(); ++i) {
        DrawObject* copy = selected.GetAt(i);
        EXPECT_NE(copy, left);
        EXPECT_NE(copy, right);
        EXPECT_GT(Centre(copy).y, leftAt.y + 140000);
        EXPECT_FALSE(copy->GetObjectID().IsEmpty());
        for (const CString& name : names)
            EXPECT_NE(copy->GetObjectID(), name);
        names.push_back(copy->GetObjectID());
    }
    VCCmdStack* stack = harness.Document().GetCmdStack();
    EXPECT_EQ(stack->UndoSize(), 1);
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
    ASSERT_TRUE(harness.CurrentTool()->IsDragging());
    harness.Key(Qt::Key_Escape);
    harness.Release(Centre(left));
    harness.Settle();
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
    EXPECT_FALSE(harness.Document().GetCmdStack()->CanRedo());
    EXPECT_TRUE(harness.View().GetSelection()->IsSelected(left));
    EXPECT_EQ(harness.Grab(), harness.FreshRender());

    // Let go where it began.
    CtrlDrag(CPoint(0, 0));
    EXPECT_EQ(ObjectCount(), fixtureObjects + 2);
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
}
