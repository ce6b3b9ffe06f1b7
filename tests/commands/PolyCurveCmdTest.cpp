/*
 * Runs curve edit commands against a fixture document and checks which outline the object holds
 * and which one the command keeps. RunStep pushes a command through a transaction, after which the
 * tests walk the document's command stack back and forth. PolyCurveCmd is also built directly, to
 * check its descriptions and its stored copy. The document tests mostly use the subclasses from
 * CurveHookCmds.h, which let a drawable's clip area stand in as the curve being edited.
 */
#include <string>

#include <gtest/gtest.h>

#include "CurveHookCmds.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// The transaction is a local, so it is destroyed when the call returns. Callers can therefore use
// the command stack right after it. The selection is taken by value because DoSelectionCmd wants a
// pointer to a modifiable one.
void RunStep(DornelDoc& doc, const Kernel::CPtr<SelectionCmd>& command, Selection selection)
{
    CmdTransaction transaction(&doc, CString());
    transaction.DoSelectionCmd(command, &selection);
}

} // namespace

TEST(PolyCurveCmdTest, DescriptionFollowsTheEditKind)
{
    // Kinds 5 and 6 share one text. The values 9 and -1 lie just outside the named kinds on either
    // side and must give an empty text, not fail.
    const std::vector<std::pair<int, const char16_t*>> cases = {
        {0, u"Move Curve Nodes"},
        {1, u"Move Curve Segment"},
        {2, u"Delete Curve Node"},
        {3, u"Insert Curve Node"},
        {4, u"Close Curve"},
        {5, u"Break Curve"},
        {6, u"Break Curve"},
        {7, u"Change Curve Type"},
        {8, u"Reverse Curves"},
        {9, u""},
        {-1, u""},
    };
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(PolyCurveCmd(kind).GetDescription(25), CString(text));
    }
}

TEST(PolyCurveCmdTest, ConstructorsKeepTheirOwnCopy)
{
    V2DPolyCurve curves = RectCurves(0, 0, 10, 10);
    PolyCurveCmd fromCurves(1, curves);
    PolyCurveCmd fromCurve(2, curves.GetCurve(0));
    PolyCurveCmd empty(3);
    // The source is emptied before the checks. A command that merely pointed at the caller's
    // curves would now hold nothing and fail the comparisons with the full rectangle.
    curves.DeleteAll();
    ASSERT_NE(fromCurves.GetStoredCurve(), nullptr);
    EXPECT_EQ(*fromCurves.GetStoredCurve(), RectCurves(0, 0, 10, 10));
    ASSERT_NE(fromCurve.GetStoredCurve(), nullptr);
    EXPECT_EQ(*fromCurve.GetStoredCurve(), RectCurves(0, 0, 10, 10));
    EXPECT_EQ(empty.GetStoredCurve(), nullptr);
    EXPECT_EQ(fromCurve.GetEditKind(), 2);
}

// The command always holds the other state, never the object's own curve.
TEST(PolyCurveCmdTest, EachSwapKeepsTheOtherCurve)
{
    DocumentFixture fixture;
    DrawObject* c = fixture.Find(u"C");
    const V2DPolyCurve original = RectCurves(0, 0, 500, 500);
    const V2DPolyCurve edited = RectCurves(100, 100, 900, 700);
    c->SetClipArea(original, false);

    Kernel::CPtr<PolyCurveCmd> command(new ClipCurveCmd(PolyCurveCmd::MoveSegment, edited));
    // Doing the step swaps the two outlines: the object goes from the 0..500 square to the edited
    // rectangle, and the command ends up with the square. Each undo or redo below is the same swap
    // again.
    RunStep(fixture.GetDocument(), command, fixture.Select({u"C"}));
    EXPECT_EQ(c->GetClipArea(), edited);
    EXPECT_EQ(*command->GetStoredCurve(), original);
    // Equal contents would not reveal sharing, so the addresses are compared as well.
    EXPECT_NE(&c->GetClipArea(), command->GetStoredCurve());

    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(c->GetClipArea(), original);
    EXPECT_EQ(*command->GetStoredCurve(), edited);
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(c->GetClipArea(), edited);
    EXPECT_EQ(*command->GetStoredCurve(), original);
    EXPECT_EQ(stack->GetUndoDescription(0, 25), CString(u"Move Curve Segment"));
}

// Without exactly one object with a curve, nothing changes and no hint goes
// out, in every direction.
TEST(PolyCurveCmdTest, WithoutACurveObjectNothingHappens)
{
    struct Case
    {
        const char* name;
        bool curveHooks;
        std::vector<const char16_t*> labels;
    };
    const std::vector<Case> cases = {
        {"no drawable here has an outline curve", false, {u"C"}},
        {"two objects", true, {u"C", u"A"}},
        {"no object", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        ViewHintRecorder recorder;
        doc.AddListener(&recorder);
        const std::string before = DocumentDump::DumpDocument(doc);
        const V2DPolyCurve curve = RectCurves(1, 2, 3, 4);
        // Only the hooked subclass can reach a curve here, so the plain command covers an object
        // without one, while the hooked cases fail on the number of objects alone.
        Kernel::CPtr<SelectionCmd> command(c.curveHooks ? new ClipCurveCmd(0, curve)
                                                        : new PolyCurveCmd(0, curve));
        RunStep(doc, command, fixture.Select(c.labels));
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
        // The results of Undo and Redo are not checked. What counts is that the dump stays the
        // same whether or not the stack has a step to run.
        doc.GetCmdStack()->Undo();
        doc.GetCmdStack()->Redo();
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
        EXPECT_TRUE(recorder.m_Hints.empty());
        // The document holds a pointer to this local recorder, which is destroyed before the
        // fixture, so it has to be taken off first.
        doc.RemoveListener(&recorder);
    }
}

TEST(CurveFrameCmdTest, UndoPutsTheFrameBackWhereItWas)
{
    DocumentFixture fixture;
    DrawObject* d = fixture.Find(u"D");
    const V2DLtGeneral oldTransform = d->GetTransform();
    // The corner (5000, 7000) moves into the transform, which leaves an outline from (0, 0) to
    // (9000 - 5000, 9000 - 7000) = (4000, 2000).
    RunStep(fixture.GetDocument(),
            Kernel::CPtr<SelectionCmd>(new RebasingFrameCmd(0, RectCurves(5000, 7000, 9000, 9000))),
            fixture.Select({u"D"}));
    // The outline was re-based: the frame moved by the outline's corner.
    EXPECT_TRUE(d->GetTransform().IsEqual(V2DLtTranslate(5000, 7000) + oldTransform));
    EXPECT_EQ(d->GetClipArea(), RectCurves(0, 0, 4000, 2000));
    const V2DLtGeneral moved = d->GetTransform();

    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    // The second round shows that a redo leaves the command with what the next undo needs. A frame
    // moved twice or an outline lost on the way would show up here.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(stack->Undo());
        EXPECT_TRUE(d->GetTransform().IsEqual(oldTransform));
        EXPECT_FALSE(d->HasClipArea());
        ASSERT_TRUE(stack->Redo());
        EXPECT_TRUE(d->GetTransform().IsEqual(moved));
        EXPECT_EQ(d->GetClipArea(), RectCurves(0, 0, 4000, 2000));
    }
}
