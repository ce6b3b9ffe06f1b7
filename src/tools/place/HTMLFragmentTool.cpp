/*
 * Gives the placement base a new HTML fragment at activation and, once a rectangle drag has placed
 * it, opens the code editor on the object the base left selected. If the editor is cancelled, the
 * placement is undone and its redo entry dropped, so it cannot be brought back by a redo.
 */
#include "tools/place/HTMLFragmentTool.h"

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/DialogResults.h"
#include "web/export/ui/EditOwnerHtmlCode.h"
#include "web/objects/HTMLFragmentObject.h"

IMPLEMENT_DYNCREATE(HTMLFragmentTool, PlacementTool)

void HTMLFragmentTool::Activate()
{
    PlacementTool::Activate();
    SetPlacementObject(new HTMLFragmentObject);
}

void HTMLFragmentTool::OnDragEnd(UINT flags)
{
    // Read before the base handles the release, which may change the drag state and the placement
    // object.
    const bool placing = GetDragState() == kRectDrag && GetPlacementObject();
    PlacementTool::OnDragEnd(flags);
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Selection* selection = view ? view->GetSelection() : nullptr;
    if (!placing || !document || !selection)
        return;
    // The pasteboard and the logo spread have no page to write code on.
    Spread* spread = selection->GetFirstSpread();
    DrawObject* placed = selection->GetSingleObject();
    if (!spread || spread->GetSpreadNumber() == -1 || !dynamic_cast<HTMLFragmentObject*>(placed))
        return;
    bool changed = false;
    if (EditOwnerHtmlCode(placed, changed, view->GetWidget()) != IDCANCEL)
        return;
    // Cleared before the undo, so that the selection does not hold the fragment being taken away.
    view->ClearSelection(false);
    if (VCCmdStack* stack = document->GetCmdStack()) {
        stack->Undo();
        stack->ClearRedo();
    }
    document->UpdateModifiedFlag();
}
