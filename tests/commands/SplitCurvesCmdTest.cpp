/*
 * Checks the command that replaces each selected curve object by one object per sub-curve.
 * AddCurveObject puts sources with a full set of attributes into a fixture document, and the
 * command runs inside a transaction while the test keeps its own pointer to it. The parts, sources
 * and selection are then read from the command itself, and undo and redo are compared with
 * whole-document dumps taken before and after the step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/shapes/SplitCurvesCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// An open peak through three points, 2000 wide and 2000 high. The caller starts the curves 5000
// apart, so they leave a gap of 3000 and have different coordinates; a part built from the wrong
// sub-curve would fail the comparison.
V2DCurve Segment(LONG x)
{
    V2DCurve curve;
    curve.StartCurve(CPoint(x, 0));
    curve.AddLine(CPoint(x + 1000, 2000));
    curve.AddLine(CPoint(x + 2000, 0));
    return curve;
}

// A curve object of that many sub-curves, placed after "A" with a line, a
// fill, a transparency, a transform and A's effects.
PolyCurveObject* AddCurveObject(DocumentFixture& fixture, int count, const char16_t* label)
{
    auto* object = new PolyCurveObject;
    V2DPolyCurve curves;
    for (int i = 0; i < count; ++i)
        curves.AddCurve(Segment(i * 5000));
    object->SetCurve(curves);
    object->SetLabel(label);
    const VorelGDI::CFillSolid fill(0x00FF00);
    object->SetBrushFill(&fill);
    const VorelGDI::CTransparencyFlat half(128);
    object->SetBrushTransparency(&half);
    const VorelGDI::CFillSolid pen(0x0000FF);
    object->SetPenFill(&pen);
    const VorelGDI::CLineStyleSolid line(1500);
    object->SetLineStyle(&line);
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(3000, 4000)));
    DrawObject* a = fixture.Find(u"A");
    *object->GetEffects(true) = *a->GetEffects();
    a->InsertAfter(object);
    return object;
}

// The cast gives null for an object of another class, so a stray entry in the selection shows up
// as a mismatch with the expected pointers instead of being skipped.
std::vector<PolyCurveObject*> Selected(const SplitCurvesCmd& command)
{
    std::vector<PolyCurveObject*> objects;
    for (int i = 0; i < command.GetSelection()->GetCount(); ++i)
        objects.push_back(dynamic_cast<PolyCurveObject*>(command.GetSelection()->GetAt(i)));
    return objects;
}

} // namespace

TEST(SplitCurvesCmdTest, EachSubCurveBecomesAnObjectAndUndoRedoAreExact)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    PolyCurveObject* source = AddCurveObject(fixture, 3, u"three");
    PolyCurveObject* single = AddCurveObject(fixture, 1, u"one");
    const std::string before = DocumentDump::DumpDocument(doc);
    // B gets a dump of its own because the document's dump is bound to change with the step.
    const std::string frameBefore = DocumentDump::DumpTree(*fixture.Find(u"B"));

    // A plain drawable in the selection is left alone.
    Selection selection = fixture.Select({u"three", u"B", u"one"});
    // This pointer keeps the command within reach after the transaction has ended, so its parts
    // and selection can be queried through every undo and redo.
    Kernel::CPtr<SplitCurvesCmd> command(new SplitCurvesCmd);
    {
        // The inner scope ends the transaction before the document is dumped and the stack is
        // used.
        CmdTransaction transaction(&doc, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
    }
    const std::string after = DocumentDump::DumpDocument(doc);
    EXPECT_NE(before, after);
    EXPECT_EQ(DocumentDump::DumpTree(*fixture.Find(u"B")), frameBefore);

    // Three parts come from "three" and one from "one"; B adds none. An object with a single
    // sub-curve is replaced as well, not kept.
    ASSERT_EQ(command->GetParts().size(), 4u);
    EXPECT_EQ(command->GetSources(), (std::vector<PolyCurveObject*>{source, single}));
    EXPECT_EQ(Selected(*command), command->GetParts());
    // The originals have left the tree but must stay alive: the loop below reads their curves and
    // attributes, and undo puts these same objects back.
    EXPECT_EQ(source->GetParent(), nullptr);
    EXPECT_EQ(single->GetParent(), nullptr);
    for (std::size_t i = 0; i < command->GetParts().size(); ++i) {
        SCOPED_TRACE(i);
        PolyCurveObject* part = command->GetParts()[i];
        // Parts follow the order of the sources and, within a source, of its sub-curves: indexes 0
        // to 2 are sub-curves 0 to 2 of "three", and index 3 is sub-curve 0 of "one".
        const PolyCurveObject* from = i < 3 ? source : single;
        ASSERT_EQ(part->GetSubCurveCount(), 1);
        EXPECT_EQ(part->GetSubCurve(0), from->GetSubCurve(i < 3 ? static_cast<int>(i) : 0));
        EXPECT_NE(part->GetParent(), nullptr);
        EXPECT_EQ(*part->GetBrushFill(), *from->GetBrushFill());
        EXPECT_EQ(*part->GetBrushTransparency(), *from->GetBrushTransparency());
        EXPECT_EQ(part->GetEffectiveLineFill(), from->GetEffectiveLineFill());
        EXPECT_EQ(part->GetEffectiveLineStyle(), from->GetEffectiveLineStyle());
        // The curve points are equal too, so with the same transform each part lies where its
        // sub-curve lay in the source.
        EXPECT_EQ(part->GetTransform(), from->GetTransform());
        ASSERT_TRUE(part->GetEffects());
        EXPECT_EQ(part->GetEffects()->IsAnyEnabled(), from->GetEffects()->IsAnyEnabled());
    }

    VCCmdStack* stack = doc.GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    // Undo has to turn three things back together: the parts leave the tree, the command's
    // selection names the sources again, and the source still has all its sub-curves.
    EXPECT_TRUE(command->ArePartsDetached());
    EXPECT_EQ(Selected(*command), (std::vector<PolyCurveObject*>{source, single}));
    EXPECT_EQ(source->GetPolyCurve().GetCount(), 3);

    // Redo must reach the very dump of the first run, with the selection back on the command's own
    // parts.
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
    EXPECT_FALSE(command->ArePartsDetached());
    EXPECT_EQ(Selected(*command), command->GetParts());

    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    EXPECT_EQ(command->GetDescription(0), CString(u"Split Curves"));
    EXPECT_EQ(command->BaseClone(), nullptr);
}

// Neither object is a curve object, so the command finds no sources. The test asks only for no
// parts and an equal dump; whether a step stays on the stack is left open.
TEST(SplitCurvesCmdTest, ASelectionWithoutCurvesChangesNothing)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    Selection selection = fixture.Select({u"A", u"B"});
    Kernel::CPtr<SplitCurvesCmd> command(new SplitCurvesCmd);
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
    }
    EXPECT_TRUE(command->GetParts().empty());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}
