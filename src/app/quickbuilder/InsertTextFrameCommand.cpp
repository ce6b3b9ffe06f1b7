/*
 * Builds a text frame, ties it to the document's story root, sizes it at the drop and inserts it,
 * then raises it to the front. The insertion and the raising run in two transactions, one inside
 * InsertAndSelect and one here.
 */
#include "app/quickbuilder/InsertTextFrameCommand.h"

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"

void InsertTextFrameCommand::Execute(const CPoint& point)
{
    DornelView* view = GetActiveView();
    DornelDoc* document = GetActiveDocument();
    if (!view || !document)
        return;
    auto* frame = new Frame;
    frame->AttachStoryLayout(document->GetStoryRoot(), nullptr);
    frame->SetComposeTarget(document->GetDocumentMode() == 1 ? 1 : 0);
    frame->SetStoryProxyFlag(true);
    const CPoint corner = ToCurrentSpread(*view, point);
    const CRect place(corner, frame->GetDefaultSize());
    frame->ApplyDefaultAttributes(document->GetAttributesMgr(), place);
    frame->FitToRect(place, false);
    if (frame->HasNoColumns())
        frame->SetColumnCount(1);
    // On failure InsertAndSelect has already deleted the frame, so it must not be touched after
    // this return.
    if (!InsertAndSelect(frame))
        return;
    if (FrameLayout* layout = frame->GetFrameLayout())
        layout->FullUpdate();
    // Placed as its layer's first object: brought in front of the others.
    Selection only(document, frame);
    // Works on a selection of its own holding just the new frame, so the order of other selected
    // objects is not changed.
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(ArrangeSelectionCmd::BringToFront)),
                               &only);
}
