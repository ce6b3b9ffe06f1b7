/*
 * Compares a story's conversions between offsets and paragraph positions with a plain count over
 * its paragraphs. The story keeps the start of each paragraph and may hold a shift still pending
 * after an edit, so a mistake can stay hidden until a later edit or lookup. For that reason the
 * walk is repeated after each edit, undo, redo, read and refused call. Fixed command rows come
 * first, then ways of replacing the text, then random commands, and last CParagraphStarts on its
 * own against a vector of lengths.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/cmds/CCmdMoveText.h"
#include "platform/story/cmds/CCmdReplaceText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraphStarts.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/story/RandomEditor.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// Offsets and positions of the story against a plain walk over its
// paragraphs: every offset, both ways, and the ends refused.
testing::AssertionResult LocatesLikeWalk(CStory& story)
{
    // Runs on across paragraphs without a reset, since a paragraph's end counts as one of its
    // glyphs: after a first paragraph of 3 glyphs, position 1:0 is offset 3.
    int offset = 0;
    for (int p = 0; p < story.GetParagraphCount(); ++p) {
        const CParagraph& paragraph = *story.GetParagraph(p);
        for (int g = 0; g < paragraph.size(); ++g, ++offset) {
            const CLogPos pos = story.ToLogPos(offset);
            if (pos.GetIPara() != p || pos.GetIGlyph() != g)
                return testing::AssertionFailure() << "offset " << offset << " located at " << pos.GetIPara()
                                                   << ":" << pos.GetIGlyph() << ", walked to " << p << ":" << g;
            if (story.ToOffset(CLogPos(&story, p, g)) != offset)
                return testing::AssertionFailure() << p << ":" << g << " gave offset "
                                                   << story.ToOffset(CLogPos(&story, p, g)) << ", walked " << offset;
            // Compares addresses, not values, so an equal glyph found at the wrong place still
            // fails.
            if (&story.GetState(offset) != &paragraph[g])
                return testing::AssertionFailure() << "state at offset " << offset << " is not " << p << ":" << g;
        }
    }
    if (story.size() != offset)
        return testing::AssertionFailure() << "size " << story.size() << ", walked " << offset;
    // After the walk, offset equals the size, one past the last glyph. It and -1 are the nearest
    // values outside on either side, and both must throw.
    for (int outside : {-1, offset}) {
        try {
            story.ToLogPos(outside);
            return testing::AssertionFailure() << "offset " << outside << " located";
        } catch (const std::out_of_range&) {
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult RootLocatesLikeWalk(CRoot& root)
{
    // Stops at the first story that fails and adds its index to the message, as the walk itself
    // knows only paragraph and glyph.
    for (int i = 0; i < root.GetStoryCount(); ++i)
        if (testing::AssertionResult result = LocatesLikeWalk(*root.GetStory(i)); !result)
            return result << " (story " << i << ")";
    return testing::AssertionSuccess();
}

// Paragraphs of different lengths, so that a wrong start shows.
CString Paragraphs(int count, const char* word)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        // The separator goes only between paragraphs; the last one is closed by the story's own
        // end, so the story has exactly count paragraphs.
        if (i > 0)
            text += u'\n';
        // Gives 1 to 5 words in turn. With "alpha", paragraph 0 has 6 characters and its end, 7
        // glyphs, while paragraph 4 has 31.
        for (int w = 0; w <= i % 5; ++w)
            text += QString::fromLatin1(word) + u' ';
    }
    return CString(text);
}

// A position of the story; a paragraph below zero counts from the end, and
// both parts are kept inside the text as it is at the time.
CLogPos At(CStory& story, int para, int glyph)
{
    const int count = story.GetParagraphCount();
    // With 20 paragraphs, -1 gives 19 and -3 gives 17; values still outside are moved to the
    // nearest paragraph.
    para = std::clamp(para < 0 ? count + para : para, 0, count - 1);
    // A large glyph such as 99 lands on the paragraph's end, its last glyph. This relies on each
    // paragraph having at least that one glyph, as the clamp needs an upper bound of zero or more.
    return CLogPos(&story, para, std::clamp(glyph, 0, story.GetParagraph(para)->size() - 1));
}

// Two stories under one root, with the command stack declared last so that it is destroyed first,
// while the root and the stories its commands worked on still exist.
struct Texts
{
    Texts() : a(new CStory), b(new CStory), stack(1000)
    {
        root.Append(a);
        root.Append(b);
        a->SetText(Paragraphs(20, "alpha"));
        b->SetText(Paragraphs(6, "beta"));
    }
    void Run(CSelection& selection, const CPtr<VCCmd>& command)
    {
        // Open and Close make the command one step, so a single Undo in the test takes back the
        // whole row.
        stack.Open(CString());
        stack.AddDo(&selection, command);
        stack.Close();
    }

    CRoot root;
    CPtr<CStory> a, b;
    VCCmdStack stack;
};

// One row: the story and range to select, and the command to run on it. Paragraph and glyph go
// through At when the row runs, so they need not fit the text exactly.
struct CommandCase
{
    const char* name;
    bool inB;
    int fromPara, fromGlyph, toPara, toGlyph;
    // Called only when the row is reached, since a move's target has to be located in the text as
    // the earlier rows have left it.
    std::function<CPtr<VCCmd>(Texts&)> make;
};

CPtr<VCCmd> Typed(char32_t c)
{
    return CPtr<VCCmd>(new CCmdInsertText(c));
}

} // namespace

// The starts are kept by each edit that changes a paragraph's length or the
// paragraphs, after the edit, its undo and its redo. The rows run one after
// the other, so each finds the last one's pending starts.
TEST(StoryLocate, EveryTextCommandKeepsStartsThroughUndoAndRedo)
{
    // The order matters. The first rows type at places before and after one another, so the
    // pending shift has to move both ways, and the last row needs the story emptied by the one
    // before it.
    const CommandCase cases[] = {
        {"type in a middle paragraph", false, 10, 2, 10, 2, [](Texts&) { return Typed(U'x'); }},
        {"type further on in the same place", false, 10, 3, 10, 3, [](Texts&) { return Typed(U'y'); }},
        {"type near the start", false, 0, 1, 0, 1, [](Texts&) { return Typed(U'z'); }},
        {"type in the last paragraph", false, -1, 2, -1, 2, [](Texts&) { return Typed(U'w'); }},
        {"type back in the middle", false, 11, 0, 11, 0, [](Texts&) { return Typed(U'v'); }},
        {"new lines split a paragraph", false, 7, 3, 7, 3,
         [](Texts&) { return CPtr<VCCmd>(new CCmdInsertText(CString(u"one\ntwo\nthree"))); }},
        {"a new line at the very start", false, 0, 0, 0, 0,
         [](Texts&) { return CPtr<VCCmd>(new CCmdInsertText(CString(u"\n"))); }},
        {"a new line before the last end", false, -1, 99, -1, 99,
         [](Texts&) { return CPtr<VCCmd>(new CCmdInsertText(CString(u"\n"))); }},
        {"delete inside a paragraph", false, 4, 1, 4, 5, [](Texts&) { return CPtr<VCCmd>(new CCmdDeleteText(1)); }},
        {"backspace over a paragraph end", false, 5, 0, 5, 0,
         [](Texts&) { return CPtr<VCCmd>(new CCmdDeleteText(-1)); }},
        {"delete a paragraph end forwards", false, 2, 99, 2, 99,
         [](Texts&) { return CPtr<VCCmd>(new CCmdDeleteText(1)); }},
        {"delete across several paragraphs", false, 3, 2, 9, 1,
         [](Texts&) { return CPtr<VCCmd>(new CCmdDeleteText(1)); }},
        {"replace across paragraphs with new lines", false, 1, 0, 4, 2,
         [](Texts&) { return CPtr<VCCmd>(new CCmdReplaceText(CString(u"a\nb\nc"))); }},
        {"move paragraphs into the other story", false, 5, 1, 8, 1,
         [](Texts& t) { return CPtr<VCCmd>(new CCmdMoveText(At(*t.b, 2, 1), false)); }},
        {"copy paragraphs from the other story", true, 0, 2, 3, 0,
         [](Texts& t) { return CPtr<VCCmd>(new CCmdMoveText(At(*t.a, -2, 1), true)); }},
        {"move text within the story", false, 1, 0, 2, 3,
         [](Texts& t) { return CPtr<VCCmd>(new CCmdMoveText(At(*t.a, -3, 0), false)); }},
        {"delete all the text", false, 0, 0, -1, 99, [](Texts&) { return CPtr<VCCmd>(new CCmdDeleteText(1)); }},
        {"type into the empty story", false, 0, 0, 0, 0, [](Texts&) { return Typed(U'u'); }},
    };
    // Shared by all the rows and never reset, so each row starts from the redone text of the last.
    Texts texts;
    ASSERT_TRUE(RootLocatesLikeWalk(texts.root));
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStory& story = c.inB ? *texts.b : *texts.a;
        CSelection selection(&texts.root);
        selection.SetRange(At(story, c.fromPara, c.fromGlyph), At(story, c.toPara, c.toGlyph));
        // Takes in both stories, as a move or copy may change the one that is not selected.
        // Without this check, a row whose command did nothing would pass unnoticed.
        const CString before = texts.a->GetText() + texts.b->GetText();
        texts.Run(selection, c.make(texts));
        ASSERT_NE(texts.a->GetText() + texts.b->GetText(), before) << "the row changes the text";
        // Checks both stories, because a move changes the starts in its source and in its target.
        ASSERT_TRUE(RootLocatesLikeWalk(texts.root)) << "after the edit";
        ASSERT_TRUE(texts.stack.Undo());
        ASSERT_TRUE(RootLocatesLikeWalk(texts.root)) << "after undo";
        // The row ends with its edit in place, which is the state the next row builds on.
        ASSERT_TRUE(texts.stack.Redo());
        ASSERT_TRUE(RootLocatesLikeWalk(texts.root)) << "after redo";
    }
}

// Text read into a story that has been edited (starts pending) replaces the
// starts, and the story takes edits afterwards; a failed read keeps them.
TEST(StoryLocate, ReadingAndReplacingTextResetsStarts)
{
    CStory source;
    source.SetText(Paragraphs(25, "source"));
    // Close writes out what the archive still buffers, so the file has its full length before a
    // case rewinds it or cuts it.
    const auto archived = [&source](CMemFile& file) {
        CArchive out(&file, CArchive::store);
        source.Serialize(out);
        out.Close();
    };
    struct Case
    {
        const char* name;
        // Returns the story to check: the target itself in most rows, but a new story for the
        // clone.
        std::function<CPtr<CStory>(CStory& target)> read;
    };
    const Case cases[] = {
        {"archive",
         [&](CStory& target) {
             CMemFile file;
             archived(file);
             // Writing leaves the file at its end; without the rewind, the load would find nothing
             // to read.
             file.SeekToBegin();
             CArchive in(&file, CArchive::load);
             target.Serialize(in);
             return CPtr<CStory>(&target);
         }},
        {"cut archive",
         [&](CStory& target) {
             CMemFile file;
             archived(file);
             // Half of the archive is missing, so the read has to fail partway. The checks after
             // it then show that the target's starts still match its paragraphs.
             file.SetLength(file.GetLength() / 2);
             file.SeekToBegin();
             CArchive in(&file, CArchive::load);
             EXPECT_THROW(target.Serialize(in), CArchiveException);
             return CPtr<CStory>(&target);
         }},
        {"properties",
         [&](CStory& target) {
             VCClassPropertySession write(nullptr, false, false);
             EXPECT_TRUE(source.GetProperties(write.GetRoot()));
             VCClassPropertySession read(nullptr, false, false);
             // Goes through the XML text into a second session, so the target is filled from what
             // was parsed and not from the tree the source wrote.
             VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
             EXPECT_TRUE(target.SetProperties(read.GetRoot()));
             return CPtr<CStory>(&target);
         }},
        {"clone", [](CStory& target) { return target.Clone(); }},
        {"set text",
         [](CStory& target) {
             target.SetText(Paragraphs(40, "set"));
             return CPtr<CStory>(&target);
         }},
        {"refused insert",
         [](CStory& target) {
             // A default state holds no glyph that could be inserted, so the whole call is
             // refused.
             const std::vector<CLogGlyphState> none = {CLogGlyphState()};
             EXPECT_THROW(target.Insert(3, none), std::invalid_argument);
             // Deleting the full size would take the story's last end too, which must stay; the
             // largest deletion from 0 is size() - 1.
             EXPECT_THROW(target.Delete(0, target.size()), std::out_of_range);
             return CPtr<CStory>(&target);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPtr<CStory> target(new CStory);
        target->SetText(Paragraphs(12, "target"));
        // Three insertions in paragraph 6 of 12 leave a shift pending for the paragraphs after it,
        // so each case starts from a story in that state.
        for (int i = 0; i < 3; ++i)
            target->InsertText(target->ToOffset(CLogPos(target.get(), 6, 1)), CString(u"k"), nullptr);
        const CPtr<CStory> read = c.read(*target);
        ASSERT_TRUE(read);
        ASSERT_TRUE(LocatesLikeWalk(*read)) << "as read";
        // The new line splits paragraph 3 in two, which changes the number of starts as well as
        // their values.
        read->InsertText(read->ToOffset(At(*read, 3, 1)), CString(u"q\nr"), nullptr);
        ASSERT_TRUE(LocatesLikeWalk(*read)) << "after an edit";
        // The offset of paragraph 1 equals the length of paragraph 0, so this count removes
        // exactly that paragraph with its end. After "set text" that is "set " and the end, 5
        // glyphs.
        read->Delete(0, read->ToOffset(At(*read, 1, 0)));
        ASSERT_TRUE(LocatesLikeWalk(*read)) << "after a deletion";
    }
}

// Random edits through every text command, over three stories with moves
// between them, then all undone and all redone.
TEST(StoryLocate, RandomCommandsKeepStartsThroughUndoAndRedo)
{
    RandomEditor editor(7310);
    for (int i = 0; i < 1000; ++i) {
        // Checked after each edit, not only at the end, so a failure names the first edit that
        // broke the starts.
        editor.Edit();
        ASSERT_TRUE(RootLocatesLikeWalk(editor.Root())) << "after edit " << i;
    }
    // Undo returns false when nothing is left, which ends the loop; each step on the way back is
    // checked, and the redo loop does the same going forward.
    while (editor.Stack().Undo())
        ASSERT_TRUE(RootLocatesLikeWalk(editor.Root())) << "undone to step " << editor.Stack().UndoSize();
    while (editor.Stack().Redo())
        ASSERT_TRUE(RootLocatesLikeWalk(editor.Root())) << "redone to step " << editor.Stack().UndoSize();
}

// The starts against sums of the lengths over random splices, which move
// the place of the pending shift back and forth by any distance.
TEST(ParagraphStarts, RandomSplicesAgreeWithSums)
{
    // The fixed seed repeats the same splices on each run. The mapping to a range is left to the
    // standard library, so a failing step number may differ between libraries.
    std::mt19937 random(42);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    std::vector<int> lengths(30);
    // Lengths start at 1, as a paragraph has at least its end. A length of zero would give two
    // paragraphs the same start and leave Find without a single answer.
    for (int& length : lengths)
        length = pick(1, 6);
    CParagraphStarts starts;
    starts.Reset(lengths);
    for (int step = 0; step < 3000; ++step) {
        const int n = int(lengths.size());
        // Limits the removal to what follows first: with 30 paragraphs and first at 28, at most 2
        // can go.
        const int first = pick(0, n - 1), removed = pick(1, std::min(4, n - first));
        // At least one length is added, so the list never becomes empty. From 40 paragraphs on, no
        // more are added than removed, so the count peaks at 42: 39 less 1 plus 4.
        std::vector<int> added(size_t(pick(1, n < 40 ? 4 : removed)));
        for (int& length : added)
            length = pick(1, 6);
        // The plain vector takes the same splice and serves as the reference for the sums below.
        lengths.erase(lengths.begin() + first, lengths.begin() + first + removed);
        lengths.insert(lengths.begin() + first, added.begin(), added.end());
        starts.Splice(first, removed, added);

        ASSERT_EQ(starts.GetCount(), int(lengths.size())) << "step " << step;
        int start = 0;
        for (int p = 0; p < int(lengths.size()); ++p) {
            ASSERT_EQ(starts.GetStart(p), start) << "paragraph " << p << ", step " << step;
            // Tries each offset of the paragraph, not just its start: with lengths 3 and 2,
            // offsets 0 to 2 must give paragraph 0, and 3 and 4 paragraph 1.
            for (int g = 0; g < lengths[size_t(p)]; ++g)
                ASSERT_EQ(starts.Find(start + g), p) << "offset " << start + g << ", step " << step;
            start += lengths[size_t(p)];
        }
        ASSERT_EQ(starts.GetSize(), start) << "step " << step;
        // The index one past the last paragraph is valid too and gives the total size.
        ASSERT_EQ(starts.GetStart(starts.GetCount()), start) << "step " << step;
    }
}
