/*
 * Drives the fill and transparency tools through pointer drags, keys, toolbar commands and panel
 * colours, then checks what reached the document. Three things are read back: the fill on the
 * object, the spread's stored bytes and the descriptions on the undo stack. The fixture sets fills
 * directly on the box, which records no undo step, so the steps counted come from the tool under
 * test. Bytes must therefore be taken after the starting fill is set and before the tool acts.
 */
#include "FillToolFixture.h"

#include "tools/fill/FillEditEllipse.h"
#include "tools/fill/FillEditLinear.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "dialogs/object/FillsCmdHelper.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/FillBitmap.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ColourPairs.h"

namespace {

using FillTool = FillToolFixture;

// Start and end are in the object's own coordinates, and stop positions run from 0 to 10,000
// between them. The fill is returned by value, so a call can be handed straight to SetBoxFill as a
// temporary.
VorelGDI::CFillLinear Ramp(const CPoint& start, const CPoint& end, VorelGDI::ColourIntPairs pairs)
{
    VorelGDI::CFillLinear fill(pairs);
    fill.SetControlPoints(start, end);
    return fill;
}

} // namespace

// The new ramp starts with the old solid colour, or with white where there was no fill. It ends in
// white, unless it starts white: then it ends in black, so that the two ends always differ in
// these cases.
TEST_F(FillTool, ADragMakesALinearFillColouredFromTheFillBefore)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<VorelGDI::CFill>()> before;
        DWORD first, last;
    };
    const Case cases[] = {
        {"solid red", [] { return std::make_unique<VorelGDI::CFillSolid>(0x0000FFu); }, 0x0000FF, 0xFFFFFF},
        {"solid white", [] { return std::make_unique<VorelGDI::CFillSolid>(0xFFFFFFu); }, 0xFFFFFF, 0x000000},
        {"no fill", [] { return std::make_unique<VorelGDI::CFillNone>(); }, 0xFFFFFF, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second pass on, the fill tool still holds handles for the ramp just made.
        // Changing the fill under the pointer tool lets the fill tool start on a plain fill, with
        // no handle set.
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        SetBoxFill(*c.before());
        ASSERT_NE(UseFillTool(), nullptr);
        EXPECT_EQ(Handles(), nullptr);
        // ExpectOneStep wants exactly one step on the stack and leaves that step redone, so the
        // previous pass's step has to go first.
        harness.Document().GetCmdStack()->Clear();
        const QByteArray before = Bytes();
        CreatingDrag(FromObject(CPoint(30000, 60000)), FromObject(CPoint(200000, 90000)));
        const auto* linear = dynamic_cast<const VorelGDI::CFillLinear*>(BoxFill());
        ASSERT_NE(linear, nullptr);
        // The ends are compared with the points the tool recorded, not with 30,000 and 200,000:
        // rounding to pixels can shift them by a few units.
        EXPECT_EQ(linear->GetStart(), DragStartInObject());
        EXPECT_EQ(linear->GetEnd(), DragPointInObject());
        ASSERT_EQ(linear->GetColourIntPairs().GetCount(), 2);
        EXPECT_EQ(linear->GetColourIntPairs().GetColour(0).GetRGB(), c.first);
        EXPECT_EQ(linear->GetColourIntPairs().GetColour(1).GetRGB(), c.last);
        ASSERT_NE(Handles(), nullptr);
        EXPECT_TRUE(Handles()->IsKindOf(RUNTIME_CLASS(FillEditLinear)));
        ExpectOneStep(before, u"Object Fill");
    }
}

TEST_F(FillTool, AQuickPressSelectsAndTwoObjectsTakeNoFill)
{
    UseFillTool();
    const QByteArray before = Bytes();
    // Released before the wait for a drag ends: a click.
    const CPoint centre = harness.PaperCentreOf(u"other");
    harness.PointerAt(centre);
    harness.MoveTo(centre);
    // Queued ahead of the press because the wait for a drag runs inside Press; a release sent
    // after that call would come too late to make a click.
    harness.QueueRelease(centre);
    harness.Press(centre);
    harness.Settle();
    ASSERT_EQ(harness.View().GetSelection()->GetCount(), 1);
    EXPECT_EQ(harness.View().GetSelection()->GetAt(0), other);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());

    // Two objects: the pointer tool takes over the selection, and the fill
    // tool made current on it starts no fill.
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    // The click left the other box selected, and false adds to that selection instead of replacing
    // it, which gives the two objects needed here.
    harness.View().SelectObject(box, false);
    harness.Settle();
    ASSERT_EQ(harness.View().GetSelection()->GetCount(), 2);
    ASSERT_NE(UseFillTool(), nullptr);
    EXPECT_FALSE(Tool()->CanEditFill());
    EXPECT_EQ(Tool()->GetCurrentFill(), nullptr);
    EXPECT_EQ(Handles(), nullptr);
    CreatingDrag(FromObject(CPoint(30000, 60000)), FromObject(CPoint(200000, 60000)));
    // The bytes from the start of the test still serve, since selecting objects and changing tools
    // must not alter the spread.
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());
    ASSERT_NE(Tool(), nullptr);
    // Every context command waits for one object.
    for (const UINT id : {34382u, 34387u, 34388u, 34390u, 34384u, 34385u}) {
        // CN_UPDATE_COMMAND_UI asks only for the command's state and does not run it. The answer
        // is written into the CCmdUI, so each id gets its own.
        CCmdUI ui(id);
        Tool()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        EXPECT_FALSE(ui.IsEnabled()) << id;
    }
}

// Both kinds of drag are left with the button down, so Escape arrives in the middle. One set of
// bytes serves both passes, which means the second also relies on the first having restored the
// fill.
TEST_F(FillTool, EscapeDuringADragLeavesTheDocumentAndTheStackAsTheyWere)
{
    SetBoxFill(Ramp(CPoint(0, 60000), CPoint(kWidth, 60000), Pairs({{0, 0x000000}, {10000, 0xFFFFFF}})));
    UseFillTool();
    const QByteArray before = Bytes();
    const std::string cases[] = {"creating", "handle"};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        // This press is at y 20,000, well off the fill line at y 60,000, so it starts a new fill.
        // The other drag begins exactly on the ramp's end point and moves that handle.
        if (c == "creating")
            CreatingDrag(FromObject(CPoint(60000, 20000)), FromObject(CPoint(150000, 100000)), Qt::NoModifier, false);
        else
            HandleDrag(FromObject(CPoint(kWidth, 60000)), FromObject(CPoint(180000, 20000)), Qt::NoModifier, false);
        // The document already changes while the drag is under way. Without this check the test
        // could pass on a drag that never started, with nothing for Escape to take back.
        EXPECT_NE(Bytes(), before);
        harness.Key(Qt::Key_Escape);
        // The button comes up only after the cancel, and this late release must not complete the
        // edit.
        harness.Release(FromObject(CPoint(150000, 100000)));
        harness.Settle();
        EXPECT_EQ(Bytes(), before);
        EXPECT_TRUE(UndoSteps(harness.Document()).empty());
        // A cancelled drag must not survive as a step to redo, as it would if it were merely
        // undone.
        EXPECT_FALSE(harness.Document().GetCmdStack()->CanRedo(0));
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
    }
}

TEST_F(FillTool, ChangingTheKindKeepsThePositionsAndAnEmptyBitmapGalleryChangesNothing)
{
    SetBoxFill(Ramp(CPoint(40000, 50000), CPoint(200000, 70000), Pairs({{0, 0x0000FF}, {10000, 0x00FF00}})));
    UseFillTool();
    // In the fill list 1 is linear, 2 elliptical and 4 bitmap. The transparency list numbers its
    // kinds differently.
    EXPECT_EQ(Tool()->GetFillTypeIndex(), 1);
    const QByteArray before = Bytes();
    Tool()->ChangeFillType(2);
    const auto* ellipse = dynamic_cast<const VorelGDI::CFillEllipse*>(BoxFill());
    ASSERT_NE(ellipse, nullptr);
    // The linear start becomes the centre, its end the first axis point.
    EXPECT_EQ(ellipse->GetCentre(), CPoint(40000, 50000));
    EXPECT_EQ(ellipse->GetXAxisPoint(), CPoint(200000, 70000));
    EXPECT_EQ(ellipse->GetColourIntPairs(), Pairs({{0, 0x0000FF}, {10000, 0x00FF00}}));
    ASSERT_NE(Handles(), nullptr);
    EXPECT_TRUE(Handles()->IsKindOf(RUNTIME_CLASS(FillEditEllipse)));
    ExpectOneStep(before, u"Object Fill");

    // No bitmap gallery entry to take: the list goes back to its first item.
    const QByteArray ellipseBytes = Bytes();
    Tool()->ChangeFillType(4);
    EXPECT_EQ(Tool()->GetFillTypeSelection(), 0);
    EXPECT_EQ(Bytes(), ellipseBytes);
    // The same kind again does nothing.
    const size_t steps = UndoSteps(harness.Document()).size();
    Tool()->ChangeFillType(2);
    EXPECT_EQ(UndoSteps(harness.Document()).size(), steps);
}

// The controls are the tile's centre and two points half a tile away from it. With true the
// picture's 2:1 shape is kept: 45,000 up spans the 90,000 height, and 90,000 across makes a tile
// 180,000 wide. With false both halves are 45,000, so the tile matches the square and the picture
// is squeezed.
TEST_F(FillTool, MaxFitWidensThePictureTileToCoverTheObject)
{
    // A 200 x 100 picture in a square of 90,000 units.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    VorelGDI::CFillBitmap fill;
    fill.SetBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(picture)));
    fill.SetControlsForTiling(CPoint(0, 1000), CPoint(1000, 1000), CPoint(0, 0));
    // Set directly because SetBoxFill works on the first box only. This object must then be
    // selected before the tool is used.
    other->SetBrushFill(&fill);
    harness.View().SelectObject(other, true);
    UseFillTool();
    ASSERT_NE(Handles(), nullptr);
    EXPECT_TRUE(Handles()->IsBitmap());
    Tool()->FitFillToShape(true);
    EXPECT_EQ(other->GetBrushFill()->GetControls(),
              (std::vector<CPoint>{CPoint(45000, 45000), CPoint(135000, 45000), CPoint(45000, 0)}));
    Tool()->FitFillToShape(false);
    EXPECT_EQ(other->GetBrushFill()->GetControls(),
              (std::vector<CPoint>{CPoint(45000, 45000), CPoint(90000, 45000), CPoint(45000, 0)}));
    // Each fit is a step of its own; the second does not merge with the first.
    EXPECT_EQ(UndoSteps(harness.Document()), (std::vector<std::u16string>{u"Object Fill", u"Object Fill"}));
}

TEST_F(FillTool, TransparencyLevelsShowAsPercentages)
{
    // Levels run to 255, so 50 percent is 127.5 and rounds up to 128. Going back, 128 is 50.2
    // percent and rounds to 50, so the shown value survives the round trip.
    EXPECT_EQ(BaseFillTransEditTool::LevelOfPercent(50), 128);
    EXPECT_EQ(BaseFillTransEditTool::PercentOfLevel(128), 50);
    EXPECT_EQ(BaseFillTransEditTool::LevelOfPercent(0), 0);
    EXPECT_EQ(BaseFillTransEditTool::LevelOfPercent(100), 255);
    SetBoxFill(VorelGDI::CTransparencyFlat(200), true);
    UseFillTool(true);
    ASSERT_TRUE(Tool()->IsTransparencyMode());
    // Level 200 is 78.4 percent. The expected value comes from the same conversion, so this line
    // checks only that the command reads the box's level.
    EXPECT_EQ(Tool()->GetLevelForCommand(35288), BaseFillTransEditTool::PercentOfLevel(200));
    const QByteArray before = Bytes();
    Tool()->SetLevelForCommand(35288, 50);
    const auto* flat = dynamic_cast<const VorelGDI::CTransparencyFlat*>(BoxFill(true));
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetLevel(), 128);
    EXPECT_EQ(Tool()->GetLevelForCommand(35288), 50);
    ExpectOneStep(before, u"Object Transparency");
}

TEST_F(FillTool, TheColourButtonsReadAndSetTheStops)
{
    SetBoxFill(Ramp(CPoint(0, 60000), CPoint(kWidth, 60000),
                    Pairs({{0, 0x000000}, {5000, 0x00FF00}, {10000, 0xFFFFFF}})));
    UseFillTool();
    // Command 34384 stands for the first stop, 34386 for the last and 34385 for the selected one,
    // whatever the number of stops between.
    EXPECT_EQ(Tool()->GetColourForCommand(34384)->GetRGB(), 0x000000u);
    EXPECT_EQ(Tool()->GetColourForCommand(34386)->GetRGB(), 0xFFFFFFu);
    // Has to come before 34385 is read, since that command follows the handle selection.
    Handles()->SetSelected(1);
    EXPECT_EQ(Tool()->GetColourForCommand(34385)->GetRGB(), 0x00FF00u);
    Tool()->SetColourForCommand(34386, VorelGDI::CRGBColour(0x112233));
    EXPECT_EQ(BoxGradient()->GetColourIntPairs().GetColour(2).GetRGB(), 0x112233u);
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Fill"});
    // On no fill a colour makes a solid fill; a picture's fill takes none.
    SetBoxFill(VorelGDI::CFillNone());
    Tool()->SetColourForCommand(34385, VorelGDI::CRGBColour(0x445566));
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(BoxFill());
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetColour().GetRGB(), 0x445566u);
    // A solid fill has one colour, so the command for a first stop is unavailable while the one
    // that set the colour stays usable.
    EXPECT_FALSE(Tool()->IsColourCommandAvailable(34384));
    EXPECT_TRUE(Tool()->IsColourCommandAvailable(34385));
}

// The stop count last seen by the tool is what shows that it caught up. It must follow changes
// from both directions: the tool's own Delete key, and an undo that reaches the fill without going
// through the tool.
TEST_F(FillTool, AnUndoThatChangesTheStopCountRebuildsTheToolbar)
{
    SetBoxFill(Ramp(CPoint(0, 60000), CPoint(kWidth, 60000),
                    Pairs({{0, 0x000000}, {5000, 0x00FF00}, {10000, 0xFFFFFF}})));
    UseFillTool();
    EXPECT_EQ(Tool()->GetLastStopCount(), 3);
    // Delete acts on the selected handle; index 1 is the inner stop, so two ends remain.
    Handles()->SetSelected(1);
    harness.Key(Qt::Key_Delete);
    harness.Settle();
    EXPECT_EQ(BoxGradient()->GetColourIntPairs().GetCount(), 2);
    EXPECT_EQ(Tool()->GetLastStopCount(), 2);
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    harness.Settle();
    EXPECT_EQ(BoxGradient()->GetColourIntPairs().GetCount(), 3);
    EXPECT_EQ(Tool()->GetLastStopCount(), 3);
    // The handle set follows the fill the undo put back.
    EXPECT_EQ(dynamic_cast<const VorelGDI::CFillGradient*>(Handles()->GetFill())->GetColourIntPairs().GetCount(), 3);
}

TEST_F(FillTool, APanelColourGoesToTheSelectedStopOrBackToThePanel)
{
    SetBoxFill(Ramp(CPoint(0, 60000), CPoint(kWidth, 60000), Pairs({{0, 0x000000}, {10000, 0xFFFFFF}})));
    UseFillTool();
    Handles()->SetSelected(0);
    // The return value tells the panel who applies the colour: true means the tool has used it,
    // false leaves it to the panel.
    EXPECT_TRUE(Tool()->OnPanelColour(BaseFillTransEditTool::kColourPanel, 105, VorelGDI::CFillSolid(0x00FF00u)));
    EXPECT_EQ(BoxGradient()->GetColourIntPairs().GetColour(0).GetRGB(), 0x00FF00u);
    EXPECT_EQ(Tool()->GetPanelColour()->GetKind(), VorelGDI::CFill::Kind::Solid);
    // Not a solid colour: the panel applies it, and the handles start afresh.
    EXPECT_FALSE(Tool()->OnPanelColour(BaseFillTransEditTool::kSwatchesPanel, 105,
                                       Ramp(CPoint(), CPoint(1, 1), Pairs({{0, 0}}))));
    // A colour dropped onto the fill line adds a stop there.
    Tool()->RefreshHandleSet();
    ASSERT_NE(Handles(), nullptr);
    // The point lies a quarter along the line, 60,000 of 240,000, so the stop belongs at 2,500.
    // The drop position is given in client pixels, and the tolerance of 40, or 960 units on this
    // line, absorbs the rounding.
    const CPoint line = harness.View().PaperToClient(FromObject(CPoint(60000, 60000)));
    EXPECT_TRUE(Tool()->OnPanelColour(BaseFillTransEditTool::kSwatchesPanel, 102, VorelGDI::CFillSolid(0x0000FFu),
                                      &line));
    ASSERT_EQ(BoxGradient()->GetColourIntPairs().GetCount(), 3);
    EXPECT_NEAR(BoxGradient()->GetColourIntPairs().GetPosition(1), 2500, 40);
}

TEST_F(FillTool, APictureThatCannotBeReadIsReportedAndMakesNoFill)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath("broken.png");
    {
        // The inner block destroys the QFile, which flushes and closes it before anything tries to
        // load the picture.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    ScriptedMessageBoxes boxes;
    // Two failures follow, the unreadable file and then the missing one, so two answers are
    // queued. The ids checked below are in the order shown and differ between the two cases.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    CFillBitmapThumbnail entry(0, false, VCFileName(CString(folder.path())), VCFileName(CString(folder.path())));
    entry.SetAbsoluteFileName(VCFileName(CString(broken)));
    EXPECT_EQ(FillsCmdHelper::LoadBitmapFill(&harness.Document(), &entry), nullptr);
    entry.SetAbsoluteFileName(VCFileName(CString(folder.filePath("missing.png"))));
    EXPECT_EQ(FillsCmdHelper::LoadBitmapTransparency(&harness.Document(), &entry, true), nullptr);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5676, 1438}));

    // A readable picture becomes a tiling fill of the document's resource.
    const QString good = folder.filePath("good.png");
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    ASSERT_TRUE(image.save(good));
    entry.SetAbsoluteFileName(VCFileName(CString(good)));
    // The loader returns a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<FillBitmap> fill(FillsCmdHelper::LoadBitmapFill(&harness.Document(), &entry));
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->IsTiled());
    EXPECT_EQ(fill->GetStart(), CPoint(500, 500));
    EXPECT_EQ(fill->GetPictureSize(), CSize(8, 4));
    std::unique_ptr<FillBitmap> again(FillsCmdHelper::LoadBitmapFill(&harness.Document(), &entry));
    ASSERT_NE(again, nullptr);
    // Loading the same file twice gives two fills that share one resource, so the picture is not
    // added to the document again.
    EXPECT_EQ(again->GetResource(), fill->GetResource());
}

TEST_F(FillTool, CursorsFollowTheToolAndItsHandles)
{
    struct Case
    {
        bool transparency;
        bool handles;
        UINT cursor;
    };
    // The cursor depends on the mode and on whether the box's fill has handles: a flat or solid
    // one has none, a linear one does.
    for (const Case c : {Case{false, false, 17025}, Case{false, true, 17026}, Case{true, false, 17064},
                         Case{true, true, 17065}}) {
        SCOPED_TRACE(c.cursor);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        std::unique_ptr<VorelGDI::CFill> fill;
        if (c.transparency)
            fill = c.handles ? std::unique_ptr<VorelGDI::CFill>(new VorelGDI::CTransparencyLinear)
                             : std::unique_ptr<VorelGDI::CFill>(new VorelGDI::CTransparencyFlat(100));
        else
            fill = c.handles ? std::unique_ptr<VorelGDI::CFill>(new VorelGDI::CFillLinear)
                             : std::unique_ptr<VorelGDI::CFill>(new VorelGDI::CFillSolid(0x00FF00u));
        SetBoxFill(*fill, c.transparency);
        UseFillTool(c.transparency);
        QCursor cursor;
        ASSERT_TRUE(Tool()->GetCursor(cursor));
        // QPixmap has no equality operator, so the cursors are compared as images, pixel by pixel.
        EXPECT_EQ(cursor.pixmap().toImage(), CXTPCursorManager::LoadCursorW(c.cursor).pixmap().toImage());
    }
}

TEST_F(FillTool, ATransparencyDragMakesALinearTransparencyFromOpaqueToClear)
{
    ASSERT_NE(UseFillTool(true), nullptr);
    // The box starts without a transparency, so there is nothing to show handles for until the
    // drag makes one.
    EXPECT_EQ(Handles(), nullptr);
    const QByteArray before = Bytes();
    CreatingDrag(FromObject(CPoint(30000, 60000)), FromObject(CPoint(200000, 30000)));
    const auto* fade = dynamic_cast<const VorelGDI::CTransparencyLinear*>(BoxFill(true));
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->GetStart(), DragStartInObject());
    EXPECT_EQ(fade->GetEnd(), DragPointInObject());
    EXPECT_EQ(fade->GetColourIntPairs(), Levels({{0, 255}, {10000, 0}}));
    // The object's fill is left as it was.
    EXPECT_EQ(BoxFill()->GetKind(), VorelGDI::CFill::Kind::Solid);
    ExpectOneStep(before, u"Object Transparency");
    // The tool's kinds list: None first, Bitmap last.
    EXPECT_EQ(Tool()->GetFillTypeCount(), 6);
    EXPECT_EQ(Tool()->GetFillTypeString(0), 2476u);
    // Linear is 2 here but 1 in the fill list, so an index has meaning only together with the
    // tool's mode.
    EXPECT_EQ(Tool()->GetFillTypeIndex(), 2);
}
