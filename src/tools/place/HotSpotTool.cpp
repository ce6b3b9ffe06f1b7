/*
 * Gives the placement base a new hot spot at activation and, after a rectangle drag, opens the
 * hyperlink dialog if a single hot spot is then selected.
 */
#include "tools/place/HotSpotTool.h"

#include "app/view/DornelView.h"
#include "dialogs/hyperlink/HyperlinkEditor.h"
#include "model/Selection.h"
#include "model/shapes/HotSpot.h"

IMPLEMENT_DYNCREATE(HotSpotTool, PlacementTool)

void HotSpotTool::Activate()
{
    PlacementTool::Activate();
    SetPlacementObject(new HotSpot);
}

void HotSpotTool::OnDragEnd(UINT flags)
{
    // Taken before the base ends the drag and may reset the state.
    const bool placing = GetDragState() == kRectDrag;
    PlacementTool::OnDragEnd(flags);
    DornelView* view = GetDornelView();
    Selection* selection = view ? view->GetSelection() : nullptr;
    if (!placing || !selection || !dynamic_cast<HotSpot*>(selection->GetSingleObject()))
        return;
    HyperlinkEditor(view->GetDornelDoc()).EditHyperlink(view, false, view->GetWidget());
}
