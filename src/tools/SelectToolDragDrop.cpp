// Moving the selection as a drag of its data: within the view the drop
// target hands the drag back to the tool, whose move gesture runs as with
// the mouse; elsewhere the objects are copied or moved out.
#include <exception>

#include "app/view/DornelDropSource.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "document/clipboard/DornelDataSource.h"
#include "model/Selection.h"
#include "platform/ui/services/DragDropService.h"
#include "tools/SelectTool.h"
#include "tools/gestures/DragGesture.h"

void SelectTool::DragSelectionOut(UINT flags)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Selection* selection = GetSelection();
    DragGesture* move = m_pGesture.get();
    if (!view || !document || !selection || !move || !move->CarriesSelectionOut()) {
        // Nothing to drag as data: the drag stays in the view.
        if (m_pGesture)
            m_pGesture->Start(flags);
        return;
    }
    CmdTransaction transaction(document, true, CString());
    // Ctrl copies first (refused for a repeating area); the positions the
    // drag starts from are taken.
    move->Start(flags);
    DornelDataSource source(selection);
    source.DelayRenderNative();
    source.DelayRenderPicture();
    BeginViewUpdate();
    DornelDropSource dropSource(view);
    DROPEFFECT effect = DROPEFFECT_NONE;
    try {
        effect = DragDropService::DoDragDrop(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, view->viewport(), &dropSource);
    } catch (...) {
        if (IsDragging())
            Cancel();
        EndViewUpdate();
        EnableFeedback();
        throw;
    }
    // A drop on this view ended the drag through the tool already.
    if (IsDragging()) {
        if (effect & DROPEFFECT_MOVE) {
            // Another window took the objects: they leave this document.
            move->EndMovedOut();
            m_pGesture.reset();
            LetGoOfDrag();
            SetDragState(StateNone);
            DeleteSelection();
        } else {
            // Copied elsewhere or dropped nowhere: nothing changes here.
            Cancel();
        }
    }
    EndViewUpdate();
    EnableFeedback();
    m_pGesture.reset();
    InvalidateSelection();
    UpdateCursor();
}
