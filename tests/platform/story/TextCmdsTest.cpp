/*
 * Checks that the editing commands change text, attributes, styles and notes as asked, and that
 * undo and redo bring back the matching state. A fixture joins one story, a selection and an undo
 * stack under a root; a typical test sets the text directly, places the selection, runs a command
 * through the stack and compares the text, the caret or a dump. Offsets count from zero and
 * include paragraph ends, so in "ab\ncd" the c stands at 3. The later tests also drive the undo
 * helpers, the change session and the change record by hand, where the order of opening, changing
 * and completing decides what listeners hear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CChangeRecord.h"
#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdChangeCase.h"
#include "platform/story/cmds/CCmdCharCode.h"
#include "platform/story/cmds/CCmdDeleteStyle.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/cmds/CCmdModifyGlyphNote.h"
#include "platform/story/cmds/CCmdModifyStyle.h"
#include "platform/story/cmds/CCmdMoveText.h"
#include "platform/story/cmds/CCmdNoteAtts.h"
#include "platform/story/cmds/CCmdReplaceStyle.h"
#include "platform/story/cmds/CCmdReplaceText.h"
#include "platform/story/cmds/CCmdSelectAll.h"
#include "platform/story/cmds/CCmdSetStyle.h"
#include "platform/story/cmds/CCmdSyncStyleSheet.h"
#include "platform/story/cmds/CCmdToggleGlyph.h"
#include "platform/story/cmds/CUndoGlyph.h"
#include "platform/story/cmds/CUndoGlyphAtts.h"
#include "platform/story/cmds/CUndoParaAtts.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/selection/CSelecter.h"
#include "platform/story/selection/CSelecterWordLeft.h"
#include "platform/story/selection/CSelecterWordRight.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "ViewRoot.h"
#include "support/story/StoryDump.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// Shared setup for the command tests. The members depend on their declaration order: the view is
// built from the root's address, so the root must come before it and is destroyed after it.
class TextCmds : public ::testing::Test
{
protected:
    // The story joins the root before any test touches it, and the root is told which selection is
    // active. The root keeps that as a plain pointer to a member of this fixture.
    TextCmds() : story(new CStory), stack(500)
    {
        root.Append(story);
        root.active = &view;
    }
    // The body of a destructor runs before the members are destroyed, so the root drops its
    // pointer while the view still exists. Otherwise the root would outlive the view and still
    // point at it.
    ~TextCmds() override { root.active = nullptr; }

    // Writes to the story directly, not through the stack, so it makes no undo step. A test that
    // sets new text between commands clears the stack first if it goes on to count or undo steps.
    void SetText(const char16_t* text) { story->SetText(CString(text)); }
    std::string Text() const { return story->GetText().ToQString().toStdString(); }
    CLogPos At(int offset) { return story->ToLogPos(offset); }
    // The caret is measured in the fixture's own story. Tests that move the view into another
    // story compare positions or stories instead.
    int Caret() const { return story->ToOffset(view.GetCaret()); }
    void Select(int from, int to) { view.SetRange(At(from), At(to)); }
    void SelectAll() { view.SetRange(story->GetAll()); }
    // One undo step holding the command, done on the view's selection.
    void Run(VCCmd* command, CSelection* target = nullptr)
    {
        stack.Open(CString());
        // The raw pointer goes into a counted pointer here, so callers pass a newly made command
        // and do not delete it. Without a target the command acts on the fixture's view.
        stack.AddDo(target ? target : &view, CPtr<VCCmd>(command));
        stack.Close();
    }
    // Gives the set itself, not a copy, so tests can compare addresses to see whether undo brought
    // back the very same shared set.
    const CGlyphAtts* AttsAt(int offset) { return story->GetState(offset).GetAtts(); }

    // Declared first, since the view below takes its address.
    ViewRoot root;
    CPtr<CStory> story;
    CSelection view{&root};
    VCCmdStack stack;
};

} // namespace

TEST_F(TextCmds, TypedCharactersMergeIntoOneStepAndUndoPutsTheCaretBack)
{
    SetText(u"ab");
    view.SetCaret(At(1));
    // Each character gets its own Open and Close in Run, so the single step counted below comes
    // from merging, not from one shared step. From caret 1 the letters land at 1, 2 and 3, which
    // leaves the caret at 4.
    for (char32_t c : {U'x', U'y', U'z'})
        Run(new CCmdInsertText(c));
    EXPECT_EQ(Text(), "axyzb");
    EXPECT_EQ(Caret(), 4);
    EXPECT_EQ(stack.UndoSize(), 1);

    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Text(), "ab");
    EXPECT_EQ(Caret(), 1);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Text(), "axyzb");
    EXPECT_EQ(Caret(), 4);

    // Typing somewhere else starts a new step; so does pasted text.
    view.SetCaret(At(0));
    Run(new CCmdInsertText(U'q'));
    // The caret stands right after the q, yet the string does not join its step. The count becomes
    // three: the merged xyz, the q and the rs.
    Run(new CCmdInsertText(CString(u"rs")));
    EXPECT_EQ(Text(), "qrsaxyzb");
    EXPECT_EQ(stack.UndoSize(), 3);
}

TEST_F(TextCmds, InsertTextReplacesTheSelectionInItsAttributes)
{
    SetText(u"one two");
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    story->GetParagraph(0)->ApplyGlyphDelta(4, 7, bold);
    Select(4, 7);
    // The text goes in twice and is then selected: "ab" two times is four characters, so the
    // selection runs from 4 to 8. The replaced word was bold from its first letter, and that look
    // carries over.
    Run(new CCmdInsertText(CString(u"ab"), 2, true));
    EXPECT_EQ(Text(), "one abab");
    EXPECT_TRUE(AttsAt(4)->Get(GlyphBool::Bold)) << "new text takes the replaced text's first attributes";
    EXPECT_EQ(view.GetRange(0).GetFrom(), At(4));
    EXPECT_EQ(view.GetRange(0).GetTo(), At(8)) << "the new text is selected";
}

TEST_F(TextCmds, InsertedTextLeavesOutWhatHasNoGlyph)
{
    SetText(u"one");
    Select(3, 3);
    // The explicit length takes the text past its embedded null. The seven units are space, t,
    // null, w, a lone high surrogate, o and the literal's closing null; the nulls and the
    // surrogate are dropped, which leaves " two".
    Run(new CCmdInsertText(CString(u" t\0w\xD800o", 7)));
    EXPECT_EQ(Text(), "one two");
    Run(new CCmdInsertText(char32_t(0)));
    // A lone low surrogate is half a character, so after filtering nothing is left, just as with
    // the null character before it.
    Run(new CCmdInsertText(CString(u"\xDFFF")));
    EXPECT_EQ(Text(), "one two") << "nothing to insert changes nothing";
}

TEST_F(TextCmds, DeleteTextByCountSelecterAndSelection)
{
    struct Case
    {
        const char* name;
        int from, to;
        // A function rather than a command, because the stack takes hold of the command it runs;
        // each row makes its own when its turn comes.
        std::function<VCCmd*()> make;
        const char* text;
        int caret;
    };
    // Offsets in "one two three": the words start at 0, 4 and 8. A count of -2 at 3 removes 1 to 3
    // and leaves the caret at 1. A word step from 5 removes 5 to 8, "wo ", and so joins the t to
    // "three". The two extreme counts matter because adding INT_MAX to a position overflows an
    // int, and INT_MIN has no positive counterpart to negate it to.
    const std::vector<Case> cases = {
        {"forward", 3, 3, [] { return new CCmdDeleteText(1); }, "onetwo three", 3},
        {"backward", 3, 3, [] { return new CCmdDeleteText(-2); }, "o two three", 1},
        {"past the end stops at the last end", 11, 11, [] { return new CCmdDeleteText(50); }, "one two thr",
         11},
        {"selection ignores the count", 4, 8, [] { return new CCmdDeleteText(5); }, "one three", 4},
        {"the largest count", 3, 3, [] { return new CCmdDeleteText(INT_MAX); }, "one", 3},
        {"the largest count backward", 3, 3, [] { return new CCmdDeleteText(INT_MIN); }, " two three", 0},
        {"previous word", 8, 8,
         [] { return new CCmdDeleteText(CPtr<const CSelecter>(new CSelecterWordLeft)); }, "one three", 4},
        {"every word before", 8, 8,
         [] { return new CCmdDeleteText(CPtr<const CSelecter>(new CSelecterWordLeft), INT_MAX); }, "three", 0},
        {"next word", 4, 4, [] { return new CCmdDeleteText(CPtr<const CSelecter>(new CSelecterWordRight)); },
         "one three", 4},
        {"next word from inside it", 5, 5,
         [] { return new CCmdDeleteText(CPtr<const CSelecter>(new CSelecterWordRight)); }, "one tthree", 5},
    };
    for (const Case& c : cases) {
        SetText(u"one two three");
        // The text was just replaced outside the stack, so steps from the row before no longer fit
        // it.
        stack.Clear();
        Select(c.from, c.to);
        Run(c.make());
        EXPECT_EQ(Text(), c.text) << c.name;
        EXPECT_EQ(Caret(), c.caret) << c.name;
        ASSERT_TRUE(stack.Undo()) << c.name;
        EXPECT_EQ(Text(), "one two three") << c.name;
    }
}

// The deletion swallows a whole paragraph together with two paragraph ends, so undo must rebuild
// the paragraphs and not just the characters.
TEST_F(TextCmds, DeletingAcrossParagraphsUndoesTheirAttributes)
{
    SetText(u"first\nsecond\nthird");
    CParaAttsDelta centre;
    centre.Add(ParaInt::Alignment, 1);
    // The middle paragraph gets an alignment of its own, set on a copy of its attributes. The dump
    // then shows whether undo gave the paragraph back its own attributes or a neighbour's.
    story->GetParagraph(1)->SetAtts(story->GetParagraph(1)->GetAtts()->ApplyToCopy(centre));
    const std::string before = StoryDump::Story(*story);
    // Paragraph ends stand at 5 and 12. The range 2 to 15 therefore takes "rst", the end,
    // "second", its end and "th"; "fi" and "ird" join into one paragraph.
    Select(2, 15);
    Run(new CCmdDeleteText());
    EXPECT_EQ(Text(), "fiird");
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(StoryDump::Story(*story), before);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Text(), "fiird");
}

TEST_F(TextCmds, ReplaceTextKeepsEachRangesFormatting)
{
    SetText(u"red and red");
    CGlyphAttsDelta italic;
    italic.Add(GlyphBool::Italic, true);
    story->GetParagraph(0)->ApplyGlyphDelta(8, 11, italic);
    // Ranges are gathered between StartMultiRange and CompleteMultiRange, and the command then
    // works on both of them. The second one is italic and the first is not, so a mix-up of their
    // attributes would show.
    view.StartMultiRange();
    view.AddRange(CLogRange(At(0), At(3)));
    view.AddRange(CLogRange(At(8), At(11)));
    view.CompleteMultiRange();
    Run(new CCmdReplaceText(CString(u"blue")));
    EXPECT_EQ(Text(), "blue and blue");
    EXPECT_FALSE(AttsAt(0)->Get(GlyphBool::Italic));
    // "blue" is one character longer than "red", so the first replacement moves the second range
    // from 8 to 9. Its new text ends at 13, where the caret goes.
    EXPECT_TRUE(AttsAt(9)->Get(GlyphBool::Italic));
    EXPECT_EQ(Caret(), 13) << "after the current (last) range's text";
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Text(), "red and red");
}

TEST_F(TextCmds, InsertGlyphsOwnsGlyphsThatChangeInPlaceThroughUndoAndRedo)
{
    SetText(u"ab");
    view.SetCaret(At(1));
    Run(new CCmdInsertGlyphs(CGlyphFactory::GetInstance().GetBreak(Break::Line), true));
    auto* anchor = new CGlyphAnchor(u"top", 1);
    // This reference keeps the glyph alive while undo has it out of the text, so the raw pointer
    // stays usable for the comparisons below.
    CPtr<const CGlyph> held(anchor);
    Run(new CCmdInsertGlyphs(held, true));
    EXPECT_EQ(story->GetState(1).GetGlyph()->GetBreakType(), Break::Line);
    EXPECT_EQ(story->GetState(2).GetGlyph(), anchor);
    EXPECT_EQ(anchor->GetOwnerStory(), story.get());
    EXPECT_EQ(Caret(), 3);

    ASSERT_TRUE(stack.Undo());
    // The owner follows the text: undo clears it and redo sets it again on the same instance. Code
    // that reads the owner can thus tell whether the glyph stands in a story.
    EXPECT_EQ(anchor->GetOwnerStory(), nullptr);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(anchor->GetOwnerStory(), story.get());

    // Repeating copies the glyph: one instance stands at one place only.
    CSelection other(&root);
    other.SetCaret(At(0));
    ASSERT_TRUE(stack.Repeat(&other));
    // The new glyph has a different address but equal content, which tells a copy from a second
    // use of the same instance.
    EXPECT_NE(story->GetState(0).GetGlyph(), anchor);
    EXPECT_EQ(*story->GetState(0).GetGlyph(), *anchor);
}

namespace {

// Title case that leaves "of" and "the" small, as a language's list would.
class SmallWordsCase : public CCmdChangeCase
{
public:
    SmallWordsCase() : CCmdChangeCase(ChangeCase::Title) {}
    // The base class asks this for a word, and a true answer keeps the word small. The comparison
    // is exact, so it matches the lower-case spelling. The check on the length states that it is
    // the word's own length.
    bool IsTitleCaseException(const CString& word, int length, const CLogGlyphState&) override
    {
        EXPECT_EQ(word.GetLength(), length);
        return word == CString(u"of") || word == CString(u"the");
    }
};

} // namespace

TEST_F(TextCmds, ChangeCaseModes)
{
    struct Case
    {
        ChangeCase::Type type;
        const char* text;
    };
    // The selection ends at 18, after "New", so "one" stays as typed in all rows. Sentence case
    // raises the first letter and the one after the full stop, and lowers the rest: "eNd Of"
    // becomes "end of".
    const std::vector<Case> cases = {
        {ChangeCase::Upper, "THE END OF IT. NEW one"},    {ChangeCase::Lower, "the end of it. new one"},
        {ChangeCase::Toggle, "THE EnD oF IT. nEW one"},   {ChangeCase::Title, "The End Of It. New one"},
        {ChangeCase::Sentence, "The end of it. New one"},
    };
    for (const Case& c : cases) {
        SetText(u"the eNd Of it. New one");
        stack.Clear();
        Select(0, 18);
        Run(new CCmdChangeCase(c.type));
        EXPECT_EQ(Text(), c.text) << int(c.type);
        EXPECT_EQ(view.GetRange(0).GetTo(), At(18)) << "the selection stays";
        ASSERT_TRUE(stack.Undo());
        EXPECT_EQ(Text(), "the eNd Of it. New one");
    }

    SetText(u"story of the sea");
    Select(0, 16);
    // Title case raises "story" and "sea"; the hook holds back the two words between them.
    Run(new SmallWordsCase);
    EXPECT_EQ(Text(), "Story of the Sea");

    // Nothing selected: the word at the caret, in its own attributes.
    SetText(u"big word here");
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    story->GetParagraph(0)->ApplyGlyphDelta(4, 8, bold);
    // The caret stands inside "word", which covers 4 to 8. The command must widen to the word for
    // its work, yet leave the caret at 6 and not select the word.
    view.SetCaret(At(6));
    Run(new CCmdChangeCase(ChangeCase::Upper));
    EXPECT_EQ(Text(), "big WORD here");
    EXPECT_TRUE(AttsAt(5)->Get(GlyphBool::Bold));
    EXPECT_EQ(Caret(), 6);
}

TEST_F(TextCmds, CharCodeTogglesBetweenCharacterAndCode)
{
    struct Case
    {
        const char16_t* text;
        int caret;
        const char* result;
    };
    // Hex digits before the caret become the character they name, with a leading "U+" swallowed:
    // "e9" gives U+00E9, written here as its two UTF-8 bytes. A character that is no hex digit
    // becomes its code, padded to four digits, so z turns into 007A.
    const std::vector<Case> cases = {
        {u"x e9", 4, "x \xC3\xA9"},
        {u"U+00E9", 6, "\xC3\xA9"},
        {u"caf\u00E9", 4, "caf00E9"},
        {u"zz", 2, "z007A"},
    };
    for (const Case& c : cases) {
        SetText(c.text);
        stack.Clear();
        view.SetCaret(At(c.caret));
        Run(new CCmdCharCode);
        EXPECT_EQ(Text(), c.result);
        ASSERT_TRUE(stack.Undo());
        EXPECT_EQ(story->GetText(), CString(c.text));
    }

    // Selected digits, with or without their "U+".
    struct Selected
    {
        const char16_t* text;
        int from, to;
        const char* result;
    };
    // The selection bounds what is read. In "au+41b" the range 1 to 5 holds "u+41", which gives A,
    // while the b after it stays although it is a hex digit too. The prefix is accepted in either
    // case.
    const std::vector<Selected> selected = {
        {u"U+00E9", 0, 6, "\xC3\xA9"},
        {u"au+41b", 1, 5, "aAb"},
        {u"x41y", 1, 3, "xAy"},
        {u"U+", 0, 2, "U+"}, // no digits: nothing to do
    };
    for (const Selected& c : selected) {
        SetText(c.text);
        stack.Clear();
        Select(c.from, c.to);
        Run(new CCmdCharCode);
        EXPECT_EQ(Text(), c.result) << c.from << "-" << c.to;
    }
}

TEST_F(TextCmds, ToggleGlyphPutsAndTakesTheSoftHyphen)
{
    SetText(u"hyphen");
    view.SetCaret(At(2));
    Run(new CCmdToggleGlyph(U'\u00AD'));
    EXPECT_EQ(story->GetText(), CString(u"hy\u00ADphen"));
    EXPECT_EQ(Caret(), 3);
    // The caret now stands just after the hyphen, so the same command finds it there and takes it
    // out. The caret steps back from 3 to 2.
    Run(new CCmdToggleGlyph(U'\u00AD'));
    EXPECT_EQ(Text(), "hyphen");
    EXPECT_EQ(Caret(), 2);
    // A selection loses every one it holds.
    SetText(u"a\u00ADb\u00ADc");
    Select(0, 5);
    Run(new CCmdToggleGlyph(U'\u00AD'));
    EXPECT_EQ(Text(), "abc");
    // Five characters lose two hyphens, so the end of the selection moves from 5 to 3.
    EXPECT_EQ(view.GetRange(0).GetTo(), At(3));
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(story->GetText(), CString(u"a\u00ADb\u00ADc"));
}

// Ranges in two stories: every one loses its soft hyphens, whichever story
// the caret is in, and every range stays selected; Undo gives back both
// stories and the selection.
TEST_F(TextCmds, ToggleGlyphActsOnTheRangesOfEveryStory)
{
    SetText(u"a\u00ADbxcd");
    CPtr<CStory> other(new CStory);
    root.Append(other);
    other->SetText(u"x\u00ADy");
    const std::string before = StoryDump::Root(root);
    view.StartMultiRange();
    view.FastAddRange(CLogRange(At(0), At(3)));
    view.FastAddRange(CLogRange(other->ToLogPos(0), other->ToLogPos(3)));
    view.FastAddRange(CLogRange(At(4), At(6))); // current: holds no hyphen
    view.CompleteMultiRange();
    using Stretch = std::tuple<CStory*, int, int>;
    // Turns the ranges into plain triples of story, start and end, sorted so that the order in
    // which the view keeps them does not matter. The triples are values, so a list taken before
    // the command can be compared after it.
    auto stretches = [&] {
        std::vector<Stretch> all;
        for (const CLogRange& range : view.GetRanges()) {
            CStory* in = range.GetFrom().GetStory();
            all.emplace_back(in, in->ToOffset(range.GetFrom()), in->ToOffset(range.GetTo()));
        }
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::vector<Stretch> selected = stretches();
    const CLogPos caret = view.GetCaret();

    Run(new CCmdToggleGlyph(U'\u00AD'));
    EXPECT_EQ(Text(), "abxcd");
    EXPECT_EQ(other->GetText(), CString(u"xy"));
    // The first story loses one hyphen at 1, so its first range shrinks from 0-3 to 0-2 and its
    // second moves from 4-6 to 3-5. The story pointers take part in the sort, and their order is
    // not known beforehand, so the expected list is sorted the same way.
    std::vector<Stretch> expected{{story.get(), 0, 2}, {story.get(), 3, 5}, {other.get(), 0, 2}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stretches(), expected);
    EXPECT_EQ(view.GetStory(), story.get()) << "the current range stays current";
    EXPECT_EQ(Caret(), 5);

    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(StoryDump::Root(root), before);
    EXPECT_EQ(stretches(), selected);
    EXPECT_EQ(view.GetCaret(), caret);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Text(), "abxcd");
    EXPECT_EQ(other->GetText(), CString(u"xy"));
}

TEST_F(TextCmds, MoveTextWithinAndAcrossStories)
{
    SetText(u"one two three");
    Select(0, 4);
    // The target is given in offsets from before the move. Taking out the four characters of "one
    // " shifts 13 down to 9, where the moved text now starts and is selected.
    Run(new CCmdMoveText(At(13), false));
    EXPECT_EQ(Text(), "two threeone ");
    EXPECT_EQ(view.GetRange(0).GetFrom(), At(9));

    CPtr<CStory> other(new CStory);
    root.Append(other);
    other->SetText(u"X");
    Select(0, 3);
    Run(new CCmdMoveText(other->ToLogPos(1), true));
    EXPECT_EQ(other->GetText(), CString(u"Xtwo"));
    EXPECT_EQ(Text(), "two threeone ") << "a copy leaves the source";
    EXPECT_EQ(view.GetStory(), other.get());

    // This also brings the view back from the other story, since Select builds its positions in
    // the fixture's story.
    Select(0, 3);
    Run(new CCmdMoveText(At(2), false));
    EXPECT_EQ(Text(), "two threeone ") << "a move into itself does nothing";

    // Undoes until the stack is empty, so the test does not depend on whether the refused move
    // left a step behind.
    while (stack.Undo()) {
    }
    EXPECT_EQ(Text(), "one two three");
    EXPECT_EQ(other->GetText(), CString(u"X"));

    // Text holding a note cannot move into that note's own body, however
    // deep; a copy can, since it copies the note.
    auto* note = new CGlyphNote(0);
    // The note goes in at 3, so the range 2 to 5 used below holds the e, the note and a space. The
    // story's size becomes 15: thirteen characters, the note and the closing paragraph end.
    story->Insert(3, {CLogGlyphState(CPtr<const CGlyph>(note), AttsAt(0))});
    CStory* body = note->GetBody();
    body->SetText(u"note");
    auto* inner = new CGlyphNote(1);
    body->Insert(4, {CLogGlyphState(CPtr<const CGlyph>(inner), AttsAt(0))});
    // The inner body lies inside the note only through the outer body. A check against the direct
    // owner alone would miss it, and the move would take the target away along with the text.
    for (CStory* into : {body, inner->GetBody()}) {
        Select(2, 5);
        Run(new CCmdMoveText(into->ToLogPos(0), false));
        EXPECT_EQ(note->GetOwnerStory(), story.get());
        EXPECT_EQ(story->size(), 15);
    }
    Select(2, 5);
    Run(new CCmdMoveText(body->ToLogPos(0), true));
    EXPECT_EQ(note->GetOwnerStory(), story.get());
    // The body held "note", the inner note and a paragraph end, six in all; the three copied
    // glyphs make nine.
    EXPECT_EQ(body->size(), 9);
}

TEST_F(TextCmds, BoldOverHalfBoldTextMakesOneSharedRunAndUndoesExactly)
{
    SetText(u"half bold");
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    story->GetParagraph(0)->ApplyGlyphDelta(5, 9, bold);
    // Undo is held to these exact addresses, so it must put the old sets back rather than build
    // equal ones.
    const std::vector<const CGlyphAtts*> before = {AttsAt(0), AttsAt(5)};
    SelectAll();
    Run(new CCmdApplyGlyphDelta(&bold));
    // The two stretches of 0-5 and 5-9 must merge into one run. The paragraph end at 9 keeps its
    // plain look and so starts another.
    EXPECT_EQ(story->GetParagraph(0)->GetRunEnd(0), 9) << "one run, one set";
    EXPECT_TRUE(AttsAt(0)->Get(GlyphBool::Bold));
    EXPECT_FALSE(AttsAt(9)->Get(GlyphBool::Bold)) << "the last paragraph end stays";
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(AttsAt(0), before[0]);
    EXPECT_EQ(AttsAt(5), before[1]);

    // Repeat on another selection.
    ASSERT_TRUE(stack.Redo());
    // The redone command is the one to repeat, but its old text is gone. Repeat must use the new
    // selection and none of its earlier positions.
    SetText(u"again");
    CSelection other(&root);
    other.SetRange(At(0), At(2));
    ASSERT_TRUE(stack.Repeat(&other));
    EXPECT_TRUE(AttsAt(1)->Get(GlyphBool::Bold));
    EXPECT_FALSE(AttsAt(2)->Get(GlyphBool::Bold));
}

namespace {

// Gives the delta only to text that is not italic, as a subclass that
// keeps some runs would.
class PlainOnlyDelta : public CCmdApplyGlyphDelta
{
public:
    using CCmdApplyGlyphDelta::CCmdApplyGlyphDelta;
    // Walks the range run by run and passes the plain runs to the base class. With the first two
    // of "abcd" italic, the step 0 to 2 is skipped and the base is called from 2 on.
    void MergeAtts(CParagraph& paragraph, int first, int last) override
    {
        for (int g = first; g < last;) {
            // The end is read before the base class changes the run, since the change can join it
            // with its neighbours. It is cut to the range, because a run may reach beyond it.
            const int end = std::min(paragraph.GetRunEnd(g), last);
            if (!paragraph[g].GetAtts()->Get(GlyphBool::Italic))
                CCmdApplyGlyphDelta::MergeAtts(paragraph, g, end);
            g = end;
        }
    }
};

} // namespace

TEST_F(TextCmds, MergeAttsIsThePerRunHook)
{
    SetText(u"abcd");
    CGlyphAttsDelta italic;
    italic.Add(GlyphBool::Italic, true);
    story->GetParagraph(0)->ApplyGlyphDelta(0, 2, italic);
    SelectAll();
    Run(new PlainOnlyDelta(Delta(GlyphInt::Size, 20000).get()));
    EXPECT_NE(AttsAt(0)->Get(GlyphInt::Size), 20000);
    EXPECT_EQ(AttsAt(2)->Get(GlyphInt::Size), 20000);
    ASSERT_TRUE(stack.Undo());
    EXPECT_NE(AttsAt(2)->Get(GlyphInt::Size), 20000);
}

namespace {

// A paragraph delta whose runs also turn bold: the per-paragraph hook may
// change the text's own attributes too.
class BoldParagraphs : public CCmdApplyParaDelta
{
public:
    using CCmdApplyParaDelta::CCmdApplyParaDelta;
    // The base class sets the paragraph attributes first, then the same stretch turns bold. The
    // undo data must therefore cover glyph attributes as well, although this is a paragraph
    // command.
    void MergeAtts(CParagraph& paragraph, int first, int last) override
    {
        CCmdApplyParaDelta::MergeAtts(paragraph, first, last);
        paragraph.ApplyGlyphDelta(first, last, *Delta(GlyphBool::Bold, true));
    }
};

} // namespace

TEST_F(TextCmds, ParagraphHookChangesToRunsUndoToo)
{
    SetText(u"ab\ncd");
    const std::string before = StoryDump::Story(*story);
    Select(1, 4);
    Run(new BoldParagraphs(Delta(ParaInt::Alignment, 2).get()));
    // The selection began at 1, yet the character at 0 is bold: the hook is given the paragraph
    // from its start, not just the selected part.
    EXPECT_TRUE(AttsAt(0)->Get(GlyphBool::Bold));
    const std::string after = StoryDump::Story(*story);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(StoryDump::Story(*story), before);
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(StoryDump::Story(*story), after);
}

TEST_F(TextCmds, ParagraphDeltaReachesEveryTouchedParagraph)
{
    SetText(u"a\nb\nc");
    const std::string before = StoryDump::Story(*story);
    Select(1, 3); // from the end of the first into the second
    Run(new CCmdApplyParaDelta(Delta(ParaInt::Alignment, 2).get()));
    EXPECT_EQ(story->GetParagraph(0)->GetAtts()->Get(ParaInt::Alignment), 2);
    EXPECT_EQ(story->GetParagraph(1)->GetAtts()->Get(ParaInt::Alignment), 2);
    // The paragraph ends stand at 1, 3 and 5. The range 1 to 3 holds the first end and the b, so
    // the third paragraph is not touched.
    EXPECT_EQ(story->GetParagraph(2)->GetAtts()->Get(ParaInt::Alignment), 0);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(StoryDump::Story(*story), before);
}

TEST_F(TextCmds, StyleChangesReachTextButNotLocalOverridesAndUndo)
{
    CStyleSheet& sheet = *root.GetStyleSheet();
    CStyle body(u"Body", true);
    body.SetGlyphAttsDelta(Delta(GlyphInt::Size, 10000).get());
    sheet.Add(body);
    CStyle other(u"Other", true);
    other.SetGlyphAttsDelta(Delta(GlyphInt::Size, 30000).get());
    sheet.Add(other);
    SetText(u"plain big");
    SelectAll();
    // The paragraph names its style, and text with no size of its own takes the size from there.
    Run(new CCmdApplyParaDelta(Delta(ParaString::StyleName, CString(u"Body")).get()));
    EXPECT_EQ(AttsAt(0)->Get(GlyphInt::Size), 10000);
    Select(6, 9);
    // A size set on the text itself, on "big" at 6 to 9. The rest of the test follows offset 0 for
    // the style's value and offset 7 for this one.
    Run(new CCmdApplyGlyphDelta(Delta(GlyphInt::Size, 24000).get()));
    const std::string styled = StoryDump::Root(root);

    // The change is made on a copy and handed to the command. Changing the sheet's own style here
    // would leave undo no old state to return to.
    CStyle changed(*sheet.Get(u"Body"));
    changed.SetGlyphAttsDelta(Delta(GlyphInt::Size, 12000).get());
    Run(new CCmdModifyStyle(u"Body", changed));
    EXPECT_EQ(AttsAt(0)->Get(GlyphInt::Size), 12000) << "text of the style follows it";
    EXPECT_EQ(AttsAt(7)->Get(GlyphInt::Size), 24000) << "a local override stays";
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(StoryDump::Root(root), styled);
    ASSERT_TRUE(stack.Redo());

    // Another paragraph style: the override still stands over it.
    SelectAll();
    Run(new CCmdApplyParaDelta(Delta(ParaString::StyleName, CString(u"Other")).get()));
    EXPECT_EQ(AttsAt(0)->Get(GlyphInt::Size), 30000);
    EXPECT_EQ(AttsAt(7)->Get(GlyphInt::Size), 24000);
    // Reapplying styles drops the override.
    Run(new CCmdApplyGlyphDelta(nullptr));
    EXPECT_EQ(AttsAt(7)->Get(GlyphInt::Size), 30000);

    const std::string beforeDelete = StoryDump::Root(root);
    // Text that used the deleted style must not keep its name, so the paragraph falls back to the
    // style with the empty name.
    Run(new CCmdDeleteStyle(u"Other"));
    EXPECT_EQ(sheet.Get(u"Other"), nullptr);
    EXPECT_EQ(story->GetParagraph(0)->GetStyleName(), CString()) << "the default paragraph style";
    Run(new CCmdReplaceStyle(u"Body", CString()));
    EXPECT_EQ(sheet.Get(u"Body"), nullptr);
    ASSERT_TRUE(stack.Undo());
    // Two undos, for the replaced and the deleted style, in the reverse order of their commands.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(StoryDump::Root(root), beforeDelete);

    // A bad request changes nothing and makes no step.
    const int steps = stack.UndoSize();
    // The step is opened by hand because Run would never reach its Close when the command throws.
    // Abandon ends the open step instead, and the count shows that nothing was kept.
    stack.Open(CString());
    EXPECT_THROW(stack.AddDo(&view, CPtr<VCCmd>(new CCmdDeleteStyle(u"Missing"))), std::invalid_argument);
    stack.Abandon();
    EXPECT_EQ(stack.UndoSize(), steps);
    EXPECT_EQ(StoryDump::Root(root), beforeDelete);
}

TEST_F(TextCmds, SetStyleDefinesOrUpdatesAStyleFromTheSelection)
{
    SetText(u"big text");
    CGlyphAttsDelta look;
    look.Add(GlyphInt::Size, 18000);
    look.Add(GlyphBool::Italic, true);
    story->GetParagraph(0)->ApplyGlyphDelta(0, 8, look);
    // Size and italic cover the whole text, bold just the first three letters. A style made from
    // the selection can take over just what is the same throughout.
    story->GetParagraph(0)->ApplyGlyphDelta(0, 3, *Delta(GlyphBool::Bold, true));
    SelectAll();
    // The false asks for a character style, which IsPara confirms below.
    Run(new CCmdSetStyle(u"Look", false));
    const CStyle* style = root.GetStyleSheet()->Get(u"Look");
    ASSERT_NE(style, nullptr);
    EXPECT_FALSE(style->IsPara());
    CAttValue value;
    EXPECT_TRUE(style->GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Size), value));
    EXPECT_EQ(value.GetInt(), 18000);
    EXPECT_FALSE(style->GetGlyphAttsDelta().Contains(CAttKey(GlyphBool::Bold)))
        << "bold varies over the selection";
    ASSERT_TRUE(stack.Undo());
    // Undo takes the new style out of the sheet again, so the pointer fetched above is not used
    // past this point.
    EXPECT_EQ(root.GetStyleSheet()->Get(u"Look"), nullptr);
}

TEST_F(TextCmds, SyncStyleSheetAndNoteSettingsUndo)
{
    CStyleSheet source;
    source.Add(CStyle(u"Imported", true));
    CNoteAtts notes(1);
    notes.SetStartNumber(5);
    const std::string before = StoryDump::Root(root);
    Run(new CCmdSyncStyleSheet(source));
    Run(new CCmdNoteAtts(notes));
    EXPECT_NE(root.GetStyleSheet()->Get(u"Imported"), nullptr);
    EXPECT_EQ(root.GetStyleSheet()->GetNoteAtts(1).GetStartNumber(), 5);
    ASSERT_TRUE(stack.Undo());
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(StoryDump::Root(root), before);
}

TEST_F(TextCmds, ModifyGlyphNoteChangesTheSelectedNote)
{
    SetText(u"ab");
    auto* note = new CGlyphNote(0, u"*");
    view.SetCaret(At(1));
    Run(new CCmdInsertGlyphs(CPtr<const CGlyph>(note), true));
    Select(1, 2);
    // The settings must be in place before Run, which hands the command over and does it at once.
    // The note is then changed in place, so the same pointer shows both the new and the restored
    // values.
    auto* modify = new CCmdModifyGlyphNote;
    modify->SetType(1);
    modify->SetCustomMark(u"\u2020");
    Run(modify);
    EXPECT_EQ(note->GetType(), 1);
    EXPECT_EQ(note->GetCustomMark(), CString(u"\u2020"));
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(note->GetType(), 0);
    EXPECT_EQ(note->GetCustomMark(), CString(u"*"));
}

TEST_F(TextCmds, ChangesAreToldToTheEventRouter)
{
    std::vector<std::pair<CStory*, int>> told;
    // The listener is registered under this fixture's address and holds a reference to a local
    // list. It must be removed before the test returns, or a later event would write to a list
    // that is gone.
    root.GetEventRouter()->AddListener<const CChangeStoryEvent>(
        EventType::ChangeStory, this, [&](const CChangeStoryEvent* event) {
            told.emplace_back(event->GetStory(), event->GetStory()->ToOffset(event->GetRange().GetFrom()));
        });
    SetText(u"abc");
    view.SetCaret(At(2));
    Run(new CCmdInsertText(U'x'));
    // The count is one although SetText ran after the listener was added: a direct change to the
    // story tells nobody, while the command, and later its undo, do.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(story.get(), 2));
    ASSERT_TRUE(stack.Undo());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].first, story.get());
    root.GetEventRouter()->RemoveListeners(this);
}

TEST_F(TextCmds, TargetsAndSelectOnlyCommands)
{
    SetText(u"abc");
    // A local object, so it is driven by direct calls and never given to the stack, which works
    // with counted pointers.
    CCmdInsertText insert(U'x');
    CGlyphAttsDelta notASelection; // an object, but no selection
    EXPECT_FALSE(insert.CanBaseDo(&notASelection));
    EXPECT_TRUE(insert.CanBaseDo(&view));
    EXPECT_THROW(insert.BaseDo(&notASelection), CInvalidArgException);
    insert.BaseDo(nullptr); // no selection: nothing to type into
    EXPECT_EQ(Text(), "abc");

    view.SetCaret(At(1));
    Run(new CCmdSelectAll);
    EXPECT_EQ(view.GetRange(0).GetTo(), At(3));
    EXPECT_EQ(stack.UndoSize(), 0) << "selecting makes no undo step";
}

TEST_F(TextCmds, ARedoneCommandThatWasNeverDoneActsOnItsOldSelection)
{
    SetText(u"ab");
    view.SetCaret(At(1));
    CPtr<CCmdInsertText> insert(new CCmdInsertText(U'x'));
    // This stands in for what doing the command would have stored. Redo has no earlier result to
    // repeat, so it performs the insertion at this selection's caret.
    insert->SetOldSelection(std::make_shared<CSelection>(view, false));
    insert->Redo();
    EXPECT_EQ(Text(), "axb");
    ASSERT_NE(insert->GetOldSelection(), nullptr);
    // The old selection must keep the caret from before the insertion, 1 and not 2, because undo
    // returns to it.
    EXPECT_EQ(story->ToOffset(insert->GetOldSelection()->GetCaret()), 1);
    insert->Undo();
    EXPECT_EQ(Text(), "ab");
}

TEST_F(TextCmds, UndoHelpersPutGlyphsAndAttributesBack)
{
    SetText(u"ab\ncd");
    const std::string before = StoryDump::Story(*story);
    CUndoGlyphAtts glyphs;
    // Both helpers take their snapshot before the changes and write it back by position, so the
    // text must still have its length when they restore.
    glyphs.StoreRange(story->GetAll());
    CUndoParaAtts paras;
    paras.StoreRange(story->GetAll());
    EXPECT_EQ(paras.GetCount(), 2);
    story->GetParagraph(0)->ApplyGlyphDelta(0, 3, *Delta(GlyphBool::Italic, true));
    story->GetParagraph(1)->SetAtts(
        story->GetParagraph(1)->GetAtts()->ApplyToCopy(*Delta(ParaInt::Alignment, 3)));
    glyphs.RestoreRange();
    paras.RestoreRange();
    EXPECT_EQ(StoryDump::Story(*story), before);
    // The second argument is a count. This removes a, b and the first paragraph end, which leaves
    // three of the six stored places, and the restore refuses instead of writing past the end.
    story->Delete(0, 3);
    EXPECT_THROW(glyphs.RestoreRange(), std::out_of_range) << "the text is shorter than what was stored";

    // A glyph taken out of its text goes back where it stood, once.
    SetText(u"xy");
    CPtr<const CGlyph> anchor(new CGlyphAnchor(u"here", 7));
    story->Insert(1, {CLogGlyphState(anchor, AttsAt(0))});
    // The record is made while the glyph still stands at 1, as the place it should return to.
    CUndoGlyph record(anchor, At(1));
    const std::unique_ptr<CUndoGlyph> copy = record.Clone();
    story->Delete(1, 1);
    ASSERT_TRUE(copy->Restore());
    EXPECT_EQ(story->GetState(1).GetGlyph(), anchor.get());
    // The copy has just put the glyph back. A second restore would place one instance twice, so it
    // reports false and the size stays at four: x, the glyph, y and the paragraph end.
    EXPECT_FALSE(record.Restore()) << "it stands in text already";
    EXPECT_EQ(story->size(), 4);
}

TEST_F(TextCmds, AChangeSessionReportsOnceWhenCompleted)
{
    int told = 0;
    CStory* toldStory = nullptr;
    root.GetEventRouter()->AddListener<const CChangeStoryEvent>(EventType::ChangeStory, this,
                                                                [&](const CChangeStoryEvent* event) {
                                                                    ++told;
                                                                    toldStory = event->GetStory();
                                                                    EXPECT_EQ(event->GetSelection(), &view);
                                                                });
    SetText(u"b\na");
    Select(0, 3);
    {
        // A program command that reorders paragraphs itself notes no edit:
        // the selection's story is reported.
        CChangeSession session(&view, ChangeType::Content);
        session.Complete();
        // A repeated Complete does nothing, and neither does the destructor after it, so the
        // listener hears of this session once.
        session.Complete();
        EXPECT_TRUE(session.IsComplete());
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(toldStory, story.get());
    {
        CChangeSession left(&view, ChangeType::Content);
        // Here an edit is noted and the session is left open; leaving the block sends the report.
        left.Changed(story.get(), 0, 1);
    }
    EXPECT_EQ(told, 2) << "the destructor completes an open session";
    root.GetEventRouter()->RemoveListeners(this);
}

// Listeners hear of the stories in the root's order, not the order of their
// addresses; stories outside the root follow in the order first changed.
TEST_F(TextCmds, AChangeSessionReportsStoriesInTheRootsOrder)
{
    std::vector<CPtr<CStory>> stories;
    for (int i = 0; i < 5; ++i)
        stories.emplace_back(new CStory);
    // Three in the root against their address order, two outside it.
    std::sort(stories.begin(), stories.end(), [](const auto& a, const auto& b) { return a.get() > b.get(); });
    // The vector is sorted from high to low addresses, so the root's order is the reverse of the
    // address order, and a report sorted by address would fail below.
    for (int i = 0; i < 3; ++i)
        root.Append(stories[static_cast<std::size_t>(i)]);
    for (const auto& each : stories)
        each->SetText(CString(u"text"));
    std::vector<CStory*> told;
    root.GetEventRouter()->AddListener<const CChangeStoryEvent>(
        EventType::ChangeStory, this,
        [&](const CChangeStoryEvent* event) { told.push_back(event->GetStory()); });
    {
        // The changes are noted in the order 3, 2, 4, 0. Stories 0 and 2 come first as the root
        // has them, then 3 and 4 as they were changed. Story 1 was not changed and is not
        // reported.
        CChangeSession session(&root, ChangeType::Content);
        // The outside stories: the lower address first changed second.
        session.Changed(stories[3].get(), 0, 1);
        session.Changed(stories[2].get(), 1, 2);
        session.Changed(stories[4].get(), 0, 2);
        session.Changed(stories[0].get(), 0, 1);
    }
    EXPECT_EQ(told,
              (std::vector<CStory*>{stories[0].get(), stories[2].get(), stories[3].get(), stories[4].get()}));
    root.GetEventRouter()->RemoveListeners(this);
}

// A step that throws on undo must not leave the record holding the session
// that the failed undo reported to: later edits go nowhere, and the record
// still redoes and undoes what it holds.
TEST_F(TextCmds, AnUndoThatThrowsLeavesTheRecordUsable)
{
    SetText(u"ab");
    CChangeRecord record;
    bool refuse = true;
    // The first function is the undo and the second the redo. Undo works backwards through the
    // record, so the insertion added next is taken back before this one throws.
    record.Custom([&] { if (refuse) throw std::runtime_error("refused"); }, [] {});
    record.Insert(story.get(), 1, CStory::MakeStates(CString(u"x"), AttsAt(0)));
    int told = 0;
    root.GetEventRouter()->AddListener<const CChangeStoryEvent>(EventType::ChangeStory, this,
                                                                [&](const CChangeStoryEvent*) { ++told; });
    {
        // The block matters: the session reports when it is destroyed, which gives the one event
        // counted below.
        CChangeSession session(&root, ChangeType::Content);
        EXPECT_THROW(record.Undo(&session), std::runtime_error);
    }
    EXPECT_EQ(Text(), "ab") << "the insertion, undone before the refusal";
    EXPECT_EQ(told, 1);
    refuse = false;
    // After the failed undo the record still redoes its whole content, with no session to report
    // to.
    record.Redo(nullptr);
    EXPECT_EQ(Text(), "axb");
    record.Insert(story.get(), 0, CStory::MakeStates(CString(u"y"), AttsAt(0)));
    EXPECT_EQ(told, 1) << "an edit outside a recording reports to no session";
    {
        CChangeSession session(&root, ChangeType::Content);
        // While this object lives, edits through the record are reported to the session. It is
        // declared after the session, so it is destroyed first and the session then completes.
        CChangeRecord::CRecording recording(record, &session);
        record.Delete(story.get(), 0, 1);
    }
    EXPECT_EQ(told, 2);
    // The record now holds the refusing step, the x, the y and the deletion of the y. With the
    // refusal lifted, all of them are undone and "ab" is left.
    record.Undo(nullptr);
    EXPECT_EQ(Text(), "ab");
    root.GetEventRouter()->RemoveListeners(this);
}

TEST_F(TextCmds, ACommandThatFailsHalfwayIsTakenBackByAbandon)
{
    SetText(u"abcdef");
    CPtr<const CGlyph> anchor(new CGlyphAnchor(u"once", 1));
    // The glyph already stands in the text at 0, so a command that tries to insert the same
    // instance again is refused.
    story->Insert(0, {CLogGlyphState(anchor, AttsAt(0))});
    const std::string before = StoryDump::Story(*story);
    // The selection goes first, then the glyph is refused: it stands in text.
    Select(3, 5);
    stack.Open(CString());
    EXPECT_THROW(stack.AddDo(&view, CPtr<VCCmd>(new CCmdInsertGlyphs(anchor, true))), std::invalid_argument);
    // The command threw after it had deleted "cd", at 3 to 5 behind the glyph. Abandon takes back
    // that half-done work and closes the step without keeping it.
    stack.Abandon();
    EXPECT_EQ(StoryDump::Story(*story), before);
    EXPECT_EQ(stack.UndoSize(), 0);
}
