/*
 * Looks a tool class up by its run-time name, then either makes the view's tool of that class
 * current or sets a command's enabled and pressed state from it.
 */
#include "app/cmdtargets/ToolByName.h"

#include "app/IToolChoiceOption.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "platform/mfc/CCmdUI.h"

namespace ToolByName {

void Choose(CView* view, const char* className, UINT commandId)
{
    auto* page = dynamic_cast<DornelView*>(view);
    const CRuntimeClass* toolClass = CRuntimeClass::FromName(className);
    if (!page || !toolClass)
        return;
    // The command's flavour is set first: the activation prepares by it.
    if (auto* option = dynamic_cast<IToolChoiceOption*>(page->GetToolManager().GetTool(toolClass)); option && commandId)
        option->SetChoiceOption(commandId);
    page->SetCurrentToolByClass(toolClass, true, true);
}

void Update(CCmdUI* ui, CView* view, const char* className, UINT commandId)
{
    auto* page = dynamic_cast<DornelView*>(view);
    const Tool* current = page ? page->GetCurrentTool() : nullptr;
    const CRuntimeClass* toolClass = CRuntimeClass::FromName(className);
    // Enabling asks only whether the class exists, so a view that is no DornelView still gets an
    // enabled, unpressed command.
    ui->Enable(toolClass != nullptr);
    bool pressed = current && toolClass && current->GetRuntimeClass() == toolClass;
    // The flavour can only narrow a class match: with commandId 0 or a tool without
    // IToolChoiceOption, the class alone decides.
    if (auto* option = dynamic_cast<const IToolChoiceOption*>(current); pressed && option && commandId)
        pressed = option->IsChoiceOption(commandId);
    ui->SetCheck(pressed ? 1 : 0);
}

} // namespace ToolByName
