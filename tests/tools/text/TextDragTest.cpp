#include "TextToolTestSupport.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QObject>
#include <QWidget>

#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/DropEffect.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/XorOverlay.h"
#include "document/text/StoryRoot.h"
#include "tools/ToolDropForwarder.h"
#include "support/story/StoryDump.h"

using namespace TextToolTests;

namespace {

const char16_t kText[] = u"alpha beta gamma delta epsilon zeta eta theta\nsecond paragraph words and more text";
constexpr int kNextFrame = 69;

} // namespace

class TextDragTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        Story()->SetText(CString(kText));
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        ClickInto(0, 0);
        ASSERT_TRUE(Tool());
        m_original = StoryText();
    }
    // Selects [from, to) and drags it, holding the press still, to the
    // paper point, where it is dropped (or left when not `drop`).
    void DragSelection(int from, int to, const CPoint& grab, const CPoint& target,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool drop = true)
    {
        Text().SetRange(Story()->ToLogPos(from), Story()->ToLogPos(to));
        Harness().Settle();
        ToolDropForwarder forwarder(View());
        const QPoint start = Harness().ToClient(grab);
        const QPoint end = Harness().ToClient(target);
        ScriptedDrag drag(View().viewport(),
                          {{start, modifiers}, {(start + end) / 2, modifiers}, {end, modifiers}}, drop);
        SetScriptedModifiers(modifiers);
        QCursor::setPos(View().viewport()->mapToGlobal(start));
        Harness().Press(grab);
        Harness().Release(target);
        m_dottedSeen = forwarder.dottedSeen;
        SetScriptedModifiers(Qt::NoModifier);
        Harness().Settle();
    }
    std::string Moved(int from, int to, int at)
    {
        const std::string text = m_original;
        const std::string piece = text.substr(size_t(from), size_t(to - from));
        std::string result = text;
        result.insert(size_t(at), piece);
        const int shift = at < from ? to - from : 0;
        result.erase(size_t(from + shift), size_t(to - from));
        return result;
    }

protected:
    std::string m_original;
    int m_dottedSeen = 0;
};

namespace {

// The harness's view as the program's active text view, whose selection
// undo puts back.
struct ActiveHarnessView : IActiveTextView
{
    explicit ActiveHarnessView(DornelView& view) : m_view(view) { StoryRoot::SetActiveTextView(this); }
    ~ActiveHarnessView() override { StoryRoot::SetActiveTextView(nullptr); }
    bool GetActiveView(CDocument*& document, Story::CSelection*& selection) override
    {
        document = m_view.GetDocument();
        selection = m_view.GetTextSelection();
        return true;
    }
    DornelView& m_view;
};

} // namespace

TEST_F(TextDragTest, AWordMovedIntoTheNextFrameIsOneStepThatUndoPutsBack)
{
    ActiveHarnessView active(View());
    const int before = UndoCount();
    DragSelection(6, 10, InFrame(0, 7), InFrame(1, 4));
    EXPECT_EQ(StoryText(), Moved(6, 10, kNextFrame + 4));
    EXPECT_EQ(UndoCount(), before + 1);
    // The dropped word is selected, in the frame it went to.
    EXPECT_EQ(Selected(), FrameAt(1));
    EXPECT_EQ(Story()->ToOffset(Text().gbegin()), kNextFrame);
    // A drop caret showed where the word would go, and went with the drag.
    EXPECT_GT(m_dottedSeen, 0);
    for (const XorOverlay::Primitive& shown : View().GetXorOverlay().GetPrimitives())
        EXPECT_FALSE(shown.dotted);
    // Both places come back at once, and so does the selection the drag
    // began with.
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(StoryText(), m_original);
    EXPECT_EQ(AnchorOffset(), 6);
    EXPECT_EQ(CaretOffset(), 10);
    Document().GetCmdStack()->Redo();
    EXPECT_EQ(StoryText(), Moved(6, 10, kNextFrame + 4));
}

TEST_F(TextDragTest, AMoveToAnEarlierPlaceOfTheParagraphDeletesExactlyTheDraggedText)
{
    DragSelection(11, 16, InFrame(0, 12), InFrame(0, 0));
    EXPECT_EQ(StoryText(), Moved(11, 16, 0));
}

TEST_F(TextDragTest, CtrlCopiesAndADropOnTheDraggedTextItselfDoesNothing)
{
    const int before = UndoCount();
    DragSelection(6, 10, InFrame(0, 7), InFrame(0, 11), Qt::ControlModifier);
    std::string copied = m_original;
    copied.insert(11, "beta");
    EXPECT_EQ(StoryText(), copied);
    EXPECT_EQ(UndoCount(), before + 1);
    m_original = StoryText();
    DragSelection(6, 10, InFrame(0, 7), InFrame(0, 8));
    EXPECT_EQ(StoryText(), m_original);
    EXPECT_EQ(UndoCount(), before + 1);
}

TEST_F(TextDragTest, ADragThatEndsWithoutADropIsAClickAtThePress)
{
    const int before = UndoCount();
    DragSelection(6, 10, InFrame(0, 8), InFrame(1, 4), Qt::NoModifier, false);
    EXPECT_EQ(StoryText(), m_original);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_TRUE(Text().IsEmpty());
    EXPECT_EQ(CaretOffset(), 8);
}

// A session of every kind of edit, one group at a time: typing, typing
// after a move, a deletion, Bold over a word, Cut, Paste elsewhere, a word
// dragged to another place and an input method's commit. Each group is one
// step; undoing the steps gives back, in reverse, the story before each and
// the selection it began with, and redoing gives the stories in order.
TEST_F(TextDragTest, EveryKindOfEditUndoesAndRedoesGroupByGroupWithItsSelection)
{
    ActiveHarnessView active(View());
    struct Step
    {
        const char* name;
        std::string storyBefore;
        int anchor;
        int caret;
        std::string storyAfter;
    };
    std::vector<Step> steps;
    // Taken just before the group's edit: what its undo gives back.
    const auto begin = [&](const char* name) {
        steps.push_back({name, StoryDump::Story(*Story()), AnchorOffset(), CaretOffset(), {}});
        return UndoCount();
    };
    const auto end = [&](int before) {
        EXPECT_EQ(UndoCount(), before + 1) << steps.back().name << " is one step";
        steps.back().storyAfter = StoryDump::Story(*Story());
        EXPECT_NE(steps.back().storyAfter, steps.back().storyBefore) << steps.back().name << " changes the story";
    };
    const auto command = [&](UINT id) {
        ASSERT_TRUE(View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
        Harness().Settle();
    };
    int before = begin("typing");
    Type(QStringLiteral("one "));
    end(before);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    before = begin("typing after a move");
    Type(QStringLiteral("X"));
    end(before);
    before = begin("a deletion");
    Key(Qt::Key_Backspace);
    end(before);
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    before = begin("bold");
    command(34224);
    end(before);
    before = begin("cut");
    command(57635);
    end(before);
    Key(Qt::Key_End);
    before = begin("paste");
    command(57637);
    end(before);
    Text().SetRange(Story()->ToLogPos(0), Story()->ToLogPos(4));
    Harness().Settle();
    before = begin("a word dragged");
    DragSelection(0, 4, InFrame(0, 1), InFrame(0, 16));
    end(before);
    before = begin("a commit");
    Harness().Commit(QStringLiteral("\u65e5\u672c"));
    Harness().Settle();
    end(before);
    VCCmdStack& stack = *Document().GetCmdStack();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        SCOPED_TRACE(step->name);
        ASSERT_TRUE(stack.Undo());
        Harness().Settle();
        EXPECT_EQ(StoryDump::Story(*Story()), step->storyBefore);
        EXPECT_EQ(AnchorOffset(), step->anchor);
        EXPECT_EQ(CaretOffset(), step->caret);
    }
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(stack.Redo());
        Harness().Settle();
        EXPECT_EQ(StoryDump::Story(*Story()), step.storyAfter);
    }
}
