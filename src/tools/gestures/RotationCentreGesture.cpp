/*
 * Moves the rotation centre of the selection to the snapped pointer position. Steps and the end
 * both enter through the tool, told apart by a flag. MoveCentre puts the objects back to the start
 * of the drag before it sets the new centre, so steps do not build on one another.
 */
#include "tools/gestures/RotationCentreGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"

RotationCentreGesture::RotationCentreGesture(SelectTool& tool) : TransformGesture(tool, false, true)
{
}

void RotationCentreGesture::RunEntryPoint(bool inProgress)
{
    Tool().MoveRotationCentre(inProgress);
}

void RotationCentreGesture::MoveCentre(bool inProgress)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    TileEngine* engine = Engine();
    if (!selection || !view || !engine || selection->IsEmpty())
        return;
    Tool().InvalidateRotationCentre();
    RestoreDragPositions(false);
    CPoint point = Tool().GetDragPoint();
    Snapper::SnapPoint(*view, point, SelectTool::kDragSnapKinds, 0, 3, false, false);
    // The centre is kept in the coordinates of the selection's spread.
    Spread* spread = selection->GetFirstSpread();
    // Snapping works on the drag point as the tool gives it, so the change to spread coordinates
    // has to follow it.
    engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(point));
    if (selection->GetCount() == 1) {
        Kernel::CPtr<MoveRotationCentreCmd> command(new MoveRotationCentreCmd(point, false));
        if (inProgress) {
            command->SetUpdateViews(false);
            command->Execute(selection, false);
            PrepareFeedback();
        } else {
            command->Execute(selection, true);
        }
    } else {
        // Here inProgress makes no difference: steps and the end set the point directly, without a
        // command.
        selection->SetRotationCentre(point);
    }
    Tool().ResetSelectionCache(true);
    Tool().RecomputeStickiness(*selection);
    Tool().InvalidateRotationCentre();
}
