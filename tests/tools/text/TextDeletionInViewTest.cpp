// Text deleted in the page view, by the keys a user presses: Undo gives
// back every paragraph's attributes and every end's, Redo deletes again.

#include "TextToolTestSupport.h"

#include <string>

#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/story/StoryDump.h"

using namespace TextToolTests;

namespace {

// Deletes across or at paragraph ends with real key presses and checks that Undo and Redo restore
// the story exactly. ThreeParagraphs builds the text with distinct attributes, Place sets the
// selection or caret, and the test compares dumps taken before the key, after it, after Undo and
// after Redo. The fixture is rebuilt for each case, so no case sees the edits or undo steps of
// another.
class TextDeletionInView : public TextToolTest
{
public:
    // "ab", "cd", "ef": each paragraph its own alignment, each end its own size.
    void ThreeParagraphs()
    {
        ClickInto(0);
        Type(QStringLiteral("ab"));
        Key(Qt::Key_Return);
        Type(QStringLiteral("cd"));
        Key(Qt::Key_Return);
        Type(QStringLiteral("ef"));
        // Alignments become 1, 2, 3 and end sizes 8000, 10000, 12000, so a paragraph restored with
        // its neighbour's attributes shows up in the dump.
        for (int p = 0; p < Story()->GetParagraphCount(); ++p) {
            Story::CParagraph& paragraph = *Story()->GetParagraph(p);
            Story::CParaAttsDelta align;
            align.Add(Story::ParaInt::Alignment, p + 1);
            paragraph.SetAtts(paragraph.GetAtts()->ApplyToCopy(align));
            Story::CGlyphAttsDelta size;
            size.Add(Story::GlyphInt::Size, 8000 + 2000 * p);
            // The last glyph of a paragraph is its end, so this one-glyph range leaves the
            // letters' size alone.
            paragraph.ApplyGlyphDelta(paragraph.size() - 1, paragraph.size(), size);
        }
        Harness().Settle();
    }
    void Place(int from, int to) { Text().SetRange(Story()->ToLogPos(from), Story()->ToLogPos(to)); }
};

} // namespace

TEST_F(TextDeletionInView, KeysDeletingParagraphEndsUndoAndRedoExactly)
{
    struct Case
    {
        const char* name;
        // Equal values mean a bare caret. 1 to 4 removes "b", the first end and "c", joining the
        // rest to "ad"; Delete at 2 and Backspace at 3 both aim at the end at offset 2.
        int from, to;
        int key;
    };
    // "ab\n" 0-2, "cd\n" 3-5, "ef\n" 6-8.
    const Case cases[] = {
        {"Delete over one end", 1, 4, Qt::Key_Delete},
        {"Delete over two ends", 1, 7, Qt::Key_Delete},
        {"Backspace over a whole paragraph", 3, 6, Qt::Key_Backspace},
        {"Delete at the end of a paragraph", 2, 2, Qt::Key_Delete},
        {"Backspace at the start of a paragraph", 3, 3, Qt::Key_Backspace},
        {"Backspace at the start of the last paragraph", 6, 6, Qt::Key_Backspace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp, so each case tears down first and leaves a live
        // fixture for the final TearDown.
        TearDown();
        SetUp();
        ThreeParagraphs();
        Place(c.from, c.to);
        const std::string before = StoryDump::Story(*Story());
        const std::string document = DocumentDump::DumpDocument(Document());
        const int steps = UndoCount();
        Key(c.key);
        ASSERT_EQ(UndoCount(), steps + 1);
        const std::string after = StoryDump::Story(*Story());
        ASSERT_NE(before, after);
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        Harness().Settle();
        EXPECT_EQ(StoryDump::Story(*Story()), before);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, document, DocumentDump::DumpDocument(Document()));
        ASSERT_TRUE(Document().GetCmdStack()->Redo());
        Harness().Settle();
        EXPECT_EQ(StoryDump::Story(*Story()), after);
    }
}
