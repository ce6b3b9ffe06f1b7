/*
 * Supplies the document view's answers to the undo target: what Repeat acts on, which tool may
 * veto and which window owns it. Each is looked up anew per call, and a failed cast or lookup
 * gives null.
 */
#include "app/cmdtargets/MainUndoCmdTarget.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "model/IDornelView.h"
#include "platform/story/selection/CSelection.h"

IMPLEMENT_DYNCREATE(MainUndoCmdTarget, UndoCmdTarget)

CObject* MainUndoCmdTarget::GetRepeatTarget() const
{
    auto* view = dynamic_cast<IDornelView*>(GetView());
    return view ? view->GetTextSelection() : nullptr;
}

Tool* MainUndoCmdTarget::GetVetoingTool() const
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    return view ? view->GetCurrentTool() : nullptr;
}

QWidget* MainUndoCmdTarget::GetOwnerWindow() const
{
    DornelApp* app = DornelApp::Get();
    return app ? app->GetMainFrame() : nullptr;
}
