#include "tools/table/NewTableHandOver.h"

#include "app/view/DornelView.h"
#include "tools/SelectTool.h"

void HandNewTableToItsTool(DornelView& view, bool wholeObject)
{
    if (auto* select = dynamic_cast<SelectTool*>(view.GetCurrentTool()))
        select->GetSelectionToolClass();
    if (auto* current = dynamic_cast<SelectTool*>(view.GetCurrentTool())) {
        if (wholeObject)
            current->SetObjectLevel(true, true);
        current->RefreshContextToolbar(true);
    }
}
