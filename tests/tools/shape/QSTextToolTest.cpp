/*
 * Drives the tool that edits the shape of a text frame: dragging a parameter handle, giving up a
 * drag with Escape, the button gap and the radius lock. Place builds the frame, selects it and
 * picks the tool, so it has to run before the helpers that read either. These find handle and
 * track points in the frame's coordinates and turn them into spread points for the mouse calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/text/StoryRoot.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/shape/QSTextTool.h"

namespace {

constexpr UINT kEditShapedFrame = 2258;

template <typename Test> int FindShape(Test test)
{
    // A type for which the library gives nothing, or a shape of another type, is passed over, so
    // the number returned creates the shape that passed the test.
    for (int type = 0; type < 40; ++type) {
        std::unique_ptr<V2DQuickShape> shape(V2DQuickShapesLibrary::Instance()->CreateQuickShape(type));
        if (shape && shape->GetType() == type && test(*shape))
            return type;
    }
    return -1;
}

// Side 3 is the bottom edge; each comparison adds 0 or 1 to the count.
int BottomParams(const V2DQuickShape& shape)
{
    int count = 0;
    for (int i = 0; i < shape.GetParamCount(); ++i)
        count += shape.GetParam(i).GetTrackSide() == 3;
    return count;
}

class QSTextTest : public CurveToolTest
{
public:
    void Place(int type)
    {
        frame = new ShapedFrame;
        frame->AttachStoryLayout(&harness.Document().GetTextRoot(), nullptr);
        const CPoint corner = At(-80, -60);
        frame->FitToRect(CRect(corner, CSize(160 * px, 120 * px)), true);
        frame->SetShape(type, nullptr);
        layer->AppendChild(frame);
        frame->InvalidateBounds(250);
        harness.Hold(300);
        Select(frame);
        tool = dynamic_cast<QSTextTool*>(Use("QSTextTool"));
        ASSERT_NE(tool, nullptr);
        // Read last, so that placing the frame and picking the tool do not count as part of a
        // test's edit.
        before = Bytes();
        steps = Stack().UndoSize();
    }
    CPoint OnSpread(CPoint local)
    {
        Engine()->GetObjectTransform(frame, false).ApplyTo(static_cast<POINT&>(local));
        Engine()->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(local));
        return local;
    }
    CPoint HandleCentre(int index) { return OnSpread(tool->GetHandleRect(index, true).CenterPoint()); }
    // Sides 0 and 2 have upright tracks, so only y follows the fraction; on the others only x
    // does. In a box 1000 high, 0.9 gives a point 900 below the top.
    CPoint AlongTrack(int index, double fraction)
    {
        const CRect box(frame->GetBBox(true));
        CPoint at = tool->GetHandleRect(index, true).CenterPoint();
        const int side = frame->GetShapeParam(index).GetTrackSide();
        if (side == 0 || side == 2)
            at.y = box.top + LONG(box.Height() * fraction);
        else
            at.x = box.left + LONG(box.Width() * fraction);
        return OnSpread(at);
    }

    ShapedFrame* frame = nullptr;
    QSTextTool* tool = nullptr;
    QByteArray before;
    int steps = 0;
};

} // namespace

TEST_F(QSTextTest, AHandleDragIsOneEditOfTheFrameAndEscapePutsItBack)
{
    Place(0);
    ASSERT_GT(frame->GetShapeParamCount(), 0);
    const V2DQuickShapeParam start = frame->GetShapeParam(0);
    // Aims well away from a value at its minimum, and near the low end otherwise, so that the drag
    // changes the parameter.
    const double to = start.GetValue() == start.GetMinimum() ? 0.9 : 0.05;

    Hover(HandleCentre(0));
    EXPECT_EQ(tool->GetDragState(), QSTextTool::kHandleState);
    // The last argument keeps the button down, so Escape arrives in the middle of the drag and the
    // release comes after it.
    Drag(HandleCentre(0), AlongTrack(0, to), Qt::NoModifier, false);
    EXPECT_NE(frame->GetShapeParam(0), start);
    Key(Qt::Key_Escape);
    Release(AlongTrack(0, to));
    EXPECT_EQ(frame->GetShapeParam(0), start);
    ExpectNoStep(before, steps);

    Drag(HandleCentre(0), AlongTrack(0, to));
    EXPECT_NE(frame->GetShapeParam(0), start);
    ExpectOneStep(before, steps, kEditShapedFrame);
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST_F(QSTextTest, EachBottomTrackMovesTheFrameButtonDown)
{
    const int type = FindShape([](const V2DQuickShape& s) { return BottomParams(s) >= 1; });
    ASSERT_GE(type, 0);
    Place(type);
    // The gap is 8 plus 12 for each bottom track: 20 with one, 32 with two.
    EXPECT_EQ(tool->GetButtonGap(), 8 + 12 * BottomParams(*frame->GetShape()));
    Place(FindShape([](const V2DQuickShape& s) { return s.GetParamCount() > 0 && BottomParams(s) == 0; }));
    EXPECT_EQ(tool->GetButtonGap(), 8);
}

TEST_F(QSTextTest, LockGeometryIsOneEditOfTheFrame)
{
    const int type = FindShape([](const V2DQuickShape& s) { return s.CanLockRadii(); });
    ASSERT_GE(type, 0);
    Place(type);
    tool->ToggleLockGeometry();
    EXPECT_TRUE(frame->GetShape()->GetLockRadii());
    ExpectOneStep(before, steps, kEditShapedFrame);
}
