#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "commands/objects/ThreeDCmd.h"
#include "model/Selection.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "document/text/StoryRoot.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/services/DialogService.h"

namespace {

using namespace CmdTargetSite;
using ToolCmdTargetTest = CmdTargetTest;

constexpr UINT kInstantThreeD = 34502;
constexpr UINT kFilterEffects = 34508;
constexpr UINT kApplyThreeDEffects = 1233;

ThreeDObject* ThreeDAround(DrawObject* object)
{
    return object ? dynamic_cast<ThreeDObject*>(object->GetParentDrawObject()) : nullptr;
}

} // namespace

namespace {

// Two closed curves, P and Q, selected: what Instant 3-D extrudes.
void SelectingTwoSquares(Commands& c)
{
    c.AddCurve(u"P", {0});
    c.AddCurve(u"Q", {200000});
    c.Select({u"P", u"Q"});
}

} // namespace

// Instant 3-D wraps each selected object in a 3-D effect as one step that
// Undo takes back exactly.
TEST_F(ToolCmdTargetTest, InstantThreeDIsOneStepForTheWholeSelection)
{
    const StepRow row{"instant 3-D", kInstantThreeD, SelectingTwoSquares, -1, 0, kApplyThreeDEffects,
                      [](Commands& c) {
                          EXPECT_NE(ThreeDAround(c.Find(u"P")), nullptr);
                          EXPECT_NE(ThreeDAround(c.Find(u"Q")), nullptr);
                          EXPECT_NE(ThreeDAround(c.Find(u"P")), ThreeDAround(c.Find(u"Q")));
                          // Drawn at once, not when something else asks.
                          EXPECT_TRUE(ThreeDAround(c.Find(u"P"))->IsPreviewUpToDate());
                      }};
    ExpectOneUndoableStep(row);
}

// The box round the pixels of the solid's blue.
QRect BlueBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qBlue(pixel) > qRed(pixel) + 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Drawn right after Instant 3-D, the solid stands where a drawing of it
// made afresh puts it.
TEST_F(ToolCmdTargetTest, TheSolidIsFirstDrawnWhereLaterDrawingsPutIt)
{
    Commands c;
    PolyCurveObject* square = c.AddCurve(u"P", {150000});
    const VorelGDI::CFillSolid blue(0xC08030u);
    square->SetBrushFill(&blue);
    c.Select({u"P"});
    c.Harness().View().RedrawAll(true);
    c.Harness().Settle();
    ASSERT_TRUE(c.Run(kInstantThreeD));
    c.Harness().Settle();
    const QRect first = BlueBox(c.Harness().Grab());
    ThreeDObject* solid = ThreeDAround(c.Find(u"P"));
    ASSERT_NE(solid, nullptr);
    solid->InvalidatePreview(0);
    for (int tries = 3; tries > 0 && !solid->IsPreviewUpToDate(); --tries)
        solid->UpdatePreview(solid->Get3dResolution(), true);
    const QRect later = BlueBox(c.Harness().FreshRender());
    ASSERT_FALSE(later.isEmpty());
    EXPECT_EQ(first, later) << "first " << first.x() << "," << first.y() << " " << first.width() << "x" << first.height();
}

// With nothing selected neither command is offered; a removed effect comes
// back with its own parameters rather than new ones.
TEST_F(ToolCmdTargetTest, InstantThreeDPutsBackARemovedEffectWithItsParameters)
{
    Commands c;
    c.Select({});
    EXPECT_FALSE(c.Update(kInstantThreeD).enabled);
    EXPECT_FALSE(c.Update(kFilterEffects).enabled);

    c.AddCurve(u"P", {0});
    c.Select({u"P"});
    ASSERT_TRUE(c.Update(kInstantThreeD).enabled);
    ASSERT_TRUE(c.Run(kInstantThreeD));
    ThreeDObject* made = ThreeDAround(c.Find(u"P"));
    ASSERT_NE(made, nullptr);
    V3dApplet::Parameters own = made->GetParameters();
    own.SetLength(0, own.GetLength(0) + 3000);
    made->SetParameters(own);

    // Taken off, then Instant 3-D again: the same effect returns.
    Selection selection(&c.Doc(), made);
    ThreeDCmd remove(ThreeDCmd::Remove);
    remove.Do(&selection);
    ASSERT_EQ(ThreeDAround(c.Find(u"P")), nullptr);
    c.Select({u"P"});
    ASSERT_TRUE(c.Run(kInstantThreeD));
    ASSERT_NE(ThreeDAround(c.Find(u"P")), nullptr);
    EXPECT_EQ(ThreeDAround(c.Find(u"P"))->GetParameters().GetLength(0), own.GetLength(0));
}

// An open curve would extrude to nothing: Instant 3D is not offered for it,
// nor for a selection that holds one, while Filter Effects still is.
TEST_F(ToolCmdTargetTest, InstantThreeDIsNotOfferedForAnOpenCurve)
{
    Commands c;
    c.AddCurve(u"P", {0});
    V2DPolyCurve open;
    open.AddCurve(ShapeTest::Polyline({{0, 0}, {50000, 50000}, {100000, 0}}));
    auto* curve = new PolyCurveObject;
    curve->SetCurve(open);
    curve->SetLabel(u"open");
    c.PrintingLayer()->AddObject(curve, true);
    c.Select({u"open"});
    EXPECT_FALSE(c.Update(kInstantThreeD).enabled);
    EXPECT_TRUE(c.Update(kFilterEffects).enabled);
    c.Select({u"P", u"open"});
    EXPECT_FALSE(c.Update(kInstantThreeD).enabled);
    c.Select({u"P"});
    EXPECT_TRUE(c.Update(kInstantThreeD).enabled);
}

// Filter Effects opens the layer-effects dialog on the selection; Cancel
// changes nothing.
TEST_F(ToolCmdTargetTest, FilterEffectsOpensTheLayerEffectsDialog)
{
    Commands c;
    c.Select({u"A"});
    ASSERT_TRUE(c.Update(kFilterEffects).enabled);
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(kFilterEffects));
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(dialogs.GetShown().front(), QStringLiteral("DornelLayerEffectsDlg"));
    EXPECT_EQ(c.Stack().UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
}

namespace {

constexpr UINT kPathNone = 38300;
constexpr UINT kPathCircle = 38302;
constexpr UINT kPathWave = 38306;

ArtTextObject* AddArtText(Commands& c)
{
    static Story::FixedMetricsFontProvider fonts;
    auto* art = new ArtTextObject;
    art->SetLabel(u"AT");
    art->CreateStory(&c.Doc().GetTextRoot());
    art->GetArtLayout()->SetFontProvider(&fonts);
    art->GetArtStory()->SetText(CString(u"Round and round"));
    art->SetTextSize(12000);
    c.Find(u"A")->InsertAfter(art);
    art->Compose();
    return art;
}

PathTextObject* SelectedPathText(Commands& c)
{
    Selection* selection = c.View().GetSelection();
    return selection && selection->GetCount() == 1 ? dynamic_cast<PathTextObject*>(selection->GetAt(0)) : nullptr;
}

} // namespace

// The path presets put artistic text on a path, change its path, and take
// it off again, each one step; the checked preset is the text's own.
TEST_F(ToolCmdTargetTest, PathPresetsPutTextOnAPathChangeItAndTakeItOff)
{
    Commands c;
    AddArtText(c);
    c.Select({u"A"});
    EXPECT_FALSE(c.Update(kPathCircle).enabled) << "only artistic text takes a path";
    c.Select({u"AT"});
    ASSERT_TRUE(c.Update(kPathCircle).enabled);
    EXPECT_EQ(c.Update(kPathCircle).check, 0);
    // "None" on text without a path does nothing.
    const int steps = c.Stack().UndoSize();
    c.Run(kPathNone);
    EXPECT_EQ(c.Stack().UndoSize(), steps);

    const std::string plain = DocumentDump::DumpDocument(c.Doc());
    ASSERT_TRUE(c.Run(kPathCircle));
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    ASSERT_NE(SelectedPathText(c), nullptr);
    EXPECT_EQ(SelectedPathText(c)->GetStyleID(), int(kPathCircle - kPathNone - 1));
    EXPECT_EQ(c.Update(kPathCircle).check, 1);
    EXPECT_EQ(c.Update(kPathWave).check, 0);

    ASSERT_TRUE(c.Run(kPathWave));
    ASSERT_NE(SelectedPathText(c), nullptr);
    EXPECT_EQ(SelectedPathText(c)->GetStyleID(), int(kPathWave - kPathNone - 1));

    ASSERT_TRUE(c.Run(kPathNone));
    EXPECT_EQ(SelectedPathText(c), nullptr);
    EXPECT_EQ(c.Stack().UndoSize(), steps + 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(c.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, plain, DocumentDump::DumpDocument(c.Doc()));
}


namespace {

WarpObject* WarpAround(DrawObject* object)
{
    return object ? dynamic_cast<WarpObject*>(object->GetParentDrawObject()) : nullptr;
}

} // namespace

// Warp puts a mesh warp on the selected object as one step; a preset
// reshapes a warped object's mesh as one step; "None" takes the warp off
// and Reattach brings the same warp back.
TEST_F(ToolCmdTargetTest, WarpCommandsPutOnReshapeTakeOffAndReattachAMeshWarp)
{
    Commands c;
    c.Select({u"A"});
    ASSERT_TRUE(c.Update(35325).enabled);
    EXPECT_FALSE(c.Update(WarpObject::IdReattachMeshWarp).enabled) << "nothing to reattach yet";
    const std::string plain = DocumentDump::DumpDocument(c.Doc());
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(35325));
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    WarpObject* warp = WarpAround(c.Find(u"A"));
    ASSERT_NE(warp, nullptr);

    // A preset on the warped object: one step, the mesh changed.
    c.SelectObjects({warp});
    ASSERT_NE(warp->GetMesh(), nullptr);
    const VorelGDI::CWarpMesh before = *warp->GetMesh();
    ASSERT_TRUE(c.Run(38280));
    EXPECT_EQ(c.Stack().UndoSize(), steps + 2);
    EXPECT_FALSE(*warp->GetMesh() == before);
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_TRUE(*warp->GetMesh() == before);
    ASSERT_TRUE(c.Stack().Redo());

    // None takes it off; Reattach on the object brings it back.
    ASSERT_TRUE(c.Run(WarpObject::IdMeshWarpNone));
    EXPECT_EQ(WarpAround(c.Find(u"A")), nullptr);
    c.Select({u"A"});
    ASSERT_TRUE(c.Update(WarpObject::IdReattachMeshWarp).enabled);
    ASSERT_TRUE(c.Run(WarpObject::IdReattachMeshWarp));
    EXPECT_NE(WarpAround(c.Find(u"A")), nullptr);
    while (c.Stack().UndoSize() > steps)
        ASSERT_TRUE(c.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, plain, DocumentDump::DumpDocument(c.Doc()));
}
