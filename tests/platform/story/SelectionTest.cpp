/*
 * Checks selections and word selecters over one root holding two small stories. A fresh fixture
 * builds the text for each test, so an edit in one test can't move the offsets used in another.
 * Expectations are plain offsets: At turns an offset into a position in the first story, and Off
 * turns a position back. Batches of ranges are built between StartMultiRange and
 * CompleteMultiRange. The later tests cover what binds a selection to its root: tracking edits,
 * being listed, outliving the root, and a copy that fails.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/selection/CSelecterWordLeft.h"
#include "platform/story/selection/CSelecterWordRight.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// The root is declared first, so it is built before the stories and destroyed after the fixture's
// own references to them are released.
class Selections : public ::testing::Test
{
protected:
    Selections() : story(new CStory), second(new CStory)
    {
        // The order of these two calls is the root order by which ranges in different stories are
        // sorted later.
        root.Append(story);
        root.Append(second);
        // A paragraph end takes one offset, so the paragraphs start at 0, 18, 28 and 29. "wide" is
        // 6 to 10, the full stop is 16, and the story's last end is 32, which makes the size 33.
        story->SetText(u"Hello wide world.\nit's here\n\nend");
        second->SetText(u"other");
    }
    CLogPos At(int offset) { return story->ToLogPos(offset); }
    // Asks the position's own story, so it also works for positions in the second story; the
    // position must have a story.
    int Off(const CLogPos& pos) { return pos.GetStory()->ToOffset(pos); }

    CRoot root;
    CPtr<CStory> story, second;
};

} // namespace

TEST_F(Selections, CaretRangeAndEmptiness)
{
    // With no position yet, a selection still counts as empty, and its attribute summary is null
    // rather than an empty object.
    CSelection selection(&root);
    EXPECT_FALSE(selection.HasPosition());
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_EQ(selection.GetGlyphAttsRange(), nullptr);

    selection.SetRange(At(10), At(4));
    EXPECT_TRUE(selection.HasPosition());
    EXPECT_FALSE(selection.IsEmpty());
    EXPECT_EQ(selection.GetStory(), story.get());
    EXPECT_EQ(Off(selection.GetCaret()), 4) << "the caret is the moving end";
    EXPECT_EQ(Off(selection.GetAnchor()), 10);
    EXPECT_EQ(Off(selection.GetRange(0).GetFrom()), 4) << "ranges are in order";

    // The second argument extends: the anchor stays at 10 from the call above, so moving the caret
    // from 4 to 12 swaps the ends and gives 10 to 12.
    selection.SetCaret(At(12), true);
    EXPECT_EQ(Off(selection.GetRange(0).GetFrom()), 10);
    EXPECT_EQ(Off(selection.GetRange(0).GetTo()), 12);
    // Emptying collapses onto the caret at 12, not onto the anchor at 10.
    selection.SetEmpty();
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_EQ(Off(selection.GetCaret()), 12);
    selection.SetCaretToLast();
    EXPECT_EQ(selection.GetCaret(), story->GetLast());
    selection.SetCaretToFirst();
    EXPECT_EQ(Off(selection.GetCaret()), 0);
    selection.SetNoPosition();
    EXPECT_FALSE(selection.HasPosition());
    // The story has paragraphs 0 to 3, so paragraph 9 must be refused with an exception, not moved
    // to the nearest valid place.
    EXPECT_THROW(selection.SetCaret(CLogPos(story.get(), 9, 0)), std::out_of_range);
}

TEST_F(Selections, SelectByMode)
{
    // One row: a click offset, the mode, and the range expected from it, with the end exclusive.
    struct Case
    {
        int at;
        SelectMode::Type mode;
        int from, to;
    };
    const Case cases[] = {
        {7, SelectMode::Char, 7, 7},         {7, SelectMode::Word, 6, 10}, // "wide"
        {10, SelectMode::Word, 6, 10},                                     // at a word's end, that word
        {17, SelectMode::Word, 17, 17},                                    // after the full stop: no word
        {20, SelectMode::Word, 18, 22},                                    // "it's": the apostrophe joins it
        {3, SelectMode::Paragraph, 0, 18},                                 // with its end
        {30, SelectMode::Paragraph, 29, 32}, // the last: without the story's end
        {3, SelectMode::FourthClick, 0, 32},
    };
    // The same selection serves all the rows, so each Select must replace the range left by the
    // row before.
    CSelection selection(&root);
    for (const Case& c : cases) {
        ASSERT_TRUE(selection.Select(At(c.at), c.mode));
        EXPECT_EQ(Off(selection.GetRange(0).GetFrom()), c.from) << c.at << " mode " << int(c.mode);
        EXPECT_EQ(Off(selection.GetRange(0).GetTo()), c.to) << c.at << " mode " << int(c.mode);
    }
    selection.Select(At(7), SelectMode::Word);
    // A refused mode returns false and must leave the selection alone: the start stays at 6, from
    // "wide", although the click was at 1.
    EXPECT_FALSE(selection.Select(At(1), SelectMode::Line)) << "lines need composition";
    EXPECT_EQ(Off(selection.GetRange(0).GetFrom()), 6);

    // Extending by words from an anchor grows over whole words.
    selection.SetCaret(At(7));
    // The anchor stays at 7, inside "wide", while the moving end runs to the end of the word at
    // 12: "world" covers 11 to 16, so the range is 7 to 16.
    selection.Select(At(12), SelectMode::Word, true);
    EXPECT_EQ(Off(selection.GetRange(0).GetFrom()), 7);
    EXPECT_EQ(Off(selection.GetRange(0).GetTo()), 16);

    selection.SetCaret(At(20));
    selection.SelectAll();
    // Selecting all stops before the story's last end: 33 - 1 = 32. The caret is then just after
    // "end", which is why the current word starts at 29.
    EXPECT_EQ(Off(selection.GetRange(0).GetTo()), story->size() - 1);
    EXPECT_EQ(Off(selection.GetCurrentWord().GetFrom()), 29) << "a caret just after a word is in it";
}

TEST_F(Selections, MultiRangeJoinsOrdersAndCuts)
{
    CSelection selection(&root);
    selection.StartMultiRange();
    // The ranges go in out of order, the second story's first, so the checks below can pass only
    // if the selection sorts them itself.
    selection.AddRange(CLogRange(second->ToLogPos(1), second->ToLogPos(3)));
    selection.AddRange(CLogRange(At(8), At(12)));
    selection.AddRange(CLogRange(At(0), At(2)));
    selection.AddRange(CLogRange(At(10), At(14))); // overlaps the second
    selection.CompleteMultiRange();
    // Four ranges were added, but 8 to 12 and 10 to 14 overlap and become 8 to 14, which leaves
    // three.
    ASSERT_EQ(selection.GetRangeCount(), 3);
    EXPECT_EQ(Off(selection.GetRange(0).GetFrom()), 0);
    EXPECT_EQ(Off(selection.GetRange(1).GetFrom()), 8);
    EXPECT_EQ(Off(selection.GetRange(1).GetTo()), 14);
    EXPECT_EQ(selection.GetRange(2).GetFrom().GetStory(), second.get()) << "stories in root order";
    EXPECT_EQ(selection.GetStory(), story.get()) << "the caret is in the range added last";

    EXPECT_TRUE(selection.Contains(At(13)));
    // A range's end is exclusive: 13 is the last offset inside 8 to 14.
    EXPECT_FALSE(selection.Contains(At(14)));
    EXPECT_TRUE(selection.Contains(second->ToLogPos(2)));

    // Cutting from the middle of a range splits it: 8 to 14 without 10 to 11 becomes 8 to 10 and
    // 11 to 14, so the count goes from three to four.
    selection.RemoveRange(CLogRange(At(10), At(11)));
    ASSERT_EQ(selection.GetRangeCount(), 4);
    EXPECT_EQ(Off(selection.GetRange(1).GetTo()), 10);
    EXPECT_EQ(Off(selection.GetRange(2).GetFrom()), 11);
    EXPECT_FALSE(selection.Contains(At(10)));

    // Fast adding trusts the caller's order.
    CSelection fast(&root);
    // The two ranges are already sorted and apart, as FastAddRange needs. The caret ends at 6, the
    // end of the range added last.
    fast.StartMultiRange();
    fast.FastAddRange(CLogRange(At(0), At(1)));
    fast.FastAddRange(CLogRange(At(5), At(6)));
    fast.CompleteMultiRange();
    EXPECT_EQ(fast.GetRangeCount(), 2);
    EXPECT_EQ(Off(fast.GetCaret()), 6);
}

TEST_F(Selections, AttributeSummaries)
{
    // Makes "wide" bold, and the next statement gives paragraph 1 an alignment of its own, so that
    // ranges can be uniform or mixed in either kind of attribute.
    story->GetParagraph(0)->ApplyGlyphDelta(6, 10, *Delta(GlyphBool::Bold, true));
    story->GetParagraph(1)->SetAtts(
        story->GetParagraph(1)->GetAtts()->ApplyToCopy(*Delta(ParaInt::Alignment, 2)));
    CSelection selection(&root);
    selection.SetRange(At(6), At(10));
    CPtr<CGlyphAttsRange> glyphs = selection.GetGlyphAttsRange();
    EXPECT_FALSE(glyphs->IsMixed(CAttKey(GlyphBool::Bold)));
    EXPECT_TRUE(glyphs->Get(GlyphBool::Bold));
    // Starting at 4 takes in the last letter of "Hello" and the space, neither of them bold, so
    // Bold becomes mixed.
    selection.SetRange(At(4), At(10));
    EXPECT_TRUE(selection.GetGlyphAttsRange()->IsMixed(CAttKey(GlyphBool::Bold)));

    // A caret summarises what typing there takes: the glyph before it.
    selection.SetCaret(At(10));
    EXPECT_TRUE(selection.GetGlyphAtts()->Get(GlyphBool::Bold));
    selection.SetCaret(At(6));
    EXPECT_FALSE(selection.GetGlyphAtts()->Get(GlyphBool::Bold));
    // The glyph before 18 is the end of paragraph 0. Typing here goes into paragraph 1, so the
    // summary must come from the glyph at 18 instead.
    selection.SetCaret(At(18));
    EXPECT_EQ(selection.GetGlyphAtts(), story->GetState(18).GetAttsPtr())
        << "at a paragraph start, the glyph there";

    // Paragraphs: a range ending at a paragraph start leaves it out.
    selection.SetRange(At(3), At(18));
    EXPECT_FALSE(selection.GetParaAttsRange()->IsMixed(CAttKey(ParaInt::Alignment)));
    selection.SetRange(At(3), At(19));
    EXPECT_TRUE(selection.GetParaAttsRange()->IsMixed(CAttKey(ParaInt::Alignment)));
    int first = -1, last = -1;
    // Both indexes are inclusive: the range 3 to 19 touches paragraphs 0 and 1.
    ASSERT_TRUE(selection.GetParagraphRange(first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
}

TEST_F(Selections, TrackingSelectionsFollowEditsAndSnapshotsDoNot)
{
    CSelection tracking(&root);
    tracking.SetRange(At(6), At(10));
    // The second argument, false, makes a snapshot: it keeps the positions it was given and does
    // not follow edits.
    CSelection snapshot(tracking, false);
    // Three glyphs go in at the start, so the tracked range moves from 6 to 10 to 9 to 13.
    story->InsertText(0, u">> ", nullptr);
    EXPECT_EQ(Off(tracking.GetRange(0).GetFrom()), 9);
    EXPECT_EQ(Off(snapshot.GetRange(0).GetFrom()), 6);
    // The second argument is a count: offsets 5 to 15 go, which covers the tracked range 9 to 13,
    // so both of its ends land on 5.
    story->Delete(5, 10);
    EXPECT_TRUE(tracking.IsEmpty()) << "deleting around a range collapses it";
    EXPECT_EQ(Off(tracking.GetCaret()), 5);
    // Equality looks at what is selected, so a snapshot equals the tracking selection it was just
    // taken from.
    EXPECT_TRUE(tracking == CSelection(tracking, false));
}

TEST_F(Selections, TheRootKnowsItsTrackingSelections)
{
    // Listed by the root from the start, and the caller owns it: destroying it below is what takes
    // it off the list.
    std::unique_ptr<CSelection> made = root.NewRootSelection();
    EXPECT_EQ(made->GetRoot(), &root);
    EXPECT_FALSE(made->HasPosition());
    {
        // With the selection made above, this gives two listed; leaving the scope must bring the
        // count back to one.
        CSelection other(&root);
        CSelection snapshot(&root, false);
        EXPECT_EQ(root.GetSelections().size(), 2u) << "snapshots are not listed";
    }
    EXPECT_EQ(root.GetSelections().size(), 1u);
    made.reset();
    EXPECT_TRUE(root.GetSelections().empty());

    // A selection outliving its root lets go of it.
    auto orphan = std::make_unique<CSelection>();
    {
        CRoot gone;
        // The orphan is declared outside the block, so the root dies first and has to clear the
        // pointer held by the selection it lists.
        orphan->SetRoot(&gone);
        EXPECT_EQ(gone.GetSelections().size(), 1u);
    }
    EXPECT_EQ(orphan->GetRoot(), nullptr);

    // A snapshot, which the root does not list, may outlive it too (commands
    // keep snapshots, and a command stack may go after the root).
    auto kept = std::make_unique<CSelection>();
    {
        CRoot gone;
        CPtr<CStory> text(new CStory);
        gone.Append(text);
        text->SetText(u"abc");
        // Declared after its root, so it is destroyed before it; only the snapshot in kept lives
        // on past the block.
        CSelection tracking(&gone);
        tracking.SetRange(text->ToLogPos(1), text->ToLogPos(2));
        kept = std::make_unique<CSelection>(tracking, false);
        EXPECT_EQ(gone.GetSelections().size(), 1u);
    }
    // Nothing is asserted here: the point is that destroying the snapshot must not reach into the
    // root that has already gone.
    kept.reset();
}

TEST_F(Selections, CopyingRangesThatNoLongerFitLeavesTheSelectionAsItWas)
{
    CSelection snapshot(&root, false);
    snapshot.StartMultiRange();
    snapshot.FastAddRange(CLogRange(At(0), At(2)));
    // Offset 20 is in paragraph 1 and 30 in paragraph 3; the deletion below removes both
    // paragraphs, while the first range, 0 to 2, still fits.
    snapshot.FastAddRange(CLogRange(At(20), At(30)));
    snapshot.CompleteMultiRange();
    // The second argument is a count: 33 - 11 = 22 glyphs from offset 10, which leaves ten glyphs
    // and the story's last end.
    story->Delete(10, story->size() - 11); // the second range now lies past the end

    CSelection view(&root);
    // Three ranges against the snapshot's two, so a copy that stopped halfway would show in the
    // count, the current index or the caret.
    view.StartMultiRange();
    view.FastAddRange(CLogRange(At(0), At(1)));
    view.FastAddRange(CLogRange(At(2), At(3)));
    view.FastAddRange(CLogRange(At(4), At(5)));
    view.CompleteMultiRange();
    const CSelection before(view, false);
    ASSERT_EQ(view.GetCurrentRangeIndex(), 2);
    // The first range could be copied and the second can't, so the assignment must check them all
    // before it changes anything.
    EXPECT_THROW(view = snapshot, std::out_of_range);
    ASSERT_EQ(view.GetRangeCount(), 3);
    EXPECT_TRUE(view == before);
    EXPECT_EQ(Off(view.GetCaret()), 5);
}

TEST_F(Selections, WordSelecters)
{
    // One row: the direction, the starting offset, and where a single word step should land.
    struct Case
    {
        bool right;
        int from, to;
    };
    const Case cases[] = {
        {false, 10, 6},  // end of "wide": its start
        {false, 11, 6},  // after the space: over it, then the word
        {false, 0, 0},   // the story's start stays
        {false, 18, 17}, // a paragraph start: the paragraph end before
        {false, 28, 27}, // the same after a word: not the word too
        {false, 17, 16}, // after a full stop: the stop alone
        {true, 6, 11},   // a word and the space after it
        {true, 16, 17},  // the full stop alone
        {true, 32, 32},  // the story's last end stays
    };
    for (const Case& c : cases) {
        // Each step starts from a fresh selecter, so no row depends on the one before.
        const CLogPos to =
            c.right ? CSelecterWordRight().Select(At(c.from)) : CSelecterWordLeft().Select(At(c.from));
        EXPECT_EQ(Off(to), c.to) << (c.right ? "right from " : "left from ") << c.from;
    }
}
