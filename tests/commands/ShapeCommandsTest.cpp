/*
 * Tests the commands that wrap, warp, combine and join shapes, by running them on a small document
 * and looking at the tree, the geometry, the listener hints and the undo stack. A typical test
 * fills the fixture with labelled objects, runs a command through a transaction, then undoes and
 * redoes it, comparing text dumps or object pointers. Some join tests call the geometry builder
 * directly and own its result. A long random walk mixes all these commands with others and checks
 * that the stack leads back to the first document and forward to the last.
 */
#include <cmath>
#include <cstdio>
#include <random>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "ShapeFixtures.h"
#include "TextResourceRows.h"
#include "commands/shapes/ArcCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/CombineCurvesCmd.h"
#include "commands/text/ConvertToArtTextCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/shapes/JoinCurvesCmd.h"
#include "commands/objects/ThreeDCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/shapes/WarpApplyCmd.h"
#include "commands/shapes/WarpCmd.h"
#include "commands/shapes/WarpEditCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/FillBitmap.h"
#include "model/resources/ResourceManager.h"
#include "model/visitors/CreateCurvesRC.h"
#include "model/visitors/CreateCurvesVisitor.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/VCAngle.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

using CmdPtr = Kernel::CPtr<SelectionCmd>;
using namespace ShapeFixtures;
constexpr double kPi = 3.14159265358979323846;

// The transaction ends on return, so every call is an edit of its own, and whether it folds into
// the step before is up to the command. Tests that need two commands in one step open a
// transaction themselves.
void RunStep(DocumentFixture& fixture, const CmdPtr& command, Selection selection)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(command, &selection);
}

std::string Dump(DocumentFixture& fixture)
{
    return DocumentDump::DumpDocument(fixture.GetDocument());
}

VCCmdStack& Stack(DocumentFixture& fixture)
{
    return *fixture.GetDocument().GetCmdStack();
}

// Gives null when the parent is some other kind of node, which is how tests see that no 3-D object
// is around the shape. The label must exist, because the found object is dereferenced unchecked.
ThreeDObject* ThreeDAround(DocumentFixture& fixture, const char16_t* label)
{
    return dynamic_cast<ThreeDObject*>(fixture.Find(label)->GetParent());
}

// The area a curve set encloses by the even-odd rule, its holes running
// against its outer rings.
double Area(const V2DPolyCurve& curves)
{
    V2DPolyPolygon rings;
    curves.ExpandAdaptive(rings, 0.25);
    double sum = 0;
    for (int i = 0; i < rings.GetCount(); ++i) {
        const V2DArrayPoint ring = rings.GetPolygon(i);
        double twice = 0;
        // The shoelace sum: each edge adds the cross product of its ends, which totals twice the
        // signed area. For the unit square the terms are 0, 1, 1, 0, so 2 / 2 = 1. The modulo
        // joins the last point to the first. Products are taken as double because 200000 * 200000
        // doesn't fit in 32 bits.
        for (int k = 0; k < ring.GetSize(); ++k) {
            const CPoint& a = ring[k];
            const CPoint& b = ring[(k + 1) % ring.GetSize()];
            twice += double(a.x) * b.y - double(b.x) * a.y;
        }
        sum += twice / 2;
    }
    // The sign is dropped only after all rings are summed. Taking it off per ring would add the
    // holes instead of subtracting them.
    return std::fabs(sum);
}

// The disc comes back without a parent; callers insert it into the tree at once. Its centre is
// part of the curve's own points.
PolyCurveObject* NewDisc(const char16_t* label, int cx, int cy, int radius)
{
    auto* disc = new PolyCurveObject;
    disc->SetLabel(label);
    V2DCurve circle;
    circle.AppendEllipse(radius, radius, VCAngle::FromRadians(0), VCAngle::FromRadians(2 * kPi), cx, cy, false);
    disc->SetSingleCurve(circle);
    // The high byte is blue here, the reverse of the usual web order; the yellow used further down
    // is 0x00FFFF for the same reason.
    const VorelGDI::CFillSolid blue(0xFF0000u);
    disc->SetBrushFill(&blue);
    return disc;
}

} // namespace

// ------------------------------------------------------------------ hints

struct ShapeHintRow
{
    const char* name;
    // Called after setup, because building a command can depend on the document: EditMesh changes
    // the warp there and returns the old mesh for the command to keep.
    std::function<CmdPtr(DocumentFixture&)> make;
    std::vector<const char16_t*> selection;
    // May be empty, for rows that use the plain fixture.
    std::function<void(DocumentFixture&)> setup;
    std::vector<LONG> doHints;
    std::vector<LONG> undoHints;
    std::vector<LONG> redoHints;
};

// Each command's hints on Do, Undo and Redo, in order (the text-wrap hint
// 17 is the document's own and never reaches a listener).
TEST(ShapePictureCommandsTest, HintSequences)
{
    // The sequence shared by the rows that put one object in another's place, the same for Do,
    // Undo and Redo.
    const std::vector<LONG> swap = {6, 5, 4, 7};
    const std::vector<ShapeHintRow> rows = {
        {"apply 3-D", [](DocumentFixture&) { return CmdPtr(new ThreeDCmd(Deep(5000))); }, {u"A"}, {}, swap, swap,
         swap},
        {"remove 3-D", [](DocumentFixture&) { return CmdPtr(new ThreeDCmd(ThreeDCmd::Remove)); }, {u"S"},
         WithThreeD, swap, swap, swap},
        {"put 3-D back", [](DocumentFixture&) { return CmdPtr(new ThreeDCmd(ThreeDCmd::PutBack)); }, {u"B"},
         WithParkedThreeD, swap, swap, swap},
        {"warp", [](DocumentFixture&) { return CmdPtr(new WarpCmd(WarpCmd::Apply, 0)); }, {u"A"}, {}, swap, swap,
         swap},
        {"park a warp", [](DocumentFixture&) { return CmdPtr(new WarpCmd(WarpCmd::RemoveAndPark, 0)); }, {u"W"},
         WithWarp, swap, swap, swap},
        {"mesh edit",
         [](DocumentFixture& fixture) { return CmdPtr(new WarpEditCmd(WarpCmd::MoveNodes, EditMesh(fixture, 3))); },
         {u"W"}, WithWarp, {}, {6, 7}, {6, 7}},
        {"apply a mesh", [](DocumentFixture&) { return CmdPtr(new WarpApplyCmd(nullptr)); }, {u"B"}, {}, swap, swap,
         swap},
        {"arc",
         [](DocumentFixture&) {
             // An arc edit changes the object where it stands. It sends 18 on Do only; Undo and
             // Redo send just 6 and 7.
             ArcParameters parameters;
             parameters.SetStartAngle(1);
             return CmdPtr(new ArcCmd(parameters));
         },
         {u"R"}, WithArc, {6, 7, 18}, {6, 7}, {6, 7}},
        {"combine", [](DocumentFixture&) { return CmdPtr(new CombineCurvesCmd); }, {u"Q1", u"Q2"}, WithSquares,
         swap, swap, swap},
        // The insertion and the delete it runs send their own hints between.
        {"join", [](DocumentFixture&) { return CmdPtr(new JoinCurvesCmd(JoinCurvesCmd::Add)); }, {u"Q1", u"Q2"},
         WithSquares, {6, 5, 6, 7, 79, 6, 5, 7, 79, 4, 7}, {6, 7, 79, 4, 6, 5, 7, 79}, {6, 4, 7, 79, 6, 5, 7, 79}},
        {"join that leaves nothing",
         [](DocumentFixture&) { return CmdPtr(new JoinCurvesCmd(JoinCurvesCmd::Intersect)); }, {u"Q1", u"Q3"},
         WithSquares, {6, 5, 4, 7}, {}, {}},
    };
    // Every row must undo and redo, even the join that leaves nothing: it still takes a place on
    // the stack but is silent from then on. The mesh edit is the reverse, silent on Do because its
    // change was on the object beforehand.
    for (const ShapeHintRow& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        if (row.setup)
            row.setup(fixture);
        DornelDoc& doc = fixture.GetDocument();
        // The command is made before the listener is added, so hints from setup or from editing
        // the mesh don't get into the log.
        CmdPtr command = row.make(fixture);
        HintLog log;
        doc.AddListener(&log);
        RunStep(fixture, command, fixture.Select(row.selection));
        EXPECT_EQ(log.Codes(), row.doHints);
        // Emptied between phases, otherwise the next comparison would see the earlier codes as
        // well.
        log.hints.clear();
        ASSERT_TRUE(Stack(fixture).Undo());
        EXPECT_EQ(log.Codes(), row.undoHints);
        log.hints.clear();
        ASSERT_TRUE(Stack(fixture).Redo());
        EXPECT_EQ(log.Codes(), row.redoHints);
        // The log is destroyed before the fixture, so it must be taken off the document while both
        // still exist.
        doc.RemoveListener(&log);
    }
}

TEST(ShapePictureCommandsTest, KindsGiveTheirDescriptions)
{
    EXPECT_EQ(ThreeDCmd(ThreeDCmd::Apply).GetDescription(100), CString(u"Apply 3D Effects"));
    EXPECT_EQ(ThreeDCmd(ThreeDCmd::PutBack).GetDescription(100), CString(u"Apply 3D Effects"));
    EXPECT_EQ(ThreeDCmd(ThreeDCmd::Remove).GetDescription(100), CString(u"Remove 3D Effects"));
    // Applying and putting back read the same to the user, as do both ways of removing. Kinds 5
    // and 12 have no text: one is a gap inside the range, the other lies just past it.
    const std::vector<std::pair<UINT, const char16_t*>> warps = {
        {1, u"Apply Mesh Warp"},     {2, u"Remove Mesh Warp"},        {3, u"Apply Mesh Warp"},
        {4, u"Remove Mesh Warp"},    {6, u"Move Mesh Node(s)"},       {7, u"Add Mesh Node"},
        {8, u"Delete Mesh Node(s)"}, {9, u"Change Node Type"},        {10, u"Reset Mesh"},
        {11, u"Reset Mesh Outline"}, {5, u""},                        {12, u""},
    };
    for (const auto& [kind, text] : warps)
        EXPECT_EQ(WarpCmd(kind, 0).GetDescription(100), CString(text)) << kind;
    EXPECT_EQ(CombineCurvesCmd().GetDescription(100), CString(u"Combine Curves"));
    EXPECT_EQ(JoinCurvesCmd(JoinCurvesCmd::Subtract).GetDescription(100), CString(u"Combine Curves"));
    EXPECT_EQ(ArcCmd(ArcParameters()).GetDescription(100), CString(u"Arc Edit"));
}

// ------------------------------------------------------------------- 3-D

TEST(ShapePictureCommandsTest, RedoBringsBackTheVeryThreeDObject)
{
    DocumentFixture fixture;
    // The test keeps its own counted pointer so that it can question the command after the
    // transaction is over. Making a second counted pointer from get() works because the count
    // belongs to the object.
    Kernel::CPtr<ThreeDCmd> command(new ThreeDCmd(Deep(5000)));
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"A"}));
    ThreeDObject* made = command->GetMadeObject(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ThreeDAround(fixture, u"A"), made);
    EXPECT_EQ(made->GetParameters(), Deep(5000));
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(ThreeDAround(fixture, u"A"), nullptr);
    ASSERT_TRUE(Stack(fixture).Redo());
    // The pointer is compared, not the contents: a newly built object with equal parameters would
    // fail.
    EXPECT_EQ(ThreeDAround(fixture, u"A"), made);
    // After Redo the command's selection is the 3-D object it made, no longer the A it was given.
    EXPECT_EQ(command->GetSelection()->GetSingleObject(), made);
}

// The 3-D tool changes the set on the object right after the step: Undo
// keeps that set, and Redo gives it back rather than the one recorded.
TEST(ShapePictureCommandsTest, RedoGivesBackTheSetsAsTheyStoodAtUndo)
{
    DocumentFixture fixture;
    WithThreeD(fixture);
    // One command takes both paths here: A gets a new 3-D object around it, while S is one already
    // and only has its parameters changed from 3000 to 5000.
    RunStep(fixture, CmdPtr(new ThreeDCmd(Deep(5000))), fixture.Select({u"A", u"S"}));
    auto* solid = dynamic_cast<ThreeDObject*>(fixture.Find(u"S"));
    ThreeDObject* made = ThreeDAround(fixture, u"A");
    // Set straight on the objects, past the command, so the stack has no record of 6100 and 6200
    // until Undo reads them.
    made->SetParameters(Deep(6100));
    solid->SetParameters(Deep(6200));
    ASSERT_TRUE(Stack(fixture).Undo());
    // Undo goes back to the value before the command, not to the 5000 it had applied.
    EXPECT_EQ(solid->GetParameters(), Deep(3000));
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(ThreeDAround(fixture, u"A"), made);
    EXPECT_EQ(made->GetParameters(), Deep(6100));
    EXPECT_EQ(solid->GetParameters(), Deep(6200));
}

TEST(ShapePictureCommandsTest, RemovedEffectComesBackWithItsParameters)
{
    DocumentFixture fixture;
    WithThreeD(fixture);
    auto* solid = dynamic_cast<ThreeDObject*>(fixture.Find(u"S"));
    DrawObject* content = fixture.Find(u"SC");
    RunStep(fixture, CmdPtr(new ThreeDCmd(ThreeDCmd::Remove)), fixture.Select({u"S"}));
    EXPECT_EQ(content->GetHiddenObject(), solid) << "the effect waits on its content";
    // With the effect gone its content stands directly in the parent that A also has.
    EXPECT_EQ(content->GetParentDrawObject(), fixture.Find(u"A")->GetParentDrawObject());
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(content->GetParent(), solid);
    EXPECT_EQ(content->GetHiddenObject(), nullptr);
    EXPECT_EQ(solid->GetParameters(), Deep(3000));

    // A later put back finds the parked effect.
    ASSERT_TRUE(Stack(fixture).Redo());
    // This is a new step that finds the effect through its content, not a walk back along the
    // stack, yet it must restore the same object with the same parameters.
    RunStep(fixture, CmdPtr(new ThreeDCmd(ThreeDCmd::PutBack)), fixture.Select({u"SC"}));
    EXPECT_EQ(content->GetParent(), solid);
    EXPECT_EQ(solid->GetParameters(), Deep(3000));
}

// A removal that finds an older effect parked keeps it aside and gives it
// back on Undo.
TEST(ShapePictureCommandsTest, RemovalKeepsAnOlderParkedEffectForUndo)
{
    DocumentFixture fixture;
    WithThreeD(fixture);
    // Parked under the content before the command runs, so the removal finds the place already
    // taken.
    auto* older = new ThreeDObject;
    older->SetLabel(u"old");
    fixture.Find(u"SC")->AppendHiddenObject(older);
    DrawObject* solid = fixture.Find(u"S");
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new ThreeDCmd(ThreeDCmd::Remove)), fixture.Select({u"S"}));
    EXPECT_EQ(fixture.Find(u"SC")->GetHiddenObject(), solid);
    // No sibling follows, so the older effect was taken out and not merely queued behind the new
    // one.
    EXPECT_EQ(fixture.Find(u"SC")->GetHiddenObject()->GetNextSibling(), nullptr);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

TEST(ShapePictureCommandsTest, EmptySelectionRemovesAndPutsBackWithoutHints)
{
    for (const int kind : {ThreeDCmd::Remove, ThreeDCmd::PutBack}) {
        DocumentFixture fixture;
        HintLog log;
        fixture.GetDocument().AddListener(&log);
        // With nothing selected not even the opening hint is sent, so listeners see no empty
        // change.
        RunStep(fixture, CmdPtr(new ThreeDCmd(kind)), Selection(&fixture.GetDocument()));
        EXPECT_TRUE(log.hints.empty()) << kind;
        fixture.GetDocument().RemoveListener(&log);
    }
}

// ------------------------------------------------------------------ warps

TEST(ShapePictureCommandsTest, RemovedWarpComesBackWithItsEditedMesh)
{
    DocumentFixture fixture;
    WithWarp(fixture);
    auto* warp = dynamic_cast<WarpObject*>(fixture.Find(u"W"));
    // A copy, since the warp's own mesh could change along with the object and make the later
    // comparison meaningless.
    const VorelGDI::CWarpMesh edited = *warp->GetMesh();
    RunStep(fixture, CmdPtr(new WarpCmd(WarpCmd::Remove, 0)), fixture.Select({u"W"}));
    // The label can't be found while the warp is out of the tree; the pointer taken earlier still
    // serves after Undo to show that the same object returned.
    EXPECT_EQ(fixture.Find(u"W"), nullptr);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(fixture.Find(u"WC")->GetParent(), warp);
    EXPECT_EQ(*warp->GetMesh(), edited);
}

TEST(ShapePictureCommandsTest, RedoBringsBackTheVeryWarp)
{
    DocumentFixture fixture;
    Kernel::CPtr<WarpCmd> command(new WarpCmd(WarpCmd::Apply, WarpObject::IdMeshWarpRectangle + 2));
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"B"}));
    WarpObject* warp = command->GetWarpObject();
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(fixture.Find(u"B")->GetParent(), warp);
    // Copied before Undo and Redo, so the last check compares against the mesh as first applied.
    const VorelGDI::CWarpMesh mesh = *warp->GetMesh();
    ASSERT_TRUE(Stack(fixture).Undo());
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(fixture.Find(u"B")->GetParent(), warp);
    EXPECT_EQ(*warp->GetMesh(), mesh);
}

TEST(ShapePictureCommandsTest, MeshEditUndoesAndRedoes)
{
    DocumentFixture fixture;
    WithWarp(fixture);
    auto* warp = dynamic_cast<WarpObject*>(fixture.Find(u"W"));
    const VorelGDI::CWarpMesh before = *warp->GetMesh();
    // The edit is made on the object first and the command is given the mesh from before it. That
    // old mesh is what Undo needs; the edited one is read from the object.
    const VorelGDI::CWarpMesh old = EditMesh(fixture, 7);
    const VorelGDI::CWarpMesh edited = *warp->GetMesh();
    // Without a real difference the checks after Undo and Redo would pass for a command that does
    // nothing.
    ASSERT_FALSE(edited == before);
    RunStep(fixture, CmdPtr(new WarpEditCmd(WarpCmd::MoveNodes, old)), fixture.Select({u"W"}));
    EXPECT_EQ(*warp->GetMesh(), edited) << "the edit is on the object already";
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(*warp->GetMesh(), before);
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(*warp->GetMesh(), edited);
}

// The envelope menu takes an existing warp off (parked) and applies the
// envelope in one step; the parked warp can be put back later.
TEST(ShapePictureCommandsTest, EnvelopeReplacesAnExistingWarpAndParksIt)
{
    DocumentFixture fixture;
    WithWarp(fixture);
    auto* old = dynamic_cast<WarpObject*>(fixture.Find(u"W"));
    DrawObject* content = fixture.Find(u"WC");
    const std::string before = Dump(fixture);
    {
        // Both commands share this transaction, and the closing brace ends it. That is why the
        // stack shows one step and a single Undo reverses the pair.
        CmdTransaction transaction(&fixture.GetDocument(), CString());
        Selection warped = fixture.Select({u"W"});
        transaction.DoSelectionCmd(CmdPtr(new WarpCmd(WarpCmd::RemoveAndPark, 0)), &warped);
        // The second command must be given the content: by then the warp selected for the first
        // has been taken off and parked.
        Selection plain(&fixture.GetDocument(), content);
        transaction.DoSelectionCmd(CmdPtr(new WarpCmd(WarpCmd::Apply, WarpObject::IdMeshWarpRectangle + 9)),
                                   &plain);
    }
    auto* fresh = dynamic_cast<WarpObject*>(content->GetParent());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // The content now has the new warp as its parent and the old one as its hidden object, so the
    // two never compete for one place.
    EXPECT_EQ(content->GetHiddenObject(), old);
    EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

// A mesh made for another box (an object style's) is laid over the
// content box at once.
TEST(ShapePictureCommandsTest, AnAppliedMeshLiesOverTheContentBox)
{
    DocumentFixture fixture;
    VorelGDI::CWarpMesh mesh;
    // The 100 by 100 box is deliberately unlike B's, so the box check below can't pass by chance.
    mesh.Create(3, 2, CRect(0, 0, 100, 100), true);
    RunStep(fixture, CmdPtr(new WarpApplyCmd(&mesh)), fixture.Select({u"B"}));
    auto* warp = dynamic_cast<WarpObject*>(fixture.Find(u"B")->GetParent());
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(CRect(warp->GetMesh()->GetSrcBBox()), CRect(warp->GetContentBox()));
    // The three columns survive, so the given mesh was stretched over the box and not replaced by
    // a default one.
    EXPECT_EQ(warp->GetMesh()->GetNet().GetColumns(), 3);
}

TEST(ShapePictureCommandsTest, WarpOnTwoObjectsDoesNothing)
{
    DocumentFixture fixture;
    HintLog log;
    fixture.GetDocument().AddListener(&log);
    Kernel::CPtr<WarpCmd> command(new WarpCmd(WarpCmd::Apply, 0));
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"A", u"B"}));
    // A warp takes exactly one object. With two the command makes nothing and sends no hints,
    // though its transaction runs as usual.
    EXPECT_EQ(command->GetWarpObject(), nullptr);
    EXPECT_TRUE(log.hints.empty());
    fixture.GetDocument().RemoveListener(&log);
}

TEST(ShapePictureCommandsTest, AHotSpotTakesNoWarp)
{
    DocumentFixture fixture;
    auto* spot = new HotSpot;
    spot->FitToRect(CRect(1000, 1000, 9000, 9000), true);
    // Select finds objects by label, so the spot needs one and has to be in the tree before the
    // command runs.
    spot->SetLabel(u"H");
    fixture.Find(u"A")->InsertAfter(spot);
    Kernel::CPtr<WarpCmd> command(new WarpCmd(WarpCmd::Apply, 0));
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"H"}));
    EXPECT_EQ(command->GetWarpObject(), nullptr);
    // The parent is unchanged, so no warp was put between the spot and its layer.
    EXPECT_EQ(spot->GetParent(), fixture.Find(u"A")->GetParent());
}

// ------------------------------------------------------------------ curves

TEST(ShapePictureCommandsTest, CombiningOnTwoSpreadsMakesTwoResultsInTheFirstCurvesPlaces)
{
    DocumentFixture fixture;
    WithSquares(fixture);
    DrawObject* q1 = fixture.Find(u"Q1");
    // The places are noted beforehand, because the source curves are out of the tree once the
    // command has run.
    Tree* layer0 = q1->GetParent();
    Tree* before0 = q1->GetPreviousSibling();
    Tree* layer1 = fixture.Find(u"Q3")->GetParent();
    Kernel::CPtr<CombineCurvesCmd> command(new CombineCurvesCmd);
    // Q2 is picked first and Q1 last, yet the result must take Q1's place: tree order decides, not
    // the order of picking.
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"Q2", u"Q3", u"Q1"}));
    ASSERT_EQ(command->GetResults().size(), 2u);
    PolyCurveObject* first = command->GetResults()[0];
    PolyCurveObject* second = command->GetResults()[1];
    EXPECT_EQ(first->GetParent(), layer0);
    EXPECT_EQ(first->GetPreviousSibling(), before0);
    EXPECT_EQ(second->GetParent(), layer1);
    // Combining only gathers outlines, so the two overlapping squares stay two subcurves. Q3 is
    // alone on its spread and gives a result with one.
    EXPECT_EQ(first->GetSubCurveCount(), 2);
    EXPECT_EQ(second->GetSubCurveCount(), 1);
    // The curves keep where they were on the page.
    EXPECT_EQ(first->GetPolyCurve().GetBBox(&first->GetTransform()), CRect(100000, 100000, 208000, 208000));

    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(fixture.Find(u"Q1")->GetPreviousSibling(), before0);
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(command->GetResults()[0], first) << "Redo brings back the same results";
    EXPECT_EQ(first->GetParent(), layer0);
}

TEST(ShapePictureCommandsTest, RedoBringsBackTheVeryJoinedCurve)
{
    DocumentFixture fixture;
    WithSquares(fixture);
    Kernel::CPtr<JoinCurvesCmd> command(new JoinCurvesCmd(JoinCurvesCmd::Add));
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"Q1", u"Q2"}));
    PolyCurveObject* result = command->GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(fixture.Find(u"Q1"), nullptr);
    Tree* layer = result->GetParent();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(Stack(fixture).Undo());
    // While undone the result has no parent, but the command still holds it, so the pointer stays
    // good for the checks after Redo.
    EXPECT_EQ(result->GetParent(), nullptr);
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(result->GetParent(), layer);
    EXPECT_EQ(command->GetSelection()->GetSingleObject(), result);
}

TEST(ShapePictureCommandsTest, IntersectionWithoutOverlapChangesNothing)
{
    DocumentFixture fixture;
    WithSquares(fixture);
    const std::string before = Dump(fixture);
    Kernel::CPtr<JoinCurvesCmd> command(new JoinCurvesCmd(JoinCurvesCmd::Intersect));
    RunStep(fixture, CmdPtr(command.get()), fixture.Select({u"Q1", u"Q3"}));
    // No result is made, yet the command stays on the stack: Undo and Redo below both succeed and
    // must leave the document as it was.
    EXPECT_EQ(command->GetResult(), nullptr);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    ASSERT_TRUE(Stack(fixture).Undo());
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

// Subtracting a shape that lies elsewhere leaves the first outline.
TEST(ShapePictureCommandsTest, SubtractingWithoutOverlapKeepsTheFirstOutline)
{
    DocumentFixture fixture;
    WithSquares(fixture);
    Selection selection = fixture.Select({u"Q1", u"Q3"});
    // BuildResult returns a curve that is not in the document, so the caller owns it and has to
    // free it.
    std::unique_ptr<PolyCurveObject> result(JoinCurvesCmd::BuildResult(selection, JoinCurvesCmd::Subtract));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetSubCurveCount(), 1);
    // The box starts at 0 because these are the object's own coordinates; its position on the page
    // is in the transform.
    EXPECT_EQ(result->GetPolyCurve().GetBBox(), CRect(0, 0, 72000, 72000));
    EXPECT_DOUBLE_EQ(Area(result->GetPolyCurve()), 72000.0 * 72000.0);
}

// Rings the operation leaves whose edges up to the closing one add up to
// no more than 1,000 units go; larger ones stay.
TEST(ShapePictureCommandsTest, SpecksOfUpToAThousandUnitsGo)
{
    struct Row
    {
        int side;
        // 1 means that only the large square is left, 2 that the dot was kept as a ring of its
        // own.
        int curves;
    };
    // A 250 square: 750 before its closing edge (1,000 around); 340: 1,020.
    for (const Row& row : {Row{250, 1}, Row{333, 1}, Row{340, 2}, Row{2000, 2}}) {
        SCOPED_TRACE(row.side);
        DocumentFixture fixture;
        WithSquares(fixture);
        // The dot lies well away from Q1, so the union can't absorb it and must either keep or
        // drop it.
        fixture.Find(u"Q1")->InsertAfter(NewSquare(u"dot", 300000, 300000, row.side));
        Selection selection = fixture.Select({u"Q1", u"dot"});
        std::unique_ptr<PolyCurveObject> result(JoinCurvesCmd::BuildResult(selection, JoinCurvesCmd::Add));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetSubCurveCount(), row.curves);
    }
}

TEST(ShapePictureCommandsTest, AGroupFirstGivesTheAttributesOfItsFirstLeaf)
{
    DocumentFixture fixture;
    WithSquares(fixture);
    auto* group = new GroupObject;
    group->SetLabel(u"grp");
    PolyCurveObject* leaf = NewSquare(u"leaf", 120000, 90000, 30000);
    const VorelGDI::CFillSolid yellow(0x00FFFFu);
    // The fill is set on the leaf alone, not on the group, so the result can get it only by
    // looking inside.
    leaf->SetBrushFill(&yellow);
    group->AppendChild(leaf);
    // The group comes first in the tree as well as in the selection, so the test holds whichever
    // order decides.
    fixture.Find(u"Q1")->InsertBefore(group);
    Selection selection = fixture.Select({u"grp", u"Q1"});
    std::unique_ptr<PolyCurveObject> result(JoinCurvesCmd::BuildResult(selection, JoinCurvesCmd::Add));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(*result->GetBrushFill() == yellow);
}

// The four operations on two squares overlapping by a quarter and on a
// square and a disc centred on its corner, against the exact areas.
TEST(ShapePictureCommandsTest, BooleanOperationsGiveTheExactAreas)
{
    constexpr double side = 72000;
    constexpr double radius = 36000;
    const double square = side * side;
    struct Shapes
    {
        const char* name;
        std::function<DrawObject*()> second;
        double secondArea;
        // The area both shapes cover; the four expected results follow from this and the two
        // separate areas.
        double overlap;
    };
    // The squares run from 100000 to 172000 and from 136000 to 208000, sharing 36000 a side. The
    // disc is centred on the first square's far corner, so exactly a quarter of it lies inside.
    const std::vector<Shapes> pairs = {
        {"two squares", [] { return NewSquare(u"second", 136000, 136000, 72000); }, square, 36000.0 * 36000.0},
        {"a square and a disc", [] { return NewDisc(u"second", 172000, 172000, 36000); }, kPi * radius * radius,
         kPi * radius * radius / 4},
    };
    for (const Shapes& pair : pairs) {
        // The shared part is counted once. For the squares that is 5184 + 5184 - 1296 = 9072
        // million; Exclude takes the shared part off again, giving 7776 million.
        const double unionArea = square + pair.secondArea - pair.overlap;
        const std::vector<std::pair<int, double>> operations = {
            {JoinCurvesCmd::Add, unionArea},
            {JoinCurvesCmd::Subtract, square - pair.overlap},
            {JoinCurvesCmd::Intersect, pair.overlap},
            {JoinCurvesCmd::Exclude, unionArea - pair.overlap},
        };
        for (const auto& [operation, exact] : operations) {
            SCOPED_TRACE(std::string(pair.name) + ", operation " + std::to_string(operation));
            DocumentFixture fixture;
            // The order matters for Subtract, which takes the second shape from the first; the
            // second is inserted after it and also selected after it.
            fixture.Find(u"A")->InsertAfter(NewSquare(u"first", 100000, 100000, 72000));
            fixture.Find(u"first")->InsertAfter(pair.second());
            Selection selection = fixture.Select({u"first", u"second"});
            std::unique_ptr<PolyCurveObject> result(JoinCurvesCmd::BuildResult(selection, operation));
            ASSERT_NE(result, nullptr);
            // A tenth of a per cent is allowed, since the disc is made of Beziers and is flattened
            // for measuring, so it is never quite the true circle.
            EXPECT_NEAR(Area(result->GetPolyCurve()), exact, exact * 0.001);
        }
    }
}

// Where the rings run along whole segments of the sources, the result
// follows those segments: the disc's untouched quarters stay Beziers.
TEST(ShapePictureCommandsTest, JoinedOutlinesKeepTheSourceCurves)
{
    DocumentFixture fixture;
    fixture.Find(u"A")->InsertAfter(NewSquare(u"first", 100000, 100000, 72000));
    fixture.Find(u"first")->InsertAfter(NewDisc(u"second", 172000, 172000, 36000));
    Selection selection = fixture.Select({u"first", u"second"});
    std::unique_ptr<PolyCurveObject> result(JoinCurvesCmd::BuildResult(selection, JoinCurvesCmd::Add));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetSubCurveCount(), 1);
    const V2DCurve& outline = result->GetSubCurve(0);
    int controls = 0;
    // A first control point opens a Bezier segment, so this counts Beziers. Three of the disc's
    // quarters lie outside the square and could keep theirs.
    for (int i = 0; i < outline.GetPointCount(); ++i)
        if (V2DCurve::GetKind(outline.GetType(i)) == V2DCurve::FirstControl)
            ++controls;
    EXPECT_GE(controls, 2) << "the disc's whole quarters outside the square";
    // The count of controls alone would not notice an outline that was mostly flattened; the limit
    // on points does.
    EXPECT_LT(outline.GetPointCount(), 60) << "not a flattened ring";
}

TEST(ShapePictureCommandsTest, CurvesVisitorCollectsOneEntryPerShapeInObjectCoordinates)
{
    DocumentFixture fixture;
    WithSquares(fixture);
    CreateCurvesVisitor visitor(&fixture.GetDocument());
    DrawObject* q2 = fixture.Find(u"Q2");
    EXPECT_EQ(q2->Accept(&visitor), 0);
    ASSERT_EQ(visitor.GetCurves().GetCount(), 1);
    // Q2 does not stand at the page origin, so a box from 0 to 72000 shows that the visitor leaves
    // out the object's transform.
    EXPECT_EQ(visitor.GetAllCurves().GetBBox(), CRect(0, 0, 72000, 72000));
    // A null object gives 1, where the shape accepted above gave 0.
    EXPECT_EQ(visitor.VisitDrawObject(nullptr), 1);
}

// ------------------------------------------------------------------ merging

struct ShapeMergeRow
{
    const char* name;
    // Called for every step just before it runs, so it can vary the values or, for mesh edits,
    // change the warp again.
    std::function<CmdPtr(DocumentFixture&, int step)> make;
    std::vector<const char16_t*> selection;
    std::function<void(DocumentFixture&)> setup;
    int steps;
    // How many steps are left on the stack after folding; equal to steps when the command never
    // folds.
    int undoSteps;
};

TEST(ShapePictureCommandsTest, MergingOfShapeCommands)
{
    auto startAngle = [](DocumentFixture&, int step) {
        ArcParameters parameters;
        // Sets the start angle alone. Edits that differ only in that value are the ones expected
        // to fold.
        parameters.SetStartAngle(0.1 * (step + 1));
        return CmdPtr(new ArcCmd(parameters));
    };
    const std::vector<ShapeMergeRow> rows = {
        {"start-angle drags", startAngle, {u"R"}, WithArc, 5, 1},
        {"a sweep typed after start-angle drags",
         [startAngle](DocumentFixture& fixture, int step) {
             // Steps 0 to 2 drag the start angle and fold into one; step 3 sets the sweep, which
             // is another value, so four commands leave two steps.
             if (step < 3)
                 return startAngle(fixture, step);
             ArcParameters parameters;
             parameters.SetSweep(2.0);
             return CmdPtr(new ArcCmd(parameters));
         },
         {u"R"}, WithArc, 4, 2},
        {"3-D sets", [](DocumentFixture&, int step) { return CmdPtr(new ThreeDCmd(Deep(4000 + step))); }, {u"S"},
         WithThreeD, 2, 2},
        {"mesh edits",
         [](DocumentFixture& fixture, int step) {
             return CmdPtr(new WarpEditCmd(WarpCmd::MoveNodes, EditMesh(fixture, 2 + step)));
         },
         {u"W"}, WithWarp, 2, 2},
        {"mesh applications",
         [](DocumentFixture&, int step) {
             VorelGDI::CWarpMesh mesh;
             // The column count goes from 2 to 3, so the second application really differs from
             // the first.
             mesh.Create(2 + step, 2, CRect(0, 0, 10, 10), true);
             return CmdPtr(new WarpApplyCmd(&mesh));
         },
         {u"W"}, WithWarp, 2, 2},
    };
    for (const ShapeMergeRow& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        // Called unchecked, so unlike the hint rows every row here needs a setup.
        row.setup(fixture);
        // Taken before the loop because a mesh edit changes the warp while its command is still
        // being built; a later dump would already include that.
        const std::string before = Dump(fixture);
        for (int step = 0; step < row.steps; ++step)
            RunStep(fixture, row.make(fixture, step), fixture.Select(row.selection));
        const std::string after = Dump(fixture);
        EXPECT_EQ(Stack(fixture).UndoSize(), row.undoSteps);
        for (int i = 0; i < row.undoSteps; ++i)
            ASSERT_TRUE(Stack(fixture).Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
        for (int i = 0; i < row.undoSteps; ++i)
            ASSERT_TRUE(Stack(fixture).Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture));
    }
}

// Merged drags keep the first drag's saved values and the last one's.
TEST(ShapePictureCommandsTest, MergedArcDragsUndoToTheFirstAngle)
{
    DocumentFixture fixture;
    WithArc(fixture);
    auto* arc = dynamic_cast<ArcObject*>(fixture.Find(u"R"));
    for (int step = 1; step <= 3; ++step) {
        ArcParameters parameters;
        // The angles are 0.5, 1.0 and 1.5. Undo must pass over 1.0 and 0.5 and return to 0.
        parameters.SetStartAngle(0.5 * step);
        RunStep(fixture, CmdPtr(new ArcCmd(parameters)), fixture.Select({u"R"}));
    }
    EXPECT_DOUBLE_EQ(arc->GetStartAngle(), 1.5);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_DOUBLE_EQ(arc->GetStartAngle(), 0);
    // The drags set only the start angle, so the half turn must come through folding and Undo
    // untouched.
    EXPECT_DOUBLE_EQ(arc->GetArcLength(), ArcObject::FullTurn / 2);
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_DOUBLE_EQ(arc->GetStartAngle(), 1.5);
}

// ------------------------------------------------------------ random walk

namespace {

// Every drawable the user can select under the spreads' layers, groups'
// members included; a 3-D object or a warp is selected as a whole, never
// its content.
void CollectDrawables(Tree* node, std::vector<DrawObject*>& objects)
{
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        if (!object)
            continue;
        // Layers are drawables too, but they are not offered for selection; the walk still goes
        // down into them.
        if (!dynamic_cast<Layer*>(object))
            objects.push_back(object);
        // Groups are entered, so a group and one of its members can both end up in the same
        // selection.
        if (!dynamic_cast<ThreeDObject*>(object) && !dynamic_cast<WarpObject*>(object))
            CollectDrawables(object, objects);
    }
}

CmdPtr RandomShapeCommand(std::mt19937& random)
{
    // Fifteen equally likely draws, with 14 going to the default. Many won't suit the objects
    // picked, which is intended: a command that can't act must still undo properly.
    switch (std::uniform_int_distribution<int>(0, 14)(random)) {
    // Gives values from 2000 to 6500 in steps of 500.
    case 0: return CmdPtr(new ThreeDCmd(Deep(2000 + std::uniform_int_distribution<int>(0, 9)(random) * 500)));
    case 1: return CmdPtr(new ThreeDCmd(ThreeDCmd::Remove));
    case 2: return CmdPtr(new ThreeDCmd(ThreeDCmd::PutBack));
    case 3: return CmdPtr(new WarpCmd(WarpCmd::Apply, WarpObject::IdMeshWarpRectangle + 4));
    case 4: return CmdPtr(new WarpCmd(WarpCmd::Remove, 0));
    case 5: return CmdPtr(new WarpCmd(WarpCmd::RemoveAndPark, 0));
    case 6: return CmdPtr(new WarpCmd(WarpCmd::PutBack, 0));
    case 7: {
        VorelGDI::CWarpMesh mesh;
        mesh.Create(2, 3, CRect(0, 0, 100, 100), true);
        return CmdPtr(new WarpApplyCmd(&mesh));
    }
    case 8: {
        ArcParameters parameters;
        parameters.SetStartAngle(std::uniform_int_distribution<int>(0, 6)(random) * 0.5);
        return CmdPtr(new ArcCmd(parameters));
    }
    case 9: return CmdPtr(new CombineCurvesCmd);
    case 10: return CmdPtr(new JoinCurvesCmd(std::uniform_int_distribution<int>(0, 3)(random)));
    case 11: return CmdPtr(new TransformSelectionCmd(4, V2DLtTranslate(3000, -2000), true));
    case 12: return CmdPtr(new DeleteCmd(true));
    case 13: return CmdPtr(new ConvertToArtTextCmd);
    default: {
        ArcParameters parameters;
        parameters.SetPie(std::uniform_int_distribution<int>(0, 1)(random) == 1);
        return CmdPtr(new ArcCmd(parameters));
    }
    }
}

} // namespace

TEST(ShapePictureCommandsRandomWalk, UndoingEverythingGivesTheFirstDocument)
{
    // A fixed seed makes a failing run repeatable. The engine's output is set by the standard but
    // that of the distributions is not, so another standard library may walk a different way.
    const unsigned seed = 20261229u;
    std::printf("random walk seed %u\n", seed);
    std::mt19937 random(seed);
    DocumentFixture fixture;
    // The walk starts with a 3-D object, a warp, an arc and plain squares, so the edit and removal
    // commands have something to act on from the first turn.
    WithThreeD(fixture);
    WithWarp(fixture);
    WithArc(fixture);
    WithSquares(fixture);
    // Frames for the conversion to artistic text.
    AddTextFrame(fixture, u"first frame");
    AddTextFrame(fixture, u"second frame\nof two lines");
    DornelDoc& doc = fixture.GetDocument();
    VCCmdStack* stack = doc.GetCmdStack();
    // Far more than 2000 turns can fill. If old steps fell off the stack, undoing everything could
    // not reach the first document.
    stack->SetStackSize(100000);
    const std::string first = Dump(fixture);
    int commands = 0;
    for (int step = 0; step < 2000; ++step) {
        // About one turn in ten undoes, one in ten redoes and the rest run a command, so new
        // commands often start from a partly undone document.
        const int roll = std::uniform_int_distribution<int>(0, 9)(random);
        if (roll == 0) {
            // The work is in the condition: the loop ends after n steps or as soon as there is
            // nothing left to undo.
            for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0 && stack->Undo(); --n) {
            }
            continue;
        }
        if (roll == 1) {
            for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0 && stack->Redo(); --n) {
            }
            continue;
        }
        // Gathered afresh each turn, because the command or Undo before may have taken objects out
        // of the tree.
        std::vector<DrawObject*> objects;
        for (int i = 0; i < doc.GetSpreadCount(); ++i)
            CollectDrawables(doc.GetSpread(i), objects);
        // Joins and deletes drain the document; undo keeps it stocked.
        if (objects.size() < 6) {
            stack->Undo();
            continue;
        }
        ++commands;
        Selection selection(&doc);
        // Picks may repeat, and AddObject refuses repeats, so three draws can give a selection of
        // one or two.
        for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0; --n)
            selection.AddObject(objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)]);
        // Names the turn in any failure reported while its command runs.
        SCOPED_TRACE("step " + std::to_string(step));
        RunStep(fixture, RandomShapeCommand(random), selection);
    }
    // Guards the test itself: around 1600 commands are expected, and a walk that mostly undid or
    // skipped would prove little.
    EXPECT_GT(commands, 1200);
    // The walk may stop with steps undone. Redoing them first makes the dump the true end of the
    // stack, which the final Redo loop has to reach again.
    while (stack->Redo()) {
    }
    const std::string last = Dump(fixture);
    std::printf("%d commands, %d steps to undo\n", commands, stack->UndoSize());
    while (stack->Undo()) {
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, first, Dump(fixture));
    while (stack->Redo()) {
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, last, Dump(fixture));
}

// Bitmap fills made while a picture draws stay tied to a document
// resource: the picture's own, the document's of the same pixels, or a new
// one registered with the document.
TEST(ShapePictureCommandsTest, CurvesContextTiesBitmapFillsToResources)
{
    DocumentFixture fixture;
    ResourceManager* resources = fixture.GetDocument().GetResourceManager();
    // Two calls with the same red value give separate bitmaps with equal pixels, which is what the
    // search for an existing resource is tested with.
    auto bitmap = [](BYTE red) {
        Kernel::CPtr<VorelGDI::CLtBitmap> made(new VorelGDI::CLtBitmap);
        made->Create(4, 4, 32, 1, 0);
        made->Clear(red, 0, 0);
        return made;
    };
    CreateCurvesRC context(&fixture.GetDocument());
    Kernel::CPtr<VorelGDI::CLtBitmap> own = bitmap(200);
    std::unique_ptr<FillBitmap> plain(context.CreateFillBitmap(own.get()));
    // Without a current resource the fill stays untied, even though the context knows the
    // document.
    EXPECT_EQ(plain->GetResource(), nullptr) << "no picture is drawing";

    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource(resources));
    // The picture's resource holds the same bitmap the fill is asked for, so once it is current
    // the fill is tied to it.
    picture->Attach(Kernel::CPtr<VorelGDI::CBitmap>(own.get()), true);
    context.SetCurrentResource(picture.get());
    std::unique_ptr<FillBitmap> tied(context.CreateFillBitmap(own.get()));
    EXPECT_EQ(tied->GetResource(), picture.get());

    Kernel::CPtr<VorelGDI::CLtBitmap> other = bitmap(10);
    // Counted after the picture's resource exists, so that one can't be mistaken for the new
    // registration.
    const int before = resources->GetCount();
    // These pixels match neither the picture's nor a resource of the document, so one is added.
    std::unique_ptr<FillBitmap> made(context.CreateFillBitmap(other.get()));
    ASSERT_NE(made->GetResource(), nullptr);
    EXPECT_NE(made->GetResource(), picture.get());
    EXPECT_EQ(resources->GetCount(), before + 1);
    // The temporary bitmap lives until the end of this statement, long enough for the call. Being
    // another object with the same pixels, it shows that the match is by content.
    std::unique_ptr<FillBitmap> found(context.CreateFillBitmap(bitmap(10).get()));
    EXPECT_EQ(found->GetResource(), made->GetResource()) << "the same pixels find the same resource";
    EXPECT_EQ(resources->GetCount(), before + 1);
}

// A ring that passes no node of the sources cannot be mapped back: a large
// one becomes a fitted smooth curve, a small one a polyline. The lens of two
// discs whose nodes lie off it (every 45 degrees from 22.5).
TEST(ShapePictureCommandsTest, RingsThatMeetNoSourceNodeAreFittedOrStraight)
{
    struct Row
    {
        // The distance between centres sets the lens's height: with radius 36000 and 70000 apart
        // it is 2 * sqrt(36000² - 35000²), about 16,850.
        int distance;
        bool smooth;
    };
    // Lenses about 16,900 and 5,400 units tall.
    for (const Row& row : {Row{70000, true}, Row{71800, false}}) {
        SCOPED_TRACE(row.distance);
        DocumentFixture fixture;
        auto turnedDisc = [](const char16_t* label, int cx) {
            auto* disc = new PolyCurveObject;
            disc->SetLabel(label);
            V2DCurve circle;
            // Starting at an eighth of pi puts the nearest nodes 22.5 degrees off the line between
            // the centres. The wider lens reaches only about 13.5 degrees to either side, so its
            // ring passes none.
            circle.AppendEllipse(36000, 36000, VCAngle::FromRadians(kPi / 8), VCAngle::FromRadians(2 * kPi), cx,
                                 100000, false);
            disc->SetSingleCurve(circle);
            const VorelGDI::CFillSolid blue(0xFF0000u);
            disc->SetBrushFill(&blue);
            return disc;
        };
        fixture.Find(u"A")->InsertAfter(turnedDisc(u"one", 100000));
        fixture.Find(u"one")->InsertAfter(turnedDisc(u"two", 100000 + row.distance));
        Selection selection = fixture.Select({u"one", u"two"});
        std::unique_ptr<PolyCurveObject> result(JoinCurvesCmd::BuildResult(selection, JoinCurvesCmd::Intersect));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->GetSubCurveCount(), 1);
        const V2DCurve& lens = result->GetSubCurve(0);
        bool curved = false;
        // One Bezier anywhere is enough to call the ring curved; a polyline has none.
        for (int i = 0; i < lens.GetPointCount(); ++i)
            curved = curved || V2DCurve::GetKind(lens.GetType(i)) == V2DCurve::FirstControl;
        EXPECT_EQ(curved, row.smooth);
        EXPECT_TRUE(lens.IsClosed());
        const CRect box = lens.GetBBox();
        // Equal discs make the lens symmetric about the midpoint, 135000 for the first row. The
        // 100 units allow for fitting and rounding.
        EXPECT_NEAR(box.CenterPoint().x, 100000 + row.distance / 2, 100);
        EXPECT_NEAR(box.CenterPoint().y, 100000, 100);
    }
}
