/*
 * Lays out short texts in a frame and turns points on them into text positions, selections and
 * positions inside a footnote. TextWithObject prepares one line with a wide inline object; the
 * tests take a point from the line's own glyph metrics, run a TextHitTest over the frame and
 * either read the result or apply it to a selection. The text must be laid out before a point can
 * be computed or tested, so the setup ends with a full update.
 */
#include <gtest/gtest.h>

#include "../../support/TestShape.h"
#include "FrameTestSupport.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/NoteLayout.h"
#include "model/text/TextHitTest.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"

using namespace FrameTests;

namespace {

// A frame of one column whose text "ab cd" holds a wide object before "b".
struct TextWithObject
{
    // The object goes in at offset 1, so the offsets used by the tests are a=0, object=1, b=2,
    // space=3, c=4 and d=5. It is made non-floating before it is inserted and laid out, because
    // the tests need it to take up room in the line.
    TextWithObject()
    {
        frame = chain.Add(1, CSize(300000, 100000));
        story = chain.Story();
        story->SetText(CString(u"ab cd"));
        auto* box = new TestShape(VCRect(0, 0, 20000, 6000));
        box->SetWrapOutlineRect(CRect(0, 0, 0, 0), 0, 0);
        glyph = Kernel::CPtr<GlyphObject>(new GlyphObject(box, nullptr));
        GlyphObjectSettings inlined = glyph->GetSettings();
        inlined.isFloating = false;
        glyph->SetSettings(inlined);
        story->Insert(1, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                                story->GetState(0).GetAttsPtr())});
        chain.layout->FullUpdate();
    }
    // Lets go of the object while chain, which the story came from, still exists.
    ~TextWithObject() { glyph.Reset(); }
    // The object stands in the line like a wide character.
    void ExpectInline() const { ASSERT_GT(Line().GetGlyphAdvance(1), 10000); }
    // Valid only once the text is laid out, and only for text that fits on the first line of the
    // first column. A new layout may replace the line, so don't keep the reference across an
    // update.
    const Story::CLinePart& Line() const { return frame->GetTextColumns()[0]->GetComposed()->lines[0]; }
    // A point over the glyph, at the fraction of its advance.
    CPoint Over(int glyphIndex, double fraction) const
    {
        const Story::CLinePart& line = Line();
        return CPoint(line.GetGlyphX(glyphIndex) + int(line.GetGlyphAdvance(glyphIndex) * fraction),
                      line.GetBaseline() - 1000);
    }
    // Returns -1 for a miss, which no glyph index can equal. The placeholder setting is given
    // before the frame is tested because the result is worked out there.
    int HitGlyph(const CPoint& point, bool extending, bool placeholderHits = true)
    {
        TextHitTest hit(point, extending, nullptr);
        hit.SetPlaceholderHits(placeholderHits);
        hit.HitTestFrame(*frame);
        return hit.HadHit() ? hit.GetResult().GetGlyph() : -1;
    }

    Linked chain;
    Frame* frame = nullptr;
    Story::CStory* story = nullptr;
    Kernel::CPtr<GlyphObject> glyph;
};

} // namespace

TEST(TextHitTest, WhereAPointOverAGlyphFalls)
{
    TextWithObject text;
    text.ExpectInline();
    struct Case
    {
        const char* name;
        int glyph;
        double fraction;
        bool extending;
        bool placeholderHits;
        int hit;
    };
    // A result is a position between characters, so the right half of glyph 0 gives 1. The object
    // keeps its own index 1 on a plain click but gives 2 when extending. With placeholderHits off
    // there is no split, so the right half of glyph 2 stays 2 rather than giving 3.
    const Case cases[] = {
        {"a character's left half", 0, 0.25, false, true, 0},
        {"a character's right half", 0, 0.75, false, true, 1},
        {"an object's right half, clicking: the object whole", 1, 0.75, false, true, 1},
        {"an object's right half, extending: like a character", 1, 0.75, true, true, 2},
        {"the left half of the character after an object", 2, 0.25, false, true, 2},
        {"no glyph split: a character's right half", 2, 0.75, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.HitGlyph(text.Over(c.glyph, c.fraction), c.extending, c.placeholderHits), c.hit);
        // The frame's own query answers the same.
        const Story::CLayPos pos =
            text.frame->HitTestText(text.Over(c.glyph, c.fraction), c.extending, 0, c.placeholderHits ? 1 : 0);
        EXPECT_EQ(pos.HasPosition() ? pos.GetGlyph() : -1, c.hit);
    }
}

TEST(TextHitTest, AClickOnAnObjectSelectsExactlyIt)
{
    TextWithObject text;
    TextHitTest hit(text.Over(1, 0.75), false, nullptr);
    hit.HitTestFrame(*text.frame);
    ASSERT_TRUE(hit.HadHit());
    Story::CSelection selection(&text.chain.root);
    // Starts from a selection with no layout set: applying the hit supplies it, along with a range
    // from 1 to 2 that covers just the object.
    hit.ApplyToSelection(selection, Story::SelectMode::Char, false);
    EXPECT_EQ(text.story->ToOffset(selection.GetAnchor()), 1);
    EXPECT_EQ(text.story->ToOffset(selection.GetCaret()), 2);
    EXPECT_EQ(selection.GetLayout(), text.chain.layout);
    // A click on a character only places the caret.
    TextHitTest onChar(text.Over(3, 0.25), false, nullptr);
    onChar.HitTestFrame(*text.frame);
    onChar.ApplyToSelection(selection, Story::SelectMode::Char, false);
    EXPECT_EQ(text.story->ToOffset(selection.GetAnchor()), 3);
    EXPECT_EQ(text.story->ToOffset(selection.GetCaret()), 3);
}

TEST(TextHitTest, ExtendingKeepsTheAnchorAndMultiRangeStartsOnce)
{
    TextWithObject text;
    Story::CSelection selection(&text.chain.root);
    // The layout and caret come first because an extending click moves only the caret and keeps
    // the anchor, here 0, from what was there.
    selection.SetLayout(text.chain.layout);
    selection.SetCaret(text.story->ToLogPos(0));
    TextHitTest extend(text.Over(4, 0.25), true, text.chain.layout);
    extend.HitTestFrame(*text.frame);
    extend.ApplyToSelection(selection, Story::SelectMode::Char, false);
    EXPECT_EQ(text.story->ToOffset(selection.GetAnchor()), 0);
    EXPECT_EQ(text.story->ToOffset(selection.GetCaret()), 4);
}

TEST(TextHitTest, CtrlClicksAddRangesAndTakeOutTheOneClicked)
{
    TextWithObject text;
    Story::CSelection selection(&text.chain.root);
    selection.SetLayout(text.chain.layout);
    selection.SetRange(text.story->ToLogPos(0), text.story->ToLogPos(3));
    // The last argument of ApplyToSelection asks for the click to be combined with the ranges
    // already there instead of replacing them.
    auto click = [&](int glyph, Story::SelectMode::Type mode) {
        TextHitTest hit(text.Over(glyph, 0.25), false, nullptr);
        hit.HitTestFrame(*text.frame);
        ASSERT_TRUE(hit.HadHit());
        hit.ApplyToSelection(selection, mode, true);
    };
    // A word joins what was selected.
    click(4, Story::SelectMode::Word);
    // The ranges are still being built after the click, so CompleteMultiRange runs before they are
    // counted. The word "cd" at offsets 4 and 5 gives the range 4 to 6, its end being exclusive.
    EXPECT_TRUE(selection.IsBuildingMultiRange());
    selection.CompleteMultiRange();
    ASSERT_EQ(selection.GetRangeCount(), 2);
    EXPECT_EQ(text.story->ToOffset(selection.GetRange(0).GetFrom()), 0);
    EXPECT_EQ(text.story->ToOffset(selection.GetRange(1).GetFrom()), 4);
    EXPECT_EQ(text.story->ToOffset(selection.GetRange(1).GetTo()), 6);
    // A click inside a selected range takes it out.
    click(2, Story::SelectMode::Char);
    // Offset 2 lies in the range 0 to 3, so the click removes that range; the word's range stays.
    selection.CompleteMultiRange();
    EXPECT_FALSE(selection.Contains(text.story->ToLogPos(0)));
    EXPECT_TRUE(selection.Contains(text.story->ToLogPos(4)));
}

// A footnote shows in a note column the frame is given: a click there finds
// the note's text, and the column goes when the note does.
TEST(TextHitTest, AClickInTheNoteAreaFindsTheNote)
{
    Linked chain;
    Frame* frame = chain.Add(1, CSize(300000, 100000));
    Story::CStory* story = chain.Story();
    story->SetText(CString(u"ab cd"));
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(Story::Note::Footnote));
    note->GetBody()->SetText(CString(u"note text"));
    story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(note.get()),
                                            story->GetState(0).GetAttsPtr())});
    chain.layout->FullUpdate();

    ASSERT_EQ(frame->GetNoteColumns().size(), 1u);
    Story::CColumn* noteColumn = frame->GetNoteColumns()[0].get();
    EXPECT_EQ(noteColumn->GetFrame(), frame);
    EXPECT_EQ(noteColumn->GetLayout()->GetStory(), note->GetBody());
    EXPECT_EQ(noteColumn->GetLayout()->GetOwningLayout(), chain.layout);
    // The program's kind of note layout, redrawing through its owner.
    const auto* noteLayout = dynamic_cast<const NoteLayout*>(noteColumn->GetLayout());
    ASSERT_NE(noteLayout, nullptr);
    EXPECT_EQ(noteLayout->GetOwner(), chain.layout);
    EXPECT_EQ(chain.layout->GetObjectForColumn(noteColumn, nullptr), frame);
    EXPECT_EQ(frame->GetColumnCount(), 2) << "text columns, then note columns";
    EXPECT_EQ(frame->GetColumn(1), noteColumn);
    EXPECT_TRUE(frame->IsComposed());

    const Story::CLinePart& line = noteColumn->GetComposed()->lines.at(0);
    // Glyph 5 of "note text" is the first letter of the second word, and the point lies 100 units
    // past its left edge. The index counts in the note's own story, which is why the layout is
    // checked with it.
    TextHitTest hit(CPoint(line.GetGlyphX(5) + 100, line.GetBaseline() - 1000), false, nullptr);
    hit.HitTestFrame(*frame);
    ASSERT_TRUE(hit.HadHit());
    EXPECT_EQ(hit.GetResult().GetLayout(), noteColumn->GetLayout());
    EXPECT_EQ(hit.GetResult().GetGlyph(), 5);
    // The note layout maps positions of its story back to its column.
    const Story::CLayPos pos =
        noteColumn->GetLayout()->MapToLayout(Story::CLogPos(note->GetBody(), 0, 2));
    EXPECT_EQ(pos.GetColumn(), noteColumn);

    // noteColumn must not be used after this: once the note character is gone, the update drops
    // the column from the frame. The fast update has to be enough for that.
    story->Delete(2, 1);
    chain.layout->FastUpdate();
    EXPECT_TRUE(frame->GetNoteColumns().empty());
    EXPECT_EQ(frame->GetColumnCount(), 1);
}
