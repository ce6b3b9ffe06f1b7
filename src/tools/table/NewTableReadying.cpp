#include "tools/table/NewTableReadying.h"

#include "app/view/DornelView.h"
#include "tools/SelectTool.h"

void ReadyNewTableForEditing(DornelView& view, bool wholeObject)
{
    if (auto* current = dynamic_cast<SelectTool*>(view.GetCurrentTool())) {
        if (wholeObject)
            current->SetObjectLevel(true, true);
        current->RefreshContextToolbar(true);
    }
}
