/*
 * Runs the size, lock, outline edge and show commands on a fixture document and checks what they
 * change through world boxes, flags, masks, document dumps and recorded view hints. Nearly every
 * test builds its own fixture, finds objects by label and sends a command with a selection through
 * RunStep, then uses the document's command stack to undo and redo. The tests that listen for
 * hints take their recorder off the document before it goes out of scope, since it is a local
 * variable.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "CurveHookCmds.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/LockObjectsCmd.h"
#include "commands/objects/OutlineEdgesCmd.h"
#include "commands/objects/ShowCmd.h"
#include "commands/objects/SizeItemsCmd.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// The path box is changed in place by the world transform. A RECT can only hold upright edges, so
// a turned object comes back as the box around its turned shape, not as its own width and height.
CRect WorldRect(DrawObject* object)
{
    RECT box = object->GetPathBBox(true);
    object->GetWorldTransform().ApplyTo(box);
    return CRect(box);
}

// Runs one command as a complete step: the transaction ends when this function returns, so callers
// can look at the document and the stack straight away. A caller that passes a bare new hands the
// command over to the CPtr made here. The selection is taken by value so that a temporary can be
// passed on by address, and it outlives the transaction.
void RunStep(DornelDoc& doc, SelectionCmd* command, Selection selection)
{
    CmdTransaction transaction(&doc, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
}

// Rounding of the scaled box may cost a unit on each edge.
void ExpectNear(const CRect& actual, const CRect& expected)
{
    EXPECT_LE(std::abs(actual.left - expected.left), 1) << actual.left << " vs " << expected.left;
    EXPECT_LE(std::abs(actual.top - expected.top), 1) << actual.top << " vs " << expected.top;
    EXPECT_LE(std::abs(actual.right - expected.right), 1) << actual.right << " vs " << expected.right;
    EXPECT_LE(std::abs(actual.bottom - expected.bottom), 1) << actual.bottom << " vs " << expected.bottom;
}

} // namespace

TEST(SizeItemsCmdTest, MatchesTheReferenceOnTheChosenAxesAboutEachCentre)
{
    struct Case
    {
        const char* name;
        bool sameWidth;
        bool sameHeight;
    };
    // A new fixture for each case keeps the sizes set by one case out of the next.
    for (const Case& c :
         {Case{"width", true, false}, Case{"height", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        DrawObject* a = fixture.Find(u"A");
        DrawObject* c1 = fixture.Find(u"C");
        // B is rotated: its contribution is the box around its rotated path.
        const CRect reference = WorldRect(fixture.Find(u"B"));
        // The old boxes have to be read before the step, because the expected centres and the
        // untouched axis are derived from them.
        const CRect oldA = WorldRect(a);
        const CRect oldC = WorldRect(c1);
        ASSERT_NE(reference.Width(), 36000);

        // B stands last in the selection, and the expectations below take its box as the
        // reference; only A and C are measured.
        RunStep(fixture.GetDocument(), new SizeItemsCmd(c.sameWidth, c.sameHeight),
                fixture.Select({u"A", u"C", u"B"}));

        for (const auto& [object, old] : {std::pair{a, oldA}, std::pair{c1, oldC}}) {
            const CPoint centre = old.CenterPoint();
            const int width = c.sameWidth ? reference.Width() : old.Width();
            const int height = c.sameHeight ? reference.Height() : old.Height();
            // The far edges are the near edge plus the full size, not centre plus half, so an odd
            // size keeps its last unit: width 101 about centre 50 gives 50 - 50 = 0 and 0 + 101 =
            // 101.
            ExpectNear(WorldRect(object),
                       CRect(centre.x - width / 2, centre.y - height / 2, centre.x - width / 2 + width,
                             centre.y - height / 2 + height));
        }
    }
}

// With nothing but the reference selected there is no object to resize, yet the step still lands
// on the stack and its undo must succeed without altering the document.
TEST(SizeItemsCmdTest, ReferenceAloneChangesNothingAndUndoes)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    RunStep(doc, new SizeItemsCmd(true, true), fixture.Select({u"B"}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    ASSERT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}

TEST(SizeItemsCmdTest, AnAxisWithoutExtentIsLeftUnscaled)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    // With a width of 0 no factor could bring A to E's width, and working one out would divide by
    // zero. The transform must therefore come through unchanged.
    a->SetSize(CSize(0, 36000));
    a->InvalidateBounds(0);
    const V2DLtGeneral old = a->GetTransform();
    RunStep(fixture.GetDocument(), new SizeItemsCmd(true, false), fixture.Select({u"A", u"E"}));
    EXPECT_TRUE(a->GetTransform().IsEqual(old));
}

TEST(SizeItemsCmdTest, SendsBeforeAndAfterHintsBothWays)
{
    DocumentFixture fixture;
    ViewHintRecorder recorder;
    fixture.GetDocument().AddListener(&recorder);
    RunStep(fixture.GetDocument(), new SizeItemsCmd(true, true), fixture.Select({u"A", u"B"}));
    // Hint 17 stays with the document; the views see 6 and 7.
    EXPECT_EQ(recorder.m_Hints, (std::vector<LONG>{6, 7}));
    // Without this the list would go on growing to 6, 7, 6, 7 and would not show what undo alone
    // sends.
    recorder.m_Hints.clear();
    fixture.GetDocument().GetCmdStack()->Undo();
    EXPECT_EQ(recorder.m_Hints, (std::vector<LONG>{6, 7}));
    fixture.GetDocument().RemoveListener(&recorder);
}

// The text comes from the flag given to the constructor, so a command that was never run already
// has its description.
TEST(LockObjectsCmdTest, DescriptionFollowsTheDirection)
{
    EXPECT_EQ(LockObjectsCmd(true).GetDescription(25), CString(u"Lock"));
    EXPECT_EQ(LockObjectsCmd(false).GetDescription(25), CString(u"Unlock"));
}

// A starts unlocked and E locked, so an undo that merely set the opposite flag on both would lock
// A and fail here. The second undo, after a redo, shows that redoing does not lose the recorded
// flags.
TEST(LockObjectsCmdTest, UndoGivesEachObjectItsOwnEarlierFlag)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* e = fixture.Find(u"E");
    ASSERT_FALSE(a->IsLocked());
    ASSERT_TRUE(e->IsLocked());
    // A mixed selection: the menu sends unlock.
    RunStep(fixture.GetDocument(), new LockObjectsCmd(false), fixture.Select({u"A", u"E"}));
    EXPECT_FALSE(a->IsLocked());
    EXPECT_FALSE(e->IsLocked());
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_FALSE(a->IsLocked());
    EXPECT_TRUE(e->IsLocked());
    ASSERT_TRUE(stack->Redo());
    ASSERT_TRUE(stack->Undo());
    EXPECT_FALSE(a->IsLocked());
    EXPECT_TRUE(e->IsLocked());
}

TEST(OutlineEdgesCmdTest, UndoAfterRedoAfterUndoRestoresTheFirstMasks)
{
    DocumentFixture fixture;
    DrawObject* k = fixture.Find(u"K");
    DrawObject* a = fixture.Find(u"A");
    // The new mask 2 | 8 = 10 replaces the old one: K starts at 5, and adding the bits to it would
    // give 15 instead.
    RunStep(fixture.GetDocument(), new OutlineEdgesCmd(2 | 8), fixture.Select({u"K", u"A"}));
    EXPECT_EQ(k->GetOutlineApply(), 10);
    EXPECT_EQ(a->GetOutlineApply(), 10);
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    // Repeated rounds catch a redo that records the masks afresh in the wrong state: each undo
    // must give 5 and 15 again, not the 10 that the step set.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(stack->Undo());
        EXPECT_EQ(k->GetOutlineApply(), 5);
        EXPECT_EQ(a->GetOutlineApply(), 15);
        ASSERT_TRUE(stack->Redo());
        EXPECT_EQ(k->GetOutlineApply(), 10);
    }
    EXPECT_EQ(stack->GetUndoDescription(0, 25), CString(u"Outline Edges"));
}

// The recorder is not cleared between the steps, so each expectation holds the whole sequence so
// far. Unlike the size command, which sends both hints each way, this one sends a single hint per
// direction.
TEST(ShowCmdTest, SendsAfterOnDoAndRedoAndBeforeOnUndo)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    ViewHintRecorder recorder;
    doc.AddListener(&recorder);
    RunStep(doc, new ShowCmd(fixture.Select({u"A"})), fixture.Select({u"A"}));
    EXPECT_EQ(recorder.m_Hints, (std::vector<LONG>{7}));
    doc.GetCmdStack()->Undo();
    EXPECT_EQ(recorder.m_Hints, (std::vector<LONG>{7, 6}));
    doc.GetCmdStack()->Redo();
    EXPECT_EQ(recorder.m_Hints, (std::vector<LONG>{7, 6, 7}));
    doc.RemoveListener(&recorder);
}

// The selection handed over by RunStep does not stand in for the one given to the constructor:
// doing, undoing and redoing all stay silent.
TEST(ShowCmdTest, WithoutAStoredSelectionSendsNothing)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    ViewHintRecorder recorder;
    doc.AddListener(&recorder);
    RunStep(doc, new ShowCmd, fixture.Select({u"A"}));
    doc.GetCmdStack()->Undo();
    doc.GetCmdStack()->Redo();
    EXPECT_TRUE(recorder.m_Hints.empty());
    doc.RemoveListener(&recorder);
}
