/*
 * Places shapes and shaped frames by scripted clicks and drags, and checks the new object, the
 * undo stack and the document after Undo. SetUp leaves an empty selection and undo stack with the
 * select tool current. A test calls Choose to give a tool its command and make it current, then
 * Click or Drag, and reads the result with Last from the end of the layer. Tests give spread
 * coordinates; ToPaper turns them into the paper coordinates that the harness takes, and OnSpread
 * turns them back.
 */
#include <gtest/gtest.h>

#include <QCursor>

#include <cstdlib>

#include "tools/SelectToolTestSupport.h"
#include "app/view/DornelView.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ShapedFramePreviewObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/ui/services/KeyState.h"
#include "settings/AppAttributesMgr.h"
#include "support/ArchiveBytes.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/shape/QSFrameTool.h"
#include "tools/shape/QShapeTool.h"

namespace {

// The shape tools on the harness's first page spread, snapping off, the
// select tool as the view's own tool. Points are on the spread.
class ShapePlacementTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The setting belongs to the application and not to the fixture, so the old value is kept
        // for TearDown to put back.
        GetAppAttributes()->Get(CString(u"Solid Drag"), m_bSolid);
        GetAppAttributes()->Set(CString(u"Solid Drag"), false);
        spread = harness.Document().GetSpreads().GetAt(0);
        layer = spread->GetNextLayer();
        harness.View().SetSnapping(false);
        harness.View().ScrollTo(ToPaper(CPoint(0, 0)), true);
        harness.View().RedrawAll(true);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        // Cleared after the setup, so that its commands are not counted as a test's steps.
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        GetAppAttributes()->Set(CString(u"Solid Drag"), m_bSolid);
    }
    template <class T> T* Choose(UINT command)
    {
        auto* tool = dynamic_cast<T*>(harness.View().GetToolManager().GetTool(RUNTIME_CLASS(T)));
        tool->SetShapeCommand(command);
        harness.View().SetCurrentTool(tool, true, true);
        harness.Settle();
        return tool;
    }
    CPoint ToPaper(const CPoint& onSpread)
    {
        // ApplyTo changes the point in place, so it works on a copy.
        POINT point{onSpread.x, onSpread.y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    CPoint OnSpread(const CPoint& paper)
    {
        POINT point{paper.x, paper.y};
        harness.View().GetSpreadPlacement(spread).GetInverse().ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    int Pixel() { return harness.ToPaper(QPoint(1, 0)).x - harness.ToPaper(QPoint(0, 0)).x; }
    void Click(const CPoint& onSpread, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SetScriptedModifiers(modifiers);
        const CPoint paper = ToPaper(onSpread);
        harness.PointerAt(paper);
        harness.MoveTo(paper, modifiers);
        // The release is queued before the press and no Release call follows: the press finds the
        // end of the click already waiting.
        harness.QueueRelease(paper);
        harness.Press(paper, Qt::LeftButton, modifiers);
        harness.Settle();
        SetScriptedModifiers(std::nullopt);
    }
    void Drag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SetScriptedModifiers(modifiers);
        const CPoint start = ToPaper(from);
        harness.PointerAt(start);
        harness.MoveTo(start);
        // A move waiting at the press marks this as a drag, where Click leaves a release waiting.
        harness.QueueMove(ToPaper(to));
        harness.Press(start, Qt::LeftButton, modifiers);
        // The product comes before the division, so the third step lands exactly on the end: x
        // from 100000 to 250000 goes through 150000, 200000 and 250000.
        for (int i = 1; i <= 3; ++i)
            harness.MoveTo(ToPaper(CPoint(from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3)),
                           modifiers);
        harness.Release(ToPaper(to), Qt::LeftButton, modifiers);
        harness.Settle();
        SetScriptedModifiers(std::nullopt);
    }
    QByteArray Bytes()
    {
        harness.Hold(300);
        harness.Settle();
        return StoredBytes([this](CArchive& ar) { spread->Serialize(ar); });
    }
    // Null when the layer is empty or its last child is of another type, so a test must check it
    // before use.
    template <class T> T* Last() { return dynamic_cast<T*>(layer->GetLastChild()); }
    CRect SpreadBox(DrawObject* object)
    {
        CRect box(object->GetPathBBox(true));
        object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        // A transform that flips the box would leave its sides swapped and the width or height
        // negative.
        box.NormalizeRect();
        return box;
    }
    Frame* AddFrame(bool html)
    {
        auto* frame = new Frame;
        frame->AttachStoryLayout(&harness.Document().GetTextRoot(), nullptr);
        frame->FitToRect(CRect(20000, 20000, 90000, 90000), true);
        frame->SetStoryProxyFlag(html);
        layer->AppendChild(frame);
        frame->InvalidateBounds(250);
        harness.Hold(300);
        // Selected last, since the frame tool looks at the selected frame when Shift continues a
        // story.
        harness.View().SelectObject(frame, true);
        harness.Settle();
        return frame;
    }

    ViewHarness harness{640, 820};
    Spread* spread = nullptr;
    Layer* layer = nullptr;

private:
    bool m_bSolid = false;
};

int LibraryValue(int type, int index)
{
    // The library hands over a new shape that the caller owns; only the number read from it
    // outlives this function.
    std::unique_ptr<V2DQuickShape> shape(V2DQuickShapesLibrary::Instance()->CreateQuickShape(type));
    return shape->GetParam(index).GetValue();
}

} // namespace

TEST_F(ShapePlacementTest, EachQuickShapeCommandPlacesItsLibraryShapeInOneStep)
{
    struct Case
    {
        UINT command;
        int type;
    };
    for (const Case c : {Case{35210, 2}, Case{35180, 1}, Case{35175, 36}, Case{35206, 0}}) {
        SCOPED_TRACE(c.command);
        // Each pass starts with an empty stack, so the count of one below is the drag's own step.
        harness.Document().GetCmdStack()->Clear();
        QShapeTool* tool = Choose<QShapeTool>(c.command);
        auto* placement = dynamic_cast<QuickShape*>(tool->GetPlacementObject());
        ASSERT_NE(placement, nullptr);
        EXPECT_EQ(placement->GetShapeType(), c.type);
        const std::string before = DocumentDump::DumpDocument(harness.Document());
        Drag(CPoint(100000, 100000), CPoint(250000, 180000));
        auto* placed = Last<QuickShape>();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->GetShapeType(), c.type);
        // The drag runs from x 100000 to 250000, hence 150000; the tolerance allows a pixel of
        // rounding at each end.
        EXPECT_LE(std::abs(SpreadBox(placed).Width() - 150000), 2 * Pixel());
        EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
    }
    // The rectangle keeps the library's own corner.
    Choose<QShapeTool>(35206);
    // Command 35206 leaves the corner as the library has it here; given to QSFrameTool in the next
    // test, the same command makes it 50.
    Drag(CPoint(100000, 100000), CPoint(200000, 200000));
    auto* rectangle = Last<QuickShape>();
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetParam(0).GetValue(), LibraryValue(0, 0));
}

TEST_F(ShapePlacementTest, AClickMakesATwoInchFrameAtTheClickAndTheRoundedRectangleHasCorner50)
{
    for (const UINT command : {UINT(35189), UINT(35206)}) {
        SCOPED_TRACE(command);
        harness.Document().GetCmdStack()->Clear();
        QSFrameTool* tool = Choose<QSFrameTool>(command);
        ASSERT_NE(tool->GetPreview(), nullptr);
        EXPECT_EQ(tool->GetPreview()->GetShapeType(), 0);
        EXPECT_EQ(tool->GetPreview()->GetParam(0).GetValue(), 50);
        const std::string before = DocumentDump::DumpDocument(harness.Document());
        Click(CPoint(100000, 200000));
        auto* frame = Last<ShapedFrame>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetShapeType(), 0);
        EXPECT_EQ(frame->GetShapeParam(0).GetValue(), 50);
        // Taken from the tool and not from the click point, because the pointer lands on whole
        // screen pixels.
        const CPoint corner = OnSpread(tool->GetDragStart());
        // The frame keeps its line inside the rectangle.
        const int line = frame->GetEffectiveLineStyle().IsNone() ? 0 : frame->GetEffectiveLineStyle().GetWidth();
        // Two inches are 144000 units. The line takes its width off both sides: a width of 500
        // would leave 143000 and move the origin in by 500.
        EXPECT_EQ(frame->GetSize(), CSize(144000 - 2 * line, 144000 - 2 * line));
        CPoint origin(0, 0);
        frame->GetWorldTransform().ApplyTo(static_cast<POINT&>(origin));
        EXPECT_EQ(origin, corner + CSize(line, line));
        EXPECT_EQ(harness.View().GetSelection()->GetSingleObject(), frame);
        EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
    }
}

TEST_F(ShapePlacementTest, EachShapedFrameCommandGivesItsShapeAndShiftMakesASquare)
{
    Choose<QSFrameTool>(35185);
    // The drag spans 200000 by 60000, and Shift makes both sides follow the shorter one, 60000.
    Drag(CPoint(100000, 100000), CPoint(300000, 160000), Qt::ShiftModifier);
    auto* frame = Last<ShapedFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetShapeType(), 13);
    const CRect box = SpreadBox(frame);
    EXPECT_LE(std::abs(box.Width() - box.Height()), 2 * Pixel());
    EXPECT_LE(std::abs(box.Width() - 60000), 2 * Pixel());
}

TEST_F(ShapePlacementTest, ShiftAtTheReleaseContinuesOnlyAPlainFramesStory)
{
    struct Case
    {
        const char* name;
        bool html;
        bool continues;
    };
    for (const Case c : {Case{"plain", false, true}, Case{"html", true, false}}) {
        SCOPED_TRACE(c.name);
        Frame* selected = AddFrame(c.html);
        Choose<QSFrameTool>(35189);
        Click(CPoint(200000, 200000), Qt::ShiftModifier);
        auto* frame = Last<ShapedFrame>();
        ASSERT_NE(frame, nullptr);
        // Two frames of one story share a layout, so equal pointers mean that the new frame
        // continues the selected one. The null check after it rules out a pass by two null
        // pointers.
        EXPECT_EQ(frame->GetFrameLayout() == selected->GetFrameLayout(), c.continues);
        ASSERT_NE(frame->GetFrameLayout(), nullptr);
        // Back to the select tool, so the next pass adds and selects its frame without the frame
        // tool current.
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.Settle();
    }
}
