/*
 * Runs a drag that edits the shadow of a single selected object. Start opens a command on the tool
 * and applies the first change; each step then adjusts the tool's values through StepHandle and
 * applies them again. The pressed handle is kept in the tool, and m_bStarted makes the later calls
 * do nothing when Start gave up.
 */
#include "tools/gestures/ShadowGesture.h"

#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ShadowCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/common/VCCmdStack.h"
#include "tools/ShadowTool.h"

ShadowGesture::ShadowGesture(ShadowTool& tool) : DragGesture(tool), m_shadowTool(tool)
{
}

void ShadowGesture::Start(UINT flags)
{
    ShadowTool& tool = m_shadowTool;
    Selection* selection = GetSelection();
    DornelView* view = View();
    if (!selection || selection->GetCount() != 1 || !view)
        return;
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    tool.m_bBusy = true;
    tool.GetParams().SetOn(true);
    tool.StartCommand();
    // Set only past the checks above, so a press with no object or several leaves Step, Finish and
    // Cancel without effect.
    m_bStarted = true;
    tool.m_grabOffset = V2DDblPoint();
    const int handle = tool.HitTestHandles(tool.GetDragStart());
    tool.m_nPressedHandle = tool.m_nHoveredHandle = handle;
    // Off the handles the press point itself places the shadow; on a handle the first step is
    // taken at once, from the current drag point.
    if (handle == ShadowTool::HandleNone)
        tool.CreateOrMoveShadow(tool.ToObject(tool.GetDragStart()));
    else
        StepHandle(flags);
    tool.Apply();
}

void ShadowGesture::StepHandle(UINT flags)
{
    ShadowTool& tool = m_shadowTool;
    const V2DDblPoint point = tool.ToObject(tool.GetDragPoint());
    switch (tool.m_nPressedHandle) {
    case ShadowTool::HandleOpacity:
        tool.StepOpacity(point);
        break;
    case ShadowTool::HandleBlur:
        tool.StepBlur(point);
        break;
    case ShadowTool::HandlePosition:
        tool.StepPosition(point, (flags & ViewInput::MK_SHIFT) != 0);
        break;
    default:
        break;
    }
}

void ShadowGesture::Step(UINT flags)
{
    if (!m_bStarted)
        return;
    StepHandle(flags);
    m_shadowTool.Apply();
}

void ShadowGesture::Finish(UINT)
{
    ShadowTool& tool = m_shadowTool;
    if (!m_bStarted)
        return;
    tool.m_params.CopyFrom(tool.GetParams());
    tool.ForgetCommand();
    tool.m_bBusy = false;
    tool.RefreshHandles();
}

void ShadowGesture::Cancel()
{
    ShadowTool& tool = m_shadowTool;
    if (!m_bStarted)
        return;
    // The step the drag opened goes again, and with it every change.
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // The tool lets go of the command before Undo takes it back. Clearing redo afterwards keeps
    // the abandoned drag from being brought back by a redo.
    tool.ForgetCommand();
    tool.m_bBusy = false;
    if (document && document->GetCmdStack()->Undo())
        document->GetCmdStack()->ClearRedo();
    tool.SyncFromSelection();
}
