/*
 * Exercises the horizontal ruler of a view while text is edited, in both directions: the paragraph
 * at the caret fills the ruler's indents and tab stops, and a marker drag or a ruler command
 * writes the ruler's values back to the text. The fixture types a plain paragraph and an indented
 * one, so a change that reaches the wrong paragraph shows. The tests count steps on the document's
 * command stack before and after a change to tell one step from none. DragMarker and
 * SendRulerCommand settle the view before they return, so results can be read straight afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TextToolTestSupport.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/text/CParagraph.h"
#include "text/commands/TextCmdHelper.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"
#include "ui/RulerOwner.h"

using namespace TextToolTests;

namespace {

// The three paragraph indents as one value, so that a single EXPECT_EQ compares them together. The
// first-line indent is relative to the left one: left 14400 with first -3600 starts the first line
// at 10800.
struct Indents
{
    int left, first, right;
    bool operator==(const Indents&) const = default;
};

// Googletest finds this through the argument's namespace and prints readable numbers when a
// comparison fails, in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const Indents& indents)
{
    return out << "{left " << indents.left << ", first " << indents.first << ", right " << indents.right << "}";
}

Indents IndentsOf(const Story::CParagraph* paragraph)
{
    const Story::CParaAtts& atts = *paragraph->GetAtts();
    return {atts.Get(Story::ParaInt::LeftIndent), atts.Get(Story::ParaInt::FirstIndent),
            atts.Get(Story::ParaInt::RightIndent)};
}

// Gives an empty list when the paragraph holds no tab stop attribute, because the cast then yields
// null. Only positions are kept; the kind of stop, such as Right or Centre, is dropped.
std::vector<int> TabPositions(const Story::CParagraph* paragraph)
{
    std::vector<int> positions;
    if (const auto* tabs = dynamic_cast<const Story::CTabStops*>(paragraph->GetAtts()->Get(Story::ParaAtt::TabStops)))
        for (const Story::CTabStop& stop : tabs->GetStops())
            positions.push_back(stop.position);
    return positions;
}

class TextRulerTest : public TextToolTest
{
public:
    RulerMan& Rulers() { return *View().GetRulerManager(); }
    Ruler& Horizontal() { return *Rulers().GetHorizontalRuler(); }
    Indents RulerIndents() { return {Rulers().GetLeftIndent(), Rulers().GetFirstIndent(), Rulers().GetRightIndent()}; }
    Story::CParagraph* Paragraph(int index) { return Story()->GetParagraph(index); }

    // Two paragraphs, the second indented with two tab stops; the caret
    // ends in the first.
    void TypeTwoParagraphs()
    {
        ClickInto(0, 0);
        ASSERT_TRUE(Tool());
        Type(QStringLiteral("first"));
        Key(Qt::Key_Return);
        Type(QStringLiteral("second"));
        Kernel::CPtr<Story::CParaAttsDelta> delta = Story::Delta(Story::ParaInt::LeftIndent, 14400);
        delta->Add(Story::ParaInt::FirstIndent, -3600);
        delta->Add(Story::ParaInt::RightIndent, 7200);
        Story::CTabStops tabs;
        tabs.Add(Story::CTabStop(36000));
        tabs.Add(Story::CTabStop(72000, Story::CTabStop::Right));
        // The difference is taken from no stops at all, so it only adds: here the stops at 36000
        // and 72000.
        delta->SetTabStopsDelta(Story::CTabStopsDelta::Difference(&tabs, nullptr));
        // The caret is still in the second paragraph here, so the command changes that one and
        // leaves the first with zero indents and no stops.
        Tool()->GetCmdHelper()->ApplyParaDeltaCmd(delta.get(), CString(u"setup"));
        Harness().Settle();
        // Ctrl+Home puts the caret back at the start of the story; tests that want the indented
        // paragraph press Down first.
        Key(Qt::Key_Home, Qt::ControlModifier);
    }
    void SendRulerCommand(UINT id)
    {
        // The command carries no value of its own. What it applies is read from the ruler, so the
        // ruler has to be set before this is called.
        View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        Harness().Settle();
    }
    // The view's horizontal ruler, left as the user dragged the marker to
    // the value (relative to the column).
    void DragMarker(Ruler::Marker marker, int columnValue)
    {
        // Each kind of marker is gripped at its own height: 4 for the first-line marker, 21 for
        // the left box and 16 for the right indent. HitMarker below confirms the point before the
        // button goes down.
        const int y = marker == Ruler::Marker::FirstIndent ? 4 : marker == Ruler::Marker::LeftBox ? 21 : 16;
        const int x = Horizontal().GetMarkerPixel(marker);
        ASSERT_EQ(Horizontal().HitMarker(x, y), marker) << "the marker lies where it is drawn";
        View().OnRulerLButtonDown(&Horizontal(), 0, x, y);
        // Pixels of the ruler for a document value: found by search, the
        // scale being the view's.
        int to = x;
        const int target = Horizontal().GetColumnLeft() + columnValue;
        // Asking for a value moves the mouse there, so the search itself is the drag. The result
        // is where the marker then stands, measured from the left: the right indent counts back
        // from the column's right edge, and the first-line indent is added to the left one.
        const auto valueAt = [&](int pixel) {
            View().OnRulerMouseMove(&Horizontal(), 0, pixel, y);
            return marker == Ruler::Marker::RightIndent ? Horizontal().GetColumnRight() - Rulers().GetRightIndent()
                   : marker == Ruler::Marker::FirstIndent
                       ? Horizontal().GetColumnLeft() + Rulers().GetLeftIndent() + Rulers().GetFirstIndent()
                       : Horizontal().GetColumnLeft() + Rulers().GetLeftIndent();
        };
        // Steps right until the value reaches the target; the next loop steps back while it is
        // beyond. The bound of 2000 pixels ends the search if the target cannot be reached.
        while (valueAt(to) < target && to < x + 2000)
            ++to;
        while (valueAt(to) > target && to > x - 2000)
            --to;
        // The last move was at this same pixel, so letting go adds no further movement.
        View().OnRulerLButtonUp(&Horizontal(), 0, to, y);
        Harness().Settle();
    }
};

} // namespace

TEST_F(TextRulerTest, TheRulerShowsTheParagraphAtTheCaretInItsColumn)
{
    TypeTwoParagraphs();
    ASSERT_NE(View().GetRulerManager(), nullptr);
    EXPECT_TRUE(Horizontal().IsTextMode()) << "the ruler is in paragraph mode while text is edited";
    EXPECT_EQ(Horizontal().GetColumnLeft(), 0);
    EXPECT_EQ(Horizontal().GetColumnRight(), kFrameWidth);
    EXPECT_EQ(RulerIndents(), (Indents{0, 0, 0}));
    EXPECT_TRUE(Rulers().GetTabStops().GetStops().empty());

    Key(Qt::Key_Down);
    ASSERT_EQ(Paragraph(1), Text().GetCaret().GetParagraph());
    EXPECT_EQ(RulerIndents(), (Indents{14400, -3600, 7200}));
    ASSERT_EQ(Rulers().GetTabStops().GetStops().size(), 2u);
    EXPECT_EQ(Rulers().GetTabStops().GetStops()[1].position, 72000);

    // A click back into the first paragraph shows it again.
    ClickInto(0, 2);
    EXPECT_EQ(RulerIndents(), (Indents{0, 0, 0}));
}

TEST_F(TextRulerTest, EachIndentCommandTakesTheRulersValueAsOneNamedStep)
{
    // Each row sets more on the ruler than its command may take. The left command takes left and
    // first together, 21600 and -7200. The first-line command takes 10800 and ignores the ruler's
    // 21600 and 3600. The right command takes 3600 alone.
    struct Row
    {
        UINT command;
        Indents ruler;    // what the user left on the ruler
        Indents expected; // the paragraph afterwards
        const char* name;
    };
    const Row rows[] = {
        {RulerOwner::kParagraphLeftIndent, {21600, -7200, 0}, {21600, -7200, 0}, "Paragraph Left Indent"},
        {RulerOwner::kParagraphFirstIndent, {21600, 10800, 3600}, {0, 10800, 0}, "Paragraph First Indent"},
        {RulerOwner::kParagraphRightIndent, {21600, 10800, 3600}, {0, 0, 3600}, "Paragraph Right Indent"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rebuilds the fixture for each row, so that indents and undo steps do not carry over.
        // Tearing down first keeps the calls paired, as googletest has already set up once and
        // tears down once more at the end.
        TearDown();
        SetUp();
        TypeTwoParagraphs();
        const int steps = UndoCount();
        Horizontal().SetLeftIndent(row.ruler.left);
        Horizontal().SetFirstIndent(row.ruler.first);
        Horizontal().SetRightIndent(row.ruler.right);
        SendRulerCommand(row.command);
        EXPECT_EQ(IndentsOf(Paragraph(0)), row.expected);
        EXPECT_EQ(IndentsOf(Paragraph(1)), (Indents{14400, -3600, 7200})) << "only the caret's paragraph";
        ASSERT_EQ(UndoCount(), steps + 1);
        EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100).ToQString().toStdString(), row.name);
        Document().GetCmdStack()->Undo();
        Harness().Settle();
        EXPECT_EQ(IndentsOf(Paragraph(0)), (Indents{0, 0, 0}));
    }
}

TEST_F(TextRulerTest, AnIndentDragOverASelectionOfParagraphsChangesThemAllAndTheRulerShowsIt)
{
    TypeTwoParagraphs();
    // Selects from the caret at the story's start to its end, so both paragraphs are in the
    // selection.
    Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    const int steps = UndoCount();
    // The column starts at 0 and is kFrameWidth wide, so a marker at kFrameWidth - 10800 means a
    // right indent of 10800.
    DragMarker(Ruler::Marker::RightIndent, kFrameWidth - 10800);
    ASSERT_EQ(UndoCount(), steps + 1);
    // The pointer moves in whole pixels, so the indent may miss 10800 slightly. The value found
    // here is then what the second paragraph and the ruler must match exactly.
    const int right = Paragraph(0)->GetAtts()->Get(Story::ParaInt::RightIndent);
    EXPECT_NEAR(right, 10800, 1000) << "the drag ends where the pointer let go";
    EXPECT_EQ(Paragraph(1)->GetAtts()->Get(Story::ParaInt::RightIndent), right);
    EXPECT_EQ(Rulers().GetRightIndent(), right) << "the ruler shows the paragraph as it now is";
}

TEST_F(TextRulerTest, DraggingTheLeftBoxMovesBothIndentsInOneStep)
{
    TypeTwoParagraphs();
    Key(Qt::Key_Down);
    const int steps = UndoCount();
    DragMarker(Ruler::Marker::LeftBox, 28800);
    const Indents after = IndentsOf(Paragraph(1));
    EXPECT_NEAR(after.left, 28800, 1000);
    // An unchanged -3600 means the first line moved along with the left indent: from 14400 - 3600
    // = 10800 to about 28800 - 3600 = 25200.
    EXPECT_EQ(after.first, -3600) << "the first line keeps its place relative to the left indent";
    EXPECT_EQ(UndoCount(), steps + 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(IndentsOf(Paragraph(1)), (Indents{14400, -3600, 7200}));
}

TEST_F(TextRulerTest, TabStopCommandAppliesTheDifferenceToTheRulersStops)
{
    TypeTwoParagraphs();
    Key(Qt::Key_Down);
    const int steps = UndoCount();
    // Against the paragraph's own stops at 36000 and 72000, this set drops the first, keeps the
    // second and adds 90000.
    Story::CTabStops tabs;
    tabs.Add(Story::CTabStop(72000, Story::CTabStop::Right));
    tabs.Add(Story::CTabStop(90000, Story::CTabStop::Centre));
    Horizontal().SetTabStops(tabs);
    SendRulerCommand(RulerOwner::kTabStop);
    EXPECT_EQ(TabPositions(Paragraph(1)), (std::vector<int>{72000, 90000}));
    EXPECT_TRUE(TabPositions(Paragraph(0)).empty());
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100).ToQString().toStdString(), "Tab Stop");
    Document().GetCmdStack()->Undo();
    Harness().Settle();
    EXPECT_EQ(TabPositions(Paragraph(1)), (std::vector<int>{36000, 72000}));
}

TEST_F(TextRulerTest, DraggingATabStopOnTheRulerIsOneStepUndoneWhole)
{
    TypeTwoParagraphs();
    Key(Qt::Key_Down);
    ASSERT_EQ(Rulers().GetTabStops().GetSize(), 2);
    // Turns a tab position into a ruler pixel. Tab positions count from the column, and the column
    // from the start of the band, so both are added before the scale applies.
    const auto pixelOf = [this](int tab) {
        return int(std::lround(Horizontal().DocToPixel(double(Horizontal().GetBandStart()) +
                                                       Horizontal().GetColumnLeft() + tab)));
    };
    const int steps = UndoCount();
    const int from = pixelOf(36000);
    ASSERT_EQ(Horizontal().HitMarker(from, 16), Ruler::Marker::TabStop);
    View().OnRulerLButtonDown(&Horizontal(), 0, from, 16);
    const int to = pixelOf(54000);
    View().OnRulerMouseMove(&Horizontal(), 0, to, 16);
    View().OnRulerLButtonUp(&Horizontal(), 0, to, 16);
    Harness().Settle();
    const std::vector<int> moved = TabPositions(Paragraph(1));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NEAR(moved[0], 54000, 1000) << "the stop lands where the pointer let go";
    EXPECT_EQ(moved[1], 72000);
    EXPECT_TRUE(TabPositions(Paragraph(0)).empty());
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100).ToQString().toStdString(), "Tab Stop");
    EXPECT_EQ(Rulers().GetTabStops().GetAt(0).position, moved[0]) << "the ruler shows the paragraph as it now is";

    // A stop dragged back to where it was is no step.
    const int again = pixelOf(moved[0]);
    View().OnRulerLButtonDown(&Horizontal(), 0, again, 16);
    View().OnRulerLButtonUp(&Horizontal(), 0, again, 16);
    Harness().Settle();
    EXPECT_EQ(UndoCount(), steps + 1);

    Document().GetCmdStack()->Undo();
    Harness().Settle();
    EXPECT_EQ(TabPositions(Paragraph(1)), (std::vector<int>{36000, 72000}));
    // Redo must give the very positions the drag recorded, not merely ones near 54000.
    Document().GetCmdStack()->Redo();
    Harness().Settle();
    EXPECT_EQ(TabPositions(Paragraph(1)), moved);
}

TEST_F(TextRulerTest, TabStopCommandWithTheCaretInTheOverflowDoesNothing)
{
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    // Forty words of six characters make 240, more than the frame shows. The assertion below
    // proves that the caret did end in the overflow before the command is tried.
    for (int i = 0; i < 40; ++i)
        Type(QStringLiteral("word%1 ").arg(i % 10));
    ASSERT_TRUE(Text().MapToLayout(FrameAt(0)->GetFrameLayout()).IsOverflow());
    const int steps = UndoCount();
    Story::CTabStops tabs;
    tabs.Add(Story::CTabStop(36000));
    Horizontal().SetTabStops(tabs);
    SendRulerCommand(RulerOwner::kTabStop);
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_TRUE(TabPositions(Paragraph(0)).empty());
}

TEST_F(TextRulerTest, RulerCommandsInObjectModeChangeNothing)
{
    TypeTwoParagraphs();
    Key(Qt::Key_Escape);
    ASSERT_TRUE(View().GetSelection()->IsObjectLevel());
    const int steps = UndoCount();
    // Differs from the paragraph's 0, so a command that did get through would show in the indents.
    Horizontal().SetLeftIndent(20000);
    SendRulerCommand(RulerOwner::kParagraphLeftIndent);
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_EQ(IndentsOf(Paragraph(0)), (Indents{0, 0, 0}));
}
