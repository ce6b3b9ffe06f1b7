/*
 * Checks a tool that draws straight lines by dragging and that lengthens or closes an open line
 * already selected. The setup clears the selection, chooses the tool and keeps the document's
 * bytes and undo depth, against which the tests measure that a gesture changed nothing or made
 * exactly one step. Measurements are read with the button still down, since the status then shows
 * position, length and angle. Further tests cover closed shapes, a locked layer and the command
 * that chooses the tool.
 */
#include <gtest/gtest.h>

#include <QCursor>

#include <cmath>
#include <numbers>

#include "platform/common/VCUnit.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/MessageBoxService.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/place/LineTool.h"

namespace {

class LineToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        harness.View().ClearSelection(false);
        line = dynamic_cast<LineTool*>(Use("LineTool"));
        ASSERT_NE(line, nullptr);
        // The document as bytes, together with the undo depth: a gesture that draws nothing has to
        // leave both as they are.
        before = Bytes();
        steps = Stack().UndoSize();
    }
    PolyCurveObject* Selected()
    {
        return dynamic_cast<PolyCurveObject*>(harness.View().GetSelection()->GetSingleObject());
    }
    CString Status()
    {
        CString text;
        line->GetStatusText(text);
        return text;
    }
    // The cursor's resource as the tool would set it.
    QImage CursorImage()
    {
        QCursor cursor;
        line->GetCursor(cursor);
        return cursor.pixmap().toImage();
    }
    static QImage Resource(UINT id) { return CXTPCursorManager::LoadCursorW(id).pixmap().toImage(); }

    LineTool* line = nullptr;
    QByteArray before;
    int steps = 0;
};

} // namespace

TEST_F(LineToolTest, ADragMakesOneSelectedStraightLineAndAClickNothing)
{
    // A press and release without travel has no length, so no line and no step may come of it.
    QuickClick(At(0, 0));
    ExpectNoStep(before, steps);

    Drag(At(-40, 10), At(50, -30));
    PolyCurveObject* made = Selected();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetSubCurveCount(), 1);
    const V2DCurve& curve = made->GetSubCurve(0);
    ASSERT_EQ(curve.GetPointCount(), 2);
    // The curve's points are in the object's own coordinates and have to pass through its
    // transform before they can be compared with places on the spread.
    V2DLtGeneral toSpread = made->GetWorldTransform();
    CPoint first = curve.GetPoint(0), last = curve.GetPoint(1);
    toSpread.ApplyTo(static_cast<POINT&>(first));
    toSpread.ApplyTo(static_cast<POINT&>(last));
    // The order matters too: point 0 is where the drag began and point 1 where it ended, both to
    // within a pixel.
    EXPECT_NEAR(first.x, At(-40, 10).x, px);
    EXPECT_NEAR(first.y, At(-40, 10).y, px);
    EXPECT_NEAR(last.x, At(50, -30).x, px);
    EXPECT_NEAR(last.y, At(50, -30).y, px);
    // The tool stays chosen after drawing, ready for the next line.
    EXPECT_EQ(harness.CurrentTool(), line);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(LineToolTest, TheMeasurementShowsPositionLengthAndAngle)
{
    struct Row
    {
        const char* name;
        double dx, dy;
        Qt::KeyboardModifiers modifiers;
        double degrees;
    };
    // The page's y grows downwards, so a negative dy points up. The angles are counted
    // anticlockwise from the right, from 0 up to 360.
    const Row rows[] = {
        {"to the right", 100, 0, Qt::NoModifier, 0},
        {"straight up", 0, -80, Qt::NoModifier, 90},
        {"down and left", -60, 60, Qt::NoModifier, 225},
        // 40 degrees up with Shift comes to the 45-degree step.
        {"Shift in 15-degree steps", 100 * std::cos(0.698), -100 * std::sin(0.698), Qt::ShiftModifier, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        line = dynamic_cast<LineTool*>(Use("LineTool"));
        Drag(At(0, 0), At(row.dx, row.dy), row.modifiers, false);
        ASSERT_EQ(line->GetDragState(), LineTool::kDrawing);
        const CPoint start = line->GetDragStart(), point = line->GetDragPoint();
        // Taking start.y minus point.y turns the y axis round. For the drag to (-60, 60) both
        // arguments are negative, atan2 gives -135, and adding 360 makes it the 225 of the table.
        const double angle = std::atan2(double(start.y - point.y), double(point.x - start.x)) * 180 / std::numbers::pi;
        // Measured from the tool's own points and not the pointer's, so with Shift it checks the
        // constrained end of the line.
        EXPECT_NEAR(angle < 0 ? angle + 360 : angle, row.degrees, 0.6);
        const CString text = Status();
        EXPECT_TRUE(text.Find(CString(QString::number(row.degrees, 'f', 1) + QChar(0x00B0))) >= 0) << text.ToQString().toStdString();
        EXPECT_EQ(text.Find(CString(u"Line:: Hold |Shift| to constrain. Pos: (")), 0) << text.ToQString().toStdString();
        // Esc comes before the release, so the drag ends without a line and the rows share the
        // same starting bytes.
        Key(Qt::Key_Escape);
        Release(At(row.dx, row.dy));
        SetScriptedModifiers(std::nullopt);
        ExpectNoStep(before, steps);
    }
}

TEST_F(LineToolTest, TheLengthIsTheWholeDistanceInTheDocumentUnit)
{
    // 100 by 100 paper units give 141.
    EXPECT_EQ(V2DGeometry::CalcDist(CPoint(0, 0), CPoint(100, 100)), 141);
    Drag(At(0, 0), At(100, 100), Qt::NoModifier, false);
    const int length = V2DGeometry::CalcDist(line->GetDragStart(), line->GetDragPoint());
    const CString text = Status();
    // The length is the third value, after the two of the position.
    const int at = text.Find(CString(u"Length: "));
    // Fatal, because the text after the label is cut out by this position and a -1 would cut in
    // the wrong place.
    ASSERT_GE(at, 0);
    const double expected = VCUnit(length, VCUnit::DocumentUnits).GetValue(harness.Document().GetDefaultUnits());
    // The label with its colon and space is 8 characters long, so the value begins at once after
    // it. Two decimals are compared, and the unit that follows is left open.
    EXPECT_TRUE(text.Mid(at + 8).ToQString().startsWith(QString::number(expected, 'f', 2)))
        << text.ToQString().toStdString();
    Key(Qt::Key_Escape);
    Release(At(100, 100));
}

TEST_F(LineToolTest, ExtendingAndClosingTheSelectedLineAreEachOneEditCurve)
{
    struct Row
    {
        const char* name;
        CPoint from, to;
        int points;
        bool closed;
    };
    // The open line runs from -60 to 0, both at y 20. A drag from an end out to a free point adds
    // a third point, while a drag from one end onto the other closes the curve; for that row the
    // point count is not compared.
    const Row rows[] = {
        {"a segment at the end", At(0, 20), At(40, -30), 3, false},
        {"a segment at the start", At(-60, 20), At(-90, -30), 3, false},
        {"from the end onto the start closes", At(0, 20), At(-60, 20), 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.View().ClearSelection(false);
        auto* open = AddCurve(Polyline({At(-60, 20), At(0, 20)}));
        Select(open);
        Use("LineTool");
        // Taken after the line is on the page and selected, so the one step expected at the end is
        // the edit and not the adding of the line.
        const QByteArray start = Bytes();
        const int now = Stack().UndoSize();
        Hover(row.from);
        EXPECT_EQ(line->GetDragState(), LineTool::kOverEnd);
        EXPECT_EQ(CursorImage(), Resource(LineTool::kCursorExtend));
        EXPECT_EQ(Status(), CString(u"Line:: |Click-drag| to add a new line segment."));
        Drag(row.from, row.to, Qt::NoModifier, false);
        // Read before the release, while the pointer still rests on the other end; the cursor
        // announces that letting go will close the line.
        if (row.closed)
            EXPECT_EQ(CursorImage(), Resource(LineTool::kCursorClose));
        Release(row.to);
        const V2DCurve& curve = open->GetSubCurve(0);
        EXPECT_EQ(curve.IsClosed(), row.closed);
        if (!row.closed)
            EXPECT_EQ(curve.GetPointCount(), row.points);
        ExpectOneStep(start, now, 2287);
    }
}

TEST_F(LineToolTest, AClosedShapeShowsBoxesButAPressOnThemStartsANewLine)
{
    auto* shape = AddCurve(Polyline({At(-60, 0), At(0, -40), At(60, 0)}, true));
    Select(shape);
    Use("LineTool");
    // A copy of the triangle's curve, to show that the drag from its corner left it alone.
    const V2DCurve kept = shape->GetSubCurve(0);
    Hover(At(-60, 0));
    // A closed shape has no loose end to extend, so even right on a corner the state stays 0 and
    // the status offers a new line.
    EXPECT_EQ(line->GetDragState(), 0);
    EXPECT_EQ(Status(), CString(u"Line:: |Click-drag| to create a new line."));
    Drag(At(-60, 0), At(-20, 40));
    EXPECT_EQ(shape->GetSubCurve(0).GetPointCount(), kept.GetPointCount());
    // Something other than the shape is selected after the drag, as the new line takes its place.
    EXPECT_NE(Selected(), shape);
}

TEST_F(LineToolTest, APressOnALockedLayerWarnsAndDrawsNothing)
{
    LayerInfo* info = harness.View().GetPrimaryLayer(spread)->GetInfo();
    info->m_Locked = true;
    // Taken after the layer is locked, so the lock itself cannot show up as a change made by the
    // drag.
    const QByteArray locked = Bytes();
    ScriptedMessageBoxes boxes;
    Drag(At(0, 0), At(40, 40));
    // The warning has to come once, with no other box beside it.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3571});
    ExpectNoStep(locked, steps);
    info->m_Locked = false;
}

TEST_F(LineToolTest, TheCommandChoosesTheToolWhichIsNoPointer)
{
    Use("SelectTool");
    harness.View().OnCmdMsg(35152, CN_COMMAND, nullptr, nullptr);
    ASSERT_NE(harness.CurrentTool(), nullptr);
    EXPECT_STREQ(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, "LineTool");
    // Both commands are asked after the tool is chosen: its own must show as pressed, and the
    // other id must not.
    for (const auto& [id, pressed] : {std::pair{35152u, 1}, std::pair{34993u, 0}}) {
        CCmdUI ui(id);
        ui.DoUpdate(&harness.View(), true);
        EXPECT_EQ(ui.GetCheck(), pressed) << id;
    }
}
