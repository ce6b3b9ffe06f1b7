/*
 * Checks what happens to an object anchored in text, and to the glyph that stands for it, when its
 * settings change or when it is deleted, copied or moved. AnchoredBox sets up the object in a
 * story, and RunCommand applies new settings to labelled objects as one undoable step. The object
 * and its glyph refer to each other, and several tests check that this link survives. Deletion
 * goes through a TreeConnection record and moving through the document's ObjectMoveQueue, and the
 * two treat the glyph differently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/CmdTransaction.h"
#include "AnchoredBox.h"
#include "commands/text/GlyphObjectCmd.h"
#include "document/text/ObjectMoveQueue.h"
#include "document/text/StoryRoot.h"
#include "model/Selection.h"
#include "model/commands/TreeConnection.h"
#include "model/shapes/QuickShape.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Differs from default constructed settings, which the anchored glyph has at the start, so
// applying it is a real change.
GlyphObjectSettings InlineScaled()
{
    GlyphObjectSettings s;
    s.isFloating = false;
    s.inlineAlign = InlineAlign::Middle;
    s.isInlineScale = true;
    s.inlineScale = 150;
    return s;
}

// Runs the command on the selection of the labelled objects as one step.
Kernel::CPtr<GlyphObjectCmd> RunCommand(DocumentFixture& fixture, const GlyphObjectSettings& settings,
                                 const std::vector<const char16_t*>& labels = {u"anchored"})
{
    Selection selection = fixture.Select(labels);
    // The local pointer and the one given to the transaction share the command, so the caller can
    // still query it after the step has closed.
    Kernel::CPtr<GlyphObjectCmd> command(new GlyphObjectCmd(settings));
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
    return command;
}

} // namespace

TEST(GlyphObjectCmdTest, ChangesTheAnchoringAndUndoesAndRedoesExactly)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    AnchoredBox anchored(fixture);
    const std::string before = anchored.Dump();
    Kernel::CPtr<GlyphObjectCmd> command = RunCommand(fixture, InlineScaled());
    const std::string after = anchored.Dump();
    EXPECT_NE(before, after);
    EXPECT_EQ(anchored.glyph->GetSettings(), InlineScaled());
    EXPECT_EQ(command->GetOldSettings(), GlyphObjectSettings());
    EXPECT_EQ(command->GetDescription(0), LoadResString(6912));

    VCCmdStack* stack = doc.GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, anchored.Dump());
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, anchored.Dump());
    // A second Undo shows that Redo leaves the command ready to be taken back again.
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, anchored.Dump());
}

TEST(GlyphObjectCmdTest, UndoOfMakingAnObjectInlineScaledBringsBackItsSize)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    AnchoredBox anchored(fixture);
    RunCommand(fixture, InlineScaled());

    // Inline placement scales the object and its margins.
    anchored.box->ApplyTransform(V2DLtGeneral(V2DLtScale(0.25, 0.5)), 0);
    // The outline takes the same factors as the object: 100, 200, 300, 400 times 0.25 across and
    // 0.5 down gives 25, 100, 75, 200. Undo has to return the first set.
    anchored.box->SetWrapOutlineRect(CRect(25, 100, 75, 200), 2, 1);

    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    RECT box = anchored.box->GetBBox(true);
    // The scaling sits in the object's transform, so the plain box has to be taken through it
    // before its size means anything. Before Undo this would give 2000 by 3000 instead of 8000 by
    // 6000.
    anchored.box->GetLocalTransform().ApplyTo(box);
    EXPECT_EQ(CRect(box).Width(), 8000);
    EXPECT_EQ(CRect(box).Height(), 6000);
    EXPECT_EQ(anchored.box->GetWrapOutline().GetBorders(), CRect(100, 200, 300, 400));
    EXPECT_EQ(anchored.glyph->GetSettings(), GlyphObjectSettings());

    // Undoing a change between two inline scaled records keeps the size.
    GlyphObjectSettings other = InlineScaled();
    other.inlineScale = 80;
    // Set directly and not through a command, so that the record the next command replaces is
    // inline scaled too.
    anchored.glyph->SetSettings(InlineScaled());
    RunCommand(fixture, other);
    anchored.box->ApplyTransform(V2DLtGeneral(V2DLtScale(0.5)), 0);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    RECT kept = anchored.box->GetBBox(true);
    anchored.box->GetLocalTransform().ApplyTo(kept);
    // Half of 8000: with inline scaling on both sides of the change, Undo leaves the scaled size
    // as it is.
    EXPECT_EQ(CRect(kept).Width(), 4000);
}

TEST(GlyphObjectCmdTest, AnObjectInNoTextIsLeftAlone)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    // Covers one object outside any text and two of them selected together.
    for (auto labels : {std::vector<const char16_t*>{u"B"}, std::vector<const char16_t*>{u"A", u"B"}}) {
        RunCommand(fixture, InlineScaled(), labels);
        EXPECT_EQ(DocumentDump::DumpDocument(doc), before);
        // The results of Undo and Redo are not checked; what counts is that the document stays the
        // same whether or not there was a step.
        doc.GetCmdStack()->Undo();
        doc.GetCmdStack()->Redo();
        EXPECT_EQ(DocumentDump::DumpDocument(doc), before);
    }
}

TEST(GlyphObjectCmdTest, UndoingTheDeletionOfAnInlineObjectPutsItsGlyphBack)
{
    DocumentFixture fixture;
    AnchoredBox anchored(fixture);
    const CString text = anchored.story->GetText();
    Tree* parent = anchored.box->GetParent();
    ASSERT_EQ(anchored.Offset(), 2);

    // Disconnect takes the object out of the tree and its glyph out of the story together; an
    // offset of -1 means that the glyph is in no text.
    std::unique_ptr<TreeConnection> record(anchored.box->Disconnect());
    EXPECT_EQ(anchored.box->GetParent(), nullptr);
    EXPECT_EQ(anchored.Offset(), -1);
    EXPECT_EQ(anchored.story->size(), 5);

    record->Reconnect();
    EXPECT_EQ(anchored.box->GetParent(), parent);
    EXPECT_EQ(anchored.Offset(), 2);
    EXPECT_EQ(anchored.story->GetText(), text);
    // The same glyph and the same object are joined again, not copies of them.
    EXPECT_EQ(anchored.box->GetInlineAnchor(), anchored.glyph);
    EXPECT_EQ(anchored.glyph->GetDrawObject(), anchored.box);

    // Deleted for good: the record deletes the object, the glyph goes with
    // the record and does not delete it again.
    record.reset(anchored.box->Disconnect());
    // Must come before the record itself is released. From here on anchored.box points to a
    // deleted object, so only the story is looked at.
    record->DeleteNode();
    record.reset();
    EXPECT_EQ(anchored.story->GetText(), CString(u"abcd"));
}

TEST(GlyphObjectCmdTest, ACopiedGlyphHasACopyOfTheObject)
{
    DocumentFixture fixture;
    AnchoredBox anchored(fixture);
    GlyphObjectSettings s;
    s.hAlign = AnchorAlign::InsideRight;
    anchored.glyph->SetSettings(s);
    Kernel::CPtr<Story::CGlyph> copy = anchored.glyph->BaseClone();
    auto& glyph = static_cast<GlyphObject&>(*copy);
    ASSERT_TRUE(glyph.GetDrawObject());
    EXPECT_NE(glyph.GetDrawObject(), anchored.box);
    EXPECT_EQ(glyph.GetDrawObject()->GetInlineAnchor(), &glyph);
    // The copied object belongs to the copied glyph but has no place in the tree yet.
    EXPECT_EQ(glyph.GetDrawObject()->GetParent(), nullptr);
    EXPECT_EQ(glyph.GetSettings(), s);
    EXPECT_EQ(glyph.GetDocument(), &anchored.document);
    // Equal settings do not make two glyphs equal when each has an object of its own.
    EXPECT_FALSE(glyph == *anchored.glyph);
}

TEST(GlyphObjectCmdTest, MovingAnInlineObjectKeepsItsGlyphInTheText)
{
    DocumentFixture fixture;
    AnchoredBox anchored(fixture);
    Tree* other = fixture.Find(u"G");
    ObjectMoveQueue& queue = anchored.document.GetObjectMoveQueue();
    EXPECT_EQ(anchored.document.GetMoveQueue(), &queue);
    // Three requests for the same object wait in the queue: a move, a removal and another move.
    // After ApplyAll the object is under the new parent, so the removal in the middle does not
    // win.
    queue.Queue(anchored.box, other, V2DLtGeneral(V2DLtScale(1.0)));
    queue.QueueRemove(anchored.box);
    queue.Queue(anchored.box, other, V2DLtGeneral());
    queue.ApplyAll();
    EXPECT_EQ(anchored.box->GetParent(), other);
    EXPECT_EQ(anchored.Offset(), 2);
    queue.QueueRemove(anchored.box);
    queue.ApplyAll();
    EXPECT_EQ(anchored.box->GetParent(), nullptr);
    // Unlike Disconnect, which gives -1, a queued removal takes the object out of the tree and
    // leaves its glyph at offset 2.
    EXPECT_EQ(anchored.Offset(), 2);
    EXPECT_EQ(anchored.box->GetInlineAnchor(), anchored.glyph);
}
