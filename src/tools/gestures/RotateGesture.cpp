/*
 * Rotates the selection by the snapped angle between the drag's start and its present point. Steps
 * run the command unrecorded and prepare the feedback; the end records it if the angle is not
 * zero. BeginStep must succeed first, and Settle follows in both cases.
 */
#include "tools/gestures/RotateGesture.h"

#include "app/view/DornelView.h"
#include "commands/objects/RotateCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/geom/V2DLtRotate.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"

namespace {
// The site checker's "report again" bit.
constexpr DWORD kRecheckAction = 2;
} // namespace

RotateGesture::RotateGesture(SelectTool& tool) : TransformGesture(tool, true, false)
{
}

void RotateGesture::RunEntryPoint(bool inProgress)
{
    Tool().RotateSelection(inProgress);
}

void RotateGesture::Rotate(bool inProgress)
{
    if (!BeginStep(inProgress))
        return;
    Selection* selection = GetSelection();
    DornelView* view = View();
    // Only the end of the drag clears the bit, on each selected object.
    if (!inProgress)
        for (int i = 0; i < selection->GetCount(); ++i)
            ClearObjectWebErrorAction(*selection->GetAt(i), kRecheckAction);
    selection->SetPendingTransform(V2DLtGeneral());
    const double radians = Snapper::SnapRotation(*view, *selection, Tool().GetDragStart(), Tool().GetDragPoint());
    // The remainder drops full turns and keeps the sign: 36000 becomes 0, which records nothing at
    // the end, and -37000 becomes -1000.
    const int angle = V2DLtRotate(radians).GetDeg() % 36000;
    Kernel::CPtr<RotateCmd> command(new RotateCmd(angle, true, 9, false));
    if (inProgress) {
        command->SetUpdateViews(false);
        command->Execute(selection, false);
        PrepareFeedback();
    } else if (angle != 0) {
        command->Execute(selection, true);
        selection->ResetCachedState();
    }
    Settle();
}
