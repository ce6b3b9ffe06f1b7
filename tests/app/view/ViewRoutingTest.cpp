/*
 * Checks who receives what a view is given: commands, update queries, hints, mouse and key input,
 * timers and wheel turns. The tools, targets and handlers used here write to one shared ViewLog,
 * so a test clears the log, sends something and compares the entries, whose order shows the route
 * taken. Other tests follow the tool update count through activation and brackets, and check the
 * conversion between paper and client points and the hint sent on scrolling and zooming.
 */
#include <gtest/gtest.h>

#include "app/tile/TileEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include "ViewTestSupport.h"
#include "app/view/ViewInput.h"
#include "document/DornelDoc.h"
#include "document/HintManager.h"
#include "document/HintObjectNotify.h"
#include "platform/common/VCBaseCommandTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/VUIMouseWheel.h"

namespace {

// Command ids none of the program's own targets handle.
enum : UINT
{
    kEveryone = 64001, // tool, both targets and the view
    kTargets = 64002,  // both targets and the view
    kViewOnly = 64003,
    kNobody = 64004,
};

// A command target that logs under its own name, so that two of them on one view can be told apart
// and their order seen.
class NamedTarget : public VCBaseCommandTarget
{
public:
    explicit NamedTarget(std::string name) : m_name(std::move(name))
    {
        // kViewOnly is left out, so that id passes the targets by and reaches the view's own
        // handler. The handlers capture this and read m_name when they run.
        for (UINT id : {kEveryone, kTargets}) {
            GetMessageMap().OnCommand(id, [this] { ViewLog().push_back(m_name); });
            GetMessageMap().OnUpdate(id, [this](CCmdUI*) { ViewLog().push_back(m_name + " update"); });
        }
    }
    void OnUpdate(CView*, LONG hint, CObject*) override
    {
        ViewLog().push_back(m_name + " hint " + std::to_string(hint));
    }

private:
    std::string m_name;
};

// Adds a handler for kEveryone alone to the recording tool; kTargets therefore goes past the tool
// even when it is current and the view is active.
class CommandTool : public RecordingTool
{
    // The runtime class declared here is what SetCurrentToolByClass is given to select this tool.
    DECLARE_DYNCREATE(CommandTool)

public:
    CommandTool()
    {
        GetMessageMap().OnCommand(kEveryone, [] { ViewLog().push_back("tool"); });
        GetMessageMap().OnUpdate(kEveryone, [](CCmdUI*) { ViewLog().push_back("tool update"); });
    }
};
IMPLEMENT_DYNCREATE(CommandTool, RecordingTool)

class RecordingListener : public HintObjectNotify
{
public:
    explicit RecordingListener(HintManager* manager) : HintObjectNotify(nullptr, manager) {}
    void OnHint(int hint, CObject*) override { ViewLog().push_back("manager hint " + std::to_string(hint)); }
};

// The order of the two additions matters: the last one added is asked first, so "late target"
// answers and "early target" gets no command. The view handles all three ids, but its handler runs
// only when nobody before it took the command.
void AddTargetsAndViewHandlers(DornelView& view)
{
    view.AddCommandTarget(new NamedTarget("early target"));
    view.AddCommandTarget(new NamedTarget("late target"));
    for (UINT id : {kEveryone, kTargets, kViewOnly}) {
        view.GetMessageMap().OnCommand(id, [] { ViewLog().push_back("view"); });
        view.GetMessageMap().OnUpdate(id, [](CCmdUI*) { ViewLog().push_back("view update"); });
    }
}

} // namespace

TEST(ViewRoutingTest, CommandsAndUpdatesGoToTheFirstThatHandlesThem)
{
    // The tool is asked only while the view is active: with the tool present, kEveryone goes to
    // "tool" in the active view and to "late target" in the inactive one. Without a tool,
    // activation makes no difference.
    struct Case
    {
        bool toolPresent;
        bool active;
        UINT id;
        const char* handler; // null: nobody
    } cases[] = {
        {true, true, kEveryone, "tool"},         {true, false, kEveryone, "late target"},
        {false, true, kEveryone, "late target"}, {false, false, kEveryone, "late target"},
        {true, true, kTargets, "late target"},   {true, false, kTargets, "late target"},
        {true, true, kViewOnly, "view"},         {false, false, kViewOnly, "view"},
        {true, true, kNobody, nullptr},          {false, false, kNobody, nullptr},
    };
    for (const Case& c : cases) {
        // Commands and update queries must take the same route, so each row runs once for either.
        // A new fixture each time keeps targets and activation from carrying over.
        for (const bool update : {false, true}) {
            ViewFixture fixture;
            DornelView& view = fixture.View();
            AddTargetsAndViewHandlers(view);
            if (c.toolPresent)
                view.SetCurrentToolByClass(RUNTIME_CLASS(CommandTool), false, false);
            if (c.active)
                fixture.Activate();
            ViewLog().clear();
            CCmdUI ui(c.id);
            // Only the update query carries a CCmdUI; a plain command passes null.
            const bool handled = view.OnCmdMsg(c.id, update ? CN_UPDATE_COMMAND_UI : CN_COMMAND,
                                               update ? &ui : nullptr, nullptr);
            SCOPED_TRACE(testing::Message() << "id " << c.id << " tool " << c.toolPresent << " active " << c.active
                                            << " update " << update);
            EXPECT_EQ(handled, c.handler != nullptr);
            // At most one entry is expected, since the first handler ends the search. For kNobody
            // the call returns false and the log stays empty.
            std::vector<std::string> expected;
            if (c.handler)
                expected.push_back(std::string(c.handler) + (update ? " update" : ""));
            EXPECT_EQ(ViewLog(), expected);
        }
    }
}

TEST(ViewRoutingTest, CommandTargetsAreMadeOnceWithoutTheWizardModeTarget)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    const int count = view.GetCommandTargets().GetCount();
    EXPECT_GT(count, 0);
    // The engine is the chain's first target, serving this view.
    ASSERT_NE(view.GetTileEngine(), nullptr);
    // The cast brings the engine to the base type that the target list holds, so that both sides
    // compare as the same kind of pointer.
    EXPECT_EQ(static_cast<VCBaseCommandTarget*>(view.GetTileEngine()), view.GetCommandTargets().GetAt(0));
    EXPECT_EQ(view.GetTileEngine()->GetDocument(), &fixture.Document());
    EXPECT_EQ(view.GetCommandTargets().FindByClassName("WizardModeCmdTarget"), nullptr);
    // A second call must not add the targets again, so the count stays as it was.
    view.CreateCommandTargets();
    EXPECT_EQ(view.GetCommandTargets().GetCount(), count);
    // Each target serves this document and view.
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(view.GetCommandTargets().GetAt(i)->GetView(), &view);
        EXPECT_EQ(view.GetCommandTargets().GetAt(i)->GetDocument(), &fixture.Document());
    }
}

TEST(ViewRoutingTest, HintsReachTargetsLastFirstThenTheToolThenTheManager)
{
    HintManager manager;
    HintManager* previous = HintManager::GetMainFrameManager();
    // The main frame manager is shared state. It is replaced by a local one here and must be put
    // back at the end, before the local goes out of scope.
    HintManager::SetMainFrameManager(&manager);
    RecordingListener listener(&manager);
    {
        // The second argument leaves the initial update undone, as the check at the end of this
        // block confirms.
        ViewFixture early(true, false);
        early.View().SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, false);
        ViewLog().clear();
        // Before the initial update nothing reacts and nothing is passed on.
        early.View().OnUpdate(nullptr, 9, nullptr);
        early.View().OnUpdate(nullptr, 63, nullptr);
        EXPECT_TRUE(ViewLog().empty());
        EXPECT_FALSE(early.View().IsInitialUpdateDone());
    }
    ViewFixture fixture;
    DornelView& view = fixture.View();
    AddTargetsAndViewHandlers(view);
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, false);
    // The document's own broadcast reaches the view.
    ViewLog().clear();
    // Only the tool's entry is counted here; the full order is compared in the loop below, where
    // the view is called directly.
    fixture.Document().UpdateAllViews(nullptr, 63, nullptr);
    EXPECT_EQ(std::count(ViewLog().begin(), ViewLog().end(), "tool hint 63"), 1);
    // Hint 0 is passed on to nobody, whereas 63 and 9 go the whole way. Targets hear hints in
    // reverse order of being added, as with commands, but here every one of them is told.
    for (const LONG hint : {0L, 63L, 9L}) {
        ViewLog().clear();
        view.OnUpdate(nullptr, hint, nullptr);
        std::vector<std::string> expected;
        if (hint != 0) {
            const std::string h = std::to_string(hint);
            expected = {"late target hint " + h, "early target hint " + h, "tool hint " + h, "manager hint " + h};
        }
        EXPECT_EQ(ViewLog(), expected) << "hint " << hint;
    }
    HintManager::SetMainFrameManager(previous);
}

TEST(ViewRoutingTest, InputReachesTheToolWithItsRefreshes)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, false);
    fixture.Activate();
    // Mouse events go to the viewport, whereas key events go to the view itself.
    QWidget* area = view.viewport();
    const QPoint at(20, 30);
    using Steps = std::vector<std::string>;
    // Key entries carry the key code and Char entries the character: A without Shift gives KeyDown
    // 65, then Char 97 for "a". The left arrow has no character, so no Char entry. With Alt the
    // same steps come as SysKeyDown 70 and SysChar 102 for "f". "cursor" and "status" mark the
    // refreshes that follow an event, and their place in the list is checked too.
    struct Case
    {
        const char* name;
        std::function<void()> send;
        Steps expected;
    } cases[] = {
        {"move", [&] { QTest::mouseMove(area, at); }, {"MouseMove", "status"}},
        {"left press", [&] { QTest::mousePress(area, Qt::LeftButton, Qt::ShiftModifier, at); },
         {"LButtonDown " + std::to_string(ViewInput::MK_LBUTTON | ViewInput::MK_SHIFT), "status"}},
        // The status line drops what a drag showed once the button is up.
        {"left release", [&] { QTest::mouseRelease(area, Qt::LeftButton, {}, at); }, {"LButtonUp", "status"}},
        {"double click", [&] { QTest::mouseDClick(area, Qt::LeftButton, {}, at); }, {"LButtonDblClk"}},
        {"right", [&] { QTest::mouseClick(area, Qt::RightButton, {}, at); }, {"RButtonDown", "RButtonUp"}},
        {"middle", [&] { QTest::mouseClick(area, Qt::MiddleButton, {}, at); }, {"MButtonDown", "MButtonUp"}},
        {"key", [&] { QTest::keyClick(&view, Qt::Key_A); },
         {"KeyDown 65", "cursor", "status", "Char 97", "status", "KeyUp 65", "cursor", "status"}},
        {"arrow", [&] { QTest::keyClick(&view, Qt::Key_Left); },
         {"KeyDown 37", "cursor", "status", "KeyUp 37", "cursor", "status"}},
        {"system key", [&] { QTest::keyClick(&view, Qt::Key_F, Qt::AltModifier); },
         // Alt itself goes down as a system key and, after another key, up
         // as a plain one.
         {"SysKeyDown 18", "cursor", "status", "SysKeyDown 70", "cursor", "status", "SysChar 102", "SysKeyUp 70",
          "cursor", "status", "KeyUp 18", "cursor", "status"}},
        // Esc is the cancel command; its release is an ordinary key-up.
        {"escape", [&] { QTest::keyClick(&view, Qt::Key_Escape); }, {"Cancel", "KeyUp 27", "cursor", "status"}},
    };
    for (const Case& c : cases) {
        ViewLog().clear();
        c.send();
        // Paints the events brought along are not input.
        std::erase(ViewLog(), std::string("Draw"));
        EXPECT_EQ(ViewLog(), c.expected) << c.name;
    }
}

// A timer set by the tool has to come back to that tool with its id, here 7.
TEST(ViewRoutingTest, TimersReachTheTool)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, true);
    ViewLog().clear();
    view.GetCurrentTool()->SetViewTimer(7, 1);
    QElapsedTimer waited;
    waited.start();
    // The timer fires only while events are processed, so the loop pumps them until the entry
    // appears; the limit of 5000 ms keeps a timer that never fires from hanging the test.
    while (std::find(ViewLog().begin(), ViewLog().end(), "Timer 7") == ViewLog().end() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    view.GetCurrentTool()->KillViewTimer(7);
    // Paints may be logged before the timer, so they are removed before the first entry is looked
    // at. The assertion that follows guards front(), which must not be called on an empty log.
    std::erase(ViewLog(), std::string("Draw"));
    ASSERT_FALSE(ViewLog().empty());
    EXPECT_EQ(ViewLog().front(), "Timer 7");
}

// Over the view the tool gets the turn as "MouseWheel 1", whatever the setting. Away from it the
// window under the pointer gets the turn, unless always-scroll is on: then the tool gets
// "MouseWheel 120" and the other window nothing.
TEST(ViewRoutingTest, WheelRules)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, false);
    fixture.Activate();
    // Another window beside the view, under the pointer.
    QWidget other;
    other.setGeometry(view.geometry().right() + 50, view.geometry().top(), 100, 100);
    other.show();
    int otherTurns = 0;
    // Counts wheel events on their way to the other window and returns false, so they are still
    // delivered.
    struct Counter : QObject
    {
        int& turns;
        explicit Counter(int& t) : turns(t) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Wheel)
                ++turns;
            return false;
        }
    } counter(otherTurns);
    other.installEventFilter(&counter);
    // The wheel call takes points relative to the viewport, so a point inside the other window is
    // converted by way of global coordinates. It lies outside the viewport's own area.
    const CPoint overOther = [&] {
        const QPoint local = view.viewport()->mapFromGlobal(other.mapToGlobal(QPoint(10, 10)));
        return CPoint(local.x(), local.y());
    }();
    struct Case
    {
        bool always;
        bool overView;
        std::vector<std::string> tool;
        int other;
    } cases[] = {
        {false, true, {"MouseWheel 1"}, 0},
        {false, false, {}, 1},
        {true, false, {"MouseWheel 120"}, 0},
        {true, true, {"MouseWheel 1"}, 0},
    };
    for (const Case& c : cases) {
        // The setting belongs to a shared instance, so it would carry over to other tests if it
        // were not reset after the loop.
        VUIMouseWheel::Instance().SetAlwaysScroll(c.always);
        ViewLog().clear();
        otherTurns = 0;
        view.OnMouseWheelDelta(0, c.overView ? CPoint(10, 10) : overOther, ViewInput::kWheelDelta);
        EXPECT_EQ(ViewLog(), c.tool) << c.always << c.overView;
        EXPECT_EQ(otherTurns, c.other) << c.always << c.overView;
    }
    VUIMouseWheel::Instance().SetAlwaysScroll(false);
}

TEST(ViewRoutingTest, SetCurrentToolInsideABracketWaitsForItToClose)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    // The two initial reasons: the view and the first tool not yet active.
    EXPECT_EQ(view.GetToolUpdateCount(), 2);
    // Activation removes one of the two reasons, so the count falls from 2 to 1 and the view still
    // holds feedback back.
    fixture.Activate();
    EXPECT_EQ(view.GetToolUpdateCount(), 1);
    ViewLog().clear();
    // With the count at 1 the tool is activated at once, but its context bar stays pending and no
    // feedback is shown.
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), true, true);
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{"Activate"}));
    EXPECT_TRUE(view.IsContextToolbarPending());
    ViewLog().clear();
    // This raises the count from 1 to 2. Feedback is already held back, so nothing is logged, and
    // closing the bracket back to 1 only refreshes it.
    view.BeginToolUpdate();
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{}));
    view.EndToolUpdate();
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{"RefreshFeedback"}));
    ViewLog().clear();
    // The count reaches 0 here, and only this step shows the feedback. The next BeginToolUpdate
    // takes it from 0 to 1 and hides it again.
    view.EndToolUpdate();
    EXPECT_EQ(view.GetToolUpdateCount(), 0);
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{"ShowFeedback"}));
    ViewLog().clear();
    view.BeginToolUpdate();
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{"HideFeedback"}));
    // Re-activating an active view only refreshes the feedback.
    ViewLog().clear();
    // The count must stay at 1: a repeated activation may not take away a reason that the open
    // bracket added.
    fixture.Activate();
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{"RefreshFeedback"}));
    EXPECT_EQ(view.GetToolUpdateCount(), 1);
}

// Points go from client to paper and back, and may be off by one in either direction because of
// rounding. The negative coordinate covers points outside the client area.
TEST(ViewRoutingTest, PaperAndClientPointsRoundTripAtEveryZoom)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    for (const int zoom : {1, 100, 5000}) {
        view.SetZoom(zoom, 100);
        // The zoom must read back unchanged; otherwise the round trip would be tested at another
        // zoom than the one named.
        ASSERT_EQ(view.GetZoom(), zoom);
        for (const CPoint& p : {CPoint(0, 0), CPoint(1, 1), CPoint(-1234, 987), CPoint(6120, 7920)}) {
            const CPoint back = view.PaperToClient(view.ClientToPaper(p));
            EXPECT_LE(std::abs(back.x - p.x), 1) << zoom;
            EXPECT_LE(std::abs(back.y - p.y), 1) << zoom;
        }
    }
}

TEST(ViewRoutingTest, ScrollingAndZoomingTellTheToolWithHint63)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    view.SetCurrentToolByClass(RUNTIME_CLASS(RecordingTool), false, false);
    fixture.Activate();
    // The starting zoom differs from the 200 set in the table, so that row is a real change.
    view.SetZoom(400, 100);
    fixture.Paint();
    struct Case
    {
        const char* what;
        std::function<void()> change;
        int hints;
    } cases[] = {
        {"scroll", [&] { view.ScrollBy(12, 0); }, 1},
        {"zoom", [&] { view.SetZoom(200, 100); }, 1},
        {"no change", [&] { view.ScrollBy(0, 0); }, 0},
    };
    for (const Case& c : cases) {
        ViewLog().clear();
        c.change();
        // Only hint 63 is counted, since a scroll or zoom may log other entries as well. Scrolling
        // by (0, 0) changes nothing and must send none.
        EXPECT_EQ(std::count(ViewLog().begin(), ViewLog().end(), "tool hint 63"), c.hints) << c.what;
    }
}
