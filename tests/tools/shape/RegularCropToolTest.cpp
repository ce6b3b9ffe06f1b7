/*
 * Drives the two crop tools with scripted pointer and key input on a live view, and checks the
 * picture, the undo stack and the stored bytes after the gestures. Place puts a picture on the
 * layer, selects it, takes the regular tool and then records before and steps, so it runs before
 * the gestures that are measured against them. PageCrop and PageWidth measure the crop's window
 * and the bitmap inside it apart from each other, so a test can tell a change behind the window
 * from a move of the window itself.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "support/document/DocumentDump.h"
#include "model/GoldenImage.h"

#include "model/pictures/BitmapObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/shape/IrregularCropTool.h"
#include "tools/shape/RegularCropTool.h"

namespace {

constexpr UINT kPanCroppedObject = 1684;
constexpr UINT kScaleCroppedObject = 1709;
constexpr UINT kAdjustCropFeather = 1590;

V2DPolyCurve Box(const CRect& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// A picture 200 by 120 pixels on screen, from (-100, -60) about the middle,
// cropped to the part from (20, 20) to (180, 100) of it.
class CropTest : public CurveToolTest
{
public:
    void Place(bool cropped = true)
    {
        // 40 by 24 image pixels, drawn 5 screen pixels to each, give the 200 by 120 picture. With
        // its corner at (-100, -60), the crop's box from (20, 20) to (180, 100) lies from (-80,
        // -40) to (80, 40) on screen, so (0, 0) is its middle.
        QImage image(40, 24, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), false);
        resource->SetFileName(u"photo.png");
        picture = new BitmapObject(resource.get());
        picture->SetScale(V2DLtScale(5.0 * px, 5.0 * px));
        const CPoint corner = At(-100, -60);
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate(corner.x, corner.y)));
        picture->SetIsFrameObject(true);
        picture->SetScaleToFitMax(false);
        picture->SetFrameAlignment(-1);
        if (cropped)
            picture->SetClipArea(Box(CRect(20 * px, 20 * px, 180 * px, 100 * px)), false);
        layer->AppendChild(picture);
        picture->InvalidateBounds(250);
        picture->RecalcWrapOutline();
        harness.Hold(300);
        // The picture is selected before the tool is taken, since the tool stays current only with
        // something to crop selected.
        Select(picture);
        tool = dynamic_cast<RegularCropTool*>(Use("RegularCropTool"));
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(harness.CurrentTool(), tool);
        // Recorded last, so that nothing done above counts as a change or a step.
        before = Bytes();
        steps = Stack().UndoSize();
    }
    // The crop's box on the spread, once the bounds are worked out.
    CRect PageCrop()
    {
        harness.Hold(300);
        harness.Settle();
        RECT box = picture->GetClipArea().GetBBox();
        picture->GetWorldTransform().ApplyTo(box);
        return CRect(box);
    }
    // How wide the picture's 40 pixels are drawn on the page.
    double PageWidth()
    {
        harness.Hold(300);
        harness.Settle();
        // Maps image pixels to the page, so columns 0 and 40 are the bitmap's two edges whatever
        // the crop hides. The drawn width starts at 200 screen pixels, and tests use the ratio of
        // two widths.
        const V2DLtGeneral drawn = Engine()->GetObjectTransform(picture, true);
        CPoint left(0, 0), right(40, 0);
        drawn.ApplyTo(static_cast<POINT&>(left));
        drawn.ApplyTo(static_cast<POINT&>(right));
        return double(right.x - left.x);
    }

    BitmapObject* picture = nullptr;
    RegularCropTool* tool = nullptr;
    QByteArray before;
    int steps = 0;
};

} // namespace

TEST_F(CropTest, APanMovesThePictureAndKeepsTheVisibleWindowInOneStep)
{
    Place();
    const CRect crop = PageCrop();
    CPoint origin(0, 0);
    picture->GetWorldTransform().ApplyTo(static_cast<POINT&>(origin));
    Hover(At(0, 0));
    EXPECT_EQ(tool->GetDragState(), SelectTool::StateSelectedBounds);
    Drag(At(0, 0), At(30, 10));
    CPoint moved(0, 0);
    picture->GetWorldTransform().ApplyTo(static_cast<POINT&>(moved));
    // The picture's own origin must follow the pointer to within two screen pixels, while the
    // window below may shift by only two page units.
    EXPECT_NEAR(moved.x - origin.x, 30 * px, 2 * px);
    EXPECT_NEAR(moved.y - origin.y, 10 * px, 2 * px);
    EXPECT_NEAR(PageCrop().left, crop.left, 2);
    EXPECT_NEAR(PageCrop().top, crop.top, 2);
    ExpectOneStep(before, steps, kPanCroppedObject);
}

TEST_F(CropTest, EachPanStepShowsWhatAFreshDrawingShowsWithAShapeOverThePicture)
{
    Place();
    // A box over part of the picture, drawn after it at each step.
    auto* over = new QuickShape;
    over->SetShapeType(0);
    over->SetSize(CSize(60 * px, 40 * px));
    const CPoint corner = At(-20, -50);
    // The box covers (-20, -50) to (40, -10) on screen. The crop begins at -40, so the box's top
    // 10 pixels stand above it and the rest lies over the visible picture.
    over->SetTransform(V2DLtGeneral(V2DLtTranslate(corner.x, corner.y)));
    const VorelGDI::CFillSolid red(0x0000FFu);
    over->SetBrushFill(&red);
    layer->AppendChild(over);
    harness.Document().UpdateAllViews(nullptr, 0, nullptr);
    harness.Grab();
    // The last argument leaves the button down, so the checks run in the middle of the pan.
    Drag(At(0, 0), At(30, 10), Qt::NoModifier, false);
    ASSERT_TRUE(tool->IsDragging());
    EXPECT_TRUE(harness.View().IsDragBackdropHeld());
    // Read before Grab and FreshRender, so that it holds what the pan step itself put on the
    // screen.
    const QImage shown = harness.OnScreen();
    const QImage whole = harness.Grab();
    const QImage fresh = harness.FreshRender();
    EXPECT_EQ(shown, fresh);
    EXPECT_EQ(whole, fresh);
    Release(At(30, 10));
    EXPECT_FALSE(harness.View().IsDragBackdropHeld());
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST_F(CropTest, EscapeDuringAPanPutsThePictureBack)
{
    Place();
    Drag(At(0, 0), At(30, 10), Qt::NoModifier, false);
    // The button is still down at this point; the release that follows must not finish the pan or
    // add a step.
    Key(Qt::Key_Escape);
    Release(At(30, 10));
    ExpectNoStep(before, steps);
}

TEST_F(CropTest, ACtrlDragZoomsByPowersOfTwoAboutTheCrop)
{
    struct Case
    {
        double pixels;
        double factor;
    };
    // Each 100 pixels upwards double the size and each 100 downwards halve it: -100 gives 2 to the
    // power 1, or 2.0, and 200 gives 2 to the power -2, or 0.25.
    for (const Case c : {Case{-100, 2.0}, Case{200, 0.25}}) {
        SCOPED_TRACE(c.pixels);
        Place();
        const double width = PageWidth();
        const CRect crop = PageCrop();
        Hover(At(0, 0), Qt::ControlModifier);
        Drag(At(0, 0), At(0, c.pixels), Qt::ControlModifier);
        Modifiers(Qt::NoModifier);
        EXPECT_NEAR(PageWidth() / width, c.factor, 0.02);
        // The picture grows or shrinks behind a window that stays put.
        const CRect after = PageCrop();
        EXPECT_NEAR(after.left, crop.left, 2);
        EXPECT_NEAR(after.top, crop.top, 2);
        EXPECT_NEAR(after.right, crop.right, 2);
        EXPECT_NEAR(after.bottom, crop.bottom, 2);
        EXPECT_EQ(LastStep(), LoadResString(kScaleCroppedObject));
        ASSERT_TRUE(Stack().Undo());
        EXPECT_EQ(Bytes(), before);
        ASSERT_TRUE(Stack().Redo());
        EXPECT_NEAR(PageWidth() / width, c.factor, 0.02);
        EXPECT_NEAR(PageCrop().left, crop.left, 2);
        EXPECT_NEAR(PageCrop().bottom, crop.bottom, 2);
        // The layer would otherwise keep this picture beside the one the next pass places.
        // Unlinking comes first, so the layer holds no pointer to a deleted object.
        picture->Unlink();
        delete picture;
    }
}

TEST_F(CropTest, DoubleClicksRemoveAndReapplyTheCropAndADragForgetsIt)
{
    Place();
    const V2DPolyCurve crop = picture->GetClipArea();
    Hover(At(0, 0));
    harness.DoubleClick(Paper(At(0, 0)));
    harness.Settle();
    EXPECT_FALSE(picture->HasClipArea());
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    Hover(At(0, 0));
    harness.DoubleClick(Paper(At(0, 0)));
    harness.Settle();
    ASSERT_TRUE(picture->HasClipArea());
    EXPECT_EQ(picture->GetClipArea(), crop);

    // Removed again, then a drag between: the removed crop is forgotten.
    Hover(At(0, 0));
    harness.DoubleClick(Paper(At(0, 0)));
    harness.Settle();
    ASSERT_FALSE(picture->HasClipArea());
    // The drag moves the whole uncropped picture by 20 pixels, so the next double click goes to
    // its new middle at (20, 0).
    Drag(At(0, 0), At(20, 0));
    EXPECT_EQ(tool->GetSavedCrop().GetCount(), 0);
    Hover(At(20, 0));
    harness.DoubleClick(Paper(At(20, 0)));
    harness.Settle();
    // Either outcome will do, no crop or a different one, as long as the old crop does not return.
    EXPECT_FALSE(picture->HasClipArea() && picture->GetClipArea() == crop);
}

TEST_F(CropTest, FeatherIsOneAdjustCropFeatherStep)
{
    Place();
    tool->OnFeatherTyped(2);
    // A typed value is stored in thousandths, so 2 becomes 2000.
    EXPECT_EQ(picture->GetClipFeather(), 2000);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), LoadResString(kAdjustCropFeather));
    // The same value again is no step.
    tool->OnFeatherTyped(2);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(picture->GetClipFeather(), 0);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(CropTest, WithoutAPictureTheViewsOwnToolTakesOver)
{
    // A hot spot can have no crop.
    auto* spot = new HotSpot;
    spot->FitToRect(CRect(At(0, 0), At(50, 50)), true);
    layer->AppendChild(spot);
    spot->InvalidateBounds(250);
    harness.Hold(300);
    Select(spot);
    Use("RegularCropTool");
    // The request for the crop tool must leave some other tool current.
    EXPECT_FALSE(harness.CurrentTool()->IsKindOf(RUNTIME_CLASS(RegularCropTool)));
}


TEST_F(CropTest, TheIrregularToolEditsTheWholeOutlineOfAnUncroppedPicture)
{
    // Place still requires the regular tool to become current, so that tool takes an uncropped
    // picture too.
    Place(false);
    auto* irregular = dynamic_cast<IrregularCropTool*>(Use("IrregularCropTool"));
    ASSERT_NE(irregular, nullptr);
    // The whole outline is the crop to edit, set without a step.
    ASSERT_TRUE(picture->HasClipArea());
    EXPECT_TRUE(irregular->IsCropDefault());
    EXPECT_EQ(Stack().UndoSize(), steps);
    V2DPolyCurve curves;
    EXPECT_TRUE(irregular->GetCurves(curves));
    EXPECT_FALSE(irregular->CanClose());

    // A double click inside, away from the outline, takes the crop off.
    Hover(At(0, 0));
    harness.DoubleClick(Paper(At(0, 0)));
    harness.Settle();
    EXPECT_FALSE(picture->HasClipArea());
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
}

TEST_F(CropTest, TheIrregularToolPansThePictureBehindItsCrop)
{
    Place();
    auto* irregular = dynamic_cast<IrregularCropTool*>(Use("IrregularCropTool"));
    ASSERT_NE(irregular, nullptr);
    // Dumped after the tool change, so the comparison after Undo covers the pan alone.
    const std::string dumped = DocumentDump::DumpDocument(harness.Document());
    const CRect crop = PageCrop();
    Hover(At(0, 0));
    Drag(At(0, 0), At(30, 10));
    EXPECT_NEAR(PageCrop().left, crop.left, 2);
    EXPECT_EQ(LastStep(), LoadResString(kPanCroppedObject));
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    harness.Hold(300);
    harness.Settle();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dumped, DocumentDump::DumpDocument(harness.Document()));
    EXPECT_EQ(Bytes(), before);
}

// The square crop tool's outline over a cropped picture, kept as a picture.
TEST_F(CropTest, TheCropOutlineAsDrawn)
{
    Place();
    harness.Hold(300);
    // A full redraw before the grab keeps leftovers of earlier drawing out of the picture
    // compared.
    harness.View().RedrawAll(true);
    harness.Settle();
    ExpectMatchesGolden(harness.Grab(), "tools/tool-placement-crop-outline.png");
}
