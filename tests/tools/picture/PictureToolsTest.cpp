/*
 * Drives the picture tool and the tools it hands over to, red eye and transparent colour, on a
 * small picture of known pixels and checks the resulting picture and undo history. Place builds
 * the picture, selects it, activates the tool and records the document's bytes and undo count as a
 * baseline. A test then runs commands by id or plays mouse and key input, and compares with that
 * baseline, which moves forward after each confirmed step. Commands that open a dialog or a
 * message box get their answers from scripts that must be set up before the command runs.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "tools/picture/PictureToolFixture.h"

#include "model/pictures/BitmapObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "platform/ui/services/MessageBoxService.h"
#include "tools/gestures/PicturePanGesture.h"
#include "tools/picture/ImageSelectTool.h"
#include "tools/picture/RedEyeTool.h"
#include "tools/picture/TransparentColourPickerTool.h"
#include "dialogs/object/ImagePropertiesDlg.h"
#include "dialogs/object/ImageResampleDlg.h"
#include "platform/ui/units/CSpinButtonCtrlDouble.h"
#include "platform/common/VCUnit.h"
#include "support/KeptAppSettings.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include "platform/ui/services/DialogService.h"

#include <QTreeWidget>

namespace {

constexpr UINT kBitmapAttributes = 1554;
constexpr UINT kImageAdjustment = 1517;
constexpr UINT kTransparencyAttributes = 1734;
constexpr UINT kPictureFrameProperties = 4592;

// Wraps a rectangle as the closed outline that SetClipArea takes, in the picture's own coordinates
// before its transform.
V2DPolyCurve Box(const CRect& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// A picture of 40 by 24 pixels, each drawn 5 pixels wide: 200 by 120 on
// screen from (-100, -60) about the middle.
class PictureToolsTest : public PictureToolTest
{
public:
    // Can be called repeatedly in one test: each call appends another picture and points picture,
    // tool and the baseline at the new one, while the earlier pictures stay on the layer. A failed
    // assertion in here leaves this function but not the calling test.
    void Place(const Kernel::CPtr<VorelGDI::CBitmap>& pixels, bool frame = false, bool linked = false)
    {
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Attach(pixels, false);
        if (linked)
            resource->SetEmbedding(false);
        // The properties test expects this name as the first detail in the dialog.
        resource->SetFileName(u"photo.png");
        picture = new BitmapObject(resource.get());
        picture->SetScale(V2DLtScale(5.0 * px, 5.0 * px));
        const CPoint corner = At(-100, -60);
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate(corner.x, corner.y)));
        if (frame) {
            picture->SetIsFrameObject(true);
            picture->SetScaleToFitMax(false);
            picture->SetFrameAlignment(-1);
            // The frame shows the middle of the picture.
            picture->SetClipArea(Box(CRect(40 * px, 20 * px, 160 * px, 100 * px)), false);
        }
        // The bounds and the wrap outline are worked out after the picture has joined the layer,
        // and the hold lets that finish before the picture is selected.
        layer->AppendChild(picture);
        picture->InvalidateBounds(250);
        picture->RecalcWrapOutline();
        harness.Hold(300);
        Select(picture);
        tool = dynamic_cast<ImageSelectTool*>(Use("ImageSelectTool"));
        ASSERT_NE(tool, nullptr);
        // Taken last, so that placing and selecting the picture do not count as changes made by
        // the command under test.
        Settle();
    }
    void Place(const QImage& image, bool frame = false, bool linked = false)
    {
        Place(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), frame, linked);
    }
    static QImage Filled(QRgb colour)
    {
        QImage image(40, 24, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }
    // Takes the baseline and changes nothing itself. Call it again after altering the picture
    // directly, or the next comparison will include that alteration.
    void Settle()
    {
        before = Bytes();
        steps = Stack().UndoSize();
    }
    // Asks whichever tool is current, so the answer concerns the picture tool only as long as no
    // command has switched to another one.
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        harness.CurrentTool()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui.IsEnabled();
    }
    void Run(UINT id)
    {
        harness.CurrentTool()->OnCmdMsg(id, CN_COMMAND);
        harness.Settle();
    }
    // One step more with the description, undone and redone exactly; the
    // next step counts from here.
    void ExpectOneStepNamed(UINT descriptionId)
    {
        ExpectOneStep(before, steps, descriptionId);
        Settle();
    }
    // Searches depth first and returns the first filter of the wanted type, or null. A lone filter
    // is matched directly; in a composite of brightness and levels, asking for levels fails on
    // item 0 and succeeds on item 1. A null argument gives null, since both casts fail.
    template <class Params>
    const Params* Find(const CFilterParams* params)
    {
        if (const auto* own = dynamic_cast<const Params*>(params))
            return own;
        if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(params))
            for (int i = 0; i < composite->GetCount(); ++i)
                if (const Params* found = Find<Params>(composite->GetAt(i)))
                    return found;
        return nullptr;
    }
    // Where the picture's pixel (0, 0) is on the page.
    CPoint Origin()
    {
        harness.Hold(300);
        harness.Settle();
        CPoint origin(0, 0);
        picture->GetWorldTransform().ApplyTo(static_cast<POINT&>(origin));
        return origin;
    }
    // Maps the picture's left edge (0, 0) and right edge (40, 0) through the transform the engine
    // draws with, so the result includes frame fitting and zoom. The tests use it as a ratio of
    // two widths, which makes its unit irrelevant.
    double PageWidth()
    {
        harness.Hold(300);
        harness.Settle();
        const V2DLtGeneral drawn = Engine()->GetObjectTransform(picture, true);
        CPoint left(0, 0), right(40, 0);
        drawn.ApplyTo(static_cast<POINT&>(left));
        drawn.ApplyTo(static_cast<POINT&>(right));
        return double(right.x - left.x);
    }

    BitmapObject* picture = nullptr;
    ImageSelectTool* tool = nullptr;
    // The baseline: the document's bytes and the undo count, as Settle last saw them.
    QByteArray before;
    int steps = 0;
};

} // namespace

TEST_F(PictureToolsTest, BrightnessAndContrastStepByFiveAndStopAtTheLimits)
{
    struct Case
    {
        int brightness, contrast;
        UINT command;
        int expectedBrightness, expectedContrast;
        bool enabledAfter;
    };
    // A step adds or takes 5 and is cut off at 100 or -100: 98 becomes 100, not 103, and -97
    // becomes -100, not -102. The command is disabled once its own value is at the limit, and the
    // other value stays as it was.
    for (const Case c : {Case{0, 0, ImageSelectTool::kIncreaseBrightness, 5, 0, true},
                         Case{98, 10, ImageSelectTool::kIncreaseBrightness, 100, 10, false},
                         Case{-97, 0, ImageSelectTool::kDecreaseBrightness, -100, 0, false},
                         Case{20, 97, ImageSelectTool::kIncreaseContrast, 20, 100, false},
                         Case{0, -99, ImageSelectTool::kDecreaseContrast, 0, -100, false},
                         Case{0, -60, ImageSelectTool::kDecreaseContrast, 0, -65, true}}) {
        SCOPED_TRACE(testing::Message() << c.command << " from " << c.brightness << "/" << c.contrast);
        Place(Filled(qRgb(120, 100, 80)));
        const CBrightnessContrastParams start(c.brightness, c.contrast);
        picture->SetFilterParams(&start, nullptr, false);
        // The starting filter was set directly, without an undo step. The baseline has to include
        // it, because undoing the command must lead back to these values.
        Settle();
        ASSERT_TRUE(Enabled(c.command));
        Run(c.command);
        const auto* now = Find<CBrightnessContrastParams>(picture->GetFilterParams());
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->GetBrightness(), c.expectedBrightness);
        EXPECT_EQ(now->GetContrast(), c.expectedContrast);
        // Asked while the new value is in force, before the next line undoes and redoes the step.
        EXPECT_EQ(Enabled(c.command), c.enabledAfter);
        ExpectOneStepNamed(kBitmapAttributes);
    }
}

TEST_F(PictureToolsTest, AutomaticLevelsAppendLevelsToTheFiltersInOneStep)
{
    QImage image(40, 24, QImage::Format_ARGB32);
    // Red runs from 90 to 129, green from 100 to 139 and blue from 110 to 149, so the three
    // channels together span 90 to 149.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 24; ++y)
            image.setPixel(x, y, qRgb(90 + x, 100 + x, 110 + x));
    Place(image);
    const CBrightnessContrastParams existing(10, 0);
    picture->SetFilterParams(&existing, nullptr, false);
    Settle();
    for (const UINT command : {ImageSelectTool::kAutoContrast, ImageSelectTool::kAutoLevel})
        EXPECT_TRUE(Enabled(command));
    Run(ImageSelectTool::kAutoLevel);
    // One filter was there before, so the result has to be a composite that keeps it unchanged in
    // first place and puts the levels after it.
    const auto* composite = dynamic_cast<const CCompositeFilterParams*>(picture->GetFilterParams());
    ASSERT_NE(composite, nullptr);
    ASSERT_EQ(composite->GetCount(), 2);
    EXPECT_TRUE(*composite->GetAt(0) == existing);
    const auto* levels = dynamic_cast<const CLevelsParams*>(composite->GetAt(1));
    ASSERT_NE(levels, nullptr);
    // The master channel takes the lowest and highest value found over all three channels, not
    // those of a single one.
    EXPECT_EQ(levels->GetChannel(CLevelsParams::ChannelMaster).input1, 90);
    EXPECT_EQ(levels->GetChannel(CLevelsParams::ChannelMaster).input2, 149);
    ExpectOneStepNamed(kImageAdjustment);
}

TEST_F(PictureToolsTest, RedEyeAddsAPointForAClickAndARectangleForADragToOneFilter)
{
    Place(Filled(qRgb(200, 30, 30)));
    ASSERT_TRUE(Enabled(ImageSelectTool::kRedEye));
    Run(ImageSelectTool::kRedEye);
    ASSERT_NE(dynamic_cast<RedEyeTool*>(harness.CurrentTool()), nullptr);
    // Pixel (10, 6) of the picture is 50, 30 pixels from its corner.
    QuickClick(At(-100 + 52, -60 + 32));
    // The red eye tool serves for one click or drag and then gives control back to the same
    // picture tool object.
    EXPECT_EQ(harness.CurrentTool(), tool);
    const auto* eyes = Find<CRedEyeParams>(picture->GetFilterParams());
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->GetPoints(), (std::vector<CPoint>{CPoint(10, 6)}));
    EXPECT_TRUE(eyes->GetRects().empty());
    ExpectOneStepNamed(kBitmapAttributes);

    // A second use drags out pixels (20, 4) to (30, 14) of the same filter.
    Run(ImageSelectTool::kRedEye);
    // Measured from the corner, the drag runs from (101, 21) to (151, 71). Divided by 5 and
    // rounded down that is pixel (20, 4) to (30, 14); the extra screen pixel keeps the ends off
    // the pixel borders.
    Drag(At(-100 + 101, -60 + 21), At(-100 + 151, -60 + 71));
    EXPECT_EQ(harness.CurrentTool(), tool);
    // Looked up afresh, since the step check has undone and redone the first edit and the drag has
    // made another, so the earlier pointer must not be relied on.
    eyes = Find<CRedEyeParams>(picture->GetFilterParams());
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->GetPoints().size(), 1u);
    EXPECT_EQ(eyes->GetRects(), (std::vector<CRect>{CRect(20, 4, 30, 14)}));
    ExpectOneStepNamed(kBitmapAttributes);
}

TEST_F(PictureToolsTest, RedEyeOnACmykBitmapIsRefusedWithAMessage)
{
    const QImage rgb = Filled(qRgb(200, 30, 30));
    // The ink data holds four bytes for each pixel, 40 * 24 * 4 = 3840 in all.
    Place(Kernel::CPtr<VorelGDI::CBitmap>(
        new VorelGDI::CCMYKBitmap(rgb, QByteArray(rgb.width() * rgb.height() * 4, '\0'))));
    // Has to exist before the command runs, so that the message is recorded and does not wait for
    // a user.
    ScriptedMessageBoxes boxes;
    Run(ImageSelectTool::kRedEye);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{4836}));
    // The refusal comes before any switch of tools, so the picture tool is still current and no
    // step was added.
    EXPECT_EQ(harness.CurrentTool(), tool);
    EXPECT_EQ(Stack().UndoSize(), steps);
}

TEST_F(PictureToolsTest, APickedTransparentColourSetsThePaletteIndexOfAPaletteBitmap)
{
    QImage image(40, 24, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 255), qRgb(10, 200, 30), qRgb(0, 0, 0)});
    image.fill(0);
    // The left half keeps palette index 0 and the right half, from column 20 on, gets index 1.
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 24; ++y)
            image.setPixel(x, y, 1);
    Place(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image, 8)));
    ASSERT_TRUE(Enabled(ImageSelectTool::kTransparentColour));
    Run(ImageSelectTool::kTransparentColour);
    auto* picker = dynamic_cast<TransparentColourPickerTool*>(harness.CurrentTool());
    ASSERT_NE(picker, nullptr);
    CCmdUI ui(ImageSelectTool::kTransparentColour);
    picker->OnCmdMsg(ImageSelectTool::kTransparentColour, CN_UPDATE_COMMAND_UI, &ui);
    // 50 pixels right of the middle is 150 from the picture's left edge, and 150 / 5 = 30, a
    // column in the right half.
    QuickClick(At(50, 0));
    EXPECT_EQ(harness.CurrentTool(), tool);
    EXPECT_FALSE(picker->GetPicker().IsRunning());
    const VorelGDI::CTransparencyAttributes* attributes = picture->GetTransparencyAttributes();
    ASSERT_NE(attributes, nullptr);
    ASSERT_TRUE(attributes->HasTransparencyColour());
    EXPECT_EQ(attributes->GetTransparencyColour(), VorelGDI::MakeColourWord(10, 200, 30));
    // For a palette bitmap the index is stored along with the colour; index 1 is the entry of the
    // right half.
    EXPECT_EQ(attributes->GetTransparencyIndex(), 1);
    ExpectOneStepNamed(kTransparencyAttributes);
}

TEST_F(PictureToolsTest, PanningKeepsALargerPictureOverItsFrameAndASmallerOneInside)
{
    Place(Filled(qRgb(40, 90, 160)), true);
    // The frame (40, 20)-(160, 100) inside the picture (0, 0)-(200, 120).
    struct Case
    {
        CSize wanted;
        CSize limited;
    };
    // The picture reaches 40 beyond the frame at the left and right and 20 at the top and bottom.
    // Moving right by 70 would pull its left edge into the frame, so 40 is all it gets; moving
    // down by 50 is cut to 20 likewise. The first vector fits and passes unchanged.
    for (const Case c : {Case{CSize(10 * px, -5 * px), CSize(10 * px, -5 * px)},
                         Case{CSize(70 * px, 0), CSize(40 * px, 0)}, Case{CSize(-90 * px, 0), CSize(-40 * px, 0)},
                         Case{CSize(0, 50 * px), CSize(0, 20 * px)}, Case{CSize(0, -30 * px), CSize(0, -20 * px)}}) {
        const CSize got = PicturePanGesture::LimitVector(*picture, c.wanted);
        EXPECT_NEAR(got.cx, c.limited.cx, 1) << c.wanted.cx << "," << c.wanted.cy;
        EXPECT_NEAR(got.cy, c.limited.cy, 1) << c.wanted.cx << "," << c.wanted.cy;
    }
    // A frame wider than the picture: the picture stays inside it.
    picture->SetClipArea(Box(CRect(-50 * px, 0, 250 * px, 120 * px)), false);
    // The frame now reaches 50 beyond the picture on both sides, so the picture may move 50 either
    // way before its edge meets the frame's.
    EXPECT_NEAR(PicturePanGesture::LimitVector(*picture, CSize(80 * px, 0)).cx, 50 * px, 1);
    EXPECT_NEAR(PicturePanGesture::LimitVector(*picture, CSize(-80 * px, 0)).cx, -50 * px, 1);
}

TEST_F(PictureToolsTest, APositionModeDragPansWithinTheLimitsInOneStep)
{
    Place(Filled(qRgb(40, 90, 160)), true);
    ASSERT_TRUE(Enabled(ImageSelectTool::kPositionImage));
    Run(ImageSelectTool::kPositionImage);
    // Position mode is a state of the picture tool, not a tool of its own, so the tool pointer
    // stays valid for the rest of the test.
    ASSERT_TRUE(tool->IsPositionMode());
    EXPECT_FALSE(tool->IsPointerTool());
    CString status;
    ASSERT_TRUE(tool->GetStatusText(status));
    EXPECT_EQ(status, LoadResString(2963));
    const CPoint origin = Origin();
    Hover(At(0, 0));
    Drag(At(0, 0), At(70, 10));
    const CPoint moved = Origin();
    // The drag asks for 70 across and 10 down. Across, it stops at the 40 the picture has to
    // spare; down, 10 is within the 20 available, so each direction is limited by itself.
    EXPECT_NEAR(moved.x - origin.x, 40 * px, 2 * px);
    EXPECT_NEAR(moved.y - origin.y, 10 * px, 2 * px);
    ExpectOneStepNamed(kPictureFrameProperties);
    // Escape during a pan puts the picture back.
    Drag(At(0, 0), At(-20, -10), Qt::NoModifier, false);
    // The drag above was left with its button down, so the key arrives in the middle of the pan.
    // The release that follows must not finish the cancelled pan.
    Key(Qt::Key_Escape);
    Release(At(-20, -10));
    EXPECT_EQ(Stack().UndoSize(), steps);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(PictureToolsTest, ACtrlDragInPositionModeZoomsByPowersOfTwo)
{
    struct Case
    {
        double pixels;
        double factor;
    };
    // The factor is 2 to the power of minus pixels / 100: -100 gives 2, -200 gives 4 and 100 gives
    // 0.5. Each case places a new picture, so the factors do not build on each other.
    for (const Case c : {Case{-100, 2.0}, Case{-200, 4.0}, Case{100, 0.5}}) {
        SCOPED_TRACE(c.pixels);
        Place(Filled(qRgb(40, 90, 160)), true);
        Run(ImageSelectTool::kPositionImage);
        const double width = PageWidth();
        Hover(At(0, 0), Qt::ControlModifier);
        Drag(At(0, 0), At(0, c.pixels), Qt::ControlModifier);
        // Lets go of Ctrl again, so that the next case is set up without it.
        Modifiers(Qt::NoModifier);
        EXPECT_NEAR(PageWidth() / width, c.factor, 0.02);
        ExpectOneStepNamed(kPictureFrameProperties);
    }
}

TEST_F(PictureToolsTest, AHeldZoomButtonRepeatsAfter250AndThenEvery100Milliseconds)
{
    Place(Filled(qRgb(40, 90, 160)), true);
    const double width = PageWidth();
    Settle();
    tool->SetDragState(ImageSelectTool::StateZoomInButton);
    // The button bar is laid out by the pointer tool; its press comes here.
    tool->OnPress(0, CPoint(0, 0));
    EXPECT_EQ(tool->GetRepeatDirection(), 1);
    // The press zooms at once, without waiting for the first repeat.
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    harness.Hold(240);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    // 240 milliseconds were too early; at 260 the first repeat, due at 250, has come.
    harness.Hold(20);
    EXPECT_EQ(Stack().UndoSize(), steps + 2);
    harness.Hold(100);
    // The next repeat is due 100 after the first, at about 350 from the press. The holds now add
    // up to 365, enough for that one but not for another.
    harness.Hold(5);
    EXPECT_EQ(Stack().UndoSize(), steps + 3);
    tool->OnLButtonUp(0, CPoint(0, 0));
    // Had the release not stopped the repeating, this hold would bring several more steps.
    harness.Hold(500);
    EXPECT_EQ(Stack().UndoSize(), steps + 3);
    // One press and two repeats make three steps of 5 percent each, 1.05 * 1.05 * 1.05 = about
    // 1.158.
    EXPECT_NEAR(PageWidth() / width, std::pow(1.05, 3), 0.02);
}

TEST_F(PictureToolsTest, EscapeDuringARedEyeOrTransparentPickLeavesThePictureAndTheBracketAlone)
{
    for (const UINT command : {ImageSelectTool::kRedEye, ImageSelectTool::kTransparentColour}) {
        SCOPED_TRACE(command);
        Place(Filled(qRgb(200, 30, 30)));
        Run(command);
        ASSERT_NE(harness.CurrentTool(), tool);
        Drag(At(-40, -20), At(20, 10), Qt::NoModifier, false);
        // While the drag is under way the view's tool update bracket is open. Escape has to close
        // it again, which the check for 0 below confirms.
        EXPECT_GT(harness.View().GetToolUpdateCount(), 0);
        Key(Qt::Key_Escape);
        // The button comes up after the cancel and must neither add a point or rectangle nor pick
        // a colour.
        Release(At(20, 10));
        EXPECT_EQ(harness.View().GetToolUpdateCount(), 0);
        EXPECT_EQ(Stack().UndoSize(), steps);
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(picture->GetTransparencyAttributes(), nullptr);
    }
}

// Properties shows the picture's facts for a picture with its pixels, and
// is disabled without them.
TEST_F(PictureToolsTest, PropertiesShowsThePicturesFactsWhileItHasItsPixels)
{
    Place(Filled(qRgb(10, 200, 10)));
    ASSERT_TRUE(Enabled(ImageSelectTool::kProperties));
    ScriptedDialogs dialogs;
    QString firstDetail;
    // Runs while the dialog is open and copies the text out, since the tree is only looked at
    // here. If the tree is not found, the string stays empty and the comparison below fails.
    dialogs.AnswerOK([&firstDetail](QWidget& window) {
        if (auto* tree = window.findChild<QTreeWidget*>(QString::number(ImagePropertiesDlg::IDC_TREE)))
            firstDetail = tree->topLevelItem(0)->child(0)->text(0);
    });
    Run(ImageSelectTool::kProperties);
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("ImagePropertiesDlg")});
    EXPECT_EQ(firstDetail, QStringLiteral("Name : photo.png"));
    // Closing the dialog with OK leaves the undo history as it was.
    EXPECT_EQ(Stack().UndoSize(), steps);

    picture->DetachResource();
    EXPECT_FALSE(Enabled(ImageSelectTool::kProperties));
}

// Resize Picture: with resampling a new embedded bitmap of the new pixels
// replaces the old one and the picture takes the new size, as one step; a
// linked picture asks first. Without resampling the picture is only scaled.
// Cancel in either question changes nothing.
TEST_F(PictureToolsTest, ResizePictureResamplesOrScalesInOneStep)
{
    KeptAppSettings kept{u"Image Resample Units", u"Image Resample", u"Image Resample Type"};
    const struct
    {
        const char* name;
        bool embedded;
        bool resample;
        // Serves both as the scripted answer and as the sign that the question is expected. It
        // comes up only when a linked picture is to be resampled.
        int answer; // to 5046; 0 when it must not be asked
        UINT step;  // 0: nothing done
        QSize pixels;
    } rows[] = {
        {"an embedded picture resampled", true, true, 0, 3409, {20, 12}},
        {"a linked picture resampled", false, true, IDOK, 3409, {20, 12}},
        {"a linked picture left alone", false, true, IDCANCEL, 0, {40, 24}},
        {"a picture scaled", false, false, 0, 3410, {40, 24}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Place(Filled(qRgb(200, 30, 30)), false, !row.embedded);
        ASSERT_TRUE(Enabled(ImageSelectTool::kResizePicture));
        // The script below leaves the resampling choice alone, so this setting decides it and has
        // to be written before the dialog opens.
        GetAppAttributes()->Set(CString(u"Image Resample"), row.resample ? 1 : 0);
        const CRect box = picture->GetBBox(true);
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            auto& dialog = static_cast<ImageResampleDlg&>(window);
            // The unit is chosen before the width is typed, so that 100 is taken as pixels.
            dialog.GetUnitList()->setCurrentIndex(dialog.GetUnitList()->findData(VCUnit::Pixels));
            // Placed 200 pixels wide: half of that, the height following.
            dialog.GetWidthEdit()->findChild<QLineEdit*>()->setText(QStringLiteral("100"));
            // Makes the spin box turn the typed text into its value now, before the dialog is
            // accepted.
            dialog.GetWidthEdit()->interpretText();
        });
        ScriptedMessageBoxes boxes;
        if (row.answer)
            boxes.Answer(row.answer);
        Run(ImageSelectTool::kResizePicture);
        EXPECT_EQ(boxes.GetShownIds(), row.answer ? std::vector<UINT>{5046} : std::vector<UINT>{});
        // The question was answered with Cancel: nothing may have changed, and there is no result
        // to measure.
        if (!row.step) {
            ExpectNoStep(before, steps);
            continue;
        }
        const CRect now = picture->GetBBox(true);
        EXPECT_NEAR(now.Width(), box.Width() / 2.0, 2);
        EXPECT_NEAR(now.Height(), box.Height() / 2.0, 2);
        VorelGDI::BitmapResource* resource = picture->GetBitmapResource();
        ASSERT_NE(resource, nullptr);
        // Resampling makes a linked picture embedded, because its new pixels no longer match the
        // linked file. Scaling leaves the link alone.
        EXPECT_EQ(resource->IsEmbedded(), row.embedded || row.resample);
        // What the document keeps, read back by the codec.
        TempDir dir;
        const QString written = dir.File(QStringLiteral("kept.png"));
        // Resampled pixels are written out and read back to prove that the stored data is 20 by 12
        // as well. A picture that was only scaled keeps its 40 pixels of width.
        if (row.resample) {
            ASSERT_TRUE(resource->CopyResourceTo(CString(written)));
            const QImage kept(written);
            EXPECT_EQ(kept.size(), row.pixels);
            // The source has one colour throughout, so resampling must give that same colour in
            // the middle of the smaller picture.
            EXPECT_EQ(kept.pixelColor(10, 6).rgb(), qRgb(200, 30, 30));
        } else {
            EXPECT_EQ(resource->GetBitmap(true)->GetWidth(), row.pixels.width());
        }
        // Comes last because it undoes and redoes the step, while the checks above look at the
        // result as the command left it.
        ExpectOneStepNamed(row.step);
    }
}

// Cancel in the dialog changes nothing.
TEST_F(PictureToolsTest, ResizePictureCancelledChangesNothing)
{
    Place(Filled(qRgb(10, 20, 200)));
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([](QWidget& window) {
        auto& dialog = static_cast<ImageResampleDlg&>(window);
        // A width is typed before cancelling, so the test would notice if the dialog applied its
        // values anyway.
        dialog.GetWidthEdit()->findChild<QLineEdit*>()->setText(QStringLiteral("1"));
        dialog.GetWidthEdit()->interpretText();
    });
    Run(ImageSelectTool::kResizePicture);
    // Shows that the dialog really opened; otherwise a command that did nothing would pass as
    // well.
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("ImageResampleDlg")});
    ExpectNoStep(before, steps);
}
