#include "tools/shape/ShapeToolSupport.h"

#include <algorithm>
#include <cstdlib>

#include "app/ToolManager.h"
#include "app/view/DornelView.h"
#include "tools/SelectTool.h"

namespace ShapeToolSupport {

int PixelSize(const DornelView* view)
{
    return view ? std::max<int>(1, std::abs(int(view->V2DScrollView32::ClientToPaper(CSize(1, 1)).cx))) : 1;
}

void HandToViewsOwnTool(const Tool& tool, DornelView* view)
{
    if (!view)
        return;
    Tool* next = view->GetToolManager().GetCurrentTool();
    if (!next || next == &tool)
        next = view->GetToolManager().GetTool(RUNTIME_CLASS(SelectTool));
    if (next && next != &tool)
        view->SetCurrentTool(next, true, true);
}

} // namespace ShapeToolSupport
