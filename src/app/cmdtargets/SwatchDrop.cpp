/*
 * Converts the end point of a swatch drag from the receiving widget's coordinates to the view's,
 * then to paper, and hit-tests there.
 */
#include "app/cmdtargets/SwatchDrop.h"

#include <QWidget>

#include "model/IDornelView.h"
#include "model/Selection.h"
#include "platform/mfc/CPoint.h"
#include "platform/ui/swatches/CDroppingFill.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/CView.h"

bool HitTestSwatchDrop(const CDroppingFill& dropping, IDornelView* view, CView* window, Selection& hits)
{
    VorelUiGdi::CGridCtrl* grid = dropping.GetSource();
    QWidget* viewWidget = window ? window->GetWidget() : nullptr;
    QWidget* target = nullptr;
    QPoint client;
    int cell = -1;
    if (!grid || !view || !viewWidget || !grid->GetDropInfo(target, client, cell))
        return false;
    // A child widget of the view counts as the view.
    if (!target || (target != viewWidget && !viewWidget->isAncestorOf(target)))
        return false;
    // A child at (10, 20) hit at (3, 4) gives (13, 24) in the view.
    const QPoint at = target == viewWidget ? client : target->mapTo(viewWidget, client);
    view->HitTest(hits, view->ClientToPaper(CPoint(at.x(), at.y())));
    return true;
}
