/*
 * Scales a cropped picture by vertical pointer movement, about the centre its crop had at the
 * press. The object is resized by one command and a second makes the crop follow with the same
 * matrix. Previews run them singly, the end in one transaction.
 */
#include "tools/gestures/crop/CropZoomGesture.h"

#include <cmath>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/CropCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/shape/RegularCropTool.h"

namespace {
constexpr UINT kScaleCroppedObject = 1709;
constexpr double kPixelsPerDoubling = 100;
} // namespace

void CropZoomGesture::Apply(bool preview)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!object || !view)
        return;
    const CPoint from = view->PaperToClient(CropTool().GetDragStart());
    const CPoint to = view->PaperToClient(CropTool().GetCurrentPaperPoint());
    // Moving 100 client pixels up gives 2 to the power 1, so double size; 100 down gives half. The
    // result is above zero for any distance, so the picture cannot flip.
    const double scale = std::pow(2.0, (to.y - from.y) / -kPixelsPerDoubling);
    // About the centre of the crop as it was at the press, on the page.
    CPoint centre = CropTool().GetStartBounds().CenterPoint();
    object->GetWorldTransform().ApplyTo(static_cast<POINT&>(centre));
    // Moves the centre to the origin, scales, and moves back, so the centre stays put. With a
    // centre at 200 and scale 2, a point at 210 goes to 10, 20, then 220.
    V2DLtGeneral zoom{V2DLtTranslate(-centre.x, -centre.y)};
    zoom += V2DLtScale(scale, scale);
    zoom += V2DLtTranslate(centre.x, centre.y);
    V2DPolyCurve curves;
    CropTool().GetCropOutline(curves);
    auto* transform = new TransformSelectionCmd(TransformSelectionCmd::Resize, zoom, false);
    transform->SetReselect(false);
    auto cropFollows = [&] { return new CropCmd(CropCmd::ScaleCropped, curves, zoom, 0); };
    if (preview) {
        Run(transform, false);
        Run(cropFollows(), false);
        return;
    }
    CmdTransaction transaction(view->GetDornelDoc(), LoadResString(kScaleCroppedObject));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(transform), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(cropFollows()), selection);
}
