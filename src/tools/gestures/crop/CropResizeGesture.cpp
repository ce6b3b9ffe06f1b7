/*
 * Resizes the crop outline with the matrix that the snapper works out for a selection handle.
 * Preview and end build the same command and differ only in the flag given to Run.
 */
#include "tools/gestures/crop/CropResizeGesture.h"

#include "app/view/DornelView.h"
#include "commands/shapes/CropCmd.h"
#include "model/Selection.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "settings/Snapper.h"
#include "tools/shape/RegularCropTool.h"

void CropResizeGesture::Apply(bool preview)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    if (!selection || !selection->GetSingleObject() || !view)
        return;
    const CPoint offset = CropTool().GetDragPoint() - CropTool().GetDragStart();
    // The box the handles stand round is the crop's, in the object's axes.
    const V2DLtGeneral matrix =
        Snapper::SnapSelectionResize(*view, *selection, CropTool().GetHitHandle(), offset.x, offset.y,
                                     CropTool().HasResizeConstraint(), 0, SelectTool::kDragSnapKinds, 3);
    // The matrix covers the whole drag, so it is applied to a copy of the starting outline; using
    // the last step's outline would add up the resizes.
    V2DPolyCurve outline = CropTool().GetStartOutline();
    outline.Transform(matrix);
    Run(new CropCmd(0, outline, 0), !preview);
}
