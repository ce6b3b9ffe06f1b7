/*
 * Drives a mouse tool through a real view and checks its drags, clicks, wheel handling, panning,
 * status text, snapping and answers to view hints. The fixture puts a recording tool into a view
 * harness. The tests send gestures through the harness or call the tool's handlers directly, then
 * compare state, log, scroll bars or pixels with the expected ones. The recording tool keeps its
 * settings and log in statics, so the fixture resets them before each test. Points are mostly
 * paper coordinates, which the harness turns into client pixels using the zoom and scroll of that
 * moment.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>
#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/SystemMetrics.h"
#include "platform/ui/VUIMouseWheel.h"
#include "settings/AppAttributesMgr.h"
#include "support/WhiteImage.h"
#include "support/view/ViewHarness.h"
#include "tools/MouseTool.h"

namespace {

// A mouse tool that notes its hooks, draws a rectangle from the drag start
// to the drag point as its XOR feedback, and counts clicks up to a limit
// the test sets.
class HookTool : public MouseTool
{
    // The view is handed the runtime class and gives back the tool, so a test has no constructor
    // call through which to pass settings. That is why the settings and the log below are static.
    DECLARE_DYNCREATE(HookTool)

public:
    int GetMaxClickCount() override { return s_limit; }
    void OnPress(UINT, const CPoint&) override { s_log.push_back("press"); }
    void OnHover(UINT, const CPoint&) override { s_log.push_back("hover"); }
    void OnDoubleClick(UINT, int, int) override { s_log.push_back("double"); }
    void OnMultiClick(UINT, int, int, int count) override
    {
        // The count goes into the log text, so a test sees which click of a series arrived as well
        // as that one did.
        s_log.push_back("multi " + std::to_string(count));
    }
    void OnDragEnd(UINT) override { s_log.push_back("drag end"); }
    void OnSelectionChanged() override
    {
        s_log.push_back("selection");
        MouseTool::OnSelectionChanged();
    }
    // Logs without calling the base, so the ruler tests see the call itself and not its effect on
    // a ruler.
    void UpdateRulerSelection() override { s_log.push_back("rulers"); }
    void AfterDrag() override { s_log.push_back("after drag"); }
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override
    {
        // The same rectangle, GetDragRect(true), is drawn by hand in the XOR test. Changing the
        // shape here means changing it there too.
        if (s_feedback)
            surface.Rectangle(GetDragRect(true));
    }
    // Starts a left drag the way derived tools do.
    void OnLButtonDown(UINT flags, const CPoint& point) override
    {
        // The base goes first because it counts the click and calls the press hooks. The drag then
        // starts only if the base left the tool idle with no drag running, so a press that already
        // began something is not started twice.
        MouseTool::OnLButtonDown(flags, point);
        if (s_dragOnPress && !IsDragging() && GetDragState() == kIdle)
            BeginDragInState(kLeftDrag, flags, point.x, point.y);
    }

    // Click count at which a series wraps: with 3, quick presses count 1, 2, 3, 1.
    static int s_limit;
    static bool s_feedback;
    // Off for the click tests, which call the press handler several times with no release and
    // would otherwise start a drag on the first press.
    static bool s_dragOnPress;
    static std::vector<std::string> s_log;
};
IMPLEMENT_DYNCREATE(HookTool, MouseTool)
int HookTool::s_limit = 2;
bool HookTool::s_feedback = true;
bool HookTool::s_dragOnPress = true;
std::vector<std::string> HookTool::s_log;

class MouseToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Statics outlive the fixture, so values left by an earlier test have to be put back
        // before the tool is made current and can call any hook.
        HookTool::s_limit = 2;
        HookTool::s_feedback = true;
        HookTool::s_dragOnPress = true;
        HookTool::s_log.clear();
        // The cast is unchecked and relies on the class asked for being the one returned. The
        // assertion after it covers only a null result.
        m_tool = static_cast<HookTool*>(m_view.UseTool(RUNTIME_CLASS(HookTool)));
        ASSERT_NE(m_tool, nullptr);
        // A zoom at which the paper is larger than the view, so both bars scroll.
        m_view.View().SetZoom(4, 1);
        // Lets the work caused by the zoom finish, so that the first grab or scroll position a
        // test takes is a stable one.
        m_view.Settle();
    }
    // Runs after a failed assertion as well, so scripted keys such as Ctrl do not leak into the
    // next test.
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    // Gives the paper point under view pixel (240, 180) at the current zoom and scroll. A test
    // that changes either must call it afterwards, or the point lies under another pixel.
    CPoint PageCentre() { return m_view.ToPaper(QPoint(240, 180)); }

    ViewHarness m_view;
    HookTool* m_tool = nullptr;
};

} // namespace

// The steps form one sequence: each starts in the state the one before it left, so they cannot be
// reordered or run alone. The Escape step, for example, needs the pan begun by the second middle
// press.
TEST_F(MouseToolTest, StateMachineEntersAndLeavesEachState)
{
    const CPoint at = PageCentre();
    const CPoint away(at.x + 20000, at.y + 15000);
    struct Step
    {
        const char* what;
        std::function<void()> act;
        // State and dragging flag are checked apart because they can differ: a right press has a
        // state but no drag, and a press from code enters kLeftDrag with the flag still false.
        int state;
        bool dragging;
    };
    // The lambdas capture the local points by reference, so the table must not outlive this test
    // body.
    const std::vector<Step> steps = {
        {"left press starts the tool's drag", [&] { m_view.Press(at); }, MouseTool::kLeftDrag, true},
        {"a right press during it starts nothing", [&] { m_view.Press(at, Qt::RightButton); },
         MouseTool::kLeftDrag, true},
        {"left up after the drag", [&] { m_view.Release(away); }, MouseTool::kIdle, false},
        {"right press", [&] { m_view.Press(at, Qt::RightButton); }, MouseTool::kRightPress, false},
        {"right up", [&] { m_view.Release(at, Qt::RightButton); }, MouseTool::kIdle, false},
        {"middle press pans", [&] { m_view.Press(at, Qt::MiddleButton); }, MouseTool::kPan, true},
        {"middle up", [&] { m_view.Release(at, Qt::MiddleButton); }, MouseTool::kIdle, false},
        {"middle press again", [&] { m_view.Press(at, Qt::MiddleButton); }, MouseTool::kPan, true},
        {"Escape cancels the pan", [&] { m_view.Key(Qt::Key_Escape); }, MouseTool::kIdle, false},
        {"the button coming up afterwards", [&] { m_view.Release(at, Qt::MiddleButton); }, MouseTool::kIdle,
         false},
        {"a press from code", [&] { m_tool->BeginPress(0, CPoint(5, 5)); }, MouseTool::kLeftDrag, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(m_tool->GetDragState(), step.state) << step.what;
        EXPECT_EQ(m_tool->IsDragging(), step.dragging) << step.what;
    }
    // The last step leaves the tool in kLeftDrag without a running drag, so the autosave count
    // below must be 0 even though the state is not idle.
    EXPECT_EQ(m_tool->GetClickCount(), 1) << "a press from code counts as one click";
    EXPECT_EQ(m_view.Document().GetAutoSaveSuspendCount(), 0) << "no drag leaves autosave paused";
    EXPECT_FALSE(m_view.Document().IsOutlineDragging());
}

TEST_F(MouseToolTest, DragKeepsTheDocumentBusyOnlyWhileItRuns)
{
    const CPoint at = PageCentre();
    AppAttributesMgr* attributes = GetAppAttributes();
    bool solid = true;
    // Tells a missing key from a stored value, so the end of the test can restore either
    // situation.
    const bool had = attributes->Get(CString(u"Solid Drag"), solid);
    // The setting is read when the tool becomes active; an outline drag
    // tells the document.
    for (const bool setting : {false, true}) {
        attributes->Set(CString(u"Solid Drag"), setting);
        // Going to another tool and back makes the tool active again. Without this switch the new
        // setting would not be read and the check of IsSolidDrag would see the old one.
        m_view.UseTool(RUNTIME_CLASS(MouseTool));
        m_view.UseTool(RUNTIME_CLASS(HookTool));
        EXPECT_EQ(m_tool->IsSolidDrag(), setting);
        m_view.Press(at);
        // Only the outline drag marks the document: with the setting false the flag is true
        // between press and release, with the setting true it stays false.
        EXPECT_EQ(m_view.Document().IsOutlineDragging(), !setting);
        m_view.Release(at);
        EXPECT_FALSE(m_view.Document().IsOutlineDragging());
    }
    if (had)
        attributes->Set(CString(u"Solid Drag"), solid);
    else
        attributes->RemoveKey(CString(u"Solid Drag"));
    m_view.Press(at);
    // The press pauses autosave once and the release must undo exactly that. A count left above 0
    // would keep autosave paused after the drag.
    EXPECT_EQ(m_view.Document().GetAutoSaveSuspendCount(), 1);
    m_view.MoveTo(CPoint(at.x + 3000, at.y + 3000));
    m_view.Release(CPoint(at.x + 3000, at.y + 3000));
    EXPECT_EQ(m_view.Document().GetAutoSaveSuspendCount(), 0);
    EXPECT_NE(std::find(HookTool::s_log.begin(), HookTool::s_log.end(), "after drag"), HookTool::s_log.end());
    // A cancelled drag ends without its end hook.
    m_view.Press(at);
    // Cleared after the press, so the log holds just what the cancel calls. The exact comparison
    // then proves that "drag end" is absent while "after drag" still runs.
    HookTool::s_log.clear();
    m_tool->CancelDrag();
    EXPECT_EQ(HookTool::s_log, std::vector<std::string>{"after drag"});
    EXPECT_FALSE(m_tool->IsDragging());
    EXPECT_EQ(m_view.Document().GetAutoSaveSuspendCount(), 0);
    // The button is still down for the harness after the cancel. Its release reaches a tool that
    // no longer drags.
    m_view.Release(at);
}

// Presses are given to the handler directly with scripted message times, so the result does not
// depend on how fast the test runs.
TEST_F(MouseToolTest, MultiClickCountsUpToTheToolsLimitAndWraps)
{
    HookTool::s_dragOnPress = false;
    struct Case
    {
        int limit;
        std::vector<std::string> expected;
    } cases[] = {
        // Two is a double click at most: the third quick press is a press.
        {2, {"hover", "press", "hover", "press", "hover", "press", "hover", "press"}},
        {3, {"hover", "press", "hover", "press", "multi 3", "hover", "press"}},
    };
    const CPoint at(100, 100);
    for (const Case& c : cases) {
        HookTool::s_limit = c.limit;
        HookTool::s_log.clear();
        // The second case starts at time 50100 again, at the same point. Without the reset it
        // would begin with the count the first case left.
        m_tool->ResetClickCount();
        DWORD time = 50000;
        for (int i = 0; i < 4; ++i) {
            // The four presses come at 50100, 50200, 50300 and 50400, close enough to form one
            // series. With limit 3 they count 1, 2, 3, 1: the third logs "multi 3" in place of
            // hover and press, and the fourth logs hover and press again.
            SetMessageTime(time += 100);
            m_tool->OnLButtonDown(0, at);
        }
        EXPECT_EQ(HookTool::s_log, c.expected) << "limit " << c.limit;
    }
    // Too slow, or too far: counting starts again.
    HookTool::s_limit = 3;
    m_tool->ResetClickCount();
    HookTool::s_log.clear();
    SetMessageTime(70000);
    m_tool->OnLButtonDown(0, at);
    // One millisecond beyond the double click time at the same point, so time alone breaks the
    // series.
    SetMessageTime(70000 + GetDoubleClickTime() + 1);
    m_tool->OnLButtonDown(0, at);
    EXPECT_EQ(m_tool->GetClickCount(), 1);
    // Just one millisecond after the last press, so time would allow a second click. The shift by
    // the full double click width is what makes the count start at 1 again.
    SetMessageTime(70000 + GetDoubleClickTime() + 2);
    m_tool->OnLButtonDown(0, CPoint(at.x + GetSystemMetrics(SM_CXDOUBLECLK), at.y));
    EXPECT_EQ(m_tool->GetClickCount(), 1);
}

// The handler is called with the amount in notches. With Ctrl only the sign matters, so three
// notches give a factor of 1.25 and not 1.25 three times over, about 1.95.
TEST_F(MouseToolTest, WheelZoomsExactlyAndScrollsATenthOfAPage)
{
    DornelView& view = m_view.View();
    const CPoint pointer(200, 150);
    struct Case
    {
        const char* what;
        Qt::KeyboardModifiers keys;
        float amount;
        double zoomFactor; // of the zoom before
        int dx;            // bar movement in tenths of a page
        int dy;
    } cases[] = {
        {"Ctrl and away", Qt::ControlModifier, 1, 1.25, 0, 0},
        {"Ctrl and towards", Qt::ControlModifier, -1, 0.8, 0, 0},
        {"Ctrl and three notches is still one step", Qt::ControlModifier, 3, 1.25, 0, 0},
        {"plain scrolls up", Qt::NoModifier, 1, 1, 0, -1},
        {"plain scrolls down", Qt::NoModifier, -1, 1, 0, 1},
        {"Shift scrolls sideways", Qt::ShiftModifier, -1, 1, 1, 0},
        {"Shift and away", Qt::ShiftModifier, 1, 1, -1, 0},
    };
    for (const Case& c : cases) {
        // Zoom and scroll are set again for each row, so a row does not build on the one before.
        // The expected positions are not clamped, so the bars must start at least a tenth of a
        // page from either end.
        view.SetZoom(4, 1);
        view.OnScroll(0x0505, 500, true);
        const double zoom = view.GetZoomFactor();
        const auto h = view.GetScrollInfo(true);
        const auto v = view.GetScrollInfo(false);
        SetScriptedModifiers(c.keys);
        m_tool->OnMouseWheel(0, pointer.x, pointer.y, c.amount);
        EXPECT_DOUBLE_EQ(view.GetZoomFactor(), zoom * c.zoomFactor) << c.what;
        // Positions are compared only for the scrolling rows, since a zoom about the pointer may
        // move the bars too. As an example, position 500 with a page of 345 goes up to 465.5, kept
        // as 465, and down to 534.5, kept as 534.
        if (c.zoomFactor == 1) {
            // The new position is truncated, as the bar takes whole pixels.
            EXPECT_EQ(view.GetScrollInfo(true).position, int(h.position + c.dx * h.page / 10.0)) << c.what;
            EXPECT_EQ(view.GetScrollInfo(false).position, int(v.position + c.dy * v.page / 10.0)) << c.what;
        }
    }
    // The zoom keeps the paper point under the pointer.
    view.SetZoom(4, 1);
    const CPoint under = view.ClientToPaper(pointer);
    SetScriptedModifiers(Qt::ControlModifier);
    m_tool->OnMouseWheel(0, pointer.x, pointer.y, 1);
    const CPoint after = view.ClientToPaper(pointer);
    // The bars move in whole pixels, so the point under the pointer can shift by a fraction of a
    // pixel. The tolerance, in paper units, allows for that.
    EXPECT_NEAR(after.x, under.x, 200);
    EXPECT_NEAR(after.y, under.y, 200);
}

// A notch of the real wheel, as Qt reports it to the view, scrolls a
// tenth of a page, not a tenth for each of its 120 units.
TEST_F(MouseToolTest, OneNotchOfTheWheelOverTheViewScrollsATenthOfAPage)
{
    DornelView& view = m_view.View();
    // This changes a shared instance and not the view, so the last line of the test has to switch
    // it off again for the tests that follow.
    VUIMouseWheel::Instance().SetAlwaysScroll(true);
    view.OnScroll(0x0505, 500, true);
    const auto before = view.GetScrollInfo(false);
    const QPointF at(200, 150);
    // Qt counts 120 units of angle delta for one notch. A negative value turns the wheel towards
    // the user, so the vertical position must grow.
    QWheelEvent notch(at, QPointF(view.viewport()->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the new position can be read on the next line.
    QCoreApplication::sendEvent(view.viewport(), &notch);
    EXPECT_EQ(view.GetScrollInfo(false).position, int(before.position + before.page / 10.0));
    VUIMouseWheel::Instance().SetAlwaysScroll(false);
}

TEST_F(MouseToolTest, WheelIsIgnoredDuringALeftDragAndZoomsDuringAPan)
{
    DornelView& view = m_view.View();
    const CPoint at = PageCentre();
    // With Ctrl the wheel would zoom if no drag were running, so an unchanged zoom shows that the
    // drag blocks it. The scroll position is checked as well, to rule out a scroll in its place.
    SetScriptedModifiers(Qt::ControlModifier);
    m_view.Press(at);
    const double zoom = view.GetZoomFactor();
    const CPoint scrolled = view.GetScrollPosition();
    m_tool->OnMouseWheel(0, 10, 10, 1);
    EXPECT_DOUBLE_EQ(view.GetZoomFactor(), zoom);
    EXPECT_EQ(view.GetScrollPosition(), scrolled);
    m_view.Release(at);

    // A pan zooms without Ctrl and goes on smoothly from the new zoom.
    SetScriptedModifiers(Qt::NoModifier);
    const QPoint press(240, 180);
    m_view.Press(m_view.ToPaper(press), Qt::MiddleButton);
    m_tool->OnMouseWheel(0, press.x(), press.y(), 1);
    EXPECT_DOUBLE_EQ(view.GetZoomFactor(), zoom * 1.25);
    // Read after the zoom, because the rest of the pan has to hold the point that lies under the
    // pointer at the new zoom.
    const CPoint paperUnderPointer = view.ClientToPaper(CPoint(press.x(), press.y()));
    // Moving the pointer drags the page with it at the new zoom.
    m_view.MoveTo(m_view.ToPaper(QPoint(press.x() + 40, press.y() + 30)));
    // After a move of 40 right and 30 down, the paper point that was under pixel (240, 180) must
    // lie under pixel (280, 210).
    EXPECT_NEAR(view.ClientToPaper(CPoint(press.x() + 40, press.y() + 30)).x, paperUnderPointer.x, 300);
    EXPECT_NEAR(view.ClientToPaper(CPoint(press.x() + 40, press.y() + 30)).y, paperUnderPointer.y, 300);
    m_view.Release(m_view.ToPaper(QPoint(press.x() + 40, press.y() + 30)), Qt::MiddleButton);
}

TEST_F(MouseToolTest, MiddleButtonPanFollowsThePointerAndEscapePutsItBack)
{
    DornelView& view = m_view.View();
    view.OnScroll(0x0505, 400, true);
    // The position before the press is both the pan's anchor and the place Escape has to return
    // to, so it is taken after the scroll above.
    const CPoint start = view.GetScrollPosition();
    const QPoint press(240, 180);
    const CPoint paperAtPress = view.ClientToPaper(CPoint(press.x(), press.y()));
    m_view.Press(m_view.ToPaper(press), Qt::MiddleButton);
    EXPECT_EQ(m_tool->GetPanAnchor(), start);
    QCursor cursor;
    EXPECT_TRUE(m_tool->GetCursor(cursor));
    EXPECT_NE(cursor.shape(), Qt::ArrowCursor) << "the pan has its own cursor";
    // The paper point is worked out with the scroll position from before the move, so the pointer
    // lands on pixel (190, 140). The page then scrolls until the pressed paper point lies there.
    m_view.MoveTo(m_view.ToPaper(QPoint(press.x() - 50, press.y() - 40)));
    EXPECT_NE(view.GetScrollPosition(), start);
    const CPoint now = view.ClientToPaper(CPoint(press.x() - 50, press.y() - 40));
    EXPECT_NEAR(now.x, paperAtPress.x, 800) << "the page follows the pointer";
    EXPECT_NEAR(now.y, paperAtPress.y, 800);
    // Qt reports BitmapCursor for a cursor made from a picture, which tells the pan's cursor from
    // the built-in shapes.
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
    m_view.Key(Qt::Key_Escape);
    EXPECT_EQ(view.GetScrollPosition(), start);
    EXPECT_EQ(m_tool->GetDragState(), MouseTool::kIdle);
    m_view.Release(m_view.ToPaper(press), Qt::MiddleButton);
    // The next move gives the view its own cursor back.
    m_view.MoveTo(m_view.ToPaper(QPoint(press.x() + 3, press.y())));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MouseToolTest, StatusTextGivesTheSpreadPositionInDisplayUnits)
{
    DornelView& view = m_view.View();
    TileEngine* engine = view.GetTileEngine();
    ASSERT_NE(engine, nullptr);
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    // One inch right and two down of the spread's origin.
    POINT paper{72000, 144000};
    // ApplyTo changes the point in place: before this line it is measured from the spread's
    // origin, after it in paper coordinates.
    engine->GetSpreadTransform(spread).ApplyTo(paper);
    const QPoint client = m_view.ToClient(CPoint(paper.x, paper.y));
    m_tool->OnMouseMove(0, CPoint(client.x(), client.y()));
    CString text;
    ASSERT_TRUE(m_tool->GetStatusText(text));
    // The pointer sits on a whole pixel, so it is not exactly at the point asked for. The expected
    // text is therefore built from the position the tool holds, and the asked point is compared
    // loosely at the end.
    POINT local = m_tool->GetCurrentPaperPoint();
    engine->GetInverseSpreadTransform(spread).ApplyTo(local);
    // Each coordinate as a length in the document's unit.
    const int unit = m_view.Document().GetDefaultUnits();
    // Builds the expected text for one coordinate, with two decimals except for pixels, which have
    // none. In inches, 72000 gives "1.00in" and 144000 gives "2.00in".
    const auto length = [unit](int paper) {
        static const char* const suffixes[] = {"cm", "in", "mm", "pt", "px"};
        return QString::number(VCUnit(paper, VCUnit::DocumentUnits).GetValue(unit), 'f', unit == 4 ? 0 : 2) +
               QLatin1String(suffixes[unit]);
    };
    // The unit is an index into the five suffixes. Both checks come before the lambda is first
    // called, so it cannot read past the array.
    ASSERT_GE(unit, 0);
    ASSERT_LE(unit, 4);
    EXPECT_EQ(text.ToQString(), length(local.x) + QStringLiteral(", ") + length(local.y));
    EXPECT_NEAR(local.x, 72000, 2000);
    EXPECT_NEAR(local.y, 144000, 2000);
}

TEST_F(MouseToolTest, GuidesKeepTheClosestPerOrientationAndTheFirstOfEquals)
{
    DrawObject* a = m_view.Site().Find(u"A");
    DrawObject* b = m_view.Site().Find(u"B");
    ASSERT_TRUE(a && b);
    m_tool->ClearGuides(true);
    // Horizontal: top edges; vertical: left edges.
    m_tool->AddPointToObjectGuide(CPoint(0, 0), a, SnapFeedback::kTop, 50);
    // Of the other orientation, so it does not compete with the guide at distance 50 although it
    // is closer.
    m_tool->AddPointToObjectGuide(CPoint(0, 0), b, SnapFeedback::kLeft, 40);
    m_tool->AddPointToObjectGuide(CPoint(0, 0), b, SnapFeedback::kBottom, 50);
    ASSERT_EQ(m_tool->GetGuides().size(), 2u) << "an equal distance leaves the first";
    EXPECT_EQ(m_tool->GetGuides()[0].object, a);
    // At 10 this beats the horizontal guide at 50. The old one is removed and the new one added at
    // the end, so the left edge guide moves from index 1 to index 0.
    m_tool->AddPointToObjectGuide(CPoint(0, 0), b, SnapFeedback::kCentreY, 10);
    ASSERT_EQ(m_tool->GetGuides().size(), 2u);
    EXPECT_EQ(m_tool->GetGuides()[1].objectEdge, UINT(SnapFeedback::kCentreY)) << "a closer one replaces it";
    EXPECT_TRUE(m_tool->GetGuides()[1].IsHorizontal());
    EXPECT_TRUE(m_tool->GetGuides()[0].IsVertical());
    // Points line up by their coordinates.
    m_tool->AddPointToPointGuide(CPoint(100, 500), CPoint(101, 9000), nullptr, 5);
    // The x values 100 and 101 nearly agree, which makes the guide vertical. At distance 5 it
    // replaces the left edge guide at 40, so the size stays 2.
    EXPECT_TRUE(m_tool->GetGuides().back().IsVertical());
    EXPECT_EQ(m_tool->GetGuides().size(), 2u);
    // Removes the centre guide, which belongs to this object. The guide between two points has no
    // object and stays.
    m_tool->RemoveGuidesForObject(b);
    EXPECT_EQ(m_tool->GetGuides().size(), 1u);
    // Not shown yet: an unforced clear keeps them.
    m_tool->ClearGuides(false);
    EXPECT_EQ(m_tool->GetGuides().size(), 1u);
    m_tool->ClearGuides(true);
    EXPECT_TRUE(m_tool->GetGuides().empty());
}

TEST_F(MouseToolTest, GuideLineEndsAndTheDiagonalGuideIsNotDrawn)
{
    SnapFeedback guide;
    struct Case
    {
        CPoint start, end;
        bool drawn;
    } cases[] = {
        {{0, 100}, {5000, 100}, true}, {{0, 100}, {5000, 101}, true}, {{100, 0}, {101, 5000}, true},
        {{0, 0}, {5000, 5000}, false}, {{0, 0}, {2, 2}, false},
    };
    // A line may be one unit off straight, as from (0, 100) to (5000, 101), and is still drawn.
    // Both ends are filled in even when the answer is false.
    for (const Case& c : cases) {
        guide.start = c.start;
        guide.end = c.end;
        CPoint target, source;
        EXPECT_EQ(m_tool->GetGuideLine(guide, target, source), c.drawn) << c.end.x << "," << c.end.y;
        EXPECT_EQ(target, c.end);
        EXPECT_EQ(source, c.start);
    }
    // An object edge: the line runs from the point to the far side of the box.
    DrawObject* a = m_view.Site().Find(u"A");
    CRect box = a->GetBBox(true);
    a->GetWorldTransform().ApplyTo(box);
    // A transform can swap the sides of the box. Normalising makes left and top the smaller values
    // again, which the points built from them below rely on.
    box.NormalizeRect();
    SnapFeedback top;
    // The point lies 10000 units left of the box, level with its top edge. The line therefore
    // passes the near corner and ends at the right side.
    top.start = CPoint(box.left - 10000, box.top);
    top.object = a;
    top.objectEdge = SnapFeedback::kTop;
    CPoint target, source;
    ASSERT_TRUE(m_tool->GetGuideLine(top, target, source));
    EXPECT_EQ(target, CPoint(box.right, box.top));
    EXPECT_EQ(source, top.start);
}

TEST_F(MouseToolTest, OleDragAnswersMoveOnEnterAndCopyOnOver)
{
    const CPoint at = PageCentre();
    m_view.Press(at);
    // The drag leaves the window and comes back.
    m_tool->OnDragLeave();
    EXPECT_FALSE(m_tool->IsFeedbackEnabled());
    EXPECT_TRUE(m_view.View().GetXorOverlay().IsEmpty()) << "leaving takes the feedback away";
    // The answers are drop effects: 2 is a move and 1 is a copy. Entering also turns on the
    // feedback that leaving turned off, and the next drag over draws it again.
    EXPECT_EQ(m_tool->OnDragEnter(nullptr, 0, CPoint(10, 10), 7), 2);
    EXPECT_TRUE(m_tool->IsFeedbackEnabled());
    EXPECT_EQ(m_tool->OnDragOver(nullptr, 1, CPoint(30, 30), 7), 1);
    EXPECT_EQ(m_tool->GetCurrentPoint(), CPoint(30, 30)) << "a new point is a move";
    EXPECT_FALSE(m_view.View().GetXorOverlay().IsEmpty());
    EXPECT_TRUE(m_tool->OnDrop(nullptr, 1, CPoint(30, 30), 0));
    EXPECT_FALSE(m_tool->IsDragging());
    EXPECT_TRUE(m_view.View().GetXorOverlay().IsEmpty()) << "the drop ends the drag and its feedback";
    m_view.Release(at);
}

TEST_F(MouseToolTest, NoResidueAfterGesturesCancelsAndSwitches)
{
    const CPoint at = PageCentre();
    const CPoint to(at.x + 30000, at.y + 20000);
    struct Gesture
    {
        const char* what;
        std::function<void()> act;
    };
    // The gestures share one view with no reset between them, so the zoom changed during the third
    // pan carries on into the later ones. The points are paper positions and keep their meaning at
    // the new zoom.
    const std::vector<Gesture> gestures = {
        {"a left drag", [&] { m_view.Drag(at, to); }},
        {"a right click", [&] { m_view.Drag(at, at, Qt::RightButton); }},
        {"a pan", [&] { m_view.Drag(at, to, Qt::MiddleButton); }},
        {"a pan with a zoom on the way",
         [&] {
             m_view.Press(at, Qt::MiddleButton);
             m_view.MoveTo(to);
             m_tool->OnMouseWheel(0, 100, 100, 1);
             m_view.MoveTo(at);
             m_view.Release(at, Qt::MiddleButton);
         }},
        {"a cancelled drag",
         [&] {
             m_view.Press(at);
             m_view.MoveTo(to);
             m_view.Key(Qt::Key_Escape);
             m_view.Release(to);
         }},
        {"a cancelled pan",
         [&] {
             m_view.Press(at, Qt::MiddleButton);
             m_view.MoveTo(to);
             m_view.Key(Qt::Key_Escape);
             m_view.Release(to, Qt::MiddleButton);
         }},
        {"a switch during a drag",
         [&] {
             m_view.Press(at);
             m_view.MoveTo(to);
             // The switch happens with the button down, so the release goes to the plain tool. The
             // drag's feedback must be gone without the first tool seeing that release.
             m_view.UseTool(RUNTIME_CLASS(MouseTool));
             m_view.Release(to);
             m_tool = static_cast<HookTool*>(m_view.UseTool(RUNTIME_CLASS(HookTool)));
         }},
    };
    for (const Gesture& gesture : gestures) {
        gesture.act();
        // Compares what the view shows after its partial repaints with a complete new drawing at
        // the same zoom and scroll. A pixel that differs is something the gesture left behind or
        // failed to repaint.
        EXPECT_EQ(m_view.Grab(), m_view.FreshRender()) << gesture.what;
        EXPECT_TRUE(m_view.View().GetXorOverlay().IsEmpty()) << gesture.what;
    }
}

TEST_F(MouseToolTest, XorFeedbackShowsWhileDraggingAndErasingRestoresEveryPixel)
{
    const CPoint at = PageCentre();
    const CPoint to(at.x + 30000, at.y + 20000);
    const QImage clean = m_view.Grab();
    m_view.Press(at);
    m_view.MoveTo(to);
    const QImage dragging = m_view.Grab();
    EXPECT_NE(dragging, clean) << "the outline shows";
    // XOR-ing the same outline again takes exactly it away.
    CRenderClientDC dc(m_view.View());
    // Must be the colour the view uses for its feedback: XOR restores a pixel only if the same
    // value is applied twice.
    dc.SetXorColour(0xFF0000);
    dc.Rectangle(m_tool->GetDragRect(true));
    EXPECT_EQ(m_view.Grab(), clean);
    // Puts the outline back, so the release finds the picture as the tool left it and the last
    // comparison tests the tool's own erasing.
    dc.Rectangle(m_tool->GetDragRect(true));
    EXPECT_EQ(m_view.Grab(), dragging);
    m_view.Release(to);
    EXPECT_EQ(m_view.Grab(), clean);
}

TEST_F(MouseToolTest, ObjectSnapFindsTheNearestPointAndTheMarkerMatchesItsPixels)
{
    AppAttributesMgr* attributes = GetAppAttributes();
    bool objects = false;
    const bool had = attributes->Get(CString(u"Snap To Objects"), objects);
    attributes->Set(CString(u"Snap To Objects"), true);
    DornelView& view = m_view.View();
    DrawObject* a = m_view.Site().Find(u"A");
    ASSERT_NE(a, nullptr);
    const CRect box = a->GetBBox(true);
    // Takes a point from the object's coordinates to paper. The object's transform comes first and
    // the spread's is added after it; the other order would give a different point whenever the
    // two do not commute.
    const auto onPaper = [&](int x, int y) {
        POINT point{x, y};
        V2DLtGeneral toPaper = a->GetWorldTransform();
        toPaper += view.GetTileEngine()->GetSpreadTransform(dynamic_cast<Spread*>(a->GetSpread()));
        toPaper.ApplyTo(point);
        return CPoint(point.x, point.y);
    };
    struct Case
    {
        const char* what;
        CPoint local;
        int kind;
        DWORD colour; // RGB word, red in the low byte
        // The pixels around the point: '.' untouched, '#' the outline colour,
        // '+' the outline blended or the fill at flat transparency 90.
        const char* golden;
    } cases[] = {
        {"corner",
         {box.left, box.top},
         3,
         0x101080,
         "...............\n"
         "...............\n"
         "..+#########+..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..#+++++++++#..\n"
         "..+#########+..\n"
         "...............\n"
         "...............\n"},
        {"edge middle",
         {box.left + box.Width() / 2, box.top},
         2,
         0x801010,
         "...............\n"
         "...............\n"
         ".......+.......\n"
         "......+++......\n"
         "......#+#......\n"
         ".....+++++.....\n"
         ".....#+++#.....\n"
         "....+++++++....\n"
         "....#+++++#....\n"
         "...+++++++++...\n"
         "..+#+++++++#...\n"
         "..+++++++++++..\n"
         "..+#########+..\n"
         "...............\n"
         "...............\n"},
        {"centre",
         {box.left + box.Width() / 2, box.top + box.Height() / 2},
         4,
         0x108010,
         "...............\n"
         "...............\n"
         ".....+++++.....\n"
         "....+++++++....\n"
         "...+++++++++...\n"
         "..+++++++++++..\n"
         "..+++++++++++..\n"
         "..+++++++++++..\n"
         "..+++++++++++..\n"
         "..+++++++++++..\n"
         "...+++++++++...\n"
         "....+++++++....\n"
         ".....+++++.....\n"
         "...............\n"
         "...............\n"},
    };
    for (const Case& c : cases) {
        // The pointer is 200 and 100 units away from the wanted point, so the result must come
        // from the search and not from the pointer itself.
        const CPoint near = onPaper(c.local.x + 200, c.local.y + 100);
        m_tool->UpdateObjectSnap(near);
        const MouseTool::SnapTarget* target = m_tool->GetSnapTarget();
        ASSERT_NE(target, nullptr) << c.what;
        EXPECT_EQ(target->object, a) << c.what;
        // The target keeps its point in the object's own coordinates, so it is compared with the
        // local point and not with the paper one.
        EXPECT_EQ(target->point, c.local) << c.what;
        EXPECT_EQ(target->kind, c.kind) << c.what;
        std::vector<CPoint> remembered;
        EXPECT_TRUE(view.GetRememberedPoints(a, remembered)) << c.what << ": the view remembers the point";

        // The marker on white, around the point's device pixel.
        QImage image = WhiteImage(64, 64);
        {
            // The context lives in its own block, so it is gone before the pixels of the image are
            // read.
            VorelGDI::CRenderContextStack rc(image, 96);
            const CPoint point = onPaper(c.local.x, c.local.y);
            const double scale = view.GetPixelsPerUnit();
            // Scales as the view does and shifts the point to the middle of the image: x becomes x
            // * scale + 32 - point.x * scale, which is 32 for the point itself.
            rc.SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, 32 - point.x * scale, 32 - point.y * scale));
            m_tool->DrawSnapMarker(rc, false);
        }
        // Red is in the low byte, so 0x101080 gives red 128, green 16 and blue 16.
        const QColor outline(int(c.colour & 0xFF), int((c.colour >> 8) & 0xFF), int((c.colour >> 16) & 0xFF));
        const auto close = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
                   std::abs(a.blue() - b.blue()) <= 4;
        };
        std::string dump;
        // Rows and columns 25 to 39 make 15 by 15 characters, with the snap point at pixel (32,
        // 32) in the eighth row and column.
        for (int y = 25; y <= 39; ++y) {
            for (int x = 25; x <= 39; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // White is tested first, then the outline colour, each with a tolerance of 4 per
                // channel. Any other colour becomes '+', so the text proves the shape but not the
                // shade of the fill, which is measured separately below.
                dump += close(pixel, QColor(Qt::white)) ? '.' : close(pixel, outline) ? '#' : '+';
            }
            dump += '\n';
        }
        EXPECT_EQ(dump, c.golden) << c.what;
        // The fill: the colour over white at 165 of 255.
        const QColor fill = image.pixelColor(32, 33);
        // The 165 is 255 less the transparency of 90. For the corner, red 128 gives 255 - 127 *
        // 165 / 255 = 173 and blue 16 gives 101, as the integer division cuts off the fraction.
        EXPECT_NEAR(fill.red(), 255 - (255 - outline.red()) * 165 / 255, 2) << c.what;
        EXPECT_NEAR(fill.blue(), 255 - (255 - outline.blue()) * 165 / 255, 2) << c.what;
    }
    // Invalidating asks the view to draw the marker's area again.
    m_view.Hints().Clear();
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack rc(scratch, 96);
    rc.SetViewTransform(V2DLtGeneral(view.GetPixelsPerUnit(), 0, 0, view.GetPixelsPerUnit(), 0, 0));
    m_tool->DrawSnapMarker(rc, true);
    EXPECT_EQ(m_view.Hints().Count(10), 1);
    // With "Snap To Objects" off nothing is searched.
    attributes->Set(CString(u"Snap To Objects"), false);
    // The pointer is exactly on a corner here, yet the target is just the one left from the last
    // row, since no search runs.
    m_tool->UpdateObjectSnap(onPaper(box.left, box.top));
    EXPECT_NE(m_tool->GetSnapTarget(), nullptr) << "the last target stays until a search clears it";
    // Switching object snapping makes the tool forget it.
    m_tool->DropSnapCandidates();
    EXPECT_EQ(m_tool->GetSnapTarget(), nullptr);
    if (had)
        attributes->Set(CString(u"Snap To Objects"), objects);
    else
        attributes->RemoveKey(CString(u"Snap To Objects"));
}

TEST_F(MouseToolTest, HintsAboutTheViewsSelectionReachTheSelectionAndRulerHooks)
{
    DornelView& view = m_view.View();
    DrawObject* a = m_view.Site().Find(u"A");
    DrawObject* b = m_view.Site().Find(u"B");
    ASSERT_TRUE(a && b);
    view.GetSelection()->Clear();
    view.GetSelection()->AddObject(a);
    // The view has only the first object selected, so this selection overlaps it in one object and
    // the next one in none. Both must live until the loop ends, because the table keeps pointers
    // to them.
    Selection sharing = m_view.Site().Select({u"B", u"A"});
    Selection apart = m_view.Site().Select({u"B"});
    struct Case
    {
        const char* what;
        LONG hint;
        // A hint may carry a drawn object, a selection or nothing, so the field has their common
        // base type.
        CObject* object;
        std::vector<std::string> expected;
    } cases[] = {
        {"3 with an object", 3, b, {"selection", "rulers"}},
        {"3 with a selection sharing an object", 3, &sharing, {"selection", "rulers"}},
        {"3 with a selection apart", 3, &apart, {}},
        {"7 with nothing", 7, nullptr, {"rulers"}},
        {"9 with a selection apart", 9, &apart, {}},
        {"9 with a sharing one", 9, &sharing, {"rulers"}},
        {"8 with a selected object", 8, a, {"rulers"}},
        {"8 with another", 8, b, {}},
        {"5 is not the tool's", 5, a, {}},
    };
    // Hint 3 with an object reaches both hooks although that object is not selected, while hint 8
    // is dropped for the same object. The exact comparison also fixes the order, selection before
    // rulers.
    for (const Case& c : cases) {
        HookTool::s_log.clear();
        m_tool->OnUpdate(nullptr, c.hint, c.object);
        EXPECT_EQ(HookTool::s_log, c.expected) << c.what;
    }
}
