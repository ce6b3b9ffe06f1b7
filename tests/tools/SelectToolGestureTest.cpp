#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/GroupObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"

namespace {

using Labels = std::vector<std::u16string>;

// A select tool that asks for the selection's tool again while it is being
// switched away from, as a nested call would.
class NestingSelectTool : public SelectTool
{
    DECLARE_DYNCREATE(NestingSelectTool)

public:
    void Deactivate() override
    {
        SelectTool::Deactivate();
        nested.push_back(GetSelectionToolClass());
    }
    static inline std::vector<const CRuntimeClass*> nested;
};
IMPLEMENT_DYNCREATE(NestingSelectTool, SelectTool)

// The view harness's site, with on its first page two stacked boxes
// ("under", "over"), a lone box ("solo") and a group ("grp") of two
// unlabelled boxes, all in the printing layer, and the select tool current.
// Clicks are quick (the release is queued before the press, so the wait
// for a drag sees it), holds wait the 250 ms out on the scripted clock.
class SelectGestureTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Spread* spread = harness.Document().GetSpreads().GetAt(0);
        layer = spread->GetNextLayer();
        Add(layer, u"under", 250000, 500000, 80000);
        Add(layer, u"over", 290000, 540000, 80000);
        Add(layer, u"solo", 450000, 500000, 40000);
        auto* group = new GroupObject;
        group->SetLabel(u"grp");
        layer->AppendChild(group);
        member = Add(group, u"", 100000, 600000, 40000);
        Add(group, u"", 160000, 600000, 40000);
        harness.View().RedrawAll(true);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        harness.Settle();
        harness.Hints().Clear();
        harness.Commands().Clear();
    }
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    DrawObject* Add(Tree* parent, const char16_t* label, int x, int y, int size)
    {
        return AddSelectableBox(parent, label, x, y, size);
    }
    SelectTool* Tool() { return dynamic_cast<SelectTool*>(harness.CurrentTool()); }
    Labels Selected()
    {
        Labels labels;
        const Selection& selection = *harness.View().GetSelection();
        for (int i = 0; i < selection.GetCount(); ++i)
            labels.push_back(selection.GetAt(i) == member ? u"member"
                                                          : selection.GetAt(i)->GetLabel().GetString());
        return labels;
    }
    CPoint At(const char16_t* label) { return harness.PaperCentreOf(label); }
    void Post(QEvent::Type type, const CPoint& paper, Qt::KeyboardModifiers modifiers)
    {
        PostMouse(harness, type, paper, modifiers);
    }
    void Modifiers(Qt::KeyboardModifiers modifiers) { SetScriptedModifiers(modifiers); }
    void QuickClick(const CPoint& paper, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Modifiers(modifiers);
        QCursor::setPos(harness.View().viewport()->mapToGlobal(harness.ToClient(paper)));
        harness.MoveTo(paper);
        Post(QEvent::MouseButtonRelease, paper, modifiers);
        harness.Press(paper, Qt::LeftButton, modifiers);
        harness.Settle();
        harness.Settle();
    }
    // A press held still past the wait; the caller releases.
    void Hold(const CPoint& paper, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Modifiers(modifiers);
        QCursor::setPos(harness.View().viewport()->mapToGlobal(harness.ToClient(paper)));
        harness.MoveTo(paper);
        harness.Press(paper, Qt::LeftButton, modifiers);
    }
    // A press that moves away at once, then on to the end and up.
    void Drag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Modifiers(modifiers);
        QCursor::setPos(harness.View().viewport()->mapToGlobal(harness.ToClient(from)));
        harness.MoveTo(from);
        Post(QEvent::MouseMove, to, modifiers);
        harness.Press(from, Qt::LeftButton, modifiers);
        harness.MoveTo(to, modifiers);
        harness.Release(to, Qt::LeftButton, modifiers);
        harness.Settle();
    }
    void Select(const std::vector<const char16_t*>& labels)
    {
        Selection wanted(&harness.Document());
        for (const char16_t* label : labels)
            wanted.AddCollectedObject(harness.Site().Find(label));
        harness.View().SelectObjects(wanted, true, false);
        harness.Hints().Clear();
    }

    ViewHarness harness;
    Layer* layer = nullptr;
    DrawObject* member = nullptr;
};

} // namespace

TEST_F(SelectGestureTest, ClicksByModifierAndTarget)
{
    const CPoint emptyPage(500000, 300000);
    const CPoint onlyUnder(260000, 510000);
    const CPoint stacked(320000, 560000);
    struct Case
    {
        const char* what;
        std::vector<const char16_t*> before;
        Qt::KeyboardModifiers modifiers;
        CPoint at;
        Labels after;
    };
    const Case cases[] = {
        {"unselected object", {}, Qt::NoModifier, onlyUnder, {u"under"}},
        {"the top of two stacked", {}, Qt::NoModifier, stacked, {u"over"}},
        {"a second click selects the lower", {u"over"}, Qt::NoModifier, stacked, {u"under"}},
        {"a third wraps to the top", {u"under"}, Qt::NoModifier, stacked, {u"over"}},
        {"the sole selected object alone under the pointer",
         {u"under"},
         Qt::NoModifier,
         onlyUnder,
         {u"under"}},
        {"one of several selected", {u"solo", u"under"}, Qt::NoModifier, onlyUnder, {u"under"}},
        {"Shift adds", {u"solo"}, Qt::ShiftModifier, onlyUnder, {u"solo", u"under"}},
        {"Shift removes", {u"solo", u"under"}, Qt::ShiftModifier, onlyUnder, {u"solo"}},
        {"a group member answers as the group", {}, Qt::NoModifier, CPoint(120000, 620000), {u"grp"}},
        {"Ctrl reaches the member", {}, Qt::ControlModifier, CPoint(120000, 620000), {u"member"}},
        {"Ctrl+Shift adds the member",
         {u"solo"},
         Qt::ControlModifier | Qt::ShiftModifier,
         CPoint(120000, 620000),
         {u"solo", u"member"}},
        {"Alt selects as a click does", {}, Qt::AltModifier, onlyUnder, {u"under"}},
        {"empty page clears", {u"solo"}, Qt::NoModifier, emptyPage, {}},
        {"empty page with Shift keeps", {u"solo"}, Qt::ShiftModifier, emptyPage, {u"solo"}},
    };
    for (const Case& k : cases) {
        Select(k.before);
        const Labels before = Selected();
        QuickClick(k.at, k.modifiers);
        EXPECT_EQ(Selected(), k.after) << k.what;
        EXPECT_EQ(harness.Hints().Count(3) > 0, Selected() != before) << k.what;
        EXPECT_FALSE(Tool()->IsDragging()) << k.what << ": a click leaves no drag running";
        EXPECT_TRUE(harness.Commands().GetEvents().empty()) << k.what;
    }
}

TEST_F(SelectGestureTest, PressHeldOrMovedOnTheSelection)
{
    // Held still for the wait on a selected object: the move in state 12.
    Select({u"solo"});
    Hold(At(u"solo"));
    EXPECT_TRUE(Tool()->IsDragging());
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateHeldMove);
    harness.Release(At(u"solo"));
    harness.Settle();
    EXPECT_FALSE(Tool()->IsDragging());
    // Moving first: the move in the hover state (3 inside the bounds).
    harness.MoveTo(At(u"solo"));
    Post(QEvent::MouseMove, CPoint(At(u"solo").x + 30000, At(u"solo").y), Qt::NoModifier);
    harness.Press(At(u"solo"));
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateSelectedBounds);
    harness.Release(At(u"solo"));
    harness.Settle();
    // Alt never starts a move.
    Hold(At(u"solo"), Qt::AltModifier);
    EXPECT_FALSE(Tool()->IsDragging());
    harness.Release(At(u"solo"), Qt::LeftButton, Qt::AltModifier);
    harness.Settle();
    EXPECT_EQ(Selected(), Labels{u"solo"});
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
}

TEST_F(SelectGestureTest, MarqueesAndDoubleClicks)
{
    // A plain marquee around the stacked pair, from the empty page.
    Drag(CPoint(230000, 480000), CPoint(400000, 650000));
    EXPECT_EQ(Selected(), (Labels{u"over", u"under"}));
    // Partly over an object: nothing, and the selection goes.
    Drag(CPoint(230000, 480000), CPoint(300000, 530000));
    EXPECT_TRUE(Selected().empty());
    // A Shift-drag starting on an object ("over") draws a marquee that
    // adds what it encloses ("under").
    Select({u"solo"});
    Drag(CPoint(365000, 615000), CPoint(240000, 490000), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Labels{u"solo", u"under"}));
    // While a marquee is dragged the status bar gives its place and size.
    harness.MoveTo(CPoint(500000, 250000));
    Post(QEvent::MouseMove, CPoint(560000, 320000), Qt::NoModifier);
    harness.Press(CPoint(500000, 250000));
    harness.MoveTo(CPoint(560000, 320000));
    ASSERT_TRUE(Tool()->IsDragging());
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateMarquee);
    CString status;
    Tool()->GetStatusText(status);
    EXPECT_EQ(QString::fromUtf16(status.GetString()).left(16), QStringLiteral("Selecting: Pos: "));
    harness.Release(CPoint(560000, 320000));
    harness.Settle();
    // Around one member: only with Ctrl.
    Drag(CPoint(90000, 590000), CPoint(150000, 650000));
    EXPECT_TRUE(Selected().empty());
    Drag(CPoint(90000, 590000), CPoint(150000, 650000), Qt::ControlModifier);
    EXPECT_EQ(Selected(), Labels{u"member"});

    // Clicking down the stack, then a double click walks back up.
    Select({});
    const CPoint stacked(320000, 560000);
    QuickClick(stacked);
    QuickClick(stacked);
    ASSERT_EQ(Selected(), Labels{u"under"});
    Modifiers(Qt::NoModifier);
    Tool()->HitTestAt(harness.View().PaperToClient(stacked), 0);
    Tool()->OnDoubleClick(0, stacked.x, stacked.y);
    EXPECT_EQ(Selected(), Labels{u"over"});
    // A double click on the empty page does nothing.
    Select({});
    Tool()->HitTestAt(harness.View().PaperToClient(CPoint(500000, 300000)), 0);
    Tool()->OnDoubleClick(0, 500000, 300000);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(harness.Hints().Count(3), 0);
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
}

TEST_F(SelectGestureTest, EndToEndAndNoResidue)
{
    QuickClick(At(u"solo"));
    EXPECT_EQ(Selected(), Labels{u"solo"});
    QuickClick(CPoint(260000, 510000), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Labels{u"solo", u"under"}));
    Drag(CPoint(230000, 480000), CPoint(400000, 650000));
    EXPECT_EQ(Selected(), (Labels{u"over", u"under"}));
    Modifiers(Qt::NoModifier);
    harness.View().OnCmdMsg(34283, CN_COMMAND);
    const Labels all = Selected();
    EXPECT_GE(all.size(), 6u);
    EXPECT_GE(harness.Hints().Count(3), 4);
    EXPECT_TRUE(harness.Commands().GetEvents().empty()) << "selecting records nothing";
    EXPECT_FALSE(harness.Document().IsModified());

    // With the selection gone, the frame is the document alone.
    QuickClick(CPoint(500000, 300000));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    // A marquee shows while it is dragged and leaves nothing when it ends
    // (in the part of the page the view shows).
    const QImage clean = harness.FreshRender();
    const CRect shown = harness.View().GetVisiblePaperRect();
    const CPoint from(shown.left + shown.Width() * 3 / 4, shown.top + shown.Height() / 10);
    const CPoint to(from.x + shown.Width() / 10, from.y + shown.Height() / 10);
    harness.MoveTo(from);
    Post(QEvent::MouseMove, to, Qt::NoModifier);
    harness.Press(from);
    harness.MoveTo(to);
    ASSERT_EQ(Tool()->GetHitState(), SelectTool::StateMarquee);
    ASSERT_TRUE(Tool()->IsDragging());
    EXPECT_FALSE(harness.View().GetXorOverlay().IsEmpty());
    EXPECT_FALSE(Tool()->GetDragRect(true).IsRectEmpty());
    EXPECT_NE(harness.Grab(), clean) << "the focus rectangle shows";
    harness.Release(to);
    harness.Settle();
    EXPECT_EQ(harness.Grab(), clean);
    // And after a tool switch.
    harness.UseTool(RUNTIME_CLASS(MouseTool));
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST(SelectToolStartTest, TheToolTargetMakesTheSelectToolCurrent)
{
    ViewHarness fresh;
    EXPECT_EQ(fresh.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(SelectTool));
    EXPECT_EQ(fresh.View().GetToolManager().GetCurrentToolClass(), RUNTIME_CLASS(SelectTool));
}

TEST_F(SelectGestureTest, ToolSwitching)
{
    // A selection whose edit tool is not built keeps the select tool.
    Select({u"grp"});
    EXPECT_EQ(Tool()->GetSelectionToolClass(), nullptr);
    EXPECT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(SelectTool));
    // From another tool, the selection's tool takes over once.
    harness.UseTool(RUNTIME_CLASS(MouseTool));
    SelectTool* select =
        static_cast<SelectTool*>(harness.View().GetToolManager().GetTool(RUNTIME_CLASS(SelectTool)));
    EXPECT_EQ(select->GetSelectionToolClass(), RUNTIME_CLASS(SelectTool));
    EXPECT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(SelectTool));
    EXPECT_EQ(select->GetSelectionToolClass(), nullptr);
}

TEST_F(SelectGestureTest, ARightPressSelectsWhatIsUnderThePointer)
{
    Select({u"solo"});
    harness.MoveTo(At(u"under"));
    harness.Press(CPoint(260000, 510000), Qt::RightButton);
    EXPECT_EQ(Selected(), Labels{u"under"});
    harness.Release(CPoint(260000, 510000), Qt::RightButton);
    harness.Settle();
    // On the selection it changes nothing.
    harness.Press(CPoint(260000, 510000), Qt::RightButton);
    harness.Release(CPoint(260000, 510000), Qt::RightButton);
    harness.Settle();
    EXPECT_EQ(Selected(), Labels{u"under"});
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
}

TEST_F(SelectGestureTest, ANestedSwitchAnswersAtOnce)
{
    harness.UseTool(RUNTIME_CLASS(NestingSelectTool));
    NestingSelectTool::nested.clear();
    // The change of selection lets the selection's own tool take over.
    Select({u"solo"});
    EXPECT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(SelectTool));
    // The ask from the view's deactivation switches; the one made while
    // that switch deactivates the tool again is turned away (and is noted
    // first, as it returns first).
    EXPECT_EQ(NestingSelectTool::nested,
              (std::vector<const CRuntimeClass*>{nullptr, RUNTIME_CLASS(SelectTool)}));
}
