/*
 * Checks how the view caches its tools by class, how a tool's timers and its wait for a drag run
 * on the harness's scripted clock, and how cursors are loaded. The timer and drag tests make
 * TimedTool current through UseTool and read the static log that its overrides fill. That log
 * outlives any one harness, so it is cleared before entries are counted. The drag test posts Qt
 * mouse events first and lets them through only after WaitForDrag has returned, which shows that
 * the wait looks at input without consuming it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "app/ToolManager.h"
#include "app/view/DornelView.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/SystemMetrics.h"
#include "support/view/ViewHarness.h"
#include "tools/MouseTool.h"

namespace {

// A tool of a class that cannot be made by run-time class.
class FixedTool : public Tool
{
    // DECLARE_DYNAMIC gives type information but no creating function; DECLARE_DYNCREATE, used by
    // the tools below, adds one.
    DECLARE_DYNAMIC(FixedTool)
};
IMPLEMENT_DYNAMIC(FixedTool, Tool)

class DerivedMouseTool : public MouseTool
{
    // A run-time class of its own is all this tool adds, enough to tell an exact match from a
    // derived one.
    DECLARE_DYNCREATE(DerivedMouseTool)
};
IMPLEMENT_DYNCREATE(DerivedMouseTool, MouseTool)

// Notes the timers and the moves that reach it.
class TimedTool : public MouseTool
{
    DECLARE_DYNCREATE(TimedTool)

public:
    void OnTimer(UINT_PTR id) override { s_log.push_back("timer " + std::to_string(id)); }
    void OnMouseMove(UINT flags, const CPoint& point) override
    {
        // The base runs first, so the tool still behaves as a MouseTool and the log only notes
        // that the event came.
        MouseTool::OnMouseMove(flags, point);
        s_log.push_back("move");
    }
    void OnLButtonUp(UINT flags, const CPoint& point) override
    {
        MouseTool::OnLButtonUp(flags, point);
        s_log.push_back("up");
    }
    static std::vector<std::string> s_log;
};
IMPLEMENT_DYNCREATE(TimedTool, MouseTool)
std::vector<std::string> TimedTool::s_log;

} // namespace

TEST(ToolManagerTest, MouseToolIsCachedApartFromItsDerivedClassesAndUncreatableClassesAreNot)
{
    ViewHarness harness;
    ToolManager& manager = harness.View().GetToolManager();
    // The derived tool is cached first, so a lookup that accepted derived classes would wrongly
    // find it for MouseTool.
    Tool* derived = manager.GetTool(RUNTIME_CLASS(DerivedMouseTool));
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(manager.FindTool(RUNTIME_CLASS(MouseTool)), nullptr) << "only the exact class matches";
    Tool* mouse = manager.GetTool(RUNTIME_CLASS(MouseTool));
    EXPECT_NE(mouse, derived);
    EXPECT_EQ(manager.GetTool(RUNTIME_CLASS(MouseTool)), mouse);

    // MouseTool is current before the count is taken, so a rise could come only from the FixedTool
    // request.
    harness.UseTool(RUNTIME_CLASS(MouseTool));
    const int count = manager.GetCount();
    harness.View().SetCurrentToolByClass(RUNTIME_CLASS(FixedTool), true, true);
    EXPECT_EQ(manager.GetCount(), count) << "nothing is cached for a class that cannot be made";
    EXPECT_EQ(harness.CurrentTool(), mouse) << "the view keeps a tool";
    EXPECT_FALSE(static_cast<MouseTool*>(mouse)->IsDragging());
}

TEST(ToolTimerTest, ViewTimersKeepTheCallersIdsAndRunOnTheScriptedClock)
{
    ViewHarness harness;
    TimedTool::s_log.clear();
    auto* tool = static_cast<TimedTool*>(harness.UseTool(RUNTIME_CLASS(TimedTool)));
    tool->SetViewTimer(7, 250);
    tool->SetViewTimer(9, 100);
    // Timer 9 is due at 100 and 200 ms; timer 7 is still one millisecond short.
    harness.Hold(249);
    EXPECT_EQ(TimedTool::s_log, (std::vector<std::string>{"timer 9", "timer 9"}));
    harness.Hold(1);
    EXPECT_EQ(TimedTool::s_log.back(), "timer 7");
    TimedTool::s_log.clear();
    tool->KillViewTimer(9);
    // Setting an id again starts it afresh.
    tool->SetViewTimer(7, 250);
    // Timer 9 would have ticked at 300 and 400 ms on the clock had it not been killed.
    harness.Hold(200);
    EXPECT_TRUE(TimedTool::s_log.empty());
    harness.Hold(50);
    EXPECT_EQ(TimedTool::s_log, std::vector<std::string>{"timer 7"});
    tool->KillViewTimer(7);
    harness.Hold(1000);
    EXPECT_EQ(TimedTool::s_log.size(), 1u);
    EXPECT_EQ(harness.Clock().GetTimerCount(), 0);
}

TEST(ToolTimerTest, WaitForDragAgainstPostedEventsWithItsTimeFromTheClock)
{
    ViewHarness harness;
    auto* tool = static_cast<TimedTool*>(harness.UseTool(RUNTIME_CLASS(TimedTool)));
    QWidget* area = harness.View().viewport();
    QCursor::setPos(area->mapToGlobal(QPoint(60, 60)));
    const auto post = [&](QEvent::Type type, QPoint at) {
        // A Qt release event reports the buttons still down after it, so the left button is no
        // longer among them.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // postEvent takes ownership of the event, so it must come from the heap.
        QCoreApplication::postEvent(
            area, new QMouseEvent(type, at, area->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
    };
    // If SM_CXDRAG were 4, a move to x 63 would stay inside and one to x 64 would be a drag; the
    // upward case goes to y 55.
    const int inside = GetSystemMetrics(SM_CXDRAG) - 1;
    const int outside = GetSystemMetrics(SM_CXDRAG);
    struct Case
    {
        const char* what;
        std::vector<std::pair<QEvent::Type, QPoint>> queued;
        // 0 means the time ran out; the others are the Windows messages WM_MOUSEMOVE and
        // WM_LBUTTONUP.
        UINT answer;
        std::vector<std::string> delivered;
    } cases[] = {
        {"held still", {}, 0u, {}},
        {"moves inside the rectangle", {{QEvent::MouseMove, {60 + inside, 60 - inside}}}, 0u, {"move"}},
        {"a release wins over moves inside",
         {{QEvent::MouseMove, {61, 60}},
          {QEvent::MouseMove, {60, 61}},
          {QEvent::MouseButtonRelease, {60, 61}}},
         0x0202u,
         {"move", "move", "up"}},
        {"a move outside", {{QEvent::MouseMove, {60 + outside, 60}}}, 0x0200u, {"move"}},
        {"a move outside above", {{QEvent::MouseMove, {60, 60 - outside - 1}}}, 0x0200u, {"move"}},
    };
    for (const Case& c : cases) {
        // Flushes events left from setting up or from the case before, which the wait would
        // otherwise see.
        QCoreApplication::processEvents();
        for (const auto& [type, at] : c.queued)
            post(type, at);
        TimedTool::s_log.clear();
        const DWORD before = harness.Clock().GetTickCount();
        EXPECT_EQ(tool->WaitForDrag(250), c.answer) << c.what;
        if (c.answer == 0)
            EXPECT_EQ(harness.Clock().GetTickCount() - before, 250u)
                << c.what << ": the whole time-out passed";
        EXPECT_TRUE(TimedTool::s_log.empty()) << c.what << ": nothing reaches the tool while it waits";
        QCoreApplication::processEvents();
        EXPECT_EQ(TimedTool::s_log, c.delivered) << c.what << ": everything arrives afterwards, in order";
    }
}

TEST(ToolCursorTest, ThePanCursorIsAPictureWithItsHotSpot)
{
    const QCursor pan = CXTPCursorManager::LoadCursorW(15217);
    EXPECT_EQ(pan.shape(), Qt::BitmapCursor);
    EXPECT_EQ(pan.hotSpot(), QPoint(16, 16));
    EXPECT_FALSE(pan.pixmap().isNull());
    EXPECT_EQ(CXTPCursorManager::LoadCursorW(1).shape(), Qt::ArrowCursor) << "an id without a picture";
}
