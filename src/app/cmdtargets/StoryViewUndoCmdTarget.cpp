/*
 * Derives the repeat target and the owner window from the current view, giving null when either
 * cannot be found.
 */
#include "app/cmdtargets/StoryViewUndoCmdTarget.h"

#include "model/IDornelView.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"

IMPLEMENT_DYNCREATE(StoryViewUndoCmdTarget, UndoCmdTarget)

CObject* StoryViewUndoCmdTarget::GetRepeatTarget() const
{
    // IDornelView is a different type from CView, so this cast also yields null for a view that
    // does not implement it.
    auto* view = dynamic_cast<IDornelView*>(GetView());
    return view ? view->GetTextSelection() : nullptr;
}

QWidget* StoryViewUndoCmdTarget::GetOwnerWindow() const
{
    CView* view = GetView();
    CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
    return frame ? frame->GetWidget() : nullptr;
}
