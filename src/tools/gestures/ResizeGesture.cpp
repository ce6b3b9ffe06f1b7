/*
 * Resizes the selection from the total drag offset, snapped and turned into a matrix. Each step
 * runs an unrecorded command and leaves its matrix pending on the selection; the end runs a
 * recorded one. BeginStep must succeed first, and Settle closes both cases.
 */
#include "tools/gestures/ResizeGesture.h"

#include "app/view/DornelView.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"

ResizeGesture::ResizeGesture(SelectTool& tool) : TransformGesture(tool, true, true)
{
}

void ResizeGesture::RunEntryPoint(bool inProgress)
{
    Tool().ResizeSelection(inProgress);
}

int ResizeGesture::GuideSnapMode()
{
    DornelView* view = View();
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!view || !single || !view->IsSnapping() || !view->AreGuidesVisible())
        return 0;
    const int bits = single->GetStickiness() | single->GetPossStickiness();
    // Present and possible stickiness count alike: bit 32 gives 1, bit 16 gives 2, and both
    // together give 3.
    return ((bits & 32) ? 1 : 0) | ((bits & 16) ? 2 : 0);
}

void ResizeGesture::Resize(bool inProgress)
{
    if (!BeginStep(inProgress))
        return;
    Selection* selection = GetSelection();
    DornelView* view = View();
    const int mode = GuideSnapMode();
    // Replaces the matrix left by the previous step before the snapper measures the selection.
    selection->SetPendingTransform(V2DLtGeneral());
    const CPoint offset = Tool().GetDragPoint() - Tool().GetDragStart();
    V2DLtGeneral matrix =
        Snapper::SnapSelectionResize(*view, *selection, Tool().GetHitHandle(), offset.x, offset.y,
                                     Tool().HasResizeConstraint(), mode, SelectTool::kDragSnapKinds, 3);
    // A single object's box is resized in its own axes; the command takes
    // the change as the spread sees it.
    if (DrawObject* single = selection->GetSingleObject()) {
        const V2DLtGeneral toSpread = single->GetWorldTransform();
        if (toSpread.IsInvertible())
            matrix = toSpread.GetInverse() + matrix + toSpread;
    }
    Kernel::CPtr<TransformSelectionCmd> command(
        new TransformSelectionCmd(TransformSelectionCmd::Resize, matrix, false));
    if (inProgress) {
        command->SetUpdateViews(false);
        command->SetReselect(false);
        command->Execute(selection, false);
        selection->SetPendingTransform(matrix);
        Tool().RemoveGuidesForSelection(selection);
        PrepareFeedback();
    } else if (!matrix.IsIdentity()) {
        // Reached only when the matrix changes something, so a drag back to the start records no
        // edit.
        command->SetUpdateAnchor(true);
        command->Execute(selection, true);
        selection->ResetCachedState();
    }
    Settle();
}
