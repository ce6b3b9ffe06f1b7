/*
 * Overrides the creation step of LineTool, so that a drawing drag inserts path text along the line
 * and not the line itself. Extending a selected line stays with the base.
 */
#include "tools/place/PathTextLineTool.h"

#include "app/view/DornelView.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/place/PathTextMaker.h"

IMPLEMENT_DYNCREATE(PathTextLineTool, LineTool)

void PathTextLineTool::CreateLine(const CPoint& start, const CPoint& end)
{
    DornelView* view = GetDornelView();
    if (!view || !view->GetDornelDoc() || start == end)
        return;
    V2DCurve curve;
    curve.StartCurve(start);
    curve.AddLine(end);
    V2DPolyCurve path;
    path.AddCurve(curve);
    // Both points are already in the coordinates of this spread.
    if (Spread* spread = GetStartSpread())
        PathTextMaker::Insert(*this, view, PathTextMaker::MakeOnPath(path), view->GetPrimaryLayer(spread), nullptr);
}
