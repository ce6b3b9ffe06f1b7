/*
 * Adds the crop tool's bookkeeping to a restoring drag: outline taken at both ends, backdrop held
 * between them.
 */
#include "tools/gestures/crop/CropGesture.h"

#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "tools/shape/RegularCropTool.h"

CropGesture::CropGesture(RegularCropTool& tool) : RestoringGesture(tool), m_tool(tool)
{
}

void CropGesture::Start(UINT flags)
{
    RestoringGesture::Start(flags);
    // When the base class did not start the drag, the saved crop must stay and no backdrop is
    // held.
    if (!HasStarted())
        return;
    m_tool.ForgetSavedCrop();
    m_tool.TakeCropOutline();
    // Each step changes the picture and its crop alone.
    if (DornelView* view = View(); view && GetSelection())
        view->HoldDragBackdrop(GetSelection()->GetSingleObject());
}

void CropGesture::Ended()
{
    if (DornelView* view = View())
        view->DropDragBackdrop();
    m_tool.TakeCropOutline();
}
