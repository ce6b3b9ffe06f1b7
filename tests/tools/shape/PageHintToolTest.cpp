#include <gtest/gtest.h>

#include "document/clipboard/ClipboardFormatIds.h"
#include "model/CPageHint.h"
#include "model/GoldenImage.h"
#include "platform/mfc/COleDateTime.h"

#include <QDateTime>
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/mfc/CCmdUI.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/shape/PageHintEditTool.h"
#include "tools/shape/PageHintTool.h"

namespace {

constexpr UINT kAddPageHint = 4355;
constexpr UINT kMovePageHint = 4365;

class PageHintTest : public CurveToolTest
{
public:
    // A closed hint with its icon at the point (pixels from the middle) and
    // its window below it.
    CPageHint* AddHint(const CPoint& at, bool open = false)
    {
        auto* hint = new CPageHint(spread);
        hint->SetIcon(2);
        hint->SetLocation(At(at.x, at.y));
        hint->SetWindowLocation(At(at.x, at.y + 30));
        hint->SetWindowSize(CSize(150, 150));
        hint->SetWindowState(open ? 1 : 0);
        spread->AddPageHint(hint, false);
        harness.View().RedrawAll(true);
        harness.Settle();
        return hint;
    }
    PageHintEditTool* UseEditTool()
    {
        auto* tool = dynamic_cast<PageHintEditTool*>(Use("PageHintEditTool"));
        EXPECT_NE(tool, nullptr);
        before = Bytes();
        steps = Stack().UndoSize();
        return tool;
    }
    CPageHint* Hint(int index) { return spread->GetPageHint(index); }

    QByteArray before;
    int steps = 0;
};

} // namespace

TEST_F(PageHintTest, AClickPinsAHintWithItsWindow24PixelsBelowInOneStep)
{
    Use("PageHintTool");
    before = Bytes();
    steps = Stack().UndoSize();
    const int count = spread->GetPageHintCount();
    QuickClick(At(10, 20));
    ASSERT_EQ(spread->GetPageHintCount(), count + 1);
    const CPageHint* hint = Hint(count);
    EXPECT_NEAR(hint->GetLocation().x, At(10, 20).x, px);
    EXPECT_NEAR(hint->GetLocation().y, At(10, 20).y, px);
    EXPECT_NEAR(hint->GetWindowLocation().y - hint->GetLocation().y, 24 * px, px);
    EXPECT_EQ(hint->GetIcon(), 2);
    EXPECT_TRUE(hint->GetContents().IsEmpty());
    EXPECT_TRUE(harness.CurrentTool()->IsKindOf(RUNTIME_CLASS(SelectTool)));
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), LoadResString(kAddPageHint));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(PageHintTest, AClickOnTheIconOpensAndClosesWithoutAStep)
{
    AddHint(CPoint(0, 0));
    PageHintEditTool* tool = UseEditTool();
    ASSERT_NE(tool, nullptr);
    QuickClick(At(5, 5));
    EXPECT_NE(Hint(0)->GetWindowState(), 0);
    Use("PageHintEditTool");
    QuickClick(At(5, 5));
    EXPECT_EQ(Hint(0)->GetWindowState(), 0);
    EXPECT_EQ(Stack().UndoSize(), steps);
}

TEST_F(PageHintTest, DraggingTheIconIsOneMoveAndEscapePutsItBack)
{
    AddHint(CPoint(0, 0));
    PageHintEditTool* tool = UseEditTool();
    ASSERT_NE(tool, nullptr);
    const CPoint start = Hint(0)->GetLocation();
    Drag(At(5, 5), At(45, 35), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    Release(At(45, 35));
    EXPECT_EQ(Hint(0)->GetLocation(), start);
    ExpectNoStep(before, steps);

    Use("PageHintEditTool");
    Drag(At(5, 5), At(45, 35));
    EXPECT_NEAR(Hint(0)->GetLocation().x - start.x, 40 * px, 2 * px);
    EXPECT_NEAR(Hint(0)->GetLocation().y - start.y, 30 * px, 2 * px);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), LoadResString(kMovePageHint));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Hint(0)->GetLocation(), start);
}

TEST_F(PageHintTest, ResizingTheWindowStopsAt75)
{
    CPageHint* hint = AddHint(CPoint(-100, -100), true);
    PageHintEditTool* tool = UseEditTool();
    ASSERT_NE(tool, nullptr);
    // The bottom-right corner of the 150-pixel window, dragged far up and left.
    const CPoint corner(hint->GetWindowLocation().x + 150 * px - 1, hint->GetWindowLocation().y + 150 * px - 1);
    const CPoint from((corner.x - middle.x) / px, (corner.y - middle.y) / px);
    Hover(At(from.x, from.y));
    ASSERT_EQ(tool->GetResizeHandle(), 4);
    Drag(At(from.x, from.y), At(from.x - 140, from.y - 140));
    EXPECT_EQ(Hint(0)->GetWindowSize(), CSize(75, 75));
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
}

TEST_F(PageHintTest, InTheSideBySideViewsAHintStaysOnThePages)
{
    struct Case
    {
        int mode;
        bool staysInside;
    };
    for (const Case c : {Case{TileEngine::ModeLayout, true}, Case{TileEngine::ModeTiled, true},
                         Case{TileEngine::ModeSingle, false}}) {
        SCOPED_TRACE(c.mode);
        Engine()->SetTileMode(c.mode, 0);
        harness.View().RedrawAll(true);
        harness.Settle();
        // Earlier hints lie away from this one's way.
        const int index = spread->GetPageHintCount();
        AddHint(CPoint(index * 60, 0));
        PageHintEditTool* tool = UseEditTool();
        ASSERT_NE(tool, nullptr);
        const CRect pages = spread->GetPagesRect();
        // Far off the pages to the left.
        const int away = -(middle.x - pages.left) / px - 200;
        Drag(At(index * 60 + 5, 5), At(away, 5), Qt::NoModifier, false);
        const CPoint location = Hint(index)->GetLocation();
        EXPECT_EQ(pages.PtInRect(location), c.staysInside);
        EXPECT_EQ(tool->IsOutOfBounds(), c.staysInside);
        QCursor cursor;
        EXPECT_TRUE(tool->GetCursor(cursor));
        Release(At(away, 5));
    }
}

// The context menu's commands act on the hint the tool has current: Reset
// Window Location puts the window back at the icon as one "Move Page
// Hint", and Toggle closes the open window without a step.
TEST_F(PageHintTest, TheContextCommandsResetTheWindowAndToggleIt)
{
    constexpr UINT kResetWindow = 34519;
    constexpr UINT kToggle = 34520;
    AddHint(CPoint(-100, -100), true);
    PageHintEditTool* tool = UseEditTool();
    ASSERT_NE(tool, nullptr);
    // The window's caption, dragged further off.
    Drag(At(-95, -68), At(-20, -40));
    ASSERT_NE(Hint(0)->GetWindowLocation(), Hint(0)->GetLocation());
    tool = dynamic_cast<PageHintEditTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr) << "the tool stays after the drag";
    ASSERT_EQ(tool->GetCurrentHint(), Hint(0));
    const int moved = Stack().UndoSize();
    ASSERT_TRUE(harness.View().OnCmdMsg(kResetWindow, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Hint(0)->GetWindowLocation(), Hint(0)->GetLocation());
    EXPECT_EQ(Stack().UndoSize(), moved + 1);
    EXPECT_EQ(LastStep(), LoadResString(kMovePageHint));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_NE(Hint(0)->GetWindowLocation(), Hint(0)->GetLocation());
}

// Toggle opens a closed hint the tool holds and closes it again, without a
// step.
TEST_F(PageHintTest, ToggleOpensAndClosesTheCurrentHint)
{
    constexpr UINT kToggle = 34520;
    AddHint(CPoint(-100, -100), true);
    UseEditTool();
    Drag(At(-95, -68), At(-90, -60));
    auto* tool = dynamic_cast<PageHintEditTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->GetCurrentHint(), Hint(0));
    const int steps = Stack().UndoSize();
    const bool open = Hint(0)->GetWindowState() != 0;
    ASSERT_TRUE(harness.View().OnCmdMsg(kToggle, CN_COMMAND, nullptr, nullptr));
    EXPECT_NE(Hint(0)->GetWindowState() != 0, open);
    EXPECT_EQ(Stack().UndoSize(), steps);
}

namespace {

constexpr UINT kHintDelete = 34269;
constexpr UINT kHintCopy = 34270;
constexpr UINT kHintCut = 34271;
constexpr UINT kPaste = 57637;

bool ClipboardHoldsAHint()
{
    ClipboardFormatIds::RegisterAll();
    COleDataObject clipboard;
    return clipboard.AttachClipboard() && clipboard.IsDataAvailable(ClipboardFormatIds::PageHint);
}

class PageHintClipboardTest : public PageHintTest
{
public:
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        harness.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
    // An open hint the edit tool holds after its window was dragged.
    PageHintEditTool* HoldHint()
    {
        AddHint(CPoint(-100, -100), true);
        UseEditTool();
        Drag(At(-95, -68), At(-90, -60));
        auto* tool = dynamic_cast<PageHintEditTool*>(harness.CurrentTool());
        EXPECT_NE(tool, nullptr);
        EXPECT_EQ(tool ? tool->GetCurrentHint() : nullptr, Hint(0));
        before = Bytes();
        steps = Stack().UndoSize();
        return tool;
    }
};

} // namespace

// The three commands are offered only while the hint tool holds a hint.
TEST_F(PageHintClipboardTest, TheCommandsNeedTheToolsCurrentHint)
{
    AddHint(CPoint(-100, -100), true);
    UseEditTool();
    for (UINT id : {kHintDelete, kHintCopy, kHintCut})
        EXPECT_FALSE(Enabled(id)) << id << " without a current hint";
    Drag(At(-95, -68), At(-90, -60));
    auto* tool = dynamic_cast<PageHintEditTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->GetCurrentHint(), Hint(0));
    for (UINT id : {kHintDelete, kHintCopy, kHintCut})
        EXPECT_TRUE(Enabled(id)) << id;
}

// Delete takes the hint away as one step, which Undo gives back exactly;
// the tool lets go of the deleted hint.
TEST_F(PageHintClipboardTest, DeleteIsOneStepThatUndoGivesBack)
{
    ASSERT_NE(HoldHint(), nullptr);
    const int count = spread->GetPageHintCount();
    ASSERT_TRUE(harness.View().OnCmdMsg(kHintDelete, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(spread->GetPageHintCount(), count - 1);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    auto* tool = dynamic_cast<PageHintEditTool*>(harness.CurrentTool());
    EXPECT_TRUE(!tool || !tool->GetCurrentHint()) << "the deleted hint is no longer the tool's";
    for (UINT id : {kHintDelete, kHintCopy, kHintCut})
        EXPECT_FALSE(Enabled(id)) << id << " after the delete";
    const QByteArray after = Bytes();
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(spread->GetPageHintCount(), count);
    EXPECT_EQ(Bytes(), before);
    ASSERT_TRUE(Stack().Redo());
    EXPECT_EQ(Bytes(), after);
}

// The spread deleting its hints, one or all, while the tool holds one: the
// tool lets go, so its commands no longer reach the deleted hint.
TEST_F(PageHintClipboardTest, TheToolLetsGoOfAHintTheSpreadDeletes)
{
    constexpr UINT kToggle = 34520;
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "DeleteAllPageHints" : "RemovePageHintAt");
        PageHintEditTool* tool = HoldHint();
        ASSERT_NE(tool, nullptr);
        AddHint(CPoint(100, 100));
        const int held = spread->IndexOfPageHint(tool->GetCurrentHint());
        if (all)
            spread->DeleteAllPageHints();
        else
            spread->RemovePageHintAt(held);
        EXPECT_EQ(tool->GetCurrentHint(), nullptr);
        EXPECT_EQ(tool->GetHintUnderPointer(), nullptr);
        EXPECT_FALSE(Enabled(kHintDelete));
        // With the hint still held, toggling it wrote into freed memory.
        harness.View().OnCmdMsg(kToggle, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(spread->GetPageHintCount(), all ? 0 : 1);
        Use("SelectTool");
        spread->DeleteAllPageHints();
    }
}

struct ClipboardCase
{
    UINT id;
    int removed;
    int stepsAdded;
};

class PageHintCopyCut : public PageHintClipboardTest, public ::testing::WithParamInterface<ClipboardCase>
{
};

// Copy changes nothing in the document and leaves the hint on the
// clipboard; Cut also removes it in one step; either pastes back as a hint
// with the same text.
TEST_P(PageHintCopyCut, PutsTheHintWherePasteFindsIt)
{
    const ClipboardCase& c = GetParam();
    ASSERT_NE(HoldHint(), nullptr);
    Hint(0)->SetContents(CString(u"Call the printer"));
    before = Bytes();
    const int count = spread->GetPageHintCount();
    ASSERT_TRUE(harness.View().OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(ClipboardHoldsAHint());
    EXPECT_EQ(spread->GetPageHintCount(), count - c.removed);
    EXPECT_EQ(Stack().UndoSize(), steps + c.stepsAdded);
    if (c.removed == 0)
        EXPECT_EQ(Bytes(), before);
    Use("SelectTool");
    ASSERT_TRUE(harness.View().OnCmdMsg(kPaste, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(spread->GetPageHintCount(), count - c.removed + 1);
    EXPECT_EQ(Hint(spread->GetPageHintCount() - 1)->GetContents(), CString(u"Call the printer"));
}

INSTANTIATE_TEST_SUITE_P(Commands, PageHintCopyCut,
                         ::testing::Values(ClipboardCase{kHintCopy, 0, 0}, ClipboardCase{kHintCut, 1, 1}),
                         [](const ::testing::TestParamInfo<ClipboardCase>& info) {
                             return info.param.id == kHintCopy ? std::string("Copy") : std::string("Cut");
                         });

// An open hint's window as the edit tool shows it, kept as a picture.
TEST_F(PageHintTest, TheOpenWindowAsDrawn)
{
    // The window's title tells when the hint changed.
    COleDateTime::SetClock([] { return QDateTime(QDate(2030, 1, 2), QTime(9, 30)); });
    AddHint(CPoint(-120, -100), true);
    ASSERT_NE(UseEditTool(), nullptr);
    harness.Settle();
    ExpectMatchesGolden(harness.Grab(), "tools/tool-placement-page-hint-window.png");
    COleDateTime::SetClock({});
}
