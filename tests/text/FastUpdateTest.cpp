/*
 * Checks that an incremental layout after typing gives the same lines as laying out the whole text
 * from scratch. ChainDocument links three frames around one story and runs a full update. The test
 * types into one such document inside a transaction, calls FastUpdate there, and compares its
 * lines with those of a second document built with the final text.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "commands/CmdTransaction.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/layout/CCompositionRecord.h"
#include "platform/story/layout/CLinePart.h"
#include "TextCmdFixture.h"

namespace {

// Three small linked frames holding one story.
struct ChainDocument
{
    explicit ChainDocument(const CString& text)
    {
        FrameLayout* chain = nullptr;
        DrawObject* after = fixture.Find(u"A");
        for (int i = 0; i < 3; ++i) {
            auto* frame = new Frame;
            frame->SetSize(CSize(120000, 40000));
            frame->AttachStoryLayout(&fixture.GetDocument().GetTextRoot(), chain);
            frame->SetColumnCount(1);
            frame->GetFrameLayout()->SetFontProvider(&fonts);
            // The first frame attaches with a null chain and its layout becomes the chain; the
            // next two attach to that layout and so share its story.
            if (!chain)
                chain = frame->GetFrameLayout();
            after->InsertAfter(frame);
            after = frame;
        }
        layout = chain;
        chain->GetFrame(0)->SetText(text);
        chain->FullUpdate();
    }

    using Line = std::tuple<int, int, int, int, int>;
    // Each line's column, glyph range, left and baseline.
    std::vector<Line> Lines() const
    {
        std::vector<Line> lines;
        for (const Story::CComposedLine& line : layout->GetRecord().lines)
            lines.emplace_back(line.column, line.part->GetFirst(), line.part->GetEnd(), line.part->GetX(),
                               line.part->GetBaseline());
        return lines;
    }

    // Declared before the fixture and so destroyed after it, since the frame layouts are given its
    // address.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    FrameLayout* layout = nullptr;
};

} // namespace

TEST(FastUpdateTest, TextTypedIntoTheFirstFrameFlowsOnAsAFreshLayoutWouldLayItOut)
{
    const CString start(u"one two three");
    const CString typed(u" four five six seven eight nine ten eleven twelve thirteen fourteen");
    ChainDocument edited(start);
    const int columnsBefore = std::get<0>(edited.Lines().back());

    Story::CSelection caret(&edited.fixture.GetDocument().GetTextRoot());
    Story::CStory* story = edited.layout->GetStory();
    // Offset 13, the length of "one two three", is the end of paragraph 0, so the edited story
    // ends up equal to start + typed.
    caret.SetCaret(Story::CLogPos(story, 0, start.GetLength()));
    {
        CmdTransaction transaction(&edited.fixture.GetDocument(), CString(u"Typing"));
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(typed)), &caret);
        transaction.FastUpdate();
    }

    ChainDocument fresh(start + typed);
    ASSERT_GT(std::get<0>(fresh.Lines().back()), columnsBefore) << "the text must reach a later frame";
    EXPECT_EQ(edited.Lines(), fresh.Lines());
    EXPECT_TRUE(edited.layout->IsComposed());
}
