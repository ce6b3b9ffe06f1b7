/*
 * Pans a picture behind its crop with two commands: one moves the whole object, the other adjusts
 * the crop by the same move. A preview runs them one by one, while the end puts them in one
 * transaction.
 */
#include "tools/gestures/crop/CropPanGesture.h"

#include "commands/CmdTransaction.h"
#include "commands/shapes/CropCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/shape/RegularCropTool.h"

namespace {
constexpr UINT kPanCroppedObject = 1684;
} // namespace

void CropPanGesture::Apply(bool preview)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    if (!selection || !selection->GetSingleObject() || !view)
        return;
    // The whole way from the press, not from the last step: a press at (100, 100) and a pointer at
    // (130, 90) give (30, -10).
    const CPoint by = CropTool().GetCurrentPaperPoint() - CropTool().GetDragStart();
    const V2DLtGeneral move{V2DLtTranslate(by.x, by.y)};
    V2DPolyCurve curves;
    // Read before the move runs, so the outline is the one from before the object shifted.
    CropTool().GetCropOutline(curves);
    auto* transform = new TransformSelectionCmd(TransformSelectionCmd::Move, move, false);
    transform->SetReselect(false);
    if (preview) {
        Run(transform, false);
        Run(new CropCmd(CropCmd::PanCropped, curves, move, 0), false);
        return;
    }
    CmdTransaction transaction(view->GetDornelDoc(), LoadResString(kPanCroppedObject));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(transform), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::PanCropped, curves, move, 0)),
                               selection);
}
