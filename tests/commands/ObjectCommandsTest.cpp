/*
 * Runs the commands that edit selected drawing objects on a small fixture document and compares
 * what Do, Undo and Redo leave behind. The usual path is to find objects by label, run a command
 * through RunStep in a transaction of its own, then check object state, the hints sent to
 * listeners or a text dump of the document. A dump taken before a step is the reference for Undo
 * and one taken after it is the reference for Redo, so both must be taken before the stack moves.
 * Tables of cases that change a document build a fresh fixture for each row, which keeps one
 * case's undo history out of the next. A seeded random walk at the end mixes the commands in one
 * long history that must undo to the first document and redo to the last.
 */
#include <cmath>
#include <cstdio>
#include <random>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "CurveHookCmds.h"
#include "commands/objects/AlignItemsCmd.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/objects/BorderCmd.h"
#include "commands/objects/BorderEdgesCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DecorationCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/HideCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/LineSelectionCmd.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/web/LinkCmd.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "commands/text/WrapCmd.h"
#include "commands/text/WrapSettingsCmd.h"
#include "document/DornelDoc.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

using CmdPtr = Kernel::CPtr<SelectionCmd>;

// The fixture with G and H as real groups.
struct Fixture : DocumentFixture
{
    Fixture() { UseGroupObjects(); }
};
constexpr double kPi = 3.14159265358979323846;

// Runs one command as one transaction. The caller keeps its own pointer to the command, so a test
// can read results such as GetGroups or GetTarget after the step. The selection is taken by value:
// whatever the command does to it stays in the copy, and a test that wants to see the selection
// change has to open the transaction itself.
template <typename Command>
void RunStep(DocumentFixture& fixture, const Kernel::CPtr<Command>& command, Selection selection)
{
    // The transaction ends when this local is destroyed, so two calls of RunStep are two
    // transactions, and only merging by the commands can make them one undo step.
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(CmdPtr(command.get()), &selection);
}

// The whole document as text. Two dumps compared with SameDump show a change anywhere in the
// document, not just in the objects a test looks at.
std::string Dump(DocumentFixture& fixture)
{
    return DocumentDump::DumpDocument(fixture.GetDocument());
}

// Labels of the direct children in sibling order, which is the stacking order from back to front.
// Members of a nested group are not listed: G holds C and H, and H holds D, so G gives C, H and
// says nothing of D.
std::vector<std::string> LabelsUnder(const Tree* parent)
{
    std::vector<std::string> labels;
    for (const Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling()) {
        // Children that are not drawing objects are passed over, so the list can be shorter than
        // the number of children.
        if (const auto* object = dynamic_cast<const DrawObject*>(child))
            labels.push_back(object->GetLabel().ToUtf8().toStdString());
    }
    return labels;
}

// The object's own rotation in whole degrees, not counting that of a parent group. Rounding
// matters: a quarter turn that comes back from the matrix as 89.9999 must read 90, where plain
// truncation would give 89.
int Degrees(const DrawObject& object)
{
    return static_cast<int>(std::lround(object.GetTransform().GetRotation() * 180.0 / kPi));
}

// ------------------------------------------------------------------ hints

struct HintRow
{
    const char* name;
    // A factory, not a finished command: the command is made when the row runs, after that row's
    // fixture exists.
    std::function<CmdPtr()> make;
    std::vector<const char16_t*> selection;
    // The three lists are compared whole, so a missing hint, an extra one or a change of order
    // each fails the row.
    std::vector<LONG> doHints;
    std::vector<LONG> undoHints;
    std::vector<LONG> redoHints;
};

// Each command's hints on Do, Undo and Redo, in order: the views and tools
// rely on them. The text-wrap hint (17) is the document's own and never
// reaches a listener; TextWrapFollowsCmdTest shows it was sent.
TEST(ObjectCommandsTest, HintSequences)
{
    // A fixed step can send different hints in each direction, hence three lists for each row.
    // Delete, for instance, sends 4 last on Undo but not on Do or Redo. The link row expects three
    // empty lists, yet its Undo and Redo must still succeed: a step that sends no hint is recorded
    // all the same.
    const std::vector<HintRow> rows = {
        {"move",
         [] { return CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(10, 0), true)); },
         {u"A"},
         {6, 7, 18},
         {6, 7},
         {6, 7}},
        {"move without reselecting",
         [] {
             // Differs from the row before in SetReselect alone. With reselecting, Do ends in an
             // extra 18; without it, the 18 is gone and the rest is unchanged. For a move, Undo
             // and Redo send no 18 either way.
             auto* command = new TransformSelectionCmd(4, V2DLtTranslate(10, 0), true);
             command->SetReselect(false);
             return CmdPtr(command);
         },
         {u"A"},
         {6, 7},
         {6, 7},
         {6, 7}},
        {"flip", [] { return CmdPtr(new TransformSelectionCmd(2)); }, {u"B"}, {6, 7, 18}, {6, 7},
         {6, 7}},
        {"delete", [] { return CmdPtr(new DeleteCmd(true)); }, {u"A", u"N"}, {6, 5, 7, 79}, {6, 7, 79, 4},
         {6, 5, 7, 79}},
        {"group", [] { return CmdPtr(new GroupObjectsCmd); }, {u"A", u"B"}, {6, 5, 4, 7}, {6, 5, 4, 7},
         {6, 5, 4, 7}},
        {"ungroup", [] { return CmdPtr(new UngroupObjectsCmd); }, {u"G"}, {6, 5, 4, 7}, {6, 5, 4, 7},
         {6, 5, 4, 7}},
        {"hide", [] { return CmdPtr(new HideCmd); }, {u"A"}, {6}, {7}, {6}},
        {"link", [] { return CmdPtr(new LinkCmd(LinkCmd::Detach, 0)); }, {u"A"}, {}, {}, {}},
        {"shade", [] { return CmdPtr(new FillsSelectionCmd(20)); }, {u"A"}, {6, 39, 7}, {6, 39, 7}, {6, 39, 7}},
        {"border", [] { return CmdPtr(new BorderCmd(nullptr, BorderCmd::WholeBorder)); }, {u"A"}, {6, 7}, {6, 7},
         {6, 7}},
        {"unapply decorations", [] { return CmdPtr(new DecorationCmd(DecorationCmd::UnApply)); }, {u"A"}, {6, 7},
         {6, 7}, {6, 7}},
        {"line colour", [] {
             const VorelGDI::CFillSolid red(0x0000FFu);
             return CmdPtr(new LineSelectionCmd(&red, CRect(0, 0, 0, 0), true));
         }, {u"A"}, {6, 39, 7}, {6, 39, 7}, {6, 39, 7}},
        {"rotate", [] { return CmdPtr(new RotateCmd(900, 8, false)); }, {u"A", u"B"}, {6, 7, 18}, {6, 7}, {6, 7}},
        {"move the rotation centre", [] { return CmdPtr(new MoveRotationCentreCmd(CPoint(1, 1), false)); },
         {u"A"}, {6, 7}, {6, 7}, {6, 7}},
        {"arrange", [] { return CmdPtr(new ArrangeSelectionCmd(1)); }, {u"A"}, {6, 7}, {6, 7}, {6, 7}},
        {"align", [] { return CmdPtr(new AlignItemsCmd(1, 2, 0)); }, {u"A", u"B"}, {6, 7, 18}, {6, 7, 18},
         {6, 7, 18}},
    };
    // Each row gets its own document, so the one step on the stack is the row's command and Undo
    // cannot reach anything else.
    for (const HintRow& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        HintLog log;
        // The log is attached once the fixture is built, so hints sent while the objects are put
        // in place are not counted.
        doc.AddListener(&log);
        RunStep(fixture, row.make(), fixture.Select(row.selection));
        EXPECT_EQ(log.Codes(), row.doHints);
        // Emptied between the phases; otherwise Undo's hints would be appended to those of Do and
        // the comparison would see both.
        log.hints.clear();
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(log.Codes(), row.undoHints);
        log.hints.clear();
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(log.Codes(), row.redoHints);
        // The log is declared after the fixture and so is destroyed first. Taking it off the list
        // here keeps the document from holding a pointer to a dead listener while it is torn down.
        doc.RemoveListener(&log);
    }
}

// An end attached over one of the target's own ports uses that port; Undo
// leaves the port where it was.
TEST(ObjectCommandsTest, LinkAttachesToAnOwnPortWithoutAddingOne)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    // The fixture's object needs ports of its own before anything can attach to them, so the
    // default set is collected and given to it here.
    PortArray shapePorts;
    a->AddDefaultPorts(shapePorts);
    a->SetPorts(shapePorts);
    ASSERT_GT(a->GetDefaultPortCount(), 1);
    // The port's position is in the object's own coordinates, while the command takes a point on
    // the spread. The world transform carries one into the other, so the point falls exactly on
    // port 1.
    CPoint point = a->GetPort(1)->GetPosition();
    a->GetWorldTransform().ApplyTo(point);
    RunStep(fixture, Kernel::CPtr<LinkCmd>(new LinkCmd(LinkCmd::Attach, 1, a, point)), fixture.Select({u"B"}));
    EXPECT_EQ(a->GetUserPortCount(), 0);
    // The two ones come from different places: GetPort is the connector's end, the 1 passed to the
    // command, and GetOtherPort is the target's port found under the point.
    ASSERT_EQ(b->GetLinkCount(), 1);
    EXPECT_EQ(b->GetLink(0)->GetPort(), 1);
    EXPECT_EQ(b->GetLink(0)->GetOtherPort(), 1);
    ASSERT_EQ(a->GetLinkCount(), 1);
    EXPECT_EQ(a->GetLink(0)->GetOtherObject(), b);
    // Counted after the attach and compared after Undo: an Undo that took away a port the command
    // had not added would lower this number.
    const int ports = a->GetPortCount();
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(a->GetPortCount(), ports);
    EXPECT_EQ(a->GetLinkCount(), 0);
    EXPECT_EQ(b->GetLinkCount(), 0);
}

// A user port that another connector still uses stays when one end leaves it.
TEST(ObjectCommandsTest, LinkDetachKeepsAUserPortStillInUse)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    DrawObject* n = fixture.Find(u"N");
    // The port is at 14000, 14000 in A's own coordinates. A is placed at 36000, 36000, which is
    // why the links below carry the point 50000, 50000.
    const int user = a->AddUserPort(new Port(a, CPoint(14000, 14000)));
    // A connection is stored twice, once in the connector and once in the target, each record
    // naming the other side. Both must be made here, since the command works from a complete pair.
    for (DrawObject* connector : {b, n}) {
        connector->AddLink(new Link(connector, 0, a, user, CPoint(50000, 50000)));
        a->AddLink(new Link(a, user, connector, 0, CPoint(50000, 50000)));
    }
    auto command = Kernel::CPtr<LinkCmd>(new LinkCmd(LinkCmd::Detach, 0));
    RunStep(fixture, command, fixture.Select({u"B"}));
    // These are read after the step: the command remembers which object the end was attached to
    // and where, though the link itself is gone.
    EXPECT_EQ(command->GetTarget(), a);
    EXPECT_EQ(command->GetPoint(), CPoint(50000, 50000));
    EXPECT_EQ(a->GetUserPortCount(), 1);
    ASSERT_EQ(a->GetLinkCount(), 1);
    EXPECT_EQ(a->GetLink(0)->GetOtherObject(), n);
    EXPECT_EQ(b->GetLinkCount(), 0);

    // With the second connector gone no link uses the port any more, and this time it is removed
    // with the link: the count goes from 1 to 0.
    RunStep(fixture, Kernel::CPtr<LinkCmd>(new LinkCmd(LinkCmd::Detach, 0)), fixture.Select({u"N"}));
    EXPECT_EQ(a->GetUserPortCount(), 0);
}

// Taking out a user port renumbers the later ones: the links on them, in
// the target and in the other connector, must keep pointing at the same
// port, and Undo must number them back.
TEST(ObjectCommandsTest, LinkDetachKeepsLaterPortsLinked)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    DrawObject* n = fixture.Find(u"N");
    // Two user ports, each used by one connector. The order matters: the one that will be removed
    // has to come first, so that the other one's number changes.
    const int first = a->AddUserPort(new Port(a, CPoint(14000, 14000)));
    const int second = a->AddUserPort(new Port(a, CPoint(20000, 20000)));
    b->AddLink(new Link(b, 0, a, first, CPoint(50000, 50000)));
    a->AddLink(new Link(a, first, b, 0, CPoint(50000, 50000)));
    n->AddLink(new Link(n, 0, a, second, CPoint(56000, 56000)));
    a->AddLink(new Link(a, second, n, 0, CPoint(56000, 56000)));
    // Holds the original port numbers in both records of both links, so comparing with it after
    // Undo also checks the renumbering back.
    const std::string before = Dump(fixture);

    RunStep(fixture, Kernel::CPtr<LinkCmd>(new LinkCmd(LinkCmd::Detach, 0)), fixture.Select({u"B"}));
    ASSERT_EQ(a->GetUserPortCount(), 1);
    ASSERT_EQ(n->GetLinkCount(), 1);
    ASSERT_EQ(a->GetLinkCount(), 1);
    // Neither number is compared with a fixed value. The two records must agree with each other,
    // and the port they name must be the one at 20000, 20000. A link left with its old number
    // would fail one of these checks.
    EXPECT_EQ(n->GetLink(0)->GetOtherPort(), a->GetLink(0)->GetPort());
    ASSERT_NE(a->GetPort(a->GetLink(0)->GetPort()), nullptr);
    EXPECT_EQ(a->GetPort(a->GetLink(0)->GetPort())->GetPosition(), CPoint(20000, 20000));

    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

// ---------------------------------------------------------------- merging

struct MergeRow
{
    const char* name;
    // Gets the step number, so a row can change the command or its values as it goes: the shade
    // drags use 0, 10, 20, 30 and 40.
    std::function<CmdPtr(int step)> make;
    // The selection of each step.
    std::function<std::vector<const char16_t*>(int step)> selection;
    int steps;
    // How many undo steps the stack should hold after all the steps: 1 when everything folds
    // together, the same as steps when nothing does.
    int undoSteps;
};

// Steps of separate transactions fold into one undo step exactly when the
// command says so; one Undo then gives back the state before the first.
TEST(ObjectCommandsTest, MergingAcrossTransactions)
{
    auto same = [](int) { return std::vector<const char16_t*>{u"A", u"B"}; };
    // The rows show what stops a fold: a command not marked mergeable, a kind that refuses, a
    // different kind, a different selection or a different rotation point. With another selection,
    // four moves on A, A, B, B fold pairwise into two undo steps.
    const std::vector<MergeRow> rows = {
        {"ten nudges", [](int) { return CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(100, -50), true)); },
         same, 10, 1},
        {"nudges not mergeable",
         [](int) { return CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(100, -50), false)); }, same, 3, 3},
        {"flips never merge", [](int) { return CmdPtr(new TransformSelectionCmd(3, V2DLtGeneral(), true)); },
         same, 3, 3},
        {"resizes", [](int) { return CmdPtr(new TransformSelectionCmd(5, V2DLtScale(1.1, 1.2), true)); }, same,
         4, 1},
        {"matrix rotations", [](int) { return CmdPtr(new TransformSelectionCmd(6, V2DLtRotate(1000), true)); },
         same, 4, 1},
        {"a move after a rotation",
         [](int step) {
             // Both commands are marked mergeable and act on the same objects. They differ in
             // kind, 6 and then 4, and that alone keeps them apart.
             return step == 0 ? CmdPtr(new TransformSelectionCmd(6, V2DLtRotate(1000), true))
                              : CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(5, 5), true));
         },
         same, 2, 2},
        {"another selection starts a step",
         [](int) { return CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(100, 0), true)); },
         [](int step) { return step < 2 ? std::vector<const char16_t*>{u"A"} : std::vector<const char16_t*>{u"B"}; },
         4, 2},
        {"shade drags", [](int step) { return CmdPtr(new FillsSelectionCmd(10 * step)); }, same, 5, 1},
        {"fills never merge",
         [](int) {
             const VorelGDI::CFillSolid green(0x00FF00u);
             // The final true asks for the fill to be applied to all objects; unlike the last
             // argument of a transform, it is not leave to merge.
             return CmdPtr(new FillsSelectionCmd(&green, CRect(0, 0, 0, 0), true));
         },
         same, 2, 2},
        {"rotations about the same point", [](int) { return CmdPtr(new RotateCmd(500, 8, true)); },
         [](int) { return std::vector<const char16_t*>{u"A"}; }, 3, 1},
        {"rotations about another anchor kind",
         [](int step) { return CmdPtr(new RotateCmd(500, step == 0 ? 8 : 4, true)); },
         [](int) { return std::vector<const char16_t*>{u"A"}; }, 2, 2},
        // The corner of the two objects' bounds moves with the first turn.
        {"rotations about a point that moved", [](int) { return CmdPtr(new RotateCmd(3000, 4, true)); }, same, 2,
         2},
        {"rotations not mergeable", [](int) { return CmdPtr(new RotateCmd(500, 8, false)); }, same, 2, 2},
        {"centre drags",
         [](int step) { return CmdPtr(new MoveRotationCentreCmd(CPoint(40000 + 1000 * step, 40000), true)); },
         [](int) { return std::vector<const char16_t*>{u"A"}; }, 6, 1},
        {"line width drags",
         [](int step) {
             // The widths are 1000, 1500, 2000 and 2500, as while dragging a slider. With Width as
             // the whole mask, the four steps fold into one.
             return CmdPtr(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(1000 + 500 * step), nullptr,
                                                     LineStyleSelectionCmd::Width, nullptr, true));
         },
         same, 4, 1},
        {"line style drags with more than the width",
         [](int step) {
             // The same drag with Cap added to the mask. One more property is enough to stop the
             // fold, so two steps remain two.
             return CmdPtr(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(1000 + 500 * step), nullptr,
                                                     LineStyleSelectionCmd::Width | LineStyleSelectionCmd::Cap,
                                                     nullptr, true));
         },
         same, 2, 2},
        {"line colours never merge",
         [](int) {
             const VorelGDI::CFillSolid red(0x0000FFu);
             // As with fills, the true means apply to all objects, so the row does not contradict
             // its name.
             return CmdPtr(new LineSelectionCmd(&red, CRect(0, 0, 0, 0), true));
         },
         same, 2, 2},
        {"deletes never merge", [](int step) { return CmdPtr(new DeleteCmd(true)); },
         [](int step) { return std::vector<const char16_t*>{step == 0 ? u"A" : u"B"}; }, 2, 2},
    };
    for (const MergeRow& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture fixture;
        VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
        // For a row that merges, a single Undo has to reach this state, from before the first step
        // and not from before the last.
        const std::string before = Dump(fixture);
        for (int step = 0; step < row.steps; ++step)
            RunStep(fixture, row.make(step), fixture.Select(row.selection(step)));
        // Taken before any Undo. For merged rows, Redo has to reach it in one step, so the
        // surviving command must carry the sum of all the steps and not just the first or the last
        // of them.
        const std::string after = Dump(fixture);
        EXPECT_EQ(stack->UndoSize(), row.undoSteps);
        // Exactly the expected number of undos, each of which must succeed. If a row folded less
        // than expected, the dump after this loop would differ as well.
        for (int i = 0; i < row.undoSteps; ++i)
            ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
        for (int i = 0; i < row.undoSteps; ++i)
            ASSERT_TRUE(stack->Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture));
    }
}

// Later moves are added into the first command, which is why the test keeps a pointer to that one.
// The moves differ on purpose: one of 100, 0 and nine of 100, 20 give 1000, 180, a sum that
// repeating the first move ten times would not give.
TEST(ObjectCommandsTest, MergedMovesAddTheirMatrices)
{
    Fixture fixture;
    Kernel::CPtr<TransformSelectionCmd> first(new TransformSelectionCmd(4, V2DLtTranslate(100, 0), true));
    RunStep(fixture, first, fixture.Select({u"A"}));
    for (int i = 0; i < 9; ++i)
        RunStep(fixture, CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(100, 20), true)), fixture.Select({u"A"}));
    EXPECT_EQ(first->GetMatrix(), V2DLtGeneral(V2DLtTranslate(1000, 180)));
    // A starts at 36000, 36000, so the sum of the moves puts it at 37000, 36180. Were a merged
    // move also applied a second time, the object would be further on than the matrix says.
    EXPECT_EQ(fixture.Find(u"A")->GetTransform(), V2DLtGeneral(V2DLtTranslate(37000, 36180)));
}

// ------------------------------------------------------------- transforms

TEST(ObjectCommandsTest, KindsGiveTheirDescriptions)
{
    // Several kinds share a text, and a kind outside 0 to 6, on either side, gives an empty
    // string.
    const std::vector<std::pair<int, std::string>> rows = {
        {0, "Object Rotate"}, {1, "Object Rotate"}, {2, "Object Flip"},  {3, "Object Flip"},
        {4, "Object Move"},   {5, "Object Resize"}, {6, "Object Rotate"}, {7, ""}, {-1, ""}};
    for (const auto& [kind, text] : rows)
        EXPECT_EQ(TransformSelectionCmd(kind).GetDescription(0).ToUtf8().toStdString(), text) << kind;
}

// The move is given in spread coordinates, but a member's transform is relative to its group. With
// the group turned by 90 degrees, adding 1000, 0 straight to the member's transform would shift it
// vertically on the spread, so the command has to turn the move back first.
TEST(ObjectCommandsTest, MovedMemberFollowsTheMoveOnTheSpread)
{
    Fixture fixture;
    DrawObject* group = fixture.Find(u"G");
    group->SetTransform(V2DLtRotate(9000) + V2DLtTranslate(100000, 300000));
    DrawObject* member = fixture.Find(u"C");
    const CRect before = member->GetWorldBBox();
    RunStep(fixture, CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(1000, 0), true)), fixture.Select({u"C"}));
    const CRect after = member->GetWorldBBox();
    EXPECT_EQ(after.left - before.left, 1000);
    EXPECT_EQ(after.top - before.top, 0);
}

// D is selected both directly and through G, which holds H, which holds D. It has to move by 1000
// once; moving G and then D as well would give 2000.
TEST(ObjectCommandsTest, SelectedParentCarriesItsMembers)
{
    Fixture fixture;
    const CRect before = fixture.Find(u"D")->GetWorldBBox();
    RunStep(fixture, CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(1000, 0), true)),
        fixture.Select({u"G", u"D"}));
    EXPECT_EQ(fixture.Find(u"D")->GetWorldBBox().left - before.left, 1000);
}

// A flip reverses the object inside its box. Mirroring about the spread's origin or the object's
// own origin would also mirror it, but the box would land elsewhere, so both the place and the
// mirroring are checked.
TEST(ObjectCommandsTest, FlipKeepsTheBoxInPlace)
{
    Fixture fixture;
    DrawObject* b = fixture.Find(u"B");
    const CRect before = b->GetWorldBBox();
    RunStep(fixture, CmdPtr(new TransformSelectionCmd(3)), fixture.Select({u"B"}));
    const CRect after = b->GetWorldBBox();
    // One unit of slack on each edge allows for rounding to whole coordinates.
    EXPECT_NEAR(after.left, before.left, 1);
    EXPECT_NEAR(after.top, before.top, 1);
    // The determinant of the matrix's 2 by 2 part is negative exactly when the transform mirrors.
    // A rotation or a positive scale leaves it positive.
    EXPECT_LT(b->GetTransform().GetM11() * b->GetTransform().GetM22() -
                  b->GetTransform().GetM12() * b->GetTransform().GetM21(),
              0)
        << "the object is mirrored";
}

// Kind 1 is a quarter turn that needs no matrix. The centre has to stay fixed while the box's
// sides change places: the new width is the old height.
TEST(ObjectCommandsTest, RotationsTurnAboutTheObjectsCentre)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    const CRect before = a->GetWorldBBox();
    RunStep(fixture, CmdPtr(new TransformSelectionCmd(1)), fixture.Select({u"A"}));
    const CRect after = a->GetWorldBBox();
    EXPECT_EQ(after.CenterPoint(), before.CenterPoint());
    EXPECT_EQ(after.Width(), before.Height());
    EXPECT_EQ(Degrees(*a), 90);
}

// A box that takes only the translation of what it is given, so that no
// resize can ever match its target.
class StubbornBox : public FixtureBox
{
public:
    StubbornBox() : FixtureBox(10000, 10000) {}
    // Passes on just the shift of the matrix. Scaling is lost, so the box keeps its size however
    // often a resize is tried on it.
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override
    {
        ++applied;
        FixtureBox::ApplyTransform(V2DLtTranslate(transform.GetDx(), transform.GetDy()), flags);
    }
    int applied = 0;
};

// A resize is repeated until the object matches its target size or the round limit is reached. The
// limit is what ends the loop for an object that can never match.
TEST(ObjectCommandsTest, ResizeThatCannotMatchStopsAfterTwentyRounds)
{
    Fixture fixture;
    auto* box = new StubbornBox;
    box->SetLabel(u"S");
    fixture.Find(u"A")->InsertAfter(box);
    Kernel::CPtr<TransformSelectionCmd> resize(new TransformSelectionCmd(5, V2DLtScale(2, 3), false));
    RunStep(fixture, resize, fixture.Select({u"S"}));
    EXPECT_EQ(resize->GetResizeRounds(), TransformSelectionCmd::MaxResizeRounds);

    // The same scale on an ordinary box shows the normal case: it matches within two rounds, and
    // the width of 72000 becomes 144000.
    Fixture plain;
    Kernel::CPtr<TransformSelectionCmd> matched(new TransformSelectionCmd(5, V2DLtScale(2, 3), false));
    RunStep(plain, matched, plain.Select({u"A"}));
    EXPECT_LE(matched->GetResizeRounds(), 2);
    EXPECT_EQ(plain.Find(u"A")->GetWorldBBox().Width(), 144000);
}

// Runs the command on the live selection instead of a copy, because the state under test is kept
// in the selection itself. RunStep would hide a loss of it.
TEST(ObjectCommandsTest, RotationCentreStateSurvivesAMove)
{
    Fixture fixture;
    Selection live = fixture.Select({u"A", u"B"});
    live.SetRotationCentreAnchor(4); // top-left corner
    ASSERT_EQ(live.GetRotationCentreAnchor(), 4);
    {
        // The inner block ends the transaction before the checks, so they see the selection as it
        // is after the whole step.
        CmdTransaction transaction(&fixture.GetDocument(), CString());
        transaction.DoSelectionCmd(CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(5000, 0), true)), &live);
    }
    EXPECT_EQ(live.GetRotationCentreAnchor(), 4);
    // The anchor point is asked for after the move, so the centre must have moved along with the
    // box; one left at the old corner would be 5000 off.
    EXPECT_EQ(live.GetRotationCentre(), live.GetAnchorPoint(4));
}

// ------------------------------------------------------------------ delete

TEST(ObjectCommandsTest, DeletingAGroupsOnlyMemberDeletesTheGroup)
{
    Fixture fixture;
    DrawObject* g = fixture.Find(u"G");
    const std::vector<std::string> members = LabelsUnder(g);
    RunStep(fixture, CmdPtr(new DeleteCmd(true)), fixture.Select({u"D"}));
    EXPECT_EQ(fixture.Find(u"H"), nullptr);
    EXPECT_EQ(LabelsUnder(g), std::vector<std::string>{"C"});
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(LabelsUnder(g), members);
    // Undo must also put D back inside H, not merely bring back H.
    EXPECT_EQ(LabelsUnder(fixture.Find(u"H")), std::vector<std::string>{"D"});
}

// Deleting C and D empties H, and with H gone G is empty too: every
// emptied group goes, and Undo puts back all of them.
TEST(ObjectCommandsTest, DeletingEveryMemberOfNestedGroupsDeletesEachGroup)
{
    Fixture fixture;
    // The layer has to be found while G is still in the document; after the delete there is no G
    // to start from.
    Layer* layer = dynamic_cast<Layer*>(fixture.Find(u"G")->GetParent());
    ASSERT_NE(layer, nullptr);
    const std::vector<std::string> before = LabelsUnder(layer);
    const std::string dump = Dump(fixture);
    RunStep(fixture, CmdPtr(new DeleteCmd(true)), fixture.Select({u"C", u"D"}));
    EXPECT_EQ(fixture.Find(u"G"), nullptr);
    EXPECT_EQ(fixture.Find(u"H"), nullptr);
    // Both groups are gone and nothing of theirs has moved up into the layer: A, B, G becomes A,
    // B.
    EXPECT_EQ(LabelsUnder(layer), (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(LabelsUnder(layer), before);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, Dump(fixture));
}

// H is selected with its only member D: H goes once, with D inside.
TEST(ObjectCommandsTest, AGroupSelectedWithItsOnlyMemberGoesOnce)
{
    Fixture fixture;
    const std::string before = Dump(fixture);
    Kernel::CPtr<DeleteCmd> command(new DeleteCmd(true));
    RunStep(fixture, command, fixture.Select({u"D", u"H"}));
    // The command narrows its selection to what it really takes out. D has gone from the list
    // because H carries it; listing both would delete, and later restore, D twice.
    ASSERT_EQ(command->GetSelection()->GetCount(), 1);
    EXPECT_EQ(command->GetSelection()->GetAt(0)->GetLabel(), CString(u"H"));
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Redo());
}

// The group goes with its members inside: C is not taken out on its own.
TEST(ObjectCommandsTest, DeletingAGroupWithOneOfItsMembersSelected)
{
    Fixture fixture;
    const std::string before = Dump(fixture);
    Kernel::CPtr<DeleteCmd> command(new DeleteCmd(true));
    RunStep(fixture, command, fixture.Select({u"G", u"C"}));
    // Of the two selected objects just the outer one is left in the command's list, although here
    // the group has other members too.
    ASSERT_EQ(command->GetSelection()->GetCount(), 1);
    EXPECT_EQ(command->GetSelection()->GetAt(0)->GetLabel(), CString(u"G"));
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Redo());
}

// A face cannot be deleted without its solid, so selecting a face stands for selecting the solid.
// Two faces lead to the same object, which must appear once in the command's list.
TEST(ObjectCommandsTest, TwoFacesOfOneThreeDObjectDeleteItOnce)
{
    Fixture fixture;
    auto* solid = new ThreeDObject;
    solid->SetLabel(u"S");
    // The faces are children of the solid and get labels of their own, so that Select can name
    // them without naming the solid.
    for (const char16_t* label : {u"S1", u"S2"}) {
        auto* face = new FixtureBox(1000, 1000);
        face->SetLabel(label);
        solid->AppendChild(face);
    }
    fixture.Find(u"A")->InsertAfter(solid);
    const std::string before = Dump(fixture);
    Kernel::CPtr<DeleteCmd> command(new DeleteCmd(true));
    RunStep(fixture, command, fixture.Select({u"S1", u"S2"}));
    ASSERT_EQ(command->GetSelection()->GetCount(), 1);
    EXPECT_EQ(command->GetSelection()->GetAt(0), solid);
    EXPECT_EQ(fixture.Find(u"S"), nullptr);
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

// A joined to B by a connector link: the delete unjoins B, Undo joins it
// again.
TEST(ObjectCommandsTest, DeletedObjectGetsItsConnectorLinksBack)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    // Both records of the connection are needed, with the ports swapped: from A it is port 1 to
    // port 2, from B it is port 2 to port 1.
    a->AddLink(new Link(a, 1, b, 2, CPoint(108000, 54000)));
    b->AddLink(new Link(b, 2, a, 1, CPoint(108000, 54000)));
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new DeleteCmd(true)), fixture.Select({u"A"}));
    // B was not selected, yet its record has to go as well; it would otherwise name an object that
    // is no longer in the document.
    EXPECT_EQ(b->GetLinkCount(), 0);
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    ASSERT_EQ(b->GetLinkCount(), 1);
    EXPECT_EQ(b->GetLink(0)->GetOtherObject(), a);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    // Redo has to unjoin B again, against the link that Undo put back.
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Redo());
    EXPECT_EQ(b->GetLinkCount(), 0);
}

// ------------------------------------------------------------------- group

TEST(ObjectCommandsTest, TwoSpreadsMakeTwoGroupsEachAtItsFirstObjectsPlace)
{
    Fixture fixture;
    Kernel::CPtr<GroupObjectsCmd> command(new GroupObjectsCmd);
    RunStep(fixture, command, fixture.Select({u"B", u"E", u"A"}));
    ASSERT_EQ(command->GetGroups().size(), 2u);
    GroupObject* first = command->GetGroups()[0];
    GroupObject* second = command->GetGroups()[1];
    EXPECT_EQ(LabelsUnder(first), (std::vector<std::string>{"A", "B"})) << "members keep their stacking order";
    EXPECT_EQ(LabelsUnder(second), std::vector<std::string>{"E"});
    // A was the layer's first child, so the group takes that place. B lay directly above A and is
    // now inside, which makes G the next sibling.
    EXPECT_EQ(first->GetParent()->GetFirstChild(), first);
    EXPECT_EQ(first->GetNextSibling(), fixture.Find(u"G"));
    EXPECT_NE(first->GetSpread(), second->GetSpread());
}

// When all the objects share an angle, the group takes it over and its members are left with none.
// When the angles differ, the group stays upright and each member keeps its own.
TEST(ObjectCommandsTest, EquallyRotatedObjectsMakeARotatedGroup)
{
    struct Row
    {
        int angles[3];
        // How many of the labels and angles the row uses. The second row uses two, so its third
        // angle is mere filling.
        int count;
        int groupAngle;
    };
    for (const Row& row : {Row{{30, 30, 30}, 3, 30}, Row{{30, 0, 0}, 2, 0}}) {
        SCOPED_TRACE(row.groupAngle);
        Fixture fixture;
        const char16_t* labels[3] = {u"A", u"B", u"N"};
        std::vector<const char16_t*> selected;
        for (int i = 0; i < row.count; ++i) {
            DrawObject* object = fixture.Find(labels[i]);
            // The rotation is given in hundredths of a degree, so 30 becomes 3000. The shifts of
            // 100000, 200000 and 300000 put the objects side by side.
            object->SetTransform(V2DLtRotate(row.angles[i] * 100) + V2DLtTranslate(100000 * (i + 1), 50000));
            selected.push_back(labels[i]);
        }
        // World boxes from before the grouping. The members' own transforms change when they get a
        // new parent, so their place on the spread is what can be compared.
        std::vector<CRect> boxes;
        for (const char16_t* label : selected)
            boxes.push_back(fixture.Find(label)->GetWorldBBox());
        Kernel::CPtr<GroupObjectsCmd> command(new GroupObjectsCmd);
        RunStep(fixture, command, fixture.Select(selected));
        GroupObject* group = command->GetGroups().at(0);
        EXPECT_EQ(Degrees(*group), row.groupAngle);
        for (std::size_t i = 0; i < selected.size(); ++i) {
            DrawObject* member = fixture.Find(selected[i]);
            EXPECT_EQ(member->GetParent(), group) << i;
            // What remains in the member is its angle less the group's: 30 less 30 is 0 in the
            // first row; 30 less 0 and 0 less 0 in the second.
            EXPECT_EQ(Degrees(*member), row.angles[i] - row.groupAngle);
            const CRect now = member->GetWorldBBox();
            EXPECT_NEAR(now.left, boxes[i].left, 2);
            EXPECT_NEAR(now.top, boxes[i].top, 2);
        }
    }
}

// Undo, then Redo, of a group and a move of it: the redone move finds the
// group it moved.
// A member selected with its own group stays in it: the new group takes
// the group whole, and nothing leaves the document.
TEST(ObjectCommandsTest, AGroupSelectedWithItsOwnMemberIsGroupedWhole)
{
    Fixture fixture;
    DrawObject* h = fixture.Find(u"H");
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new GroupObjectsCmd), fixture.Select({u"D", u"H", u"A"}));
    // The new group is reached through H's parent, which proves at once that H itself went into
    // it.
    DrawObject* group = h->GetParentDrawObject();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsGroup());
    EXPECT_EQ(LabelsUnder(group), (std::vector<std::string>{"A", "H"}));
    EXPECT_EQ(LabelsUnder(h), (std::vector<std::string>{"D"}));
    // A group with a spread is still attached to the document tree; one cut off from it would have
    // none.
    EXPECT_NE(group->GetSpread(), nullptr);
    DocumentDump::ExpectUndoRedo(fixture.GetDocument(), before, Dump(fixture));
}

// The second step refers to the group that the first one made. If Redo built a new group instead
// of putting the same one back, the redone move would act on an object outside the document, and
// the final dump would differ.
TEST(ObjectCommandsTest, RedoneGroupIsTheOneLaterStepsWorkOn)
{
    Fixture fixture;
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    Kernel::CPtr<GroupObjectsCmd> group(new GroupObjectsCmd);
    RunStep(fixture, group, fixture.Select({u"A", u"B"}));
    Selection grouped(&fixture.GetDocument(), group->GetGroups().at(0));
    RunStep(fixture, CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(5000, 0), true)), grouped);
    const std::string after = Dump(fixture);
    ASSERT_TRUE(stack->Undo());
    ASSERT_TRUE(stack->Undo());
    ASSERT_TRUE(stack->Redo());
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture));
}

// The objects the views are told to select, copied as the hint passes (the
// hint's selection does not outlive the command's step).
class SelectHintLog : public IDornelDocListener
{
public:
    // Keeps the objects of the latest hint 4 and ignores other hints. The list is emptied first,
    // so a hint 4 that comes without a Selection leaves it empty instead of showing the objects of
    // an earlier one.
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
    {
        if (hint != 4)
            return;
        selected.clear();
        if (auto* selection = dynamic_cast<Selection*>(object)) {
            for (int i = 0; i < selection->GetCount(); ++i)
                selected.push_back(selection->GetAt(i));
        }
    }
    std::vector<DrawObject*> selected;
};

// Only the outer group is dissolved: H comes out of G whole, with D still inside. C and H take G's
// place in the stacking order and become the new selection.
TEST(ObjectCommandsTest, UngroupLeavesMembersInTheGroupsPlace)
{
    Fixture fixture;
    Layer* layer = dynamic_cast<Layer*>(fixture.Find(u"G")->GetParent());
    // D lies two levels down. Its box on the spread stays the same only if H takes on the
    // transform that G had been adding.
    const CRect box = fixture.Find(u"D")->GetWorldBBox();
    SelectHintLog log;
    fixture.GetDocument().AddListener(&log);
    RunStep(fixture, CmdPtr(new UngroupObjectsCmd), fixture.Select({u"G"}));
    // The log is taken off before Undo, so the objects it holds are those selected by the command
    // itself.
    fixture.GetDocument().RemoveListener(&log);
    EXPECT_EQ(LabelsUnder(layer), (std::vector<std::string>{"A", "B", "C", "H"}));
    EXPECT_EQ(fixture.Find(u"D")->GetWorldBBox(), box);
    EXPECT_EQ(log.selected, (std::vector<DrawObject*>{fixture.Find(u"C"), fixture.Find(u"H")}));
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(LabelsUnder(fixture.Find(u"G")), (std::vector<std::string>{"C", "H"}));
}

// ----------------------------------------------------------------- arrange

TEST(ObjectCommandsTest, SendToBackAndBringToFrontStayInsideTheGroup)
{
    Fixture fixture;
    DrawObject* g = fixture.Find(u"G");
    RunStep(fixture, CmdPtr(new ArrangeSelectionCmd(0)), fixture.Select({u"H"}));
    EXPECT_EQ(LabelsUnder(g), (std::vector<std::string>{"H", "C"}));
    RunStep(fixture, CmdPtr(new ArrangeSelectionCmd(1)), fixture.Select({u"H"}));
    EXPECT_EQ(LabelsUnder(g), (std::vector<std::string>{"C", "H"}));
}

// G is the last object of its layer: the next drawable is the Notes layer,
// another parent, so nothing moves on this spread nor on the next.
TEST(ObjectCommandsTest, BringForwardOneStopsAtAnotherParent)
{
    Fixture fixture;
    Layer* layer = dynamic_cast<Layer*>(fixture.Find(u"A")->GetParent());
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new ArrangeSelectionCmd(3)), fixture.Select({u"G"}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    // The same kind does move an object that has a sibling above it: A steps over B, and the order
    // A, B, G becomes B, A, G.
    RunStep(fixture, CmdPtr(new ArrangeSelectionCmd(3)), fixture.Select({u"A"}));
    EXPECT_EQ(LabelsUnder(layer), (std::vector<std::string>{"B", "A", "G"}));
}

// B and G both have to pass A and stay in their own order. If B were left where it ended up and G
// merely swapped with its neighbour once too often, the result would not be B, G, A.
TEST(ObjectCommandsTest, SendBackOneKeepsTheSelectionTogether)
{
    Fixture fixture;
    Layer* layer = dynamic_cast<Layer*>(fixture.Find(u"A")->GetParent());
    RunStep(fixture, CmdPtr(new ArrangeSelectionCmd(2)), fixture.Select({u"B", u"G"}));
    EXPECT_EQ(LabelsUnder(layer), (std::vector<std::string>{"B", "G", "A"}));
}

// Built from a LayerInfo, the command sends objects to that layer on the first selected spread. E
// lies on another spread and must keep its parent, even though it is selected too.
TEST(ObjectCommandsTest, SendToLayerLeavesOtherSpreadsAlone)
{
    Fixture fixture;
    DrawObject* e = fixture.Find(u"E");
    Tree* eLayer = e->GetParent();
    RunStep(fixture, CmdPtr(new ArrangeSelectionCmd(fixture.GetNotesLayerInfo())),
            fixture.Select({u"A", u"E"}));
    EXPECT_EQ(e->GetParent(), eLayer);
    // From a layer below, A lands at the bottom of the Notes layer.
    EXPECT_EQ(LabelsUnder(fixture.Find(u"N")->GetParent()), (std::vector<std::string>{"A", "N"}));

    // A layer the first spread does not have moves nothing.
    Fixture other;
    // A LayerInfo made here and not added to the document, so no spread has a layer that belongs
    // to it.
    Kernel::CPtr<LayerInfo> stranger(new LayerInfo);
    const std::string before = Dump(other);
    RunStep(other, CmdPtr(new ArrangeSelectionCmd(stranger.get())), other.Select({u"A"}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(other));
}

TEST(ObjectCommandsTest, ArrangeKindsGiveTheirDescriptions)
{
    // The texts follow the kind number; 7, the first number past the known kinds, gives an empty
    // string.
    const std::vector<std::pair<int, std::string>> rows = {
        {0, "Send To Back"},      {1, "Bring To Front"}, {2, "Send Back One"}, {3, "Bring Forward One"},
        {4, "Place in front of"}, {5, "Place behind"},   {6, "Send To Layer"}, {7, ""}};
    for (const auto& [kind, text] : rows)
        EXPECT_EQ(ArrangeSelectionCmd(kind).GetDescription(0).ToUtf8().toStdString(), text) << kind;
}

// ------------------------------------------------------------------- align

TEST(ObjectCommandsTest, DistributingOneObjectLeavesItInPlace)
{
    Fixture fixture;
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new AlignItemsCmd(9, 10, 2)), fixture.Select({u"B"}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

// The outer objects go to the edges of the reference and the space left is shared out equally.
// With three objects there are two gaps, each half of 612000 less the three widths. The selection
// order N, A, B plays no part: the result runs A, B, N by position.
TEST(ObjectCommandsTest, DistributionSpacesObjectsEvenlyAcrossTheReference)
{
    Fixture fixture;
    Kernel::CPtr<AlignItemsCmd> command(new AlignItemsCmd(9, 0, 2));
    RunStep(fixture, command, fixture.Select({u"N", u"A", u"B"}));
    const CRect a = fixture.Find(u"A")->GetWorldBBox();
    const CRect b = fixture.Find(u"B")->GetWorldBBox();
    const CRect n = fixture.Find(u"N")->GetWorldBBox();
    EXPECT_EQ(a.left, 0);
    // The gap is compared with the spacing the command reports, within one unit, since positions
    // are rounded to whole coordinates.
    EXPECT_NEAR(b.left - a.right, command->GetHorizontalSpacing(), 1);
    EXPECT_NEAR(n.left - b.right, command->GetHorizontalSpacing(), 1);
    EXPECT_NEAR(n.right, 612000, 2);
}

TEST(ObjectCommandsTest, PasteboardObjectsStayPutUnlessAlignedToTheSelection)
{
    // References 1 and 2 have nothing to do with an object on the pasteboard, so the document must
    // not change at all.
    for (const int reference : {1, 2}) {
        Fixture fixture;
        const std::string before = Dump(fixture);
        RunStep(fixture, CmdPtr(new AlignItemsCmd(1, 2, reference)), fixture.Select({u"P"}));
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture)) << reference;
    }
    Fixture fixture;
    // Reference 0 is the selection itself, so P counts here. Its left edge at -100000 is still
    // outside the page, whose left edge is 0.
    RunStep(fixture, CmdPtr(new AlignItemsCmd(5, 0, 0)), fixture.Select({u"P"}));
    EXPECT_EQ(fixture.Find(u"P")->GetWorldBBox().left, -100000);
}

// Reference 0 alone would align A with its own box and leave it in place. The logo spread takes
// precedence, so A's right edge goes to that page's edge at 612000.
TEST(ObjectCommandsTest, TheLogoPageOverridesTheReference)
{
    Fixture fixture;
    Kernel::CPtr<AlignItemsCmd> command(new AlignItemsCmd(3, 0, 0));
    command->SetLogoSpread(dynamic_cast<Spread*>(fixture.Find(u"E")->GetSpread()));
    RunStep(fixture, command, fixture.Select({u"A"}));
    EXPECT_EQ(fixture.Find(u"A")->GetWorldBBox().right, 612000);
}

// ------------------------------------------------------------ fill, border

TEST(ObjectCommandsTest, FillingAGroupFillsOnlyItsFilledMembersUnlessAppliedToAll)
{
    const VorelGDI::CFillSolid red(0x0000FFu);
    {
        Fixture fixture;
        VorelGDI::CFillNone none;
        fixture.Find(u"D")->SetBrushFill(&none);
        RunStep(fixture, CmdPtr(new FillsSelectionCmd(&red, CRect(0, 0, 0, 0), false)), fixture.Select({u"G"}));
        EXPECT_TRUE(*fixture.Find(u"C")->GetBrushFill() == red);
        EXPECT_TRUE(fixture.Find(u"D")->GetBrushFill()->IsNone());
        // The group may have no fill or one of its own; the check rules out just the red, which
        // would mean that the group was treated as a filled object.
        EXPECT_TRUE(!fixture.Find(u"G")->GetBrushFill() || !(*fixture.Find(u"G")->GetBrushFill() == red));
    }
    Fixture fixture;
    RunStep(fixture, CmdPtr(new FillsSelectionCmd(&red, CRect(0, 0, 0, 0), true)), fixture.Select({u"G"}));
    ASSERT_NE(fixture.Find(u"G")->GetBrushFill(), nullptr);
    EXPECT_TRUE(*fixture.Find(u"G")->GetBrushFill() == red);
}

// The gradient runs across the reference rectangle's width: on A (72000
// wide) and E (144000 wide) it runs across each one's width.
TEST(ObjectCommandsTest, AGradientKeepsItsGeometryProportional)
{
    Fixture fixture;
    VorelGDI::CFillLinear gradient;
    // The gradient spans the full 1000 units of the reference rectangle given below. Fitted to A
    // it is stretched 72 times, to E 144 times, each horizontally.
    gradient.SetControlPoints(CPoint(0, 0), CPoint(1000, 0));
    RunStep(fixture, CmdPtr(new FillsSelectionCmd(&gradient, CRect(0, 0, 1000, 1000), true)),
            fixture.Select({u"A", u"E"}));
    for (const char16_t* label : {u"A", u"E"}) {
        DrawObject* object = fixture.Find(label);
        // The cast also checks the type: the fill must still be a linear gradient after it has
        // been fitted to the object.
        const auto* fill = dynamic_cast<const VorelGDI::CFillLinear*>(object->GetBrushFill());
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->GetEnd().x - fill->GetStart().x, object->GetBBox(true).Width());
    }
}

// The second argument names the bits to clear and the first the bits to set. For A, 0x1E1 loses
// 0x1E0, which leaves 1, and gains 0x80, giving 0x81. For C, 0x20 becomes 0x80. B has no border,
// and none is made for it.
TEST(ObjectCommandsTest, BorderEdgesChangeAndRestoreOnlyFramedObjects)
{
    Fixture fixture;
    Border first;
    first.SetStyle(0x1E0 | 1);
    fixture.Find(u"A")->SetBorder(&first);
    Border second;
    second.SetStyle(0x20);
    fixture.Find(u"C")->SetBorder(&second);
    RunStep(fixture, CmdPtr(new BorderEdgesCmd(0x80, 0x1E0)), fixture.Select({u"A", u"B", u"C"}));
    EXPECT_EQ(fixture.Find(u"A")->GetBorder()->GetStyle(), 0x80u | 1);
    EXPECT_EQ(fixture.Find(u"B")->GetBorder(), nullptr);
    EXPECT_EQ(fixture.Find(u"C")->GetBorder()->GetStyle(), 0x80u);
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(fixture.Find(u"A")->GetBorder()->GetStyle(), 0x1E0u | 1);
    EXPECT_EQ(fixture.Find(u"C")->GetBorder()->GetStyle(), 0x20u);
}

// -------------------------------------------------------------- decoration

DecorationObject* PlaceDecoration(Fixture& fixture)
{
    // Puts a decoration on the page as an ordinary object directly above A, so that a test can
    // turn it into a decoration of A and see whether Undo returns it to the same place.
    auto* decoration = new DecorationObject;
    decoration->SetLabel(u"Z");
    decoration->SetSize(CSize(20000, 10000));
    decoration->SetTransform(V2DLtTranslate(40000, 40000));
    fixture.Find(u"A")->InsertAfter(decoration);
    return decoration;
}

TEST(ObjectCommandsTest, TheSelectionOrderMakesAFrontOrABackDecoration)
{
    for (const bool baseFirst : {true, false}) {
        SCOPED_TRACE(baseFirst);
        Fixture fixture;
        DecorationObject* decoration = PlaceDecoration(fixture);
        DrawObject* b = fixture.Find(u"B");
        // The decoration is joined to B, so turning it into part of A also has to break a
        // connection to an object that is not selected.
        b->AddLink(new Link(b, 1, decoration, 0, CPoint(40000, 40000)));
        decoration->AddLink(new Link(decoration, 0, b, 1, CPoint(40000, 40000)));
        DrawObject* a = fixture.Find(u"A");
        const std::string before = Dump(fixture);
        RunStep(fixture, CmdPtr(new DecorationCmd(DecorationCmd::Create)),
                baseFirst ? fixture.Select({u"A", u"Z"}) : fixture.Select({u"Z", u"A"}));
        EXPECT_EQ(fixture.Find(u"Z"), nullptr) << "the decoration left the page";
        // Selecting the object before the decoration puts the decoration in front, the other way
        // round behind. Each side is checked, so one landing on both sides would fail.
        EXPECT_EQ(a->GetFrontDecoration() != nullptr, baseFirst);
        EXPECT_EQ(a->GetBackDecoration() != nullptr, !baseFirst);
        EXPECT_EQ(b->GetLinkCount(), 0);
        ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
        // Compares pointers, so Undo has to bring back the same decoration object and not a copy,
        // in its old place above A.
        EXPECT_EQ(a->GetNextSibling(), decoration);
        EXPECT_EQ(b->GetLinkCount(), 1);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    }
}

// Remove Decoration puts the front decoration above and the back one below
// the object and selects all three; Undo takes exactly those two off the
// page again and gives the object back its own decorations.
TEST(ObjectCommandsTest, RemovedDecorationsBecomePageObjectsAndUndoTakesExactlyThoseBack)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    a->SetTransform(V2DLtTranslate(50000, 60000));
    DecorationObject front;
    front.SetLabel(u"front");
    front.SetSize(CSize(1000, 1000));
    a->SetFrontDecoration(&front);
    DecorationObject back;
    back.SetLabel(u"back");
    back.SetSize(CSize(2000, 2000));
    a->SetBackDecoration(&back);
    Layer* layer = dynamic_cast<Layer*>(a->GetParent());
    // The layer's order while the decorations still belong to A. They are not children of the
    // layer, so neither label is in this list.
    const std::vector<std::string> order = LabelsUnder(layer);
    const std::string before = Dump(fixture);

    SelectHintLog log;
    fixture.GetDocument().AddListener(&log);
    RunStep(fixture, CmdPtr(new DecorationCmd(DecorationCmd::Remove)), fixture.Select({u"A"}));
    fixture.GetDocument().RemoveListener(&log);
    // Back comes directly below A and front directly above it, ahead of B. Adding them at the ends
    // of the layer would put front after G.
    EXPECT_EQ(LabelsUnder(layer), (std::vector<std::string>{"back", "A", "front", "B", "G"}));
    EXPECT_EQ(a->GetFrontDecoration(), nullptr);
    EXPECT_EQ(a->GetBackDecoration(), nullptr);
    // A decoration's place is relative to its object. On the page it has to take over A's shift of
    // 50000, 60000 to stay where it was seen.
    EXPECT_EQ(fixture.Find(u"front")->GetWorldBBox().TopLeft(), CPoint(50000, 60000));
    EXPECT_EQ(log.selected.size(), 3u);

    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(LabelsUnder(layer), order);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

TEST(ObjectCommandsTest, TheWholeTemplateDecoratesAnObjectWithoutOne)
{
    Fixture fixture;
    DecorationObject model;
    // The behind bit in the model decides the side: the new decoration must be B's back one, with
    // no front one made.
    model.SetBorderFlags(DecorationCmd::BehindBit);
    RunStep(fixture, CmdPtr(new DecorationCmd(DecorationCmd::Apply, &model, DecorationCmd::WholeTemplate)),
            fixture.Select({u"B"}));
    DrawObject* b = fixture.Find(u"B");
    ASSERT_NE(b->GetBackDecoration(), nullptr);
    EXPECT_EQ(b->GetFrontDecoration(), nullptr);
    // The model has been given no size; the new decoration takes the size of B's path box.
    EXPECT_EQ(b->GetBackDecoration()->GetBBox(true).Size(), CRect(b->GetPathBBox(true)).Size());

    // Settings alone need a decoration to change.
    Fixture other;
    const std::string before = Dump(other);
    RunStep(other, CmdPtr(new DecorationCmd(DecorationCmd::Apply, &model, DecorationCmd::TakeSide)),
            other.Select({u"B"}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(other));
}

// ---------------------------------------------------------------- rotation

TEST(ObjectCommandsTest, RotateTurnsAboutTheAnchorPoint)
{
    Fixture fixture;
    Selection selection = fixture.Select({u"A"});
    // The corner is noted before the turn, since afterwards the box has other corners and the
    // anchor would name a different point.
    const CPoint corner = selection.GetAnchorPoint(4);
    RunStep(fixture, CmdPtr(new RotateCmd(9000, 4, false)), selection);
    DrawObject* a = fixture.Find(u"A");
    EXPECT_EQ(Degrees(*a), 90);
    // The corner stays where it was: the box now hangs to its left.
    const CRect box = a->GetWorldBBox();
    EXPECT_NEAR(box.right, corner.x, 1);
    EXPECT_NEAR(box.top, corner.y, 1);
}

// 11 is not a known anchor. The rotation still runs, with -1, -1 as its centre.
TEST(ObjectCommandsTest, AnUnknownAnchorRotatesAboutMinusOne)
{
    Fixture fixture;
    Kernel::CPtr<RotateCmd> rotate(new RotateCmd(1000, 11, false));
    RunStep(fixture, rotate, fixture.Select({u"A"}));
    EXPECT_EQ(rotate->GetCentre(), CPoint(-1, -1));
}

// Each drag sets a position and not a distance, so the merged step keeps the last one: 200000,
// 200100, 200200 and 200300 end at 200300. Undo goes back past all four, to an object with no
// centre of its own.
TEST(ObjectCommandsTest, MergedCentreDragsUndoToTheFirstCentre)
{
    Fixture fixture;
    DrawObject* b = fixture.Find(u"B");
    ASSERT_FALSE(b->HasRotationCentre());
    for (int i = 0; i < 4; ++i)
        RunStep(fixture, CmdPtr(new MoveRotationCentreCmd(CPoint(200000 + 100 * i, 60000), true)),
                fixture.Select({u"B"}));
    EXPECT_EQ(fixture.GetDocument().GetCmdStack()->UndoSize(), 1);
    // A new selection is made so that the centre is read from the object and not from a selection
    // that saw the drags.
    Selection selection = fixture.Select({u"B"});
    EXPECT_NEAR(selection.GetRotationCentre().x, 200300, 1);
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_FALSE(b->HasRotationCentre()) << "an object without a centre gets none back";
}

// -------------------------------------------------------------------- line

// C holds a pen fill but shows no line: neither line command may touch it
// without applyToAll, and Undo must give it back its own pen fill.
TEST(ObjectCommandsTest, AnObjectWithAPenButNoLineKeepsItsPen)
{
    const VorelGDI::CFillSolid red(0x0000FFu);
    // The first two commands leave out apply to all and the third asks for it, so the third is the
    // one that may give C a line. All of them must be undone to the green pen.
    const std::vector<std::function<CmdPtr()>> commands = {
        [&] { return CmdPtr(new LineSelectionCmd(&red, CRect(0, 0, 0, 0), false)); },
        [&] {
            return CmdPtr(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(3000), &red,
                                                    LineStyleSelectionCmd::Width | LineStyleSelectionCmd::TakeFill,
                                                    nullptr, false));
        },
        [&] {
            return CmdPtr(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(3000), &red,
                                                    LineStyleSelectionCmd::Width | LineStyleSelectionCmd::TakeFill,
                                                    nullptr, true));
        },
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        Fixture fixture;
        DrawObject* c = fixture.Find(u"C");
        const VorelGDI::CFillSolid green(0x00FF00u);
        const VorelGDI::CLineStyleNone none;
        // Sets the pen fill and the empty line style directly, outside any command, so the stack
        // holds nothing but the step under test.
        c->RestorePenAndLine(&green, nullptr, &none, nullptr);
        const std::string before = Dump(fixture);
        // G is selected, not C, so the commands reach C as a member of a group.
        RunStep(fixture, commands[i](), fixture.Select({u"G"}));
        ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
        ASSERT_NE(c->GetPenFill(), nullptr);
        EXPECT_TRUE(*c->GetPenFill() == green);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    }
}

// A width of 0 means no line, not a hairline. A starts with a line of 1500 and B has not been
// given one here, and both must end up with an empty style.
TEST(ObjectCommandsTest, AZeroWidthGivesEveryObjectAnEmptyLineStyle)
{
    Fixture fixture;
    VorelGDI::CLineStyleSolid line(1500);
    fixture.Find(u"A")->SetLineStyle(&line);
    RunStep(fixture,
            CmdPtr(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(0), nullptr, LineStyleSelectionCmd::Width,
                                             nullptr, true)),
            fixture.Select({u"A", u"B"}));
    for (const char16_t* label : {u"A", u"B"})
        EXPECT_TRUE(fixture.Find(label)->GetEffectiveLineStyle().IsNone()) << static_cast<char>(label[0]);
}

// Combine starts from the object's own style and takes from the model the properties the mask
// names. The two styles differ in every property checked, so a value taken by mistake shows up.
TEST(ObjectCommandsTest, TheMaskTakesOnlyTheNamedProperties)
{
    VorelGDI::CLineStyleSolid own(1500);
    own.SetCap(1);
    own.SetCorner(1, 2.0);
    VorelGDI::CLineStyleSolid model(4000);
    model.SetCap(2);
    model.SetCorner(3, 9.0);
    // Set away from the inner scalar of 0.5 that the object's own style reports, so that the
    // checks on it below can fail.
    model.SetInnerWidthScalar(1);
    model.SetOuterWidthScalar(0);
    std::unique_ptr<VorelGDI::CLineStyle> capOnly(
        LineStyleSelectionCmd::Combine(model, LineStyleSelectionCmd::Cap, own, nullptr));
    EXPECT_EQ(capOnly->GetCap(), 2);
    EXPECT_EQ(capOnly->GetWidth(), 1500);
    EXPECT_EQ(capOnly->GetCornerType(), 1);
    // The own style was not given this value above; 0.5 is what it has from the start.
    EXPECT_EQ(capOnly->GetInnerWidthScalar(), 0.5);
    // From the template, everything the mask leaves out stays as it was.
    std::unique_ptr<VorelGDI::CLineStyle> fromTemplate(LineStyleSelectionCmd::Combine(
        model, LineStyleSelectionCmd::FromTemplate | LineStyleSelectionCmd::Corner, own, nullptr));
    EXPECT_EQ(fromTemplate->GetCornerType(), 3);
    EXPECT_EQ(fromTemplate->GetCornerValue(), 9.0);
    EXPECT_EQ(fromTemplate->GetCap(), 1);
    EXPECT_EQ(fromTemplate->GetWidth(), 1500);
    EXPECT_EQ(fromTemplate->GetInnerWidthScalar(), 0.5);
    // The calligraphic bit alone takes nothing.
    std::unique_ptr<VorelGDI::CLineStyle> nib(
        LineStyleSelectionCmd::Combine(model, LineStyleSelectionCmd::Calligraphic, own, nullptr));
    EXPECT_TRUE(*nib == own);
}

// ------------------------------------------------------------ transparency

TEST(ObjectCommandsTest, AGroupOfTwoSavesThreeTransparencies)
{
    Fixture fixture;
    auto* group = new GroupObject;
    group->SetLabel(u"T");
    for (const char16_t* label : {u"T1", u"T2"}) {
        auto* member = new FixtureBox(1000, 1000);
        member->SetLabel(label);
        group->AppendChild(member);
    }
    fixture.Find(u"A")->InsertAfter(group);
    const VorelGDI::CFillSolid quarter(0x404040u);
    // Gives one member something to lose. If Undo simply cleared the transparencies, the final
    // dump would differ at T1.
    fixture.Find(u"T1")->SetBrushTransparency(&quarter);
    const std::string before = Dump(fixture);
    const VorelGDI::CFillSolid half(0x808080u);
    Kernel::CPtr<TransparencySelectionCmd> command(new TransparencySelectionCmd(&half, CRect(0, 0, 0, 0)));
    RunStep(fixture, command, fixture.Select({u"T"}));
    EXPECT_EQ(command->GetSavedCount(), 3);
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

// -------------------------------------------------------------------- wrap

TEST(ObjectCommandsTest, AStyleOnlyChangeKeepsSidesAndBorders)
{
    Fixture fixture;
    DrawObject* k = fixture.Find(u"K");
    k->SetWrapOutlineRect(CRect(100, 200, 300, 400), 2, 1);
    // The cast to LONG picks the constructor that takes a style, as opposed to the one that takes
    // a full WrapOutline.
    RunStep(fixture, CmdPtr(new WrapSettingsCmd(LONG(3))), fixture.Select({u"K"}));
    EXPECT_EQ(k->GetWrapOutline().GetWrapStyle(), 3);
    EXPECT_EQ(k->GetWrapOutline().GetWrapToSide(), 1);
    EXPECT_EQ(k->GetWrapOutline().GetBorders(), CRect(100, 200, 300, 400));
}

TEST(ObjectCommandsTest, WrapSettingsUndoGivesBackAnOwnClipAreaOrNone)
{
    Fixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    // A gets a clip area of its own and B has none, so Undo is tested both for putting an area
    // back and for taking one away.
    a->SetClipArea(RectCurves(1000, 1000, 20000, 20000), false);
    ASSERT_FALSE(b->HasClipArea());
    const std::string before = Dump(fixture);
    WrapOutline settings;
    settings.SetWrapStyle(2);
    RunStep(fixture, CmdPtr(new WrapSettingsCmd(settings, true)), fixture.Select({u"A", u"B"}));
    EXPECT_TRUE(a->IsCropToWrap() && b->IsCropToWrap());
    EXPECT_TRUE(b->HasClipArea()) << "cropped to its wrap outline";
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_FALSE(b->HasClipArea());
    // Cropping to the wrap outline puts another clip area in place of A's own, so Undo has to
    // bring back the saved one.
    EXPECT_EQ(a->GetClipArea().GetBBox(), RectCurves(1000, 1000, 20000, 20000).GetBBox());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

} // namespace

namespace {

// Every drawable under the spreads' layers, groups' members included.
void CollectObjects(Tree* node, std::vector<DrawObject*>& objects)
{
    // Walks depth first, with a group listed before its members: a layer with A, B and G gives A,
    // B, G, C, H, D. Nodes that are not drawing objects are skipped with everything under them.
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        if (!object)
            continue;
        // Layers are drawing objects too. They are walked through but not listed, so a random step
        // never selects or deletes a layer.
        if (!dynamic_cast<Layer*>(object))
            objects.push_back(object);
        CollectObjects(object, objects);
    }
}

// The pointers are good for the present state of the document. A command or an Undo can take
// objects out, so the walk asks for a new list at every step.
std::vector<DrawObject*> DocumentObjects(DornelDoc& doc)
{
    std::vector<DrawObject*> objects;
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        CollectObjects(doc.GetSpread(i), objects);
    return objects;
}

// Draws one of twenty commands with equal chance, 19 being the default case. It does not look at
// the selection, so ungroup may meet a plain box or delete a group together with its member, and
// the commands have to cope with that.
CmdPtr RandomCommand(std::mt19937& random)
{
    const VorelGDI::CFillSolid red(0x0000FFu);
    switch (std::uniform_int_distribution<int>(0, 19)(random)) {
    case 0: return CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(1000, -700), true));
    case 1: return CmdPtr(new TransformSelectionCmd(2));
    case 2: return CmdPtr(new TransformSelectionCmd(1));
    case 3: return CmdPtr(new TransformSelectionCmd(5, V2DLtScale(1.1, 0.9), true));
    case 4: return CmdPtr(new TransformSelectionCmd(6, V2DLtRotate(1500), true));
    case 5: return CmdPtr(new RotateCmd(2000, 8, true));
    case 6: return CmdPtr(new DeleteCmd(true));
    case 7: return CmdPtr(new GroupObjectsCmd);
    case 8: return CmdPtr(new UngroupObjectsCmd);
    // Takes its kind from a second draw, so this case uses up more random numbers than the others.
    // Any change in the number of draws alters the rest of the walk, even with the same seed.
    case 9: return CmdPtr(new ArrangeSelectionCmd(std::uniform_int_distribution<int>(0, 3)(random)));
    case 10: return CmdPtr(new AlignItemsCmd(1, 6, 0));
    case 11: return CmdPtr(new FillsSelectionCmd(&red, CRect(0, 0, 0, 0), false));
    case 12: return CmdPtr(new FillsSelectionCmd(30));
    case 13: return CmdPtr(new LineSelectionCmd(&red, CRect(0, 0, 0, 0), true));
    case 14:
        return CmdPtr(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(2500), nullptr,
                                                LineStyleSelectionCmd::Width, nullptr, true));
    // The braces give the local its own scope; without them, the jump to a later case would pass
    // over its initialisation, which C++ does not allow.
    case 15: {
        Border border;
        border.SetWidth(3000);
        return CmdPtr(new BorderCmd(&border, BorderCmd::WholeBorder));
    }
    case 16: {
        WrapOutline settings;
        settings.SetWrapStyle(2);
        return CmdPtr(new WrapSettingsCmd(settings, true));
    }
    case 17: return CmdPtr(new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 20000, 15000)));
    case 18:
        return CmdPtr(new WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 20000, 15000), V2DLtTranslate(700, 300)));
    default: return CmdPtr(new MoveRotationCentreCmd(CPoint(1000, 1000), true));
    }
}

// A new box in the layer of the object, or before or after it.
Kernel::CPtr<DocumentCmd> RandomInsertion(std::mt19937& random, DrawObject* object)
{
    auto* box = new FixtureBox(12000, 9000);
    box->SetLabel(u"inserted");
    box->SetTransform(V2DLtTranslate(30000, 20000));
    const int mode = std::uniform_int_distribution<int>(0, 2)(random);
    // Mode 0 needs an object directly in a layer. For a member of a group it falls through to the
    // last return, where any mode but 1 inserts after the target. A member thus gets a box before
    // it one time in three and after it two times in three.
    if (mode == 0) {
        if (auto* layer = dynamic_cast<Layer*>(object->GetParent()))
            return Kernel::CPtr<DocumentCmd>(new InsertObject(box, layer, true));
    }
    return Kernel::CPtr<DocumentCmd>(
        new InsertObject(box, object, mode == 1 ? InsertObject::BeforeTarget : InsertObject::AfterTarget, false));
}

} // namespace

// A long mixed history on one document: however the steps were done, undone
// and redone, undoing all of them gives the first document and redoing all
// of them the last.
TEST(ObjectCommandsRandomWalk, UndoingEverythingGivesTheFirstDocument)
{
    const unsigned seed = 20261228u;
    // The seed is printed so that a failing run can be repeated. The generator's numbers are fixed
    // by the C++ standard, but those of the distributions are not, so another standard library may
    // walk a different path from the same seed.
    std::printf("random walk seed %u\n", seed);
    std::mt19937 random(seed);
    Fixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    VCCmdStack* stack = doc.GetCmdStack();
    // Far more than the 2000 steps the loop can add. If the stack dropped old steps, undoing
    // everything would stop short of the first document.
    stack->SetStackSize(100000);
    const std::string first = Dump(fixture);
    int commands = 0;
    for (int step = 0; step < 2000; ++step) {
        // One roll in ten undoes, one redoes, one inserts a box, and the other seven run a random
        // command on a random selection.
        const int roll = std::uniform_int_distribution<int>(0, 9)(random);
        if (roll == 0) {
            // The work is in the condition: up to four undos, ending early when the stack has
            // nothing left, which is not an error here.
            for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0 && stack->Undo(); --n) {
            }
            continue;
        }
        if (roll == 1) {
            for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0 && stack->Redo(); --n) {
            }
            continue;
        }
        const std::vector<DrawObject*> objects = DocumentObjects(doc);
        // Deletes drain the document; undo keeps it stocked.
        if (objects.size() < 4) {
            stack->Undo();
            continue;
        }
        // Counts only rounds that run a command. Undo, redo and restocking rounds have left the
        // loop body by now.
        ++commands;
        if (roll == 2) {
            SCOPED_TRACE("step " + std::to_string(step) + ", an insertion");
            DrawObject* target = objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)];
            // Lives to the end of this block, so the insertion is closed as a step of its own
            // before the next round.
            CmdTransaction transaction(&doc, CString());
            transaction.DoDocumentCmd(RandomInsertion(random, target));
            continue;
        }
        Selection selection(&doc);
        // One to three draws from the full list, so the same object can come up twice, or a member
        // together with its group.
        for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0; --n)
            selection.AddObject(objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)]);
        SCOPED_TRACE("step " + std::to_string(step));
        RunStep(fixture, RandomCommand(random), selection);
    }
    // About eight rounds in ten reach a command, some 1600 of 2000, less those spent on
    // restocking. The limit catches a walk that drained the document and spent its time undoing.
    EXPECT_GT(commands, 1200);
    // The loop may end with undone steps still waiting. They are redone first, so that the last
    // dump shows the end of the whole history, the state the final redo loop comes to.
    while (stack->Redo()) {
    }
    const std::string last = Dump(fixture);
    std::printf("%d commands, %d steps to undo\n", commands, stack->UndoSize());
    // Undo returns false when no step is left, which ends the loop at the start of the history.
    while (stack->Undo()) {
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, first, Dump(fixture));
    while (stack->Redo()) {
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, last, Dump(fixture));
}
