/*
 * Converts text frames to artistic text and checks that the new object takes over the frame's
 * place, text, size and effects. Convert runs the command on one labelled frame in its own
 * transaction and returns the object that ends up selected, while the last test lets a visitor
 * convert a whole document within a single transaction. Values to compare are read from the frame
 * before the conversion, because afterwards it is no longer in the document.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextResourceRows.h"
#include "commands/CmdTransaction.h"
#include "commands/text/ConvertToArtTextCmd.h"
#include "commands/text/ConvertToArtTextVisitor.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Gives null when the command leaves no selection, or when the single selected object is not
// artistic text, so callers assert on the result before using it.
ArtTextObject* Convert(DocumentFixture& fixture, const char16_t* label)
{
    Selection selection = fixture.Select({label});
    Kernel::CPtr<ConvertToArtTextCmd> command(new ConvertToArtTextCmd);
    {
        // The inner block ends the transaction before the command's selection is read.
        CmdTransaction transaction(&fixture.GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
    }
    Selection* result = command->GetSelection();
    return result ? dynamic_cast<ArtTextObject*>(result->GetSingleObject()) : nullptr;
}

int FirstSize(Story::CStory& story)
{
    // Reads the attributes in force at position 0 only, which is enough here because the texts are
    // given no mixed sizes.
    return story.GetState(0).GetAtts()->Get(Story::GlyphInt::Size);
}

} // namespace

TEST(ConvertToArtTextCmdTest, ArtisticTextTakesTheFramesPlaceTextAndLook)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"first line\nsecond");
    frame->SetTransform(V2DLtTranslate(7000, 9000));
    // The baseline below comes from the composed lines, so the column must be composed first;
    // front() on an empty list of lines would be undefined.
    frame->GetFirstColumn()->Compose();
    const int baseline = frame->GetFirstColumn()->GetComposed()->lines.front().GetBaseline();
    const CRect box = frame->GetFirstColumn()->GetFlowBox();
    DrawObject* before = fixture.Find(u"A");
    // Both neighbours are noted now, as the frame loses its own links once it is replaced. The new
    // object must stand between the same two.
    Tree* after = frame->GetNextSibling();
    const CString text = frame->GetText();
    const int size = FirstSize(*frame->GetStory(0));

    ArtTextObject* art = Convert(fixture, u"T");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->GetLabel(), CString(u"T"));
    EXPECT_EQ(art->GetText(), text);
    EXPECT_TRUE(art->GetLocalTransform() == V2DLtGeneral(V2DLtTranslate(7000, 9000)));
    EXPECT_EQ(art->GetArtColumn()->GetFlowBox(), box);
    // Top-aligned text keeps its first baseline where it was.
    EXPECT_EQ(art->GetOrigin(), CPoint(box.left, baseline));
    EXPECT_EQ(art->GetPreviousSibling(), before);
    EXPECT_EQ(art->GetNextSibling(), after);
    EXPECT_EQ(frame->GetParent(), nullptr) << "the frame left the document";
    // No text scale was set on this frame, so the glyph size must come through unchanged.
    EXPECT_EQ(FirstSize(*art->GetArtStory()), size);
}

// A text scale becomes the glyphs' own size; a scale of 1 adds no step
// that scales, and other alignments keep the origin.
TEST(ConvertToArtTextCmdTest, TheFramesTextScaleScalesTheGlyphs)
{
    // The third row is a scale that differs from 1 only by a rounding error and must be treated as
    // exactly 1.
    const struct
    {
        double scale;
        int align;
        double sizeFactor;
    } cases[] = {{1.5, Story::VAlign::Bottom, 1.5}, {1.0, Story::VAlign::Center, 1.0}, {1.0000001, 0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        DocumentFixture fixture;
        Frame* frame = AddTextFrame(fixture, u"words");
        frame->SetScale(V2DLtScale(c.scale));
        frame->SetVAlignment(c.align);
        const int size = FirstSize(*frame->GetStory(0));
        ArtTextObject* art = Convert(fixture, u"T");
        ASSERT_NE(art, nullptr);
        // Adding 0.5 before the cast rounds to the nearest whole size: 241 at a scale of 1.5 gives
        // 361.5 and so 362, where a plain cast would give 361.
        EXPECT_EQ(FirstSize(*art->GetArtStory()), static_cast<int>(size * c.sizeFactor + 0.5));
        EXPECT_EQ(art->GetVAlign(), c.align);
        // Only top-aligned text has its origin moved to the first baseline, so the check for (0,
        // 0) leaves that alignment out.
        if (c.align != Story::VAlign::Top) {
            EXPECT_EQ(art->GetOrigin(), CPoint(0, 0));
        }
    }
}

TEST(ConvertToArtTextCmdTest, ShadowComesAlongAsACopy)
{
    DocumentFixture fixture;
    WithScaledTextFrame(fixture);
    auto* frame = static_cast<Frame*>(fixture.Find(u"T"));
    ArtTextObject* art = Convert(fixture, u"T");
    ASSERT_NE(art, nullptr);
    ASSERT_NE(art->GetEffects(), nullptr);
    // Different pointers with equal contents: sharing the frame's effects would let an edit of one
    // object alter the other. The frame is still read here after it was replaced, so the undo
    // history must not be cleared before.
    EXPECT_NE(art->GetEffects(), frame->GetEffects());
    EXPECT_TRUE(*art->GetEffects() == *frame->GetEffects());
}

// The walk goes on past each frame it replaced: every frame of the layer
// is converted, in one step that Undo takes back whole.
TEST(ConvertToArtTextCmdTest, VisitorConvertsEveryFrameInOneStep)
{
    DocumentFixture fixture;
    // Relabelled before the second frame is added, so that Find can tell the two apart by T and
    // T2.
    AddTextFrame(fixture, u"one")->SetLabel(u"T2");
    AddTextFrame(fixture, u"two");
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    {
        // The transaction must be closed before the stack is examined; both conversions are
        // collected in it, which is why one step is expected below and not two.
        CmdTransaction transaction(&doc, CString());
        ConvertToArtTextVisitor visitor(doc, transaction);
        visitor.VisitDocument(&doc);
    }
    for (const char16_t* label : {u"T", u"T2"}) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(label)));
        EXPECT_NE(dynamic_cast<ArtTextObject*>(fixture.Find(label)), nullptr);
    }
    ASSERT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    EXPECT_NE(dynamic_cast<Frame*>(fixture.Find(u"T2")), nullptr);
}
