#include "app/cmdtargets/ToolByName.h"

#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "platform/mfc/CCmdUI.h"

namespace ToolByName {

void Choose(CView* view, const char* className)
{
    auto* page = dynamic_cast<DornelView*>(view);
    if (const CRuntimeClass* toolClass = CRuntimeClass::FromName(className); page && toolClass)
        page->SetCurrentToolByClass(toolClass, true, true);
}

void Update(CCmdUI* ui, CView* view, const char* className)
{
    auto* page = dynamic_cast<DornelView*>(view);
    const Tool* current = page ? page->GetCurrentTool() : nullptr;
    const CRuntimeClass* toolClass = CRuntimeClass::FromName(className);
    ui->Enable(toolClass != nullptr);
    ui->SetCheck(current && toolClass && current->GetRuntimeClass() == toolClass ? 1 : 0);
}

} // namespace ToolByName
