/*
 * Runs the picture commands against a small document and checks what they change, which hints they
 * send and how undo and redo behave. A test builds its own document, and most hand their command
 * to RunStep, which wraps it in one transaction and so makes one step on the document's command
 * stack. Results are read straight from the objects or compared as text dumps of the whole
 * document. Object pointers found before a command are used again after it and after Undo, so the
 * commands have to change objects in place, not swap them for new ones.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "PictureFixtures.h"
#include "commands/shapes/AdjustImageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ColourMapperCmd.h"
#include "commands/styles/ColourReplaceCmd.h"
#include "commands/shapes/CropCmd.h"
#include "commands/pages/DocResourceCmd.h"
#include "commands/shapes/ImagePreviewCommand.h"
#include "commands/shapes/PictureFrameCmd.h"
#include "commands/shapes/ReplaceImageFilterCmd.h"
#include "commands/shapes/ReplacePicResourceCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/FrameContentFit.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CSharpenParams.h"
#include "support/document/DocumentDump.h"

using namespace PictureFixtures;

namespace {

using CmdPtr = Kernel::CPtr<SelectionCmd>;

// The base class is built first, so object A already exists when WithPictures places Q, W, V and X
// after it.
struct Fixture : DocumentFixture
{
    Fixture() { WithPictures(*this); }
};

// The selection comes by value because DoSelectionCmd takes a pointer to it: whatever a command
// does to it stays in this copy. The transaction ends with the function, so the step is on the
// stack and can be undone as soon as RunStep returns.
void RunStep(DocumentFixture& fixture, const CmdPtr& command, Selection selection)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(command, &selection);
}

// Covers the whole document, so comparing two dumps also catches a change to an object that was
// not selected.
std::string Dump(DocumentFixture& fixture)
{
    return DocumentDump::DumpDocument(fixture.GetDocument());
}

VCCmdStack& Stack(DocumentFixture& fixture)
{
    return *fixture.GetDocument().GetCmdStack();
}

// The clip area's box on the page.
CRect PageClip(const DrawObject& object)
{
    // The curve is a local copy in the object's own coordinates. For Q the clip's left edge 3000
    // and the translation 20000 give 23000 on the page. The box comes back in whole units, which
    // is why tests that turn the picture allow a small difference.
    V2DPolyCurve clip = object.GetClipArea();
    clip.Transform(object.GetWorldTransform());
    return CRect(clip.GetBBox());
}

// Gives null for an object of another kind. Callers use the result at once, so the label has to
// name a bitmap, such as Q.
BitmapObject* Bitmap(DocumentFixture& fixture, const char16_t* label)
{
    return dynamic_cast<BitmapObject*>(fixture.Find(label));
}

} // namespace

// ------------------------------------------------------------------ hints

// The text-wrap hint (17) stays with the document and never reaches a
// listener.
TEST(PictureCommandsTest, EachCommandSendsItsHintsInOrder)
{
    // Rows hold factories instead of finished commands, because the fixture is made anew for each
    // row and some commands need the clip area or a selection from that very document.
    struct HintRow
    {
        const char* name;
        std::function<CmdPtr(DocumentFixture&)> make;
        std::vector<const char16_t*> selection;
        std::vector<LONG> doHints, undoHints, redoHints;
    };
    auto red = [] {
        auto* command = new ColourReplaceCmd;
        command->AddPair(VorelGDI::CRGBColour(Red), VorelGDI::CRGBColour(Blue));
        return CmdPtr(command);
    };
    // In each row do, undo and redo send the same codes in the same order. A plain node edit sends
    // 6 alone, while the other crops add 7. The filter command sends 6 and 7 twice around a single
    // 39, the adjust command only once. Giving a document resource sends nothing.
    const HintRow rows[] = {
        {"crop node edit", [](DocumentFixture&) { return CmdPtr(new CropCmd(0, Rect(0, 0, 900, 900), 0)); },
         {u"Q"}, {6}, {6}, {6}},
        {"crop pan",
         [](DocumentFixture& f) {
             return CmdPtr(new CropCmd(CropCmd::PanCropped, f.Find(u"Q")->GetClipArea(), V2DLtTranslate(10, 0), 0));
         },
         {u"Q"}, {6, 7}, {6, 7}, {6, 7}},
        {"crop and feather", [](DocumentFixture&) { return CmdPtr(new CropCmd(11, Rect(0, 0, 900, 900), 40)); },
         {u"Q"}, {6, 7}, {6, 7}, {6, 7}},
        {"crop feather", [](DocumentFixture&) { return CmdPtr(new CropCmd(13, 40)); }, {u"Q"}, {6, 7},
         {6, 7}, {6, 7}},
        {"picture frame", [](DocumentFixture&) { return CmdPtr(new PictureFrameCmd(2, 0x22)); }, {u"Q"}, {6, 7},
         {6, 7}, {6, 7}},
        {"replace a bitmap", [](DocumentFixture&) { return CmdPtr(new ReplacePicResourceCmd(Pixels(8, 8).get())); },
         {u"Q"}, {6, 7}, {6, 7}, {6, 7}},
        {"replace with a kind that does not fit",
         [](DocumentFixture&) { return CmdPtr(new ReplacePicResourceCmd(new VorelGDI::MetafileResource)); },
         {u"Q"}, {6, 7}, {6, 7}, {6, 7}},
        {"image filter", [](DocumentFixture&) { return CmdPtr(new ReplaceImageFilterCmd(new CSharpenParams(3))); },
         {u"Q"}, {6, 6, 39, 7, 7}, {6, 6, 39, 7, 7}, {6, 6, 39, 7, 7}},
        {"adjust", [](DocumentFixture&) { return CmdPtr(new AdjustImageCmd(nullptr, nullptr)); }, {u"Q"},
         {6, 39, 7}, {6, 39, 7}, {6, 39, 7}},
        {"preview", [](DocumentFixture& f) { return CmdPtr(new ImagePreviewCommand(f.Select({u"V"}), 1)); },
         {u"V"}, {6, 39, 7}, {6, 39, 7}, {6, 39, 7}},
        {"colour mapping", [](DocumentFixture&) { return CmdPtr(new ColourMapperCmd(nullptr)); }, {u"W"},
         {6, 39, 7}, {6, 39, 7}, {6, 39, 7}},
        {"replace colours", [red](DocumentFixture&) { return red(); }, {u"A"}, {6, 7}, {6, 7}, {6, 7}},
        {"document resource", [](DocumentFixture&) { return CmdPtr(new DocResourceCmd(Pixels(4, 4).get())); },
         {u"Q"}, {}, {}, {}},
    };
    for (const HintRow& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture fixture;
        HintLog log;
        // Added once the fixture is complete, so the hints from placing the pictures are not in
        // the log.
        fixture.GetDocument().AddListener(&log);
        RunStep(fixture, row.make(fixture), fixture.Select(row.selection));
        EXPECT_EQ(log.Codes(), row.doHints);
        // Emptied before Undo and again before Redo, so each comparison sees only the codes of its
        // own phase.
        log.hints.clear();
        ASSERT_TRUE(Stack(fixture).Undo());
        EXPECT_EQ(log.Codes(), row.undoHints);
        log.hints.clear();
        ASSERT_TRUE(Stack(fixture).Redo());
        EXPECT_EQ(log.Codes(), row.redoHints);
        // The log is declared after the fixture and is destroyed before it, so the document must
        // not hold its address beyond this block.
        fixture.GetDocument().RemoveListener(&log);
    }
}

// None of these commands merges: two in a row on the same selection are two
// steps.
TEST(PictureCommandsTest, TwoCommandsInARowStayTwoSteps)
{
    // The factory is called once for each step, so two separate command objects with equal content
    // meet on the stack, which is the case where a merge could happen.
    struct Row
    {
        const char* name;
        std::function<CmdPtr()> make;
        const char16_t* label;
    };
    const Row rows[] = {
        {"crop feather", [] { return CmdPtr(new CropCmd(CropCmd::SetFeather, 30)); }, u"Q"},
        {"crop node edit", [] { return CmdPtr(new CropCmd(0, Rect(0, 0, 800, 800), 0)); }, u"Q"},
        {"zoom", [] { return CmdPtr(new PictureFrameCmd(PictureFrameCmd::Zoom, 1.5)); }, u"Q"},
        {"pan", [] { return CmdPtr(new PictureFrameCmd(PictureFrameCmd::Pan, CSize(100, 0))); }, u"Q"},
        {"adjust", [] {
             const CSharpenParams sharpen(4);
             return CmdPtr(new AdjustImageCmd(&sharpen, nullptr));
         }, u"Q"},
        {"image filter", [] { return CmdPtr(new ReplaceImageFilterCmd(new CSharpenParams(2))); }, u"Q"},
        {"replace a bitmap", [] { return CmdPtr(new ReplacePicResourceCmd(Pixels(8, 8).get())); }, u"Q"},
        {"colour mapping", [] { return CmdPtr(new ColourMapperCmd(nullptr)); }, u"W"},
        {"replace colours", [] {
             auto* command = new ColourReplaceCmd;
             command->AddPair(VorelGDI::CRGBColour(Red), VorelGDI::CRGBColour(Blue));
             return CmdPtr(command);
         }, u"A"},
        {"document resource", [] { return CmdPtr(new DocResourceCmd(Pixels(4, 4).get())); }, u"Q"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture fixture;
        RunStep(fixture, row.make(), fixture.Select({row.label}));
        RunStep(fixture, row.make(), fixture.Select({row.label}));
        // Each RunStep has a transaction of its own; a merge would leave 1 here.
        EXPECT_EQ(Stack(fixture).UndoSize(), 2);
    }
}

TEST(PictureCommandsTest, DescriptionsByKind)
{
    // The commands are only asked for their text and never run, so null resources, empty
    // selections and missing colour pairs are enough.
    struct Row
    {
        CmdPtr command;
        const char* text;
    };
    // Of the crop kinds only pan, scale and rotate have a text of their own; the others listed
    // share "Square Crop". The document resource command has an empty description.
    const Row rows[] = {
        {CmdPtr(new CropCmd(0, 0)), "Square Crop"},
        {CmdPtr(new CropCmd(8, 0)), "Square Crop"},
        {CmdPtr(new CropCmd(CropCmd::PanCropped, 0)), "Pan Cropped Object"},
        {CmdPtr(new CropCmd(CropCmd::ScaleCropped, 0)), "Scale Cropped Object"},
        {CmdPtr(new CropCmd(CropCmd::SetCropAndFeather, 0)), "Square Crop"},
        {CmdPtr(new CropCmd(CropCmd::RotateCropped, 0)), "Object Rotate"},
        {CmdPtr(new CropCmd(CropCmd::SetFeather, 0)), "Square Crop"},
        {CmdPtr(new PictureFrameCmd(7)), "Picture Frame Properties"},
        {CmdPtr(new ReplacePicResourceCmd(nullptr)), "Modify Resource"},
        {CmdPtr(new ReplaceImageFilterCmd(new CSharpenParams(1))), "Bitmap Attributes"},
        {CmdPtr(new AdjustImageCmd(nullptr, nullptr)), "Image Adjustment"},
        {CmdPtr(new ColourMapperCmd(nullptr)), "Apply Color Mapping"},
        {CmdPtr(new ColourReplaceCmd), "Replace Colors"},
        {CmdPtr(new ImagePreviewCommand(Selection(), 1)), "Selection"},
        {CmdPtr(new DocResourceCmd(nullptr)), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.command->GetDescription(100).ToUtf8().toStdString(), row.text);
}

// ------------------------------------------------------------------ crops

// The tool moves the picture, then keeps the crop where it was, as one step.
TEST(PictureCommandsTest, ACroppedPicturePannedKeepsItsOutline)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    const CRect outline = PageClip(*q);
    // Kept as a copy, since the move changes the object's own transform.
    const V2DLtGeneral before = q->GetWorldTransform();
    const std::string dump = Dump(fixture);
    {
        // Both commands share this transaction, so the single Undo below takes back the move and
        // the crop together. The block closes it before Undo is called.
        CmdTransaction transaction(&fixture.GetDocument(), CString());
        Selection selection = fixture.Select({u"Q"});
        auto* move = new TransformSelectionCmd(TransformSelectionCmd::Move, V2DLtTranslate(10, 0), false);
        move->SetReselect(false);
        transaction.DoSelectionCmd(CmdPtr(move), &selection);
        // The crop command gets the same offset as the move and shifts the clip the other way in
        // the picture's own coordinates. The left edge was 3000 + 20000 = 23000 on the page; after
        // the move it is 2990 + 20010, again 23000.
        transaction.DoSelectionCmd(
            CmdPtr(new CropCmd(CropCmd::PanCropped, q->GetClipArea(), V2DLtTranslate(10, 0), 0)), &selection);
    }
    EXPECT_DOUBLE_EQ(q->GetWorldTransform().GetDx(), before.GetDx() + 10);
    EXPECT_EQ(PageClip(*q), outline);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, Dump(fixture));
}

TEST(PictureCommandsTest, ATurnedPictureKeepsItsOutlineTurnedAboutItsBoxCentre)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    const CRect outline = PageClip(*q);
    // The centre is found in the picture's own coordinates and then taken to the page, because the
    // turn is applied on the page.
    CPoint centre = CRect(q->GetBBox(true)).CenterPoint();
    q->GetWorldTransform().ApplyTo(centre);
    // Turning about a point takes three parts in this order: bring the centre to the origin, turn,
    // and bring it back. In another order the picture would also travel across the page.
    V2DLtGeneral turn(V2DLtTranslate(-centre.x, -centre.y));
    turn += V2DLtRotate(9000);
    turn += V2DLtTranslate(centre.x, centre.y);
    // As the rotate tool does before the crop step.
    q->ApplyTransform(turn, 0);
    // The turn above was applied directly to the object, so this step holds only the crop. The
    // command gets the same angle and turns the clip against it, so that the outline on the page
    // stays put.
    RunStep(fixture, CmdPtr(new CropCmd(CropCmd::RotateCropped, q->GetClipArea(), V2DLtRotate(9000), 0)),
            fixture.Select({u"Q"}));
    const CRect now = PageClip(*q);
    // Two units of slack, because the outline has gone through a rotation and its box is cut to
    // whole units.
    EXPECT_NEAR(now.left, outline.left, 2);
    EXPECT_NEAR(now.top, outline.top, 2);
    EXPECT_NEAR(now.right, outline.right, 2);
    EXPECT_NEAR(now.bottom, outline.bottom, 2);
}

TEST(PictureCommandsTest, APictureCroppedToItsWrapKeepsTheWrapEqualToTheCrop)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    // The wrap starts as an empty rectangle, so the box found later has to come from the crop.
    q->SetWrapOutlineRect(CRect(0, 0, 0, 0), 1, 0);
    q->SetCropToWrap(true);
    const V2DPolyCurve crop = Rect(1000, 1000, 9000, 9000);
    RunStep(fixture, CmdPtr(new CropCmd(1, crop, 0)), fixture.Select({u"Q"}));
    EXPECT_EQ(CRect(q->GetWrapOutline().GetOutline().GetBBox()), CRect(1000, 1000, 9000, 9000));
    // A second crop of another kind shows that the wrap follows here too. The feather of 10 does
    // not widen it: the box is exactly the crop's.
    RunStep(fixture, CmdPtr(new CropCmd(CropCmd::SetCropAndFeather, Rect(0, 0, 5000, 5000), 10)),
            fixture.Select({u"Q"}));
    EXPECT_EQ(CRect(q->GetWrapOutline().GetOutline().GetBBox()), CRect(0, 0, 5000, 5000));
}

TEST(PictureCommandsTest, ACropThatFillsTheFrameReportsTheFitAgain)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    // Set directly on the object, outside the command stack, to give the command a different fit
    // to replace and Undo something to bring back.
    q->SetNoScale(true);
    // The content is 30000 by 15000 at the origin.
    RunStep(fixture, CmdPtr(new CropCmd(CropCmd::SetCropAndFeather, Rect(0, 0, 30000, 15000), 0)),
            fixture.Select({u"Q"}));
    // Stretched and fitted both hold for a picture of the frame's own
    // proportions; the fits are exclusive and the last one tested stays.
    EXPECT_TRUE(IsPictureStretched(q, q->GetPathBBox(true)));
    EXPECT_TRUE(q->GetScaleToFitMax());
    EXPECT_FALSE(q->GetNoScale());
    // Q starts with alignment -1, so the 4 is the command's work, as is the change of fit.
    EXPECT_EQ(q->GetFrameAlignment(), 4);
    ASSERT_TRUE(Stack(fixture).Undo());
    // The flag was never set by a command, yet it returns: the crop command has to remember the
    // fit it found when it ran.
    EXPECT_TRUE(q->GetNoScale());
    EXPECT_FALSE(q->GetScaleToFitMax());

    // A stretched picture of other proportions reports stretch alone.
    q->SetSize(CSize(40, 40));
    // At a scale of 750 the box is 40 * 750 = 30000 on both sides and the crop fills it, but the
    // bitmap itself is still 40 by 20 pixels. Width and height are therefore stretched by
    // different amounts, and neither proportional fit holds.
    RunStep(fixture, CmdPtr(new CropCmd(CropCmd::SetCropAndFeather, Rect(0, 0, 30000, 30000), 0)),
            fixture.Select({u"Q"}));
    EXPECT_FALSE(q->GetScaleToFitMax());
    EXPECT_FALSE(q->GetScaleToFitMin());
}

// The free outline rules after a node edit; Undo gives the square crop back
// with the very outline it had.
TEST(PictureCommandsTest, ANodeEditClearsTheSquareCropAndUndoGivesItBack)
{
    Fixture fixture;
    auto* q = dynamic_cast<PictureObject*>(fixture.Find(u"Q"));
    q->SetCropShape(new V2DQuickShape);
    // Taken after the crop shape is set, so this is the state that Undo has to reach.
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new CropCmd(0, Rect(10, 10, 500, 500), 0)), fixture.Select({u"Q"}));
    EXPECT_EQ(q->GetCropShape(), nullptr);
    EXPECT_EQ(CRect(q->GetClipArea().GetBBox()), CRect(10, 10, 500, 500));
    const std::string after = Dump(fixture);
    // The helper leaves the step done, so the Undo below still has something to take back.
    DocumentDump::ExpectUndoRedo(fixture.GetDocument(), before, after);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_NE(q->GetCropShape(), nullptr);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

// ------------------------------------------------------------------ picture frames

TEST(PictureCommandsTest, MinimumAndMaximumFitOfAWidePictureInATallFrame)
{
    for (const bool max : {false, true}) {
        SCOPED_TRACE(max ? "max" : "min");
        Fixture fixture;
        DrawObject* q = fixture.Find(u"Q");
        // A tall frame: 10000 wide, 40000 high; the picture is 2:1.
        q->SetClipArea(Rect(0, 0, 10000, 40000), false);
        q->InvalidateBounds(0);
        // Kind 4 gives the maximum fit and kind 3 the minimum. The maximum covers the frame: the
        // height needs 40000 / 20 = 2000, so the width is 40 * 2000 = 80000. The minimum stays
        // inside it: the width needs 10000 / 40 = 250, so the height is 20 * 250 = 5000.
        RunStep(fixture, CmdPtr(new PictureFrameCmd(max ? 4 : 3, 0)), fixture.Select({u"Q"}));
        const double width = q->GetSize().cx * q->GetScale().GetX();
        const double height = q->GetSize().cy * q->GetScale().GetY();
        if (max) {
            EXPECT_NEAR(height, 40000, 1);
            // One unit of error in the height is two in the width of a 2:1 picture, hence the
            // wider tolerance.
            EXPECT_NEAR(width, 80000, 2);
            EXPECT_TRUE(q->GetScaleToFitMax());
        } else {
            EXPECT_NEAR(width, 10000, 1);
            EXPECT_NEAR(height, 5000, 1);
            EXPECT_TRUE(q->GetScaleToFitMin());
        }
        // The frame keeps its own clip.
        EXPECT_EQ(CRect(q->GetClipArea().GetBBox()), CRect(0, 0, 10000, 40000));
    }
}

TEST(PictureCommandsTest, CentreAndMiddleStoreIndexFourAndOnlyPicturesChange)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    DrawObject* a = fixture.Find(u"A");
    // Starts from another index, so the 4 read below can only come from the command.
    q->SetFrameAlignment(0);
    const std::string boxBefore = DocumentDump::DumpTree(*a);
    // A comes first in the selection and is no picture; the command has to pass over it and still
    // reach Q.
    RunStep(fixture, CmdPtr(new PictureFrameCmd(PictureFrameCmd::StretchToFit, 0x22)), fixture.Select({u"A", u"Q"}));
    EXPECT_EQ(q->GetFrameAlignment(), 4);
    EXPECT_TRUE(q->GetStretchToFit());
    EXPECT_EQ(DocumentDump::DumpTree(*a), boxBefore);
    // The object stores index 4, while this function works out 0x22 from where the picture lies in
    // its box, so flag and geometry are checked separately.
    EXPECT_EQ(GetPictureAlignment(q, q->GetPathBBox(true)), 0x22);
}

TEST(PictureCommandsTest, TwoQuarterTurnsTurnThePictureOverInAFixedFrame)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    const CRect frame = PageClip(*q);
    const V2DLtGeneral start = q->GetWorldTransform();
    for (int i = 0; i < 2; ++i)
        RunStep(fixture, CmdPtr(new PictureFrameCmd(PictureFrameCmd::Rotate)), fixture.Select({u"Q"}));
    const V2DLtGeneral turned = q->GetWorldTransform();
    // Two quarter turns make a half turn, which reverses the sign of both diagonal terms. The tiny
    // tolerance covers rounding in the rotation.
    EXPECT_NEAR(turned.GetM11(), -start.GetM11(), 1e-9);
    EXPECT_NEAR(turned.GetM22(), -start.GetM22(), 1e-9);
    const CRect now = PageClip(*q);
    EXPECT_NEAR(now.left, frame.left, 2);
    EXPECT_NEAR(now.top, frame.top, 2);
    EXPECT_NEAR(now.right, frame.right, 2);
    EXPECT_NEAR(now.bottom, frame.bottom, 2);
    // Q began without a fit and with alignment -1; turning it must not give it either.
    EXPECT_FALSE(q->GetNoScale() || q->GetStretchToFit() || q->GetScaleToFitMin() || q->GetScaleToFitMax());
    EXPECT_EQ(q->GetFrameAlignment(), -1);
}

TEST(PictureCommandsTest, APictureWithoutAClipGetsTheFrameAndOneWithoutAResourceOnlyFlags)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    // An empty curve takes the clip away, so the box read below is that of the whole picture. The
    // command then has to make that box the frame.
    q->SetClipArea(V2DPolyCurve(), false);
    q->InvalidateBounds(0);
    const CRect box = q->GetPathBBox(true);
    RunStep(fixture, CmdPtr(new PictureFrameCmd(PictureFrameCmd::NoScale, 0)), fixture.Select({u"Q"}));
    EXPECT_EQ(CRect(q->GetClipArea().GetBBox()), box);

    // This picture has no resource, so there is nothing to measure a fit against. The command
    // stores the flag and the alignment, with 0x11 becoming index 0, but leaves the scale at 3 and
    // adds no clip.
    auto* empty = new PictureObject;
    empty->SetLabel(u"empty");
    empty->SetSize(CSize(1000, 1000));
    empty->SetScale(V2DLtScale(3, 3));
    fixture.Find(u"A")->InsertAfter(empty);
    RunStep(fixture, CmdPtr(new PictureFrameCmd(PictureFrameCmd::StretchToFit, 0x11)), fixture.Select({u"empty"}));
    EXPECT_TRUE(empty->GetStretchToFit());
    EXPECT_EQ(empty->GetFrameAlignment(), 0);
    EXPECT_DOUBLE_EQ(empty->GetScale().GetX(), 3);
    EXPECT_FALSE(empty->HasClipArea());
}

TEST(PictureCommandsTest, ZoomAndPanKeepTheFrameOnThePage)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    const CRect frame = PageClip(*q);
    RunStep(fixture, CmdPtr(new PictureFrameCmd(PictureFrameCmd::Zoom, 2.0)), fixture.Select({u"Q"}));
    // The zoom factor multiplies the current scale: 750 * 2 = 1500.
    EXPECT_DOUBLE_EQ(q->GetScale().GetX(), 1500);
    EXPECT_EQ(PageClip(*q), frame);
    // Read after the zoom, so that the check below measures the pan alone even if zooming moved
    // the origin.
    const double x = q->GetWorldTransform().GetDx();
    RunStep(fixture, CmdPtr(new PictureFrameCmd(PictureFrameCmd::Pan, CSize(4000, 0))), fixture.Select({u"Q"}));
    EXPECT_DOUBLE_EQ(q->GetWorldTransform().GetDx(), x + 4000);
    EXPECT_EQ(PageClip(*q), frame);
    EXPECT_EQ(q->GetFrameAlignment(), -1);
}

// ------------------------------------------------------------------ resources

TEST(PictureCommandsTest, ABitmapTwiceAsLargeKeepsItsPageSizeAndUndoItsExactScale)
{
    Fixture fixture;
    BitmapObject* q = Bitmap(fixture, u"Q");
    // A scale that a ratio and its inverse would not give back exactly.
    q->SetScale(V2DLtScale(0.1, 0.7));
    const V2DLtScale scale = q->GetScale();
    const CRect box = q->GetBBox(true);
    RunStep(fixture, CmdPtr(new ReplacePicResourceCmd(Pixels(80, 40).get())), fixture.Select({u"Q"}));
    // The export cache waited only while the bitmap changed.
    EXPECT_EQ(fixture.GetDocument().GetExportCacheSuspendCount(), 0);
    EXPECT_EQ(q->GetSize(), CSize(80, 40));
    // The scale shrinks as the pixels grow: 0.1 * 40 / 80 = 0.05, which leaves the size on the
    // page as it was.
    EXPECT_DOUBLE_EQ(q->GetScale().GetX(), 0.05);
    EXPECT_EQ(CRect(q->GetBBox(true)).Size(), box.Size());
    ASSERT_TRUE(Stack(fixture).Undo());
    // Compared for exact equality, without tolerance, so Undo has to put back a stored scale; one
    // worked out from the pixel sizes could differ in the last digit.
    EXPECT_EQ(q->GetScale().GetX(), scale.GetX());
    EXPECT_EQ(q->GetScale().GetY(), scale.GetY());
    EXPECT_EQ(q->GetSize(), CSize(40, 20));

    // 40 by 20 to 7 by 3 and back.
    RunStep(fixture, CmdPtr(new ReplacePicResourceCmd(Pixels(7, 3).get())), fixture.Select({u"Q"}));
    // Ratios such as 40 / 7 and 20 / 3 have no exact binary form, which makes this the harder case
    // for an exact return.
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(q->GetScale().GetX(), scale.GetX());
    EXPECT_EQ(q->GetScale().GetY(), scale.GetY());
}

TEST(PictureCommandsTest, ABrightnessFilterReplacesTheStacksAndKeepsTheRest)
{
    struct Case
    {
        const char* name;
        std::function<CFilterParams*()> current;
        // Filter types in the order the walk meets them, each stack before its contents: 1 is a
        // stack, 4 brightness and 100 sharpening. With no filter the new one stands alone; beside
        // a single other filter it is added at the end of a new stack; inside a nested stack it
        // takes the old one's place.
        std::vector<int> types;
    };
    const Case cases[] = {
        {"none", [] { return nullptr; }, {4}},
        {"a single other filter", [] { return new CSharpenParams(5); }, {1, 100, 4}},
        {"a stack holding it, nested",
         [] {
             auto* inner = new CCompositeFilterParams;
             inner->Add(new CBrightnessContrastParams(10, 40));
             auto* outer = new CCompositeFilterParams;
             outer->Add(inner);
             outer->Add(new CSharpenParams(5));
             return outer;
         },
         {1, 1, 4, 100}},
    };
    const CBrightnessContrastParams filter(-20, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFilterParams> current(c.current());
        // The result is deleted on its own, apart from the current filter and the local one, so
        // BuildStack has to return a new object in each case.
        std::unique_ptr<CFilterParams> stack(ReplaceImageFilterCmd::BuildStack(current.get(), filter));
        std::vector<int> types;
        // A std::function, because the lambda calls itself by name to go down into nested stacks.
        std::function<void(const CFilterParams&)> walk = [&](const CFilterParams& params) {
            types.push_back(params.GetType());
            if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(&params))
                for (int i = 0; i < composite->GetCount(); ++i)
                    walk(*composite->GetAt(i));
            if (const auto* bc = dynamic_cast<const CBrightnessContrastParams*>(&params))
                EXPECT_EQ(bc->GetBrightness(), -20);
        };
        walk(*stack);
        EXPECT_EQ(types, c.types);
    }

    // Through the command on a bitmap whose stack is brightness then
    // sharpening: the brightness is replaced in place.
    Fixture fixture;
    BitmapObject* q = Bitmap(fixture, u"Q");
    CCompositeFilterParams existing;
    existing.Add(new CBrightnessContrastParams(10, 40));
    existing.Add(new CSharpenParams(5));
    q->SetFilterParams(&existing, nullptr, false);
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new ReplaceImageFilterCmd(new CBrightnessContrastParams(-20, 0))), fixture.Select({u"Q"}));
    const auto* now = dynamic_cast<const CCompositeFilterParams*>(q->GetFilterParams());
    ASSERT_NE(now, nullptr);
    // Still two entries: the new brightness took the old one's slot and was not added behind the
    // sharpening.
    ASSERT_EQ(now->GetCount(), 2);
    EXPECT_EQ(*now->GetAt(0), CBrightnessContrastParams(-20, 0));
    EXPECT_EQ(*now->GetAt(1), CSharpenParams(5));
    DocumentDump::ExpectUndoRedo(fixture.GetDocument(), before, Dump(fixture));
}

TEST(PictureCommandsTest, AFilterOnTwoObjectsDoesNothing)
{
    Fixture fixture;
    const std::string before = Dump(fixture);
    HintLog log;
    fixture.GetDocument().AddListener(&log);
    // Q alone would be filtered, but with a second object selected the command leaves even Q as it
    // was and sends no hints.
    RunStep(fixture, CmdPtr(new ReplaceImageFilterCmd(new CSharpenParams(2))), fixture.Select({u"Q", u"A"}));
    fixture.GetDocument().RemoveListener(&log);
    EXPECT_TRUE(log.hints.empty());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

TEST(PictureCommandsTest, AdjustingThreeBitmapsGivesEachItsOwnFiltersBack)
{
    Fixture fixture;
    DrawObject* q = fixture.Find(u"Q");
    // Q2 starts with sharpening while Q and Q3 have no filter, so Undo cannot give the same filter
    // back to all three.
    auto* second = new BitmapObject(Pixels(4, 4).get());
    second->SetLabel(u"Q2");
    const CSharpenParams sharpen(9);
    second->SetFilterParams(&sharpen, nullptr, false);
    q->InsertAfter(second);
    auto* third = new BitmapObject(Pixels(4, 4).get());
    third->SetLabel(u"Q3");
    second->InsertAfter(third);
    const std::string before = Dump(fixture);
    const CBrightnessContrastParams params(15, 15);
    // A is no bitmap and stands between Q and Q2, so a bitmap's position in the selection differs
    // from its position among the bitmaps. The saved filters must still return to the right
    // objects.
    RunStep(fixture, CmdPtr(new AdjustImageCmd(&params, nullptr)), fixture.Select({u"Q", u"A", u"Q2", u"Q3"}));
    // Q2 now has the new filter alone; unlike ReplaceImageFilterCmd, this command keeps no earlier
    // filter beside it.
    for (const char16_t* label : {u"Q", u"Q2", u"Q3"})
        EXPECT_EQ(*Bitmap(fixture, label)->GetFilterParams(), params);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(Bitmap(fixture, u"Q")->GetFilterParams(), nullptr);
    EXPECT_EQ(*Bitmap(fixture, u"Q2")->GetFilterParams(), sharpen);
    EXPECT_EQ(Bitmap(fixture, u"Q3")->GetFilterParams(), nullptr);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

TEST(PictureCommandsTest, DisplayPreviewTwiceReturnsToTheFirstState)
{
    Fixture fixture;
    auto* v = dynamic_cast<SMetaFileObject*>(fixture.Find(u"V"));
    const bool first = v->GetPreviewMode();
    // Each pass asks for the opposite of the current mode, so two passes end where they began, and
    // each Undo goes back by one switch.
    for (int i = 0; i < 2; ++i) {
        Selection selection = fixture.Select({u"V"});
        RunStep(fixture, CmdPtr(new ImagePreviewCommand(selection, v->GetPreviewMode() ? 0 : 1)), selection);
    }
    EXPECT_EQ(v->GetPreviewMode(), first);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(v->GetPreviewMode(), !first);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(v->GetPreviewMode(), first);
}

TEST(PictureCommandsTest, RemovingAColourMappingIsUndoneByACloneOfTheOldOne)
{
    Fixture fixture;
    auto* w = dynamic_cast<PictureObject*>(fixture.Find(u"W"));
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(Red, VorelGDI::CRGBColour(Blue));
    w->SetColourMapper(&mapper);
    const VorelGDI::CColourMapper* old = w->GetColourMapper();
    RunStep(fixture, CmdPtr(new ColourMapperCmd(nullptr)), fixture.Select({u"W"}));
    EXPECT_EQ(w->GetColourMapper(), nullptr);
    ASSERT_TRUE(Stack(fixture).Undo());
    ASSERT_NE(w->GetColourMapper(), nullptr);
    // Only the address is compared; the old mapper is not read, as it may no longer exist after
    // the command. The count below shows that the mapping itself came back.
    EXPECT_NE(w->GetColourMapper(), old);
    EXPECT_EQ(w->GetColourMapper()->GetCount(), 1);
}

// ------------------------------------------------------------------ colours

TEST(PictureCommandsTest, RedToBlueKeepsATintAndUndoLeavesTheBlueThatWasThere)
{
    Fixture fixture;
    WithRedFills(fixture);
    fixture.UseGroupObjects();
    DrawObject* d = fixture.Find(u"D");
    const VorelGDI::CFillSolid green(0x00FF00u);
    d->SetBrushFill(&green);
    // Kept to compare addresses later: an equal copy of the green fill would not pass.
    const VorelGDI::CFill* untouched = d->GetBrushFill();
    const std::string before = Dump(fixture);
    auto* command = new ColourReplaceCmd;
    command->AddPair(VorelGDI::CRGBColour(Red), VorelGDI::CRGBColour(Blue));
    RunStep(fixture, CmdPtr(command), fixture.Select({u"A", u"B", u"G"}));

    const auto* a = dynamic_cast<const VorelGDI::CFillSolid*>(fixture.Find(u"A")->GetBrushFill());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetColour().GetRGB(), Blue);
    const auto* b = dynamic_cast<const VorelGDI::CFillLinear*>(fixture.Find(u"B")->GetBrushFill());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetColourIntPairs().GetColour(0).GetRGB(), Blue);
    // Only the base colour is exchanged. The 50 % tint of the first gradient colour stays, and the
    // green at the other end is not in the pair list.
    EXPECT_EQ(b->GetColourIntPairs().GetColour(0).GetTint(), 50);
    EXPECT_EQ(b->GetColourIntPairs().GetColour(1).GetRGB(), 0x00FF00u);
    // A fill without a mapped colour keeps its very object.
    EXPECT_EQ(d->GetBrushFill(), untouched);

    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    // C was blue before the command. An Undo that simply mapped blue back to red would turn it
    // red, so the old fills have to be restored instead.
    const auto* c = dynamic_cast<const VorelGDI::CFillSolid*>(fixture.Find(u"C")->GetBrushFill());
    EXPECT_EQ(c->GetColour().GetRGB(), Blue);
}

// ------------------------------------------------------------------ document resources

TEST(PictureCommandsTest, ADocumentResourceIsGivenAndTakenBack)
{
    Fixture fixture;
    BitmapObject* q = Bitmap(fixture, u"Q");
    // Holding the first resource here keeps it alive while Q uses the other one, so comparing
    // addresses after Undo is meaningful.
    Kernel::CPtr<VorelGDI::BitmapResource> own(q->GetBitmapResource());
    Kernel::CPtr<VorelGDI::BitmapResource> swatch = Pixels(10, 10, u"swatch.png");
    const std::string before = Dump(fixture);
    RunStep(fixture, CmdPtr(new DocResourceCmd(swatch.get())), fixture.Select({u"Q", u"A"}));
    // Q has to use the very resource it was given, not a copy of it.
    EXPECT_EQ(q->GetBitmapResource(), swatch.get());
    const std::string after = Dump(fixture);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(q->GetBitmapResource(), own.get());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(q->GetBitmapResource(), swatch.get());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture));
}
