/*
 * Checks elliptical arcs from drawing to editing: five clicks make an arc, then its start and
 * length are changed by typed values, by dragging and through the real toolbar fields. The drawing
 * fixture works with the arc tool alone, while the editing fixture places a ready half ellipse and
 * selects it. The window fixture builds on the editing one and wraps a running application around
 * it, so the fields exist on a toolbar. Angles start at the right end of the axis and grow
 * downward on the screen, so a quarter turn points straight down.
 */
#include "CurveToolFixture.h"

#include <cmath>

#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QValidator>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"

#include "model/shapes/ArcObject.h"
#include "tools/curve/ArcEditTool.h"
#include "tools/curve/ArcTool.h"

namespace {

// The tests write angles as fractions of this value, and Degrees() converts by it, so they do not
// depend on the unit's size.
constexpr double kTurn = ArcObject::FullTurn;

class ArcTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        harness.View().ClearSelection(false);
        arcTool = dynamic_cast<ArcTool*>(Use("ArcTool"));
        ASSERT_NE(arcTool, nullptr);
        steps = Stack().UndoSize();
    }
    // The axis from (-80, 0) to (80, 0), the second axis 40 down, then the
    // start and end clicks.
    ArcObject* Draw(const CPoint& start, const CPoint& end)
    {
        QuickClick(At(-80, 0));
        // The tool holds the arc from the first click on. It is fetched here so that the tests can
        // check that the finished, selected object is this same one.
        ArcObject* arc = arcTool->GetArc();
        QuickClick(At(80, 0));
        QuickClick(At(0, 40));
        QuickClick(start);
        QuickClick(end);
        return arc;
    }
    ArcObject* Selected() { return dynamic_cast<ArcObject*>(harness.View().GetSelection()->GetSingleObject()); }

    ArcTool* arcTool = nullptr;
    int steps = 0;
};

TEST_F(ArcTest, FiveClicksMakeOneArcInsertedInOneStep)
{
    // The last click sets only a direction: (0, 80) lies beyond the second radius of 40, yet the
    // arc ends a quarter turn on, and being outside the ellipse it makes no pie.
    ArcObject* arc = Draw(At(80, 0), At(0, 80));
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(Selected(), arc);
    EXPECT_EQ(arc->GetRadius1(), 80 * px);
    EXPECT_EQ(arc->GetRadius2(), 40 * px);
    EXPECT_NEAR(arc->GetStartAngle(), 0, 1e-6);
    EXPECT_NEAR(arc->GetArcLength(), kTurn / 4, 1e-3);
    EXPECT_FALSE(arc->IsPie());
    EXPECT_EQ(arcTool->GetDragState(), ArcTool::kWaiting);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
}

TEST_F(ArcTest, EndingAtTheStartGivesTheWholeEllipseAndInsideAPie)
{
    // Equal start and end would give a length of zero; it is taken as the full turn instead.
    ArcObject* whole = Draw(At(80, 0), At(80, 0));
    ASSERT_NE(whole, nullptr);
    EXPECT_NEAR(whole->GetArcLength(), kTurn, 1e-6);
    harness.View().ClearSelection(false);
    Use("ArcTool");
    // Draw() works through this member, so it must point to the tool that is current now.
    arcTool = dynamic_cast<ArcTool*>(harness.CurrentTool());
    // The point (0, 10) is inside the ellipse, which reaches down to y 40.
    ArcObject* pie = Draw(At(80, 0), At(0, 10));
    ASSERT_NE(pie, nullptr);
    EXPECT_TRUE(pie->IsPie());
}

TEST_F(ArcTest, UndoAndRedoWaitForTheLastClick)
{
    EXPECT_TRUE(arcTool->AllowsUndo()) << arcTool->GetDragState();
    QuickClick(At(-80, 0));
    // The counter is the number of clicks already made. Each round checks first and then makes the
    // next click; the fourth only checks, so the fifth click, after the loop, is the one that
    // finishes the arc.
    for (const int clicks : {1, 2, 3, 4}) {
        SCOPED_TRACE(clicks);
        EXPECT_FALSE(arcTool->AllowsUndo());
        EXPECT_FALSE(arcTool->AllowsRedo());
        if (clicks < 4)
            QuickClick(At(-80 + 40 * clicks, 20 * clicks));
    }
    QuickClick(At(0, 80));
    EXPECT_TRUE(arcTool->AllowsUndo());
}

TEST_F(ArcTest, EscAfterTheFirstClickLeavesTheArcSelected)
{
    QuickClick(At(-80, 0));
    ArcObject* arc = arcTool->GetArc();
    ASSERT_NE(arc, nullptr);
    Key(Qt::Key_Escape);
    // Escape ends the tool but not the arc: after a single click it is already on the layer and
    // stays there.
    EXPECT_EQ(Selected(), arc);
    EXPECT_NE(arc->GetParent(), nullptr);
    EXPECT_NE(harness.CurrentTool(), arcTool);
}

class ArcEditTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        arc = new ArcObject;
        arc->SetArc(At(0, 0), 80 * px, 40 * px, 0, kTurn / 2, 0, false);
        layer->AppendChild(arc);
        arc->InvalidateBounds(250);
        harness.Hold(300);
        Select(arc);
        tool = dynamic_cast<ArcEditTool*>(Use("ArcEditTool"));
        ASSERT_NE(tool, nullptr);
        // Taken after the arc is in place, so the one-step checks see only the edits.
        before = Bytes();
        steps = Stack().UndoSize();
    }
    double Degrees(double radians) { return radians * 360 / kTurn; }

    ArcObject* arc = nullptr;
    ArcEditTool* tool = nullptr;
    QByteArray before;
    int steps = 0;
};

TEST_F(ArcEditTest, TypedAnglesAreBroughtIntoRange)
{
    struct Case
    {
        UINT field;
        double typed;
        double start;
        double length;
    };
    // The rows build on each other: the 270 left by the second row remains the start in the last
    // two. A start of 360 wraps to 0, while a length of 360 is kept as the whole ellipse and only
    // larger values wrap, 450 to 90.
    const Case cases[] = {
        {ArcEditTool::kStartField, 360, 0, 180},
        {ArcEditTool::kStartField, -90, 270, 180},
        {ArcEditTool::kLengthField, 360, 270, 360},
        {ArcEditTool::kLengthField, 450, 270, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tool->OnAngleTyped(c.field, c.typed);
        EXPECT_NEAR(Degrees(arc->GetStartAngle()), c.start, 1e-6);
        EXPECT_NEAR(Degrees(arc->GetArcLength()), c.length, 1e-6);
    }
    EXPECT_EQ(tool->GetFieldText(ArcEditTool::kLengthField), CString(u"90.0"));
}

TEST_F(ArcEditTest, SuccessiveTypedValuesAreOneArcEdit)
{
    tool->OnAngleTyped(ArcEditTool::kStartField, 10);
    tool->OnAngleTyped(ArcEditTool::kStartField, 20);
    tool->OnAngleTyped(ArcEditTool::kStartField, 30);
    EXPECT_NEAR(Degrees(arc->GetStartAngle()), 30, 1e-6);
    // The three values share one undo step, and the arc keeps the last.
    ExpectOneStep(before, steps, 1235);
}

TEST_F(ArcEditTest, DraggingTheStartKeepsTheEnd)
{
    // The end point is read before the drag. The start goes from 0 to 90 degrees, so the length
    // has to shrink for the end to stay put.
    const CPoint end = arc->GetArcEndPoint();
    const CPoint start = arc->GetArcStartPoint();
    Hover(start);
    EXPECT_EQ(tool->GetDragState(), ArcEditTool::kStartHandle);
    Drag(start, At(0, 60));
    EXPECT_NEAR(Degrees(arc->GetStartAngle()), 90, 1.0);
    const CPoint endAfter = arc->GetArcEndPoint();
    EXPECT_NEAR(endAfter.x, end.x, 2);
    EXPECT_NEAR(endAfter.y, end.y, 2);
    ExpectOneStep(before, steps, 1235);
}

// With the program's window: the context toolbar shows the two angle
// fields as unit edits of 0 to 360 degrees, and a value typed there and
// handed over is one arc edit.
class ArcFieldsTest : public ArcEditTest
{
public:
    void SetUp() override
    {
        app = env.MakeApp();
        // The application must be running before the base fixture makes its view and tool.
        ASSERT_TRUE(app->InitInstance());
        ArcEditTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it is looked for
        // here before its results are used.
        ASSERT_FALSE(HasFatalFailure());
        routed = std::make_unique<RoutedToView>(*app, harness.View());
        harness.View().UpdateContextToolbar(tool, true);
        // Retaken once the toolbar is filled, replacing the values from the base fixture.
        before = Bytes();
        steps = Stack().UndoSize();
    }
    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the routing refers to both the application and
        // the view, so it goes first.
        routed.reset();
        ArcEditTest::TearDown();
        app->ExitInstance();
    }
    QToolBar& Bar() { return *app->GetMainFrame()->GetContextToolbar(); }

    // Declared before the application, so that it is destroyed after it.
    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app;
    std::unique_ptr<RoutedToView> routed;
};

TEST_F(ArcFieldsTest, TheAngleFieldsAreUnitEditsOfDegrees)
{
    for (const UINT id : {ArcEditTool::kStartField, ArcEditTool::kLengthField}) {
        SCOPED_TRACE(id);
        CXTPUnitEdit* field = tool->GetField(id);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetMinimum(), 0);
        EXPECT_EQ(field->GetMaximum(), 360);
        EXPECT_EQ(field->GetUnitCode(), 22);
        auto* edit = qobject_cast<QLineEdit*>(field->GetWidget());
        ASSERT_NE(edit, nullptr);
        // The place is counted from the end of the bar: the start field is the third action from
        // last, the length field the last one.
        EXPECT_EQ(Bar().widgetForAction(Bar().actions().value(Bar().actions().size() - (id == ArcEditTool::kStartField ? 3 : 1))), edit)
            << "the field stands on the bar in its place";
        EXPECT_EQ(field->GetEditText(), (id == ArcEditTool::kStartField ? QStringLiteral("0.0") : QStringLiteral("180.0")));
        ASSERT_NE(edit->validator(), nullptr);
        QString outside = QStringLiteral("400");
        int at = 0;
        EXPECT_NE(edit->validator()->validate(outside, at), QValidator::Acceptable) << "above 360";
    }
    auto* start = qobject_cast<QLineEdit*>(tool->GetField(ArcEditTool::kStartField)->GetWidget());
    // setText does not emit textEdited as typed keys do; the Enter that follows hands the value
    // over.
    start->setText(QStringLiteral("45"));
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_NEAR(Degrees(arc->GetStartAngle()), 45, 1e-6);
    EXPECT_NEAR(Degrees(arc->GetArcLength()), 180, 1e-6);
    ExpectOneStep(before, steps, 1235);
}

// Typed into the real fields: each change is applied as it is typed and
// Enter hands the value over; a start of 360 is a start of 0.
TEST_F(ArcFieldsTest, AnglesTypedIntoTheFieldsEditTheArc)
{
    struct Case
    {
        UINT field;
        const char* typed;
        double start;
        double length;
    };
    // The rows carry over: the start of 30 survives the length edit, and the length of 90 survives
    // the start being set to 360, which reads back as 0.
    for (const Case& c : {Case{ArcEditTool::kStartField, "30", 30, 180}, Case{ArcEditTool::kLengthField, "90", 30, 90},
                          Case{ArcEditTool::kStartField, "360", 0, 90}, Case{ArcEditTool::kLengthField, "360", 0, 360}}) {
        SCOPED_TRACE(c.typed);
        auto* edit = qobject_cast<QLineEdit*>(tool->GetField(c.field)->GetWidget());
        ASSERT_NE(edit, nullptr);
        // Selecting the old text makes the typed digits replace it instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_NEAR(Degrees(arc->GetStartAngle()), c.start, 1e-6);
        EXPECT_NEAR(Degrees(arc->GetArcLength()), c.length, 1e-6);
    }
}

} // namespace
