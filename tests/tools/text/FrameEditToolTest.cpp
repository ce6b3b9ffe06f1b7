#include "TextToolTestSupport.h"

#include <QApplication>

#include <array>

#include "app/cmdtargets/ViewCmdTarget.h"
#include "app/tile/TileEngine.h"
#include "model/Layer.h"
#include "model/text/frames/ColumnProxy.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "support/story/StoryDump.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/ui/XorOverlay.h"
#include "text/commands/TextCmdHelper.h"

using namespace TextToolTests;

namespace {

// Every composed line of the layout: paragraph, glyph range and column.
std::vector<std::array<int, 4>> Lines(Story::CLayout& layout)
{
    std::vector<std::array<int, 4>> lines;
    for (int c = 0; c < layout.GetColumnCount(); ++c)
        if (const auto composed = layout.GetColumn(c)->GetComposed())
            for (const Story::CLinePart& line : composed->lines)
                lines.push_back({line.GetParagraph()->GetIndex(), line.GetFirst(), line.GetEnd(), c});
    return lines;
}

QString Words(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("word%1 ").arg(i % 10);
    return text;
}

} // namespace

TEST_F(TextToolTest, ClickingIntoAFrameAndTypingPutsTheTextThereAsOneStep)
{
    ClickInto(0, 0);
    ASSERT_TRUE(Tool()) << "the frame's text tool is current";
    EXPECT_EQ(Selected(), FrameAt(0));
    EXPECT_TRUE(Tool()->IsTextEditing());
    const int before = UndoCount();
    Type(QStringLiteral("Hello"));
    EXPECT_EQ(StoryText(), "Hello");
    EXPECT_EQ(CaretOffset(), 5);
    // Consecutive characters are one step.
    EXPECT_EQ(UndoCount(), before + 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(StoryText(), "");
}

TEST_F(TextToolTest, TypedTextFlowsOnThroughTheChainAndTheSelectedFrameFollowsTheCaret)
{
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    std::vector<UINT> states{Tool()->GetLinkStateString(Tool()->GetShownLinkState())};
    auto note = [&] {
        const UINT shown = Tool()->GetLinkStateString(Tool()->GetShownLinkState());
        if (shown != states.back())
            states.push_back(shown);
    };
    // Four words a line, twelve a frame: the third frame's text begins
    // after twenty-four and overflows after thirty-six.
    for (int i = 0; i < 40; ++i) {
        Type(QStringLiteral("word%1 ").arg(i % 10));
        note();
    }
    Story::CLayout& layout = *FrameAt(0)->GetFrameLayout();
    const auto fast = Lines(layout);
    EXPECT_EQ(Selected(), FrameAt(2)) << "the caret's frame is selected";
    EXPECT_TRUE(FrameAt(1)->HasText());
    EXPECT_TRUE(FrameAt(2)->HasText());
    // What the keystrokes composed is what composing afresh gives.
    layout.FullUpdate();
    EXPECT_EQ(Lines(layout), fast);
    // Back into the first frame, which now continues into an overflow.
    ClickInto(0, 1);
    EXPECT_EQ(Selected(), FrameAt(0));
    note();
    EXPECT_EQ(states, (std::vector<UINT>{2891, 2894, 2895, 2892}));
}

TEST_F(TextToolTest, AClickPastTheStoryEndKeepsTheEmptyLastFrameSelected)
{
    Story()->SetText(CString(u"Hi there"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(2, 3, 1);
    ASSERT_TRUE(Tool());
    EXPECT_EQ(Selected(), FrameAt(2));
    EXPECT_EQ(CaretOffset(), 8);
    EXPECT_TRUE(Text().IsEmpty());
}

TEST_F(TextToolTest, DeleteInAnEmptyFrameDeletesItAndUndoPutsItBackInItsChain)
{
    Story()->SetText(CString(u"Short"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(2, 0);
    ASSERT_EQ(Selected(), FrameAt(2));
    Layer* layer = dynamic_cast<Layer*>(FrameAt(2)->GetParent());
    Key(Qt::Key_Delete);
    EXPECT_EQ(FrameAt(0)->GetFrameLayout()->GetFrameCount(), 2);
    EXPECT_EQ(StoryText(), "Short");
    Document().GetCmdStack()->Undo();
    FrameLayout* chain = FrameAt(0)->GetFrameLayout();
    ASSERT_EQ(chain->GetFrameCount(), 3);
    EXPECT_EQ(chain->GetFrame(2), FrameAt(2));
    EXPECT_EQ(FrameAt(2)->GetParent(), layer);
    // Delete with text in the frame deletes text, never the frame.
    ClickInto(0, 2);
    ASSERT_EQ(Selected(), FrameAt(0));
    ASSERT_EQ(CaretOffset(), 2);
    Key(Qt::Key_Delete);
    EXPECT_EQ(StoryText(), "Shrt");
    EXPECT_EQ(chain->GetFrameCount(), 3);
}

TEST_F(TextToolTest, EscapeCollapsesTheSelectionThenSelectsTheFrame)
{
    Story()->SetText(CString(u"one two three"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(0, 4);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_FALSE(Text().IsEmpty());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Text().IsEmpty());
    EXPECT_EQ(CaretOffset(), 5);
    EXPECT_FALSE(View().GetSelection()->IsObjectLevel());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(View().GetSelection()->IsObjectLevel());
    EXPECT_EQ(Selected(), FrameAt(0));
    EXPECT_FALSE(Tool()->IsTextEditing());
}

TEST_F(TextToolTest, TheCaretBlinksOnTheClockAndStaysWithoutTheFocus)
{
    Story()->SetText(CString(u"blink"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    View().setFocus();
    ClickInto(0, 2);
    ASSERT_TRUE(Tool());
    ASSERT_TRUE(Tool()->IsCaretShown());
    const std::vector<CPoint> line = Tool()->GetCaretPointsShown();
    ASSERT_EQ(line.size(), 2u);
    // The caret line stands at the caret, one line high.
    EXPECT_EQ(std::abs(line[1].y - line[0].y), kLine);
    EXPECT_NEAR(line[0].x, kFrameLeft + 2 * kAdvance, 1);
    const bool focused = View().hasFocus();
    Harness().Hold(500);
    if (focused) {
        EXPECT_FALSE(Tool()->IsCaretShown());
        Harness().Hold(500);
        EXPECT_TRUE(Tool()->IsCaretShown());
    }
    // Another window takes the focus: the caret is drawn and stays.
    View().clearFocus();
    Harness().Settle();
    for (int i = 0; i < 3; ++i) {
        Harness().Hold(500);
        EXPECT_TRUE(Tool()->IsCaretShown()) << i;
    }
}

TEST_F(TextToolTest, AnUndoRestoresEachKeystrokeGroupExactlyAndRedoGivesThemBack)
{
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    struct Dump
    {
        std::string story;
        int caret;
    };
    std::vector<Dump> dumps;
    std::vector<int> steps;
    // One dump a step: input that joined the step before replaces its dump.
    auto record = [&] {
        if (!steps.empty() && steps.back() == UndoCount()) {
            dumps.back() = {StoryDump::Story(*Story()), CaretOffset()};
            return;
        }
        dumps.push_back({StoryDump::Story(*Story()), CaretOffset()});
        steps.push_back(UndoCount());
    };
    record();
    Type(QStringLiteral("one two"));
    record();
    // A caret move ends the typing step.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Type(QStringLiteral("X"));
    record();
    Key(Qt::Key_Backspace);
    record();
    Key(Qt::Key_End);
    Type(QStringLiteral(" three"));
    record();
    Harness().Commit(QStringLiteral("\u65e5\u672c"));
    Harness().Settle();
    record();
    // Characters after characters merge, a commit with them; a move or a
    // deletion starts a new step: typing, typing after a move, the
    // deletion, typing after a move with the commit.
    ASSERT_EQ(steps.size(), 5u);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i] - steps[i - 1], 1) << i;
    EXPECT_EQ(StoryText(), "one two three\xe6\x97\xa5\xe6\x9c\xac");
    VCCmdStack& stack = *Document().GetCmdStack();
    for (size_t i = dumps.size() - 1; i > 0; --i) {
        while (UndoCount() > steps[i - 1])
            ASSERT_TRUE(stack.Undo());
        EXPECT_EQ(StoryDump::Story(*Story()), dumps[i - 1].story) << "undo to " << i - 1;
    }
    for (size_t i = 1; i < dumps.size(); ++i) {
        while (UndoCount() < steps[i])
            ASSERT_TRUE(stack.Redo());
        EXPECT_EQ(StoryDump::Story(*Story()), dumps[i].story) << "redo to " << i;
    }
}


TEST_F(TextToolTest, ThePointerOverTextOverSelectedTextAndOverABreakSaysSo)
{
    Story()->SetText(CString(u"ab\vcd efgh"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    Text().SetRange(Story()->ToLogPos(4), Story()->ToLogPos(6));
    auto stateAt = [&](const CPoint& paper) {
        const QPoint client = Harness().ToClient(paper);
        return Tool()->HitTestAt(CPoint(client.x(), client.y()), 0);
    };
    struct Case
    {
        const char* what;
        CPoint at;
        int state;
        UINT status;
    };
    const Case cases[] = {
        {"text", InFrame(0, 0), TextEditTool::StateOverText, 2898},
        {"the break ending the first line", InFrame(0, 2), TextEditTool::StateOverSpecialChar, 2897},
        {"selected text", InFrame(0, 1, 1), TextEditTool::StateOverSelectedText, 2898},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stateAt(c.at), c.state);
        CString status;
        ASSERT_TRUE(Tool()->GetStatusText(status));
        EXPECT_TRUE(status.ToQString().contains(LoadResString(c.status).ToQString())) << status.ToQString().toStdString();
    }
}

// A format applied from outside the tool while the view has no focus (the
// text dialog's OK): the caret moves with the text on the next tick and
// leaves no bar where it stood.
TEST_F(TextToolTest, TheCaretFollowsAFormatMadeElsewhereAndLeavesNoStaleBar)
{
    Story()->SetText(CString(u"indent"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    View().setFocus();
    ClickInto(0, 2);
    ASSERT_TRUE(Tool() && Tool()->IsCaretShown());
    const std::vector<CPoint> before = Tool()->GetCaretPointsShown();
    ASSERT_EQ(before.size(), 2u);
    View().clearFocus();
    Harness().Settle();
    constexpr int kIndent = 36000;
    Kernel::CPtr<Story::CParaAttsDelta> delta = Story::Delta(Story::ParaInt::LeftIndent, kIndent);
    Tool()->GetCmdHelper()->ApplyParaDeltaCmd(delta.get(), CString(u"Indent"));
    Harness().Settle();
    Harness().Hold(700);
    ASSERT_TRUE(Tool()->IsCaretShown());
    const std::vector<CPoint> after = Tool()->GetCaretPointsShown();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[0].x - before[0].x, kIndent, 2);
    EXPECT_EQ(View().GetXorOverlay().GetPrimitives().size(), 1u) << "one caret bar, none left behind";
}

TEST_F(TextToolTest, ZoomingInKeepsTheCaretsColumnInView)
{
    // The second frame in two columns, the caret in its second column; the
    // zoomed view is narrower than the frame and wider than a column, so
    // centring on the selected frame alone would not show the column.
    FrameAt(1)->SetColumnCount(2);
    ClickInto(0, 0);
    ASSERT_NE(Tool(), nullptr);
    Type(QStringLiteral("word ").repeated(60));
    const Story::CColumn* second = FrameAt(1)->GetTextColumns().at(1).get();
    CRect column = second->GetFlowBox();
    View().GetTileEngine()->GetObjectTransform(FrameAt(1), true).ApplyTo(column);
    column.NormalizeRect();
    Harness().Click(CPoint(column.left + kAdvance * 2 + kAdvance / 4, column.top + kLine / 2));
    Harness().Settle();
    ASSERT_EQ(Selected(), FrameAt(1));
    ASSERT_EQ(FrameAt(0)->GetFrameLayout()->MapToLayout(Text().GetCaret()).GetColumn(), second);
    View().SetZoom(240, 100);
    View().ScrollTo(CPoint(kFrameLeft + 600000, kFrameTops[1] + 600000), true);
    Harness().Settle();
    ASSERT_TRUE(View().OnCmdMsg(ViewCmdTarget::ID_ZOOM_IN, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    const CRect visible = View().GetVisiblePaperRect();
    ASSERT_LT(column.Width(), visible.Width());
    ASSERT_LT(visible.Width(), kFrameWidth);
    EXPECT_TRUE(visible.PtInRect(column.TopLeft()) && visible.PtInRect(CPoint(column.right - 1, column.bottom - 1)))
        << "the zoomed view shows the whole column of the caret";
    EXPECT_NEAR(visible.CenterPoint().x, column.CenterPoint().x, 2 * 750);
}

// Find and Replace starts from the layout the text tool edits: the view
// answers it while the frame's text tool is current, and none with the
// pointer.
TEST_F(TextToolTest, TheViewsTextToolScopeIsTheEditedFramesLayout)
{
    EXPECT_EQ(View().GetTextToolScope(), nullptr) << "the pointer edits no text";
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    EXPECT_NE(View().GetTextToolScope(), nullptr);
    EXPECT_EQ(View().GetTextToolScope(), Tool()->GetTextLayout());
    Harness().UseTool(RUNTIME_CLASS(SelectTool));
    EXPECT_EQ(View().GetTextToolScope(), nullptr);
}
