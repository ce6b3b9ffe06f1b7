/*
 * Turns the vertical drag since the press into a zoom factor and runs it, unrecorded for a preview
 * and in a transaction for the release.
 */
#include "tools/gestures/PictureZoomGesture.h"

#include <cmath>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/PictureFrameCmd.h"
#include "model/Selection.h"
#include "tools/MouseTool.h"

void PictureZoomGesture::Apply(bool preview)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    if (!selection || !selection->GetSingleObject() || !view)
        return;
    const CPoint from = view->PaperToClient(Mouse().GetPressPaperPoint());
    const CPoint to = view->PaperToClient(Mouse().GetDragPoint());
    // Measured in client pixels from the press: 50 pixels up gives 2 to the power 0.5, about 1.41,
    // and no vertical movement gives 1.
    const double factor = std::pow(2.0, (from.y - to.y) / PixelsPerDoubling);
    auto* zoom = new PictureFrameCmd(PictureFrameCmd::Zoom, factor);
    if (preview) {
        Run(zoom, false);
        return;
    }
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(zoom), selection);
}
