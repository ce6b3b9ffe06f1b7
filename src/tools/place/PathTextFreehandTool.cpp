/*
 * Fits a curve to the sketched points and inserts path text along it, in place of the freehand
 * object the base would make. No line object enters the document on the way.
 */
#include "tools/place/PathTextFreehandTool.h"

#include "app/view/DornelView.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/CurveEndBoxes.h"
#include "tools/place/PathTextMaker.h"

IMPLEMENT_DYNCREATE(PathTextFreehandTool, FreehandTool)

namespace {
constexpr int kCloseBoxPixels = 6;
}

void PathTextFreehandTool::CreateFreehandObject(const CPoint& end)
{
    DornelView* view = GetDornelView();
    std::vector<CPoint> points = GetPoints();
    if (!view || !view->GetDornelDoc() || points.empty())
        return;
    // Ending within the square about the start closes the stroke.
    const bool closed = CurveEndBoxes::BoxAround(points.front(), PixelsToPaper(kCloseBoxPixels)).PtInRect(end);
    // The last point is moved exactly onto the first, so the ends meet. The points are a copy, so
    // they must be set back before FitStroke, which is not handed them.
    if (closed)
        points.back() = points.front();
    SetPoints(points);
    V2DCurve curve;
    if (!FitStroke(closed, curve))
        return;
    V2DPolyCurve path;
    path.AddCurve(curve);
    if (Spread* spread = GetStartSpread())
        PathTextMaker::Insert(*this, view, PathTextMaker::MakeOnPath(path), view->GetPrimaryLayer(spread), nullptr);
}
