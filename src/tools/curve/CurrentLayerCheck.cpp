/*
 * Lets a drawing press through only when the primary layer of the spread under the pointer reports
 * that it can be edited, and otherwise warns and puts the tool back to idle hovering.
 */
#include "tools/curve/CurrentLayerCheck.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "tools/MouseTool.h"

namespace {

constexpr UINT kLayerNotEditable = 3571;

} // namespace

bool CheckCurrentLayerForDrawing(MouseTool& tool, UINT flags, const CPoint& client)
{
    auto* view = dynamic_cast<DornelView*>(static_cast<BaseCmdTarget&>(tool).GetDornelView());
    TileEngine* engine = tool.GetTileEngine();
    // Without a view or engine the refusal is silent and the drag state stays as it was.
    if (!view || !engine)
        return false;
    Spread* spread = engine->GetSpreadAtPoint(view->ClientToPaper(client));
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    const LayerInfo* info = layer ? layer->GetInfo() : nullptr;
    if (info && info->CanEdit(false))
        return true;
    MessageBoxService::Show(kLayerNotEditable, MB_OK | MB_ICONWARNING, view);
    // Idle is set first, so that OnHover doesn't run with the state the press had found.
    tool.SetDragState(MouseTool::kIdle);
    tool.OnHover(flags, client);
    return false;
}
