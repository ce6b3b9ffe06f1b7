/*
 * Drives the tool that edits a quick shape's parameters through its handles, typed values, a
 * double click, the radius lock and the caption on the bar. Place builds the shape, selects it and
 * picks the tool, then saves the document bytes and the undo depth against which the edits are
 * measured. Handle and track points are worked out in the shape's coordinates and converted to the
 * spread before the mouse uses them. The last test needs no document and checks the handle
 * arithmetic alone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QLabel>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>

#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPControlLabel.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/shape/QShapeEditTool.h"
#include "tools/shape/ParameterHandles.h"

namespace {

constexpr UINT kEditQuickShape = 2252;

// The first library shape whose parameter count passes the test; -1 when
// none does.
template <typename Test> int FindShape(Test test)
{
    for (int type = 0; type < 40; ++type) {
        std::unique_ptr<V2DQuickShape> shape(V2DQuickShapesLibrary::Instance()->CreateQuickShape(type));
        if (shape && shape->GetType() == type && test(*shape))
            return type;
    }
    return -1;
}

class QShapeEditTest : public CurveToolTest
{
public:
    // The shape has to be on the layer and selected before the tool is picked. ASSERT_NE leaves by
    // a plain return, so this method must stay void, and a failure ends Place but not the test
    // that called it.
    void Place(int type)
    {
        shape = new QuickShape;
        shape->SetShapeType(type);
        shape->SetSize(CSize(160 * px, 100 * px));
        const CPoint corner = At(-80, -50);
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(corner.x, corner.y)));
        shape->UpdateShape();
        layer->AppendChild(shape);
        shape->InvalidateBounds(250);
        harness.Hold(300);
        Select(shape);
        tool = dynamic_cast<QShapeEditTool*>(Use("QShapeEditTool"));
        ASSERT_NE(tool, nullptr);
        before = Bytes();
        steps = Stack().UndoSize();
    }
    // A point of the shape's own coordinates on the spread.
    CPoint OnSpread(CPoint local)
    {
        // Goes from the shape to the engine's view coordinates first, then back through the
        // inverse of the spread's transform; the two steps cannot be swapped.
        TileEngine* engine = Engine();
        engine->GetObjectTransform(shape, false).ApplyTo(static_cast<POINT&>(local));
        engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(local));
        return local;
    }
    CPoint HandleCentre(int index) { return OnSpread(tool->GetHandleRect(index, true).CenterPoint()); }
    // A point on the track of the parameter at the fraction of the box.
    CPoint AlongTrack(int index, double fraction)
    {
        // The fraction may lie outside 0 to 1, which gives a point beyond the end of the track.
        // Across a box 1000 wide, 1.7 lands 700 past the right edge.
        const CRect box(shape->GetBBox(true));
        const CPoint centre = tool->GetHandleRect(index, true).CenterPoint();
        const int side = shape->GetParam(index).GetTrackSide();
        CPoint at = centre;
        if (side == 0 || side == 2)
            at.y = box.top + LONG(box.Height() * fraction);
        else
            at.x = box.left + LONG(box.Width() * fraction);
        return OnSpread(at);
    }
    int Value(int index) const { return shape->GetParam(index).GetValue(); }

    QuickShape* shape = nullptr;
    QShapeEditTool* tool = nullptr;
    QByteArray before;
    int steps = 0;
};

// A shape with parameters that are not radii.
int ShapeWithParameters()
{
    // Only parameter 0 is checked for being a radius, as the tests that use this shape drag or
    // type into that one. The result can be -1, so callers assert on it before Place.
    return FindShape([](const V2DQuickShape& s) { return s.GetParamCount() > 0 && !s.IsParamRadius(0); });
}

// Gathers the areas the viewport is asked to paint, as the window hands
// them to it once the pending updates are drawn.
class PaintedAreas : public QObject
{
public:
    // The filter is installed for the lifetime of this object, so the viewport must outlive it.
    explicit PaintedAreas(QWidget& viewport) : m_viewport(viewport) { m_viewport.installEventFilter(this); }
    ~PaintedAreas() override { m_viewport.removeEventFilter(this); }
    // Draws every pending update and gives what it covered since the last call.
    QRegion Take()
    {
        // Sending the request straight to the window makes Qt paint the pending updates now, and
        // those paint events pass through the filter before the call returns.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_viewport.window(), &request);
        QRegion painted;
        // The swap hands over the gathered region and leaves the member empty for the next call.
        painted.swap(m_painted);
        return painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_viewport && event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the event go on to the viewport, so watching does not stop it from
        // painting.
        return false;
    }

private:
    QWidget& m_viewport;
    QRegion m_painted;
};

} // namespace

TEST_F(QShapeEditTest, AHandleDragIsOneStepAndEscapePutsTheShapeBack)
{
    const int type = ShapeWithParameters();
    ASSERT_GE(type, 0);
    Place(type);
    const V2DQuickShapeParam start = shape->GetParam(0);
    Hover(HandleCentre(0));
    EXPECT_EQ(tool->GetDragState(), QShapeEditTool::kHandleState);
    QCursor cursor;
    ASSERT_TRUE(tool->GetCursor(cursor));

    // Esc halfway restores the shape and records nothing.
    Drag(HandleCentre(0), AlongTrack(0, start.GetValue() == start.GetMinimum() ? 0.9 : 0.05),
         Qt::NoModifier, false);
    EXPECT_NE(Value(0), start.GetValue());
    Key(Qt::Key_Escape);
    // Escape has already ended the drag, so this release at another point of the track must not
    // change the value again.
    Release(AlongTrack(0, 0.5));
    EXPECT_EQ(shape->GetParam(0), start);
    ExpectNoStep(before, steps);
    // What is on screen after partial repaints has to equal a picture rendered from scratch, which
    // shows up anything the drag left behind.
    EXPECT_EQ(harness.Grab(), harness.FreshRender());

    Drag(HandleCentre(0), AlongTrack(0, start.GetValue() == start.GetMinimum() ? 0.9 : 0.05));
    EXPECT_NE(Value(0), start.GetValue());
    ExpectOneStep(before, steps, kEditQuickShape);
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST_F(QShapeEditTest, AHandleDragRepaintsTheHandleWhereItWasAndWhereItGoes)
{
    const int type = ShapeWithParameters();
    ASSERT_GE(type, 0);
    Place(type);
    const V2DQuickShapeParam start = shape->GetParam(0);
    // Takes two opposite corners from shape to spread, paper and client pixels. Normalizing puts
    // them in order should a transform have swapped them.
    const auto handleOnScreen = [&] {
        const CRect handle = tool->GetHandleRect(0, false);
        const QPoint a = harness.ToClient(Paper(OnSpread(handle.TopLeft())));
        const QPoint b = harness.ToClient(Paper(OnSpread(handle.BottomRight())));
        return QRect(a, b).normalized();
    };
    const QRect was = handleOnScreen();
    ASSERT_FALSE(was.isEmpty());
    PaintedAreas painted(*harness.View().viewport());
    harness.Settle();
    // Discards what was painted while the shape was being set up, so that the next Take covers the
    // drag alone.
    painted.Take();

    // The button stays down, so the repaint measured is the one made during the drag and not one
    // made when it ends.
    Drag(HandleCentre(0), AlongTrack(0, start.GetValue() == start.GetMinimum() ? 0.9 : 0.05), Qt::NoModifier,
         false);
    ASSERT_NE(Value(0), start.GetValue());
    const QRect goes = handleOnScreen();
    // With both places equal, painting the new one would also cover the old one and the checks
    // below would prove nothing.
    ASSERT_NE(goes, was);
    const QRegion drawn = painted.Take();
    EXPECT_TRUE(drawn.contains(was)) << "the handle's old place is left on screen";
    EXPECT_TRUE(drawn.contains(goes)) << "the handle's new place is never drawn";
    Key(Qt::Key_Escape);
    Release(AlongTrack(0, 0.5));
}

TEST_F(QShapeEditTest, PastTheEndsOfTheTrackTheValueStaysAtItsLimits)
{
    const int type = ShapeWithParameters();
    ASSERT_GE(type, 0);
    Place(type);
    const V2DQuickShapeParam param = shape->GetParam(0);
    struct Case
    {
        double fraction;
        int expected;
    };
    for (const Case c : {Case{-0.6, param.GetMinimum()}, Case{1.7, param.GetMaximum()}}) {
        SCOPED_TRACE(c.fraction);
        // The handle's centre is read anew on each pass, because the first drag leaves it at the
        // minimum end and the second has to press it there.
        Drag(HandleCentre(0), AlongTrack(0, c.fraction));
        EXPECT_EQ(Value(0), c.expected);
    }
    // Two drags, two steps: being held at a limit does not merge them or drop one.
    EXPECT_EQ(Stack().UndoSize(), steps + 2);
}

TEST_F(QShapeEditTest, ADragBackToTheStartAndAnUnchangedEnterAreEachStillOneStep)
{
    const int type = ShapeWithParameters();
    ASSERT_GE(type, 0);
    Place(type);
    const CPoint handle = HandleCentre(0);
    Hover(handle);
    const CPoint away = AlongTrack(0, 0.5);
    harness.QueueMove(Paper(away));
    harness.Press(Paper(handle));
    harness.Settle();
    harness.MoveTo(Paper(away));
    harness.MoveTo(Paper(handle));
    Release(handle);
    // The value ends where it began, so the bytes cannot show that a step was made; the undo depth
    // and the step's name do.
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), LoadResString(kEditQuickShape));

    VCUnit unit;
    // Reads the current value in its unit, so that the committing edit below passes in exactly
    // what the shape already has.
    ASSERT_TRUE(shape->GetQuickShape()->GetUnitValue(0, unit));
    tool->OnParameterEdit(0, unit.GetValue(), true);
    EXPECT_EQ(Stack().UndoSize(), steps + 2);
    EXPECT_EQ(LastStep(), LoadResString(kEditQuickShape));
}

TEST_F(QShapeEditTest, LiveEditsAreTakenBackByTheCommitAndByEscape)
{
    const int type = ShapeWithParameters();
    ASSERT_GE(type, 0);
    Place(type);
    VCUnit minimum, maximum, initial;
    ASSERT_TRUE(shape->GetQuickShape()->GetUnitRange(0, minimum, maximum, initial));
    const V2DQuickShapeParam start = shape->GetParam(0);
    // Picks a limit that differs from the starting value, given in the parameter's unit as
    // OnParameterEdit takes it and not as the raw parameter value.
    const double typed = start.GetValue() == start.GetMaximum() ? minimum.GetValue() : maximum.GetValue();

    tool->OnParameterEdit(0, typed, false);
    EXPECT_NE(shape->GetParam(0), start);
    tool->Cancel();
    EXPECT_EQ(shape->GetParam(0), start);
    ExpectNoStep(before, steps);

    // The false marks a live edit, which changes the shape without a step, and the true commits.
    // Since the saved bytes are older than the live edit, the single step has to span both calls.
    tool->OnParameterEdit(0, typed, false);
    tool->OnParameterEdit(0, typed, true);
    ExpectOneStep(before, steps, kEditQuickShape);
}

TEST_F(QShapeEditTest, ADoubleClickOnAHandleResetsEveryParameterInOneStep)
{
    const int type = ShapeWithParameters();
    ASSERT_GE(type, 0);
    Place(type);
    // A new shape of the same type supplies the default values to compare with after the reset.
    std::unique_ptr<V2DQuickShape> fresh(V2DQuickShapesLibrary::Instance()->CreateQuickShape(type));
    for (int i = 0; i < shape->GetParamCount(); ++i) {
        V2DQuickShapeParam p = shape->GetParam(i);
        // A value at its minimum goes to the maximum and any other goes to the minimum, so a
        // parameter that starts at its default moves off it.
        p.SetValue(p.GetValue() == p.GetMinimum() ? p.GetMaximum() : p.GetMinimum());
        shape->SetParam(i, p);
    }
    shape->InvalidateBounds(250);
    harness.Hold(300);
    // The values were set directly on the shape, so the bytes saved by Place no longer describe
    // the state before the double click.
    before = Bytes();
    Hover(HandleCentre(0));
    harness.DoubleClick(Paper(HandleCentre(0)));
    harness.Settle();
    for (int i = 0; i < shape->GetParamCount(); ++i)
        EXPECT_EQ(shape->GetParam(i).GetValue(), fresh->GetParam(i).GetValue()) << i;
    ExpectOneStep(before, steps, kEditQuickShape);
}

TEST_F(QShapeEditTest, LockedRadiiHaveNoHandlesAndCannotBePressed)
{
    // The first radius found decides whether the shape qualifies, and a shape without one is
    // refused. That guarantees the search for a radius below comes to an end.
    const int type = FindShape([](const V2DQuickShape& s) {
        for (int i = 0; i < s.GetParamCount(); ++i)
            if (s.IsParamRadius(i))
                return s.CanLockRadii();
        return false;
    });
    ASSERT_GE(type, 0);
    Place(type);
    int radius = 0;
    while (!shape->GetQuickShape()->IsParamRadius(radius))
        ++radius;
    // Saved before locking, because the handle's rectangle is empty afterwards and would no longer
    // tell where to hover.
    const CPoint handle = HandleCentre(radius);
    tool->ToggleLockGeometry();
    ExpectOneStep(before, steps, kEditQuickShape);
    ASSERT_TRUE(shape->GetQuickShape()->GetLockRadii());
    EXPECT_TRUE(tool->GetHandleRect(radius, true).IsRectEmpty());
    Hover(handle);
    EXPECT_NE(tool->GetDragState(), QShapeEditTool::kHandleState);
}

// The bar's parameter caption is a label of its own, as the main frame
// makes it: it shows the parameter's short name, never the string slot's.
TEST_F(QShapeEditTest, TheBarsParameterCaptionShowsTheParametersName)
{
    Place(0);
    ASSERT_GT(shape->GetParamCount(), 0) << "a rectangle has its corner radius";
    CXTPControlLabel caption(QShapeEditTool::kFirstLabel);
    QToolBar bar;
    QWidgetAction hosted(&bar);
    hosted.setDefaultWidget(caption.CreateWidget(&bar));
    // The bar gives every hosted control its string's tip.
    hosted.defaultWidget()->setToolTip(LoadResString(QShapeEditTool::kFirstLabel).ToQString());
    ContextControlCreate record;
    record.id = QShapeEditTool::kFirstLabel;
    record.control = &hosted;
    // The label already carries the string's tip, so the tool has to replace both text and tip
    // here for the checks below to pass.
    tool->OnContextControlCreated(&record);
    CString name;
    CString hint;
    shape->GetQuickShape()->GetShortDesc(0, name);
    shape->GetQuickShape()->GetHint(0, hint);
    ASSERT_FALSE(name.IsEmpty());
    auto* label = qobject_cast<QLabel*>(hosted.defaultWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), name.ToQString());
    EXPECT_EQ(label->toolTip(), hint.ToQString()) << "the tip is the parameter's hint";
}

// Sides 0 to 3 are left, top, right and bottom, and each centre lies 120 outside the box. Along
// the edge the place is the value's share of its range: 25 of 0 to 100 on a width of 1000 gives x
// 250, and 10 in a range of 10 to 20 gives 0.
TEST(ParameterHandles, HandlesSitOnTheirSideAtTheValuesPlace)
{
    const CRect box(0, 0, 1000, 500);
    const ParameterHandles handles(box, 10);
    struct Case
    {
        V2DQuickShapeParam param;
        CPoint centre;
    };
    const Case cases[] = {
        {V2DQuickShapeParam(0, 100, 50, 0), CPoint(-120, 250)},
        {V2DQuickShapeParam(0, 100, 25, 1), CPoint(250, -120)},
        {V2DQuickShapeParam(0, 100, 100, 2), CPoint(1120, 500)},
        {V2DQuickShapeParam(10, 20, 10, 3), CPoint(0, 620)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(handles.GetHandleRect(c.param, 6).CenterPoint(), c.centre) << c.param.GetTrackSide();
    // Pointers beyond the ends pin the value.
    EXPECT_EQ(ParameterHandles::ValueAt(V2DQuickShapeParam(0, 100, 50, 1), box, CPoint(-40, 0)), 0);
    EXPECT_EQ(ParameterHandles::ValueAt(V2DQuickShapeParam(0, 100, 50, 1), box, CPoint(4000, 0)), 100);
    // On a side track y counts: 125 of the height of 500 is a quarter, hence 25.
    EXPECT_EQ(ParameterHandles::ValueAt(V2DQuickShapeParam(0, 100, 50, 2), box, CPoint(0, 125)), 25);
}
