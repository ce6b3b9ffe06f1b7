#include "CurveToolFixture.h"

#include "model/GoldenImage.h"
#include "tools/curve/ArcTool.h"
#include "tools/curve/BezierTool.h"
#include "tools/curve/PolyCurveEditTool.h"

namespace {

class CurveFrameTest : public CurveToolTest
{
public:
    // The frame around the middle of the view, 240 by 160 pixels.
    QImage Middle(const QImage& frame)
    {
        const QPoint centre = harness.ToClient(Paper(middle));
        return frame.copy(centre.x() - 120, centre.y() - 80, 240, 160);
    }
    // A closed shape of a smooth node between two corners.
    PolyCurveObject* AddShape()
    {
        V2DCurve shape = Polyline({At(-90, 50), At(-40, -50)});
        shape.AddCubic(At(0, -70), At(40, -70), At(60, -20), V2DCurve::Smooth, V2DCurve::Smooth);
        shape.AddLine(At(90, 50));
        shape.AddClose();
        return AddCurve(shape);
    }
};

TEST_F(CurveFrameTest, AfterGesturesAndCancelsTheFrameIsAFreshRender)
{
    PolyCurveObject* shape = AddShape();
    Select(shape);
    Use("PolyCurveEditTool");
    QuickClick(At(-40, -50));
    Drag(At(-40, -50), At(-30, -30));
    EXPECT_EQ(harness.Grab(), harness.FreshRender()) << "after a node drag";
    Drag(At(-30, -30), At(0, 0), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    Release(At(0, 0));
    EXPECT_EQ(harness.Grab(), harness.FreshRender()) << "after a cancelled drag";
    Key(Qt::Key_Escape);
    EXPECT_EQ(harness.Grab(), harness.FreshRender()) << "after Esc cleared the nodes";
}

TEST_F(CurveFrameTest, GoldenFeedback)
{
    PolyCurveObject* shape = AddShape();
    Select(shape);
    Use("PolyCurveEditTool");
    // Selected and unselected nodes, with the selected smooth node's
    // control handles.
    QuickClick(At(60, -20));
    QuickClick(At(-90, 50), Qt::ShiftModifier);
    Modifiers(Qt::NoModifier);
    ExpectMatchesGolden(Middle(harness.Grab()), "tool-curve-edit-feedback.png");
    // A node drag held half way.
    QuickClick(At(-40, -50));
    Drag(At(-40, -50), At(-20, -20), Qt::NoModifier, false);
    ExpectMatchesGolden(Middle(harness.Grab()), "tool-curve-node-drag.png");
    Release(At(-20, -20));

    // The pen with a handle pulled out of the second node.
    harness.View().ClearSelection(false);
    auto* pen = dynamic_cast<BezierTool*>(Use("BezierTool"));
    pen->SetCreationType(BezierTool::CreateBezier);
    Drag(At(-80, 60), At(-60, 40));
    Drag(At(0, 60), At(30, 40), Qt::NoModifier, false);
    ExpectMatchesGolden(Middle(harness.Grab()), "tool-curve-pen-handles.png");
    Release(At(30, 40));
    Key(Qt::Key_Escape);

    // The pencil's end boxes on a selected open line.
    auto* line = AddCurve(Polyline({At(-60, -20), At(0, 20), At(60, -20)}));
    Select(line);
    Use("FreehandTool");
    ExpectMatchesGolden(Middle(harness.Grab()), "tool-curve-pencil-end-boxes.png");
}

TEST_F(CurveFrameTest, GoldenArcToolBeforeTheLastClick)
{
    Use("ArcTool");
    QuickClick(At(-80, 0));
    QuickClick(At(80, 0));
    QuickClick(At(0, 50));
    QuickClick(At(80, 0));
    Hover(At(0, 70));
    EXPECT_EQ(dynamic_cast<ArcTool*>(harness.CurrentTool())->GetDragState(), ArcTool::kEndAngle);
    ExpectMatchesGolden(Middle(harness.Grab()), "tool-curve-arc-end-angle.png");
}

} // namespace
