#include "app/cmdtargets/ToolCmdTarget.h"

#include "app/view/DornelView.h"

IMPLEMENT_DYNCREATE(ToolCmdTarget, BaseCmdTarget)

void ToolCmdTarget::Init()
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    // The tools live in a library above this one: found by name.
    const CRuntimeClass* selectTool = CRuntimeClass::FromName("SelectTool");
    // A class that cannot make a tool leaves the view's tool as it is.
    if (!view || !selectTool || !view->GetToolManager().GetTool(selectTool))
        return;
    view->GetToolManager().SetCurrentToolClass(selectTool);
    view->SetCurrentToolByClass(selectTool, true, true);
}
