#include "CommandUndoRedoRows.h"

namespace CommandUndoRedo {

// Text flow, imports, 3-D effects, warps, curves.
std::vector<CommandRow> FlowAndEffectCommandRows()
{
    return {
        // --- text flowed into frames and new pages, text imported, images flowed
        SiteRow("flow text on into new pages with frames",
                [](DocumentFixture& fixture) { PageFrame(fixture, 160); },
                [](DocumentFixture& fixture) {
                    auto* command = new AutoFlowCmd(&fixture.GetDocument(), nullptr);
                    command->SetLayoutFromFrame(static_cast<Frame*>(fixture.Find(u"T")));
                    return command;
                }),
        SiteRow("flow text that fits", [](DocumentFixture& fixture) { PageFrame(fixture, 3); },
                [](DocumentFixture& fixture) {
                    auto* command = new AutoFlowCmd(&fixture.GetDocument(), nullptr);
                    command->SetLayoutFromFrame(static_cast<Frame*>(fixture.Find(u"T")));
                    return command;
                },
                false),
        SiteRow("import a text file into a frame", [](DocumentFixture& fixture) { PageFrame(fixture, 2); },
                [](DocumentFixture& fixture) {
                    return TextImportInto(fixture, new TextImportCmd(&fixture.GetDocument(), nullptr),
                                          "caf\xE9\r\nsecond line");
                }),
        SiteRow("paste text into a frame", [](DocumentFixture& fixture) { PageFrame(fixture, 2); },
                [](DocumentFixture& fixture) {
                    return TextImportInto(fixture, new TextClipboardImportCmd(&fixture.GetDocument(), nullptr),
                                          "\xEF\xBB\xBFpasted");
                }),
        SiteRow("flow an album without images into no frames", SiteFixtures::WithSitePages,
                [](DocumentFixture& fixture) {
                    return new ImageAutoFlowCmd(&fixture.GetDocument(), ImageFileAlbum(CString(u"empty")));
                },
                false),
        // ---- 3-D effects, mesh warps, curves and arcs
        {"give plain objects a 3-D effect",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ShapeFixtures::Deep(5000))); },
         {u"A", u"B"}},
        // Only the parameter set changes: the dump must show it.
        {"a 3-D object's parameters",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ShapeFixtures::Deep(9000))); },
         {u"S"},
         true,
         ShapeFixtures::WithThreeD},
        {"3-D on a plain and a 3-D object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ShapeFixtures::Deep(4000))); },
         {u"S", u"B"},
         true,
         ShapeFixtures::WithThreeD},
        {"remove 3-D effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::Remove)); },
         {u"A", u"S"},
         true,
         ShapeFixtures::WithThreeD},
        {"put a removed 3-D effect back",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::PutBack)); },
         {u"B", u"A"},
         true,
         ShapeFixtures::WithParkedThreeD},
        {"warp an object with layer effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Apply, 0)); },
         {u"A"}},
        {"warp an object into an envelope",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Apply, WarpObject::IdMeshWarpRectangle + 5));
         },
         {u"B"}},
        {"remove a warp",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Remove, 0)); },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"remove and park a warp",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::RemoveAndPark, 0)); },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"put a parked warp back",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::PutBack, 0)); },
         {u"B"},
         true,
         ShapeFixtures::WithParkedWarp},
        {"a warp on two objects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Apply, 0)); },
         {u"A", u"B"},
         false},
        // Only the mesh changes: the dump must show it.
        {"move mesh nodes",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::MoveNodes, ShapeFixtures::EditMesh(fixture, 2)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"add a mesh node",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::AddNode, ShapeFixtures::EditMesh(fixture, 6)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"delete mesh nodes",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::DeleteNodes, ShapeFixtures::EditMesh(fixture, 8)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"change a mesh node's type",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(
                 new WarpEditCmd(WarpCmd::ChangeNodeType, ShapeFixtures::EditMesh(fixture, 10)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"reset a mesh",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::ResetMesh, ShapeFixtures::EditMesh(fixture, 1)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"reset a mesh outline",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(
                 new WarpEditCmd(WarpCmd::ResetMeshOutline, ShapeFixtures::EditMesh(fixture, 12)));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"apply a mesh to a plain object",
         [](DocumentFixture&) {
             VorelGDI::CWarpMesh mesh;
             mesh.Create(3, 2, CRect(0, 0, 100, 100), true);
             mesh.SetFromV2DEnvelopeStyle(4);
             return Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&mesh));
         },
         {u"B"}},
        {"apply a mesh to a warped object",
         [](DocumentFixture&) {
             VorelGDI::CWarpMesh mesh;
             mesh.Create(3, 3, CRect(0, 0, 100, 100), true);
             return Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&mesh));
         },
         {u"W"},
         true,
         ShapeFixtures::WithWarp},
        {"drag an arc's start angle",
         [](DocumentFixture&) {
             ArcParameters parameters;
             parameters.SetStartAngle(0.75);
             return Kernel::CPtr<SelectionCmd>(new ArcCmd(parameters));
         },
         {u"R"},
         true,
         ShapeFixtures::WithArc},
        {"an arc's sweep and pie flag beside another object",
         [](DocumentFixture&) {
             ArcParameters parameters;
             parameters.SetSweep(1.5);
             parameters.SetPie(true);
             return Kernel::CPtr<SelectionCmd>(new ArcCmd(parameters));
         },
         {u"A", u"R"},
         true,
         ShapeFixtures::WithArc},
        {"combine curves on two spreads",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new CombineCurvesCmd); },
         {u"Q1", u"Q3", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"add overlapping squares",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Add)); },
         {u"Q1", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"subtract a square",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Subtract)); },
         {u"Q2", u"Q1"},
         true,
         ShapeFixtures::WithSquares},
        {"intersect squares",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Intersect)); },
         {u"Q1", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"exclude squares",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Exclude)); },
         {u"Q1", u"Q2"},
         true,
         ShapeFixtures::WithSquares},
        {"add a box to a square",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Add)); },
         {u"Q1", u"B"},
         true,
         ShapeFixtures::WithSquares},
        // Nothing is left, so nothing changes.
        {"intersect shapes that do not overlap",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Intersect)); },
         {u"Q1", u"Q3"},
         false,
         ShapeFixtures::WithSquares},
        {"convert objects on two spreads to pictures",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new ConvertSelectionCmd(&ShapeFixtures::PngFilters()));
         },
         {u"A", u"E", u"B"}},
        {"convert one object that crops to its wrap",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new ConvertSelectionCmd(&ShapeFixtures::PngFilters()));
         },
         {u"K"},
         true,
         WithClipAndWrap},
        {"remove a warp from an object without one",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Remove, 0)); },
         {u"A"},
         false},
        {"remove the outer of two warps",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::Remove, 0)); },
         {u"WW"},
         true,
         ShapeFixtures::WithNestedWarp},
        // The 3-D object's content keeps its own fill when the 3-D object
        // comes back.
        {"combine a curve with a 3-D object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new CombineCurvesCmd); },
         {u"Q1", u"S"},
         true,
         ShapeFixtures::WithThreeDAndSquares},
        {"join a 3-D object and a square",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Add)); },
         {u"S", u"Q1"},
         true,
         ShapeFixtures::WithThreeDAndSquares},
    };
}

} // namespace CommandUndoRedo
