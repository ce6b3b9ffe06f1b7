/*
 * Makes the selection's handles rotate it instead of resizing it. OnHover turns a resize-handle
 * hit into the rotate state, and the cursor, the status text and the press handling inherited from
 * SelectTool then follow from that state. The tool gives way when the selection cannot be
 * transformed as a whole.
 */
#include "tools/RotateTool.h"

#include <QCursor>

#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

IMPLEMENT_DYNCREATE(RotateTool, SelectTool)

namespace {
constexpr UINT kRotateCursor = 15458;
constexpr UINT kToggleRotationHint = 3001;
constexpr UINT kMoveHint = 3002;
constexpr UINT kRotateHint = 3003;
} // namespace

const CRuntimeClass* RotateTool::GetSelectionToolClass()
{
    // Shared by all instances: a nested call made while the base class is choosing returns null at
    // once instead of choosing again.
    static bool s_bSwitching = false;
    Selection* selection = GetSelection();
    // A selection that turns as a whole keeps this tool.
    if (s_bSwitching || !selection || selection->CanTransformAll())
        return nullptr;
    s_bSwitching = true;
    const CRuntimeClass* chosen = SelectTool::GetSelectionToolClass();
    s_bSwitching = false;
    return chosen;
}

void RotateTool::OnHover(UINT flags, const CPoint& client)
{
    Selection* selection = GetSelection();
    if (HitTestAt(client, flags) == StateResizeHandle && selection && selection->CanTransformAll())
        SetDragState(StateRotateHandle);
}

void RotateTool::OnDoubleClick(UINT, int, int)
{
    // The rotation centre is the one special target; a double click elsewhere toggles the
    // rotation, with no check for a handle.
    if (GetHitState() == StateRotationCentre)
        ResetRotationCentre();
    else
        ToggleRotation();
}

bool RotateTool::GetCursor(QCursor& cursor)
{
    if (GetHitState() != StateRotateHandle)
        return SelectTool::GetCursor(cursor);
    cursor = CXTPCursorManager::LoadCursorW(kRotateCursor);
    return true;
}

bool RotateTool::GetStatusText(CString& text)
{
    const int state = GetHitState();
    if (state == StateRotateHandle) {
        text = GetSelectionPrefix() + LoadResString(kRotateHint);
        return true;
    }
    if (state != StateSelectedBounds || IsDragging())
        return SelectTool::GetStatusText(text);
    text = GetSelectionPrefix() + LoadResString(kMoveHint);
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    // An upright object with no remembered rotation has 0 on both sides, so the toggle hint is
    // left out.
    if (single && single->CanRotate() &&
        V2DLtRotate(single->GetWorldTransform().GetRotation()).GetDeg() != GetRememberedRotation())
        text += LoadResString(kToggleRotationHint);
    return true;
}

void RotateTool::BuildContextToolbar()
{
    // Goes straight to MouseTool, past SelectTool's override.
    MouseTool::BuildContextToolbar();
}
