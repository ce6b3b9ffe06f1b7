/*
 * Checks how ToolManager keeps tools by runtime class and lends the current role to an override,
 * then how a bare Tool records points, answers by default and tells a click from a drag. The
 * manager cases run without a view, while the point and drag cases drive a tool through a
 * ViewFixture. OverrideTool::s_keeps and ViewLog() are state shared beyond a single test, so each
 * case that relies on them sets or clears them first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <algorithm>

#include "ViewTestSupport.h"
#include "app/Tool.h"
#include "app/ToolManager.h"
#include "document/DornelDoc.h"

namespace {

// A tool of a class derived from another tool class, and one that keeps
// a temporary override while the test says so.
class DerivedRecordingTool : public RecordingTool
{
    // A runtime class of its own is all that sets this empty subclass apart from RecordingTool in
    // the manager's lookup.
    DECLARE_DYNCREATE(DerivedRecordingTool)
};
IMPLEMENT_DYNCREATE(DerivedRecordingTool, RecordingTool)

class OverrideTool : public Tool
{
    DECLARE_DYNCREATE(OverrideTool)

public:
    // Reads the flag at each call, so a test can change the answer of a tool the manager already
    // holds.
    bool KeepsTemporaryOverride() override { return s_keeps; }
    // Static because the manager makes the tool from its runtime class and the test gets back only
    // a Tool pointer.
    static bool s_keeps;
};
IMPLEMENT_DYNCREATE(OverrideTool, Tool)
bool OverrideTool::s_keeps = true;

} // namespace

TEST(ToolManagerTest, CachesOneToolOfEachExactClass)
{
    ToolManager manager;
    // The derived tool is made first on purpose: a lookup that also accepted subclasses would then
    // hand it out for RecordingTool below.
    Tool* derived = manager.GetTool(RUNTIME_CLASS(DerivedRecordingTool));
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(manager.FindTool(RUNTIME_CLASS(RecordingTool)), nullptr);
    Tool* base = manager.GetTool(RUNTIME_CLASS(RecordingTool));
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base, derived);
    EXPECT_EQ(base->GetRuntimeClass(), RUNTIME_CLASS(RecordingTool));
    EXPECT_EQ(manager.GetTool(RUNTIME_CLASS(DerivedRecordingTool)), derived);
    // Three requests have succeeded but only two tools exist, since the repeated one was answered
    // from the cache.
    EXPECT_EQ(manager.GetCount(), 2);
    // Only tool classes are made.
    EXPECT_EQ(manager.GetTool(RUNTIME_CLASS(CObject)), nullptr);
    EXPECT_EQ(manager.GetTool(nullptr), nullptr);
    EXPECT_EQ(manager.GetCount(), 2);
}

TEST(ToolManagerTest, TheOverrideToolStandsInOnlyWhileItKeepsTheOverride)
{
    ToolManager manager;
    manager.SetCurrentToolClass(RUNTIME_CLASS(RecordingTool));
    Tool* overriding = manager.GetTool(RUNTIME_CLASS(OverrideTool));
    manager.SetOverrideTool(overriding);
    manager.SetOverrideActive(true);
    OverrideTool::s_keeps = true;
    EXPECT_EQ(manager.GetCurrentTool(), overriding);
    OverrideTool::s_keeps = false;
    // Nothing here calls SetOverrideActive(false). Querying the manager while the tool refuses to
    // keep the override is what drops it, which is why a later change of s_keeps to true cannot
    // bring it back.
    Tool* fallback = manager.GetCurrentTool();
    EXPECT_EQ(fallback->GetRuntimeClass(), RUNTIME_CLASS(RecordingTool));
    EXPECT_FALSE(manager.IsOverrideActive());
    OverrideTool::s_keeps = true;
    EXPECT_EQ(manager.GetCurrentTool(), fallback) << "a cleared override stays cleared";
}

TEST(ToolTest, PointBookkeepingOfTheBaseInput)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetZoom(100, 100);
    Tool tool;
    tool.Init(&fixture.Document(), &view);
    // Gives the tool an earlier point, so the press below has to replace (1, 1) as the previous
    // point too.
    tool.OnMouseMove(0, CPoint(1, 1));
    tool.OnLButtonDown(9, CPoint(10, 20));
    EXPECT_EQ(tool.GetPressPoint(), CPoint(10, 20));
    EXPECT_EQ(tool.GetPreviousPoint(), CPoint(10, 20));
    EXPECT_EQ(tool.GetButtonFlags(), 9u);
    EXPECT_EQ(tool.GetPressPaperPoint(), view.ClientToPaper(CPoint(10, 20)));
    tool.OnMouseMove(0, CPoint(30, 40));
    // A move hands the old current point on as the previous one: after the press at (10, 20) and
    // the move to (30, 40), previous is (10, 20).
    EXPECT_EQ(tool.GetPreviousPoint(), CPoint(10, 20));
    EXPECT_EQ(tool.GetCurrentPoint(), CPoint(30, 40));
    EXPECT_EQ(tool.GetCurrentPaperPoint(), view.ClientToPaper(CPoint(30, 40)));
    EXPECT_EQ(tool.GetPressPoint(), CPoint(10, 20));
    // A double click leaves the previous point where the move put it.
    tool.OnLButtonDblClk(1, CPoint(50, 60));
    EXPECT_EQ(tool.GetPreviousPoint(), CPoint(10, 20));
    EXPECT_EQ(tool.GetPressPoint(), CPoint(50, 60));
    EXPECT_EQ(tool.GetCurrentPoint(), CPoint(50, 60));
    // A right press changes only the right-press members.
    tool.OnRButtonDown(2, CPoint(70, 80));
    EXPECT_EQ(tool.GetRightPressPoint(), CPoint(70, 80));
    EXPECT_EQ(tool.GetRightPressFlags(), 2u);
    EXPECT_EQ(tool.GetCurrentPoint(), CPoint(50, 60));
}

TEST(ToolTest, DefaultsAreInert)
{
    Tool tool;
    CRect rect(1, 2, 3, 4);
    EXPECT_FALSE(tool.CentreRectOnTarget(rect));
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
    CString text;
    EXPECT_FALSE(tool.GetStatusText(text));
    EXPECT_TRUE(tool.IsIdle());
    EXPECT_FALSE(tool.IsDragging());
    EXPECT_FALSE(tool.OnSysCommand(0xF040, 0));
    EXPECT_TRUE(tool.AllowsUndo());
    EXPECT_TRUE(tool.OnDrop(nullptr, 0, CPoint(), 0));
    EXPECT_EQ(tool.QueryTextPosition(0, 0, 0, 0, 0), -1);
    // Without a view the view helpers do nothing.
    tool.BeginViewUpdate();
    // The call above must not leave the tool marked as updating when there is no view to update.
    EXPECT_FALSE(tool.IsViewUpdating());
    tool.AddContextControl(0);
    tool.AddContextControl(0);
    EXPECT_TRUE(tool.IsSeparatorPending());
    tool.ClearContextToolbar();
    EXPECT_TRUE(tool.IsSeparatorPending()) << "clearing the bar keeps a pending group break";
}

TEST(ToolTest, WaitForDragTellsAClickFromADrag)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, true);
    Tool* tool = view.GetCurrentTool();
    QWidget* area = view.viewport();
    QCursor::setPos(area->mapToGlobal(QPoint(50, 50)));
    const auto post = [&](QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // Posted rather than sent, so the events stay queued until WaitForDrag or processEvents
        // looks at them. The queue takes ownership of each event.
        QCoreApplication::postEvent(area, new QMouseEvent(type, at, area->mapToGlobal(at), Qt::LeftButton, held,
                                                           Qt::NoModifier));
    };
    // Stays beyond the platform's threshold whatever its setting: with a drag distance of 10, far
    // is 15 and the move goes to x = 65.
    const int far = QApplication::startDragDistance() + 5;
    struct Case
    {
        const char* what;
        std::vector<std::pair<QEvent::Type, QPoint>> queued;
        // 0 means no decision within the time limit, 0x0202 a release and 0x0200 a move beyond the
        // drag distance.
        UINT answer;
        std::vector<std::string> delivered;
    } cases[] = {
        {"held still", {}, 0u, {}},
        {"small moves only", {{QEvent::MouseMove, {51, 51}}}, 0u, {"MouseMove"}},
        {"a release first", {{QEvent::MouseMove, {51, 50}}, {QEvent::MouseButtonRelease, {51, 50}}}, 0x0202u,
         {"MouseMove", "LButtonUp"}},
        {"a move away", {{QEvent::MouseMove, {50 + far, 50}}}, 0x0200u, {"MouseMove"}},
    };
    for (const Case& c : cases) {
        // Empties the queue first, so events left by the setup or the previous case cannot decide
        // this one.
        QCoreApplication::processEvents();
        for (const auto& [type, at] : c.queued)
            post(type, at);
        ViewLog().clear();
        EXPECT_EQ(tool->WaitForDrag(100), c.answer) << c.what;
        EXPECT_TRUE(std::find(ViewLog().begin(), ViewLog().end(), "MouseMove") == ViewLog().end() &&
                    std::find(ViewLog().begin(), ViewLog().end(), "LButtonUp") == ViewLog().end())
            << c.what << ": nothing reaches the tool while it waits";
        // The events the wait looked at must still arrive, in their order. Had it swallowed them,
        // the tool would miss the release that ends a click.
        QCoreApplication::processEvents();
        std::vector<std::string> delivered;
        for (const std::string& entry : ViewLog())
            if (entry == "MouseMove" || entry == "LButtonUp")
                delivered.push_back(entry);
        EXPECT_EQ(delivered, c.delivered) << c.what;
    }
}
