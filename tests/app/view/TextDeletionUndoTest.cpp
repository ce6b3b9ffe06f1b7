#include <gtest/gtest.h>

#include <string>

#include "../TextFrames.h"
#include "commands/CmdTransaction.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CCell.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/story/StoryDump.h"
#include "support/view/ViewHarness.h"

namespace {

// Four paragraphs, each with an alignment, spacing, indent and keeping of
// its own and a text size of its own on every glyph, its end included: the
// end's size sets the height of its line.
void GiveParagraphsAttributes(Story::CStory& story)
{
    for (int p = 0; p < story.GetParagraphCount(); ++p) {
        Story::CParagraph& paragraph = *story.GetParagraph(p);
        Story::CParaAttsDelta align;
        align.Add(Story::ParaInt::Alignment, p % 3);
        align.Add(Story::ParaInt::SpaceBefore, 1000 * (p + 1));
        align.Add(Story::ParaInt::LeftIndent, 2000 * p);
        align.Add(Story::ParaBool::KeepWithNext, p % 2 == 0);
        paragraph.SetAtts(paragraph.GetAtts()->ApplyToCopy(align));
        Story::CGlyphAttsDelta size;
        size.Add(Story::GlyphInt::Size, 9000 + 3000 * p);
        paragraph.ApplyGlyphDelta(0, paragraph.size(), size);
    }
}

Story::CStory& FourParagraphs(Frame& frame)
{
    frame.SetText(CString(u"alpha\nbravo\ncharlie\ndelta"));
    Story::CStory& story = *frame.GetStory(0);
    GiveParagraphsAttributes(story);
    return story;
}

// A 2 x 2 table whose second cell holds the four paragraphs.
Story::CStory& FourParagraphsInCell(DornelDoc& document)
{
    auto* table = new TableObject;
    table->SetSize(CSize(2 * 150000, 2 * 90000));
    table->InitTable(&document, 2, 2, false);
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(20000, 20000)));
    document.GetSpread(0)->GetNextLayer()->AddObject(table, true);
    table->GetTable()->GetCell(0, 0)->SetText(CString(u"left"));
    Table::CCell* cell = table->GetTable()->GetCell(1, 0);
    cell->SetText(CString(u"alpha\nbravo\ncharlie\ndelta"));
    GiveParagraphsAttributes(*cell->GetStory());
    table->Recompose();
    return *cell->GetStory();
}

// Deletes from..to (an empty range: count glyphs from the caret) as the
// text commands do, then walks Undo, Redo and Undo, comparing the story and
// the document with what they were before and after each step.
void CheckDeletionUndoesAndRedoes(ViewHarness& harness, Story::CStory& story, int from, int to, int count)
{
    DornelDoc& doc = harness.Document();
    harness.Settle();
    const std::string before = DocumentDump::DumpDocument(doc);
    const std::string storyBefore = StoryDump::Story(story);

    Story::CSelection selection(story.ToLogPos(from), story.ToLogPos(to));
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(count)), &selection);
        // As the text commands run it: the frames' lines brought up to date at once.
        transaction.FastUpdate();
    }
    harness.Settle();
    const std::string after = DocumentDump::DumpDocument(doc);
    const std::string storyAfter = StoryDump::Story(story);
    ASSERT_NE(storyBefore, storyAfter);

    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    harness.Settle();
    EXPECT_EQ(StoryDump::Story(story), storyBefore);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    harness.Settle();
    EXPECT_EQ(StoryDump::Story(story), storyAfter);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    harness.Settle();
    EXPECT_EQ(StoryDump::Story(story), storyBefore);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}

} // namespace

// Deleting text over paragraph ends while the page shows it: Undo gives the
// text back with the attributes of every paragraph and of every end the
// deletion took, Redo deletes the same again.
TEST(TextDeletionUndo, DeletingOverParagraphEndsUndoesAndRedoesExactly)
{
    struct Case
    {
        const char* name;
        int from, to;
    };
    // "alpha\n" 0-5, "bravo\n" 6-11, "charlie\n" 12-19, "delta\n" 20-25.
    const Case cases[] = {
        {"one end, inside two paragraphs", 3, 8},
        {"two ends, inside the first and the third", 2, 15},
        {"a whole paragraph with its end", 6, 12},
        {"from a paragraph's start into the next", 0, 8},
        {"only an end", 5, 6},
        {"up to the last paragraph's end", 9, 25},
        {"every end but the last", 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness harness;
        Story::FixedMetricsFontProvider fonts;
        Frame* frame = AddTextFrame(harness.Document(), 0, CRect(20000, 20000, 320000, 200000), fonts);
        CheckDeletionUndoesAndRedoes(harness, FourParagraphs(*frame), c.from, c.to, 1);
    }
}

// The same inside a table cell, by a selection and by the Delete and
// Backspace keys at a paragraph end.
TEST(TextDeletionUndo, DeletingOverParagraphEndsInATableCellUndoesAndRedoesExactly)
{
    struct Case
    {
        const char* name;
        int from, to;
        int count;
    };
    const Case cases[] = {
        {"one end, inside two paragraphs", 3, 8, 1},
        {"two ends, inside the first and the third", 2, 15, 1},
        {"a whole paragraph with its end", 6, 12, 1},
        {"every end but the last", 0, 25, 1},
        {"Delete at the end of the first paragraph", 5, 5, 1},
        {"Backspace at the start of the third paragraph", 12, 12, -1},
        {"Backspace at the start of the last paragraph", 20, 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness harness;
        CheckDeletionUndoesAndRedoes(harness, FourParagraphsInCell(harness.Document()), c.from, c.to, c.count);
    }
}
