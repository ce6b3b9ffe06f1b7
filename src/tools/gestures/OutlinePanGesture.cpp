/*
 * Pans an object beneath its outline by building two commands from one drag offset: the outline
 * command made by the derived class and the move of the object. A preview runs the pair directly;
 * the final call runs it in a transaction, between a hide and a show.
 */
#include "tools/gestures/OutlinePanGesture.h"

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HideCmd.h"
#include "commands/objects/ShowCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/SelectTool.h"

void OutlinePanGesture::Apply(bool preview)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    V2DPolyCurve curves;
    if (!selection || !view || !TakeCurves(curves))
        return;
    const CPoint by = Mouse().GetCurrentPaperPoint() - Mouse().GetDragStart();
    const V2DLtGeneral move{V2DLtTranslate(by.x, by.y)};
    auto* transform = new TransformSelectionCmd(TransformSelectionCmd::Move, move, false);
    transform->SetReselect(false);
    if (preview) {
        // The outline command runs before the move here and in the transaction below, so both
        // paths apply the changes in the same order.
        Run(MakeOutlineCommand(curves, move), false);
        Run(transform, false);
        return;
    }
    // One copy of the selection serves both commands, so exactly the objects hidden are shown
    // again.
    const Selection hidden(*selection);
    CmdTransaction transaction(view->GetDornelDoc(), LoadResString(GetDescriptionId()));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HideCmd(hidden)), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(MakeOutlineCommand(curves, move)), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(transform), selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ShowCmd(hidden)), selection);
}
