#include <gtest/gtest.h>

#include <Qt>

#include <algorithm>
#include <vector>

#include "LayoutFixture.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/cmds/CControllerKey.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/visitors/CVHitTest.h"
#include "platform/story/visitors/CVisitorLayout.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// A story in a root, composed through two frames of one column each (ten
// glyphs a line, three lines a column) and the overflow column.
struct Shown
{
    explicit Shown(const QString& text, int width = 10 * kAdvance)
    {
        story = root.NewStory();
        story->SetText(CString(text));
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        for (TestFrame* frame : {&first, &second}) {
            columns.push_back(MakeColumn(frame, CRect(0, 0, width, 3 * kLine)));
            layout.ClientAppend(columns.back().get());
        }
        layout.FullUpdate();
        selection.SetLayout(&layout);
        selection.SetCaret(story->begin());
    }
    int Offset() const { return story->ToOffset(selection.GetCaret()); }

    FixedMetricsFontProvider fonts;
    TestFrame first, second;
    CRoot root;
    Kernel::CPtr<CStory> story;
    CLayout layout;
    std::vector<Kernel::CPtr<CColumn>> columns;
    CSelection selection{&root};
};

// Presses the key on the shown story, running the edit it answers as one
// undo step; whether it answered one.
bool RunKey(Shown& shown, int key, int modifiers)
{
    CControllerKey keys;
    Kernel::CPtr<VCCmd> command;
    EXPECT_TRUE(keys.OnKey(key, modifiers, shown.selection, command));
    if (command) {
        VCCmdStack stack(10);
        stack.Open(CString());
        stack.AddDo(&shown.selection, command);
        stack.Close();
    }
    return command != nullptr;
}

} // namespace

TEST(LayoutGeometry, EveryCaretHitTestsBackToItsPosition)
{
    Shown shown(QStringLiteral("one two three four five six\nseven eight nine ten eleven twelve thirteen"));
    // A shape in the second column splits its lines.
    Kernel::CPtr<CWrapShape> shape(new CWrapShape);
    shape->SetRectangle(CRect(3 * kAdvance, kLine, 4 * kAdvance, 2 * kLine));
    shown.columns[1]->SetWrapShapes({shape});
    shown.layout.FullUpdate();
    for (int offset = 0; offset < shown.story->size(); ++offset) {
        const CLogPos pos = shown.story->ToLogPos(offset);
        const CLayPos at = shown.layout.MapToLayout(pos);
        ASSERT_TRUE(at.HasPosition()) << offset;
        EXPECT_EQ(at.GetLogPos(), pos) << offset;
        const CRect caret = at.GetCaretRect();
        CVHitTest hit(CPoint(caret.left, (caret.top + caret.bottom) / 2));
        hit.VisitColumn(*at.GetColumn());
        ASSERT_TRUE(hit.HadHit()) << offset;
        EXPECT_EQ(hit.GetResult().GetLogPos(), pos) << offset;
    }
    // Strict hit tests miss points outside every band.
    CVHitTest strict(CPoint(0, 10 * kLine));
    strict.SetStrictness(2);
    strict.VisitLayout(shown.layout);
    EXPECT_FALSE(strict.HadHit());
}

TEST(LayoutGeometry, UpAndDownKeepTheTargetXAcrossFrames)
{
    // Lines: "aaaa bbbb ", "cc ", "dddd eeee ", then the second frame.
    Shown shown(QStringLiteral("aaaa bbbb cc\ndddd eeee ffff gggg hhhh iiii"));
    shown.selection.SetCaret(CLogPos(shown.story.get(), 0, 7));
    ASSERT_TRUE(shown.selection.MoveCaretVertical(1));
    // The short line takes the caret to its end, before its paragraph end.
    EXPECT_EQ(shown.selection.GetCaret(), CLogPos(shown.story.get(), 0, 12));
    EXPECT_EQ(shown.selection.GetTargetX(), 7 * kAdvance);
    ASSERT_TRUE(shown.selection.MoveCaretVertical(1));
    EXPECT_EQ(shown.selection.GetCaret(), CLogPos(shown.story.get(), 1, 7));
    // Down from the first frame's last line: the second frame's first.
    ASSERT_TRUE(shown.selection.MoveCaretVertical(1));
    EXPECT_EQ(shown.selection.GetCaret(), CLogPos(shown.story.get(), 1, 17));
    EXPECT_EQ(shown.selection.MapToLayout().GetColumnIndex(), 1);
    ASSERT_TRUE(shown.selection.MoveCaretVertical(-3));
    EXPECT_EQ(shown.selection.GetCaret(), CLogPos(shown.story.get(), 0, 7));
    // Nothing above the first line.
    EXPECT_FALSE(shown.selection.MoveCaretVertical(-1));
}

TEST(LayoutGeometry, ColumnSelectTakesTheRectangleOfEachLine)
{
    Shown shown(QStringLiteral("aaaa bbbb cccc dddd eeee ffff"));
    shown.selection.ColumnSelect(shown.columns[0].get(),
                                 CRect(2 * kAdvance, kLine / 2, 7 * kAdvance, kLine * 3 / 2));
    ASSERT_EQ(shown.selection.GetRangeCount(), 2);
    EXPECT_EQ(shown.selection.GetRange(0).GetFrom(), CLogPos(shown.story.get(), 0, 2));
    EXPECT_EQ(shown.selection.GetRange(0).GetTo(), CLogPos(shown.story.get(), 0, 7));
    EXPECT_EQ(shown.selection.GetRange(1).GetFrom(), CLogPos(shown.story.get(), 0, 12));
    EXPECT_EQ(shown.selection.GetRange(1).GetTo(), CLogPos(shown.story.get(), 0, 17));
    EXPECT_TRUE(shown.selection.IsHighlightVisible());
    const std::vector<CRect> rects = shown.selection.GetHighlightRects(shown.columns[0].get());
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], CRect(2 * kAdvance, 0, 7 * kAdvance, kLine));
    shown.selection.Show(false);
    EXPECT_FALSE(shown.selection.IsHighlightVisible());
}

TEST(LayoutGeometry, MapToLayoutAcrossTwoLayouts)
{
    Shown shown(QStringLiteral("aaaa bbbb cccc dddd eeee ffff"));
    // The same story in a wide layout: one line.
    CLayout wide;
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    wide.SetStory(shown.story.get());
    wide.SetFontProvider(&fonts);
    auto column = MakeColumn(&frame, CRect(0, 0, 100 * kAdvance, kLine));
    wide.ClientAppend(column.get());
    wide.FullUpdate();
    shown.selection.SetCaret(CLogPos(shown.story.get(), 0, 16));
    const CLayPos narrowPos = shown.selection.MapToLayout();
    const CLayPos widePos = shown.selection.MapToLayout(&wide);
    EXPECT_EQ(narrowPos.GetLineIndex(), 1);
    EXPECT_EQ(narrowPos.GetPos().x, 6 * kAdvance);
    EXPECT_EQ(widePos.GetLineIndex(), 0);
    EXPECT_EQ(widePos.GetPos().x, 16 * kAdvance);
    EXPECT_EQ(widePos.GetLogPos(), narrowPos.GetLogPos());
    // Line mode needs a layout, and selects the whole line with its end.
    EXPECT_TRUE(shown.selection.Select(CLogPos(shown.story.get(), 0, 12), SelectMode::Line));
    EXPECT_EQ(shown.selection.GetRange(0).GetFrom(), CLogPos(shown.story.get(), 0, 10));
    EXPECT_EQ(shown.selection.GetRange(0).GetTo(), CLogPos(shown.story.get(), 0, 20));
    // In line mode extending by characters takes whole lines.
    shown.selection.SetLineMode(true);
    shown.selection.Select(CLogPos(shown.story.get(), 0, 22), SelectMode::Char, true);
    EXPECT_EQ(shown.selection.GetAnchor(), CLogPos(shown.story.get(), 0, 10));
    EXPECT_EQ(shown.selection.GetCaret(), CLogPos(shown.story.get(), 0, 29));
    shown.selection.SetLineMode(false);
    CSelection detached(&shown.root);
    detached.SetCaret(shown.story->begin());
    EXPECT_FALSE(detached.Select(CLogPos(shown.story.get(), 0, 12), SelectMode::Line));
}

// A selection shown in a layout that is deleted (a frame's layout thrown
// away while the selection lives on) no longer reaches it: every question
// that needs the layout answers as without one, a copy too. Under ASan a
// read of the deleted layout fails here.
TEST(LayoutGeometry, ADeletedLayoutLeavesItsSelectionWithoutOne)
{
    Shown shown(QStringLiteral("aaaa bbbb cccc dddd eeee ffff"));
    auto* wide = new CLayout;
    Kernel::CPtr<CLayout> held(wide);
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    wide->SetStory(shown.story.get());
    wide->SetFontProvider(&fonts);
    auto column = MakeColumn(&frame, CRect(0, 0, 100 * kAdvance, kLine));
    wide->ClientAppend(column.get());
    wide->FullUpdate();
    CSelection selection(&shown.root);
    selection.SetLayout(wide);
    selection.SetRange(CLogPos(shown.story.get(), 0, 2), CLogPos(shown.story.get(), 0, 16));
    ASSERT_EQ(selection.GetLayout(), wide);
    ASSERT_TRUE(selection.IsHighlightVisible());
    const CSelection before(selection);
    held = nullptr;
    for (const CSelection* each : {static_cast<const CSelection*>(&selection), &before}) {
        EXPECT_EQ(each->GetLayout(), nullptr);
        EXPECT_FALSE(each->MapToLayout().HasPosition());
        EXPECT_FALSE(each->IsHighlightVisible());
        EXPECT_TRUE(each->GetCaretRect().IsRectEmpty());
    }
    EXPECT_FALSE(selection.MoveCaretVertical(1));
    EXPECT_FALSE(selection.MoveCaretToLineEdge(true));
    EXPECT_FALSE(selection.Select(CLogPos(shown.story.get(), 0, 12), SelectMode::Line));
    // Another layout set afterwards is used as before.
    selection.SetLayout(&shown.layout);
    EXPECT_TRUE(selection.MapToLayout().HasPosition());
}

TEST(LayoutGeometry, KeyTable)
{
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        int caretBefore;
        int anchorBefore;
        QString text;  // afterwards
        int caret;     // afterwards
        int anchor;    // afterwards
    } cases[] = {
        {"right", Qt::Key_Right, 0, 2, 2, QString(), 3, 3},
        {"left", Qt::Key_Left, 0, 2, 2, QString(), 1, 1},
        {"left at start", Qt::Key_Left, 0, 0, 0, QString(), 0, 0},
        {"shift right", Qt::Key_Right, CControllerKey::Shift, 2, 2, QString(), 3, 2},
        {"right collapses", Qt::Key_Right, 0, 2, 5, QString(), 5, 5},
        {"ctrl right", Qt::Key_Right, CControllerKey::Ctrl, 1, 1, QString(), 4, 4},
        {"ctrl left", Qt::Key_Left, CControllerKey::Ctrl, 7, 7, QString(), 4, 4},
        // Lines: "abc dddd " [0, 9), "eeee ffff " [9, 19), "gggg" and the end.
        {"down", Qt::Key_Down, 0, 2, 2, QString(), 11, 11},
        {"shift up", Qt::Key_Up, CControllerKey::Shift, 12, 12, QString(), 3, 12},
        {"home", Qt::Key_Home, 0, 13, 13, QString(), 9, 9},
        // After the trailing space, which is where the next line starts.
        {"end", Qt::Key_End, 0, 1, 1, QString(), 9, 9},
        {"end of the last line", Qt::Key_End, 0, 20, 20, QString(), 23, 23},
        {"ctrl end", Qt::Key_End, CControllerKey::Ctrl, 1, 1, QString(), 23, 23},
        {"shift ctrl home", Qt::Key_Home, CControllerKey::Ctrl | CControllerKey::Shift, 7, 7, QString(), 0, 7},
        {"backspace", Qt::Key_Backspace, 0, 2, 2, QStringLiteral("ac dddd eeee ffff gggg"), 1, 1},
        {"delete", Qt::Key_Delete, 0, 2, 2, QStringLiteral("ab dddd eeee ffff gggg"), 2, 2},
        {"delete selection", Qt::Key_Delete, 0, 0, 3, QStringLiteral(" dddd eeee ffff gggg"), 0, 0},
        {"ctrl backspace", Qt::Key_Backspace, CControllerKey::Ctrl, 9, 9, QStringLiteral("abc eeee ffff gggg"), 4, 4},
        {"enter", Qt::Key_Return, 0, 2, 2, QStringLiteral("ab\nc dddd eeee ffff gggg"), 3, 3},
        {"shift enter", Qt::Key_Return, CControllerKey::Shift, 2, 2, QStringLiteral("ab\vc dddd eeee ffff gggg"), 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown(QStringLiteral("abc dddd eeee ffff gggg"));
        shown.selection.SetRange(shown.story->ToLogPos(c.anchorBefore), shown.story->ToLogPos(c.caretBefore));
        EXPECT_EQ(RunKey(shown, c.key, c.modifiers), !c.text.isNull());
        if (!c.text.isNull())
            EXPECT_EQ(shown.story->GetText().ToQString(), c.text);
        EXPECT_EQ(shown.Offset(), c.caret);
        EXPECT_EQ(shown.story->ToOffset(shown.selection.GetAnchor()), c.anchor);
    }
    CControllerKey keys;
    Shown shown(QStringLiteral("abc"));
    Kernel::CPtr<VCCmd> command;
    EXPECT_FALSE(keys.OnKey(Qt::Key_F5, 0, shown.selection, command));
    EXPECT_EQ(keys.OnChar(0x07, shown.selection), nullptr);
}

namespace {

// Counts what a walk reaches.
class CountingVisitor : public CVisitorLayout
{
public:
    void VisitColumn(CColumn& column) override
    {
        ++columns;
        CVisitorLayout::VisitColumn(column);
    }
    void VisitLine(const CLinePart& line) override
    {
        ++lines;
        CVisitorLayout::VisitLine(line);
    }
    void VisitRun(const CLinePart& line, int first, int last) override
    {
        ++runs;
        glyphs += last - first;
    }
    int columns = 0, lines = 0, runs = 0, glyphs = 0;
};

} // namespace

TEST(LayoutGeometry, LayoutVisitorsReachEveryColumnLineAndRun)
{
    Shown shown(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm"));
    // A bold run in the middle of the second line splits it in three runs.
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    shown.story->GetParagraph(0)->ApplyGlyphDelta(12, 14, bold);
    shown.layout.FullUpdate();
    CountingVisitor all;
    all.VisitLayout(shown.layout);
    EXPECT_EQ(all.columns, 3);
    EXPECT_EQ(all.lines, 7);
    EXPECT_EQ(all.glyphs, shown.story->size());
    EXPECT_EQ(all.runs, 7 + 2);

    CountingVisitor clients;
    clients.VisitClientLayout(shown.layout);
    EXPECT_EQ(clients.columns, 2);
    EXPECT_EQ(clients.lines, 6);

    // A range visits the glyphs between its ends only.
    CountingVisitor range;
    range.VisitRange(shown.layout.MapToLayout(CLogPos(shown.story.get(), 0, 7)),
                     shown.layout.MapToLayout(CLogPos(shown.story.get(), 0, 42)));
    EXPECT_EQ(range.glyphs, 35);
    shown.selection.SetRange(CLogPos(shown.story.get(), 0, 3), CLogPos(shown.story.get(), 0, 8));
    CountingVisitor selected;
    selected.VisitSelection(shown.selection, shown.layout);
    EXPECT_EQ(selected.glyphs, 5);

    // The lines whose band meets a rectangle.
    CountingVisitor rect;
    rect.VisitColumnRect(*shown.columns[0], CRect(0, kLine / 2, kAdvance, kLine * 3 / 2));
    EXPECT_EQ(rect.lines, 2);
}

namespace {

// The caret's x in the composed line after a key.
int PressAndGetX(Shown& shown, CControllerKey& keys, int key, int modifiers = 0)
{
    Kernel::CPtr<VCCmd> command;
    EXPECT_TRUE(keys.OnKey(key, modifiers, shown.selection, command));
    return shown.selection.MapToLayout().GetPos().x;
}

} // namespace

TEST(LayoutGeometry, LeftAndRightMoveToTheCaretPlaceShownBesideThroughMixedDirections)
{
    // Latin, Arabic, digits and Hebrew on one line of a left-to-right
    // paragraph: the story's order and the order shown differ.
    const QString text = QStringLiteral("ab \u0633\u0644\u0627\u0645 12 \u05d0\u05d1 cd");
    Shown shown(text, 40 * kAdvance);
    CControllerKey keys;
    const int end = int(text.size());
    std::vector<int> offsets{shown.Offset()};
    std::vector<int> xs{shown.selection.MapToLayout().GetPos().x};
    for (int i = 0; i < 3 * end && shown.Offset() != end; ++i) {
        xs.push_back(PressAndGetX(shown, keys, Qt::Key_Right));
        offsets.push_back(shown.Offset());
    }
    ASSERT_EQ(offsets.back(), end) << "Right reaches the line's right end";
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i], xs[i - 1]) << "step " << i << " at offset " << offsets[i];
    // Inside the Arabic the caret goes back through the story.
    EXPECT_FALSE(std::is_sorted(offsets.begin(), offsets.end()));
    // Every caret place is met on the way.
    std::vector<int> met = offsets;
    std::sort(met.begin(), met.end());
    met.erase(std::unique(met.begin(), met.end()), met.end());
    EXPECT_EQ(int(met.size()), end + 1);

    // Left walks back the same way; Shift extends by what is shown.
    std::vector<int> back{shown.Offset()};
    while (shown.Offset() != 0 && back.size() < offsets.size() + 2) {
        const int x = PressAndGetX(shown, keys, Qt::Key_Left, CControllerKey::Shift);
        EXPECT_LE(x, xs[std::find(offsets.begin(), offsets.end(), back.back()) - offsets.begin()]);
        back.push_back(shown.Offset());
        EXPECT_EQ(shown.story->ToOffset(shown.selection.GetAnchor()), end);
    }
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, offsets);
}

TEST(LayoutGeometry, InARightToLeftParagraphKeysFollowWhatIsShownAndDeletionTheStory)
{
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        int caretBefore;
        QString text; // afterwards, when the key edits
        int caret;
    } cases[] = {
        // "\u05d0\u05d1\u05d2 \u05d3\u05d4": the first letter stands at the right.
        {"left goes on through the story", Qt::Key_Left, 0, 1, QString(), 2},
        {"right goes back", Qt::Key_Right, 0, 2, QString(), 1},
        {"right at the start stays", Qt::Key_Right, 0, 0, QString(), 0},
        {"ctrl left to the next word", Qt::Key_Left, CControllerKey::Ctrl, 0, QString(), 4},
        {"ctrl right to the word before", Qt::Key_Right, CControllerKey::Ctrl, 5, QString(), 4},
        {"backspace takes the letter before in the story",  Qt::Key_Backspace, 0, 2,
         QStringLiteral("\u05d0\u05d2 \u05d3\u05d4"), 1},
        {"delete takes the letter after", Qt::Key_Delete, 0, 2, QStringLiteral("\u05d0\u05d1 \u05d3\u05d4"), 2},
        {"home to the line's first place", Qt::Key_Home, 0, 4, QString(), 0},
        {"end to the line's last place", Qt::Key_End, 0, 1, QString(), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown(QStringLiteral("\u05d0\u05d1\u05d2 \u05d3\u05d4"), 20 * kAdvance);
        shown.selection.SetCaret(shown.story->ToLogPos(c.caretBefore));
        EXPECT_EQ(RunKey(shown, c.key, c.modifiers), !c.text.isNull());
        if (!c.text.isNull())
            EXPECT_EQ(shown.story->GetText().ToQString(), c.text);
        EXPECT_EQ(shown.Offset(), c.caret);
    }
    // The first letter is drawn right of the second.
    Shown shown(QStringLiteral("\u05d0\u05d1\u05d2 \u05d3\u05d4"), 20 * kAdvance);
    shown.selection.SetCaret(shown.story->ToLogPos(1));
    const int afterFirst = shown.selection.MapToLayout().GetPos().x;
    shown.selection.SetCaret(shown.story->ToLogPos(2));
    EXPECT_LT(shown.selection.MapToLayout().GetPos().x, afterFirst);
}
