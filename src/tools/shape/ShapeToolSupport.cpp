/*
 * Helpers for tools that work on a view: the size of a pixel, the change to another tool, and a
 * dotted outline that is either drawn or marked for repainting. The outline's margin is built on
 * the pixel size, so it keeps its width on screen at any zoom.
 */
#include "tools/shape/ShapeToolSupport.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>
#include <QPolygon>

#include "app/ToolManager.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "tools/SelectTool.h"

namespace ShapeToolSupport {

int PixelSize(const DornelView* view)
{
    // The sign is dropped and the result kept at 1 or more, so a conversion of -20 gives 20 and
    // one of 0 gives 1. Margins built on it never vanish.
    return view ? std::max<int>(1, std::abs(int(view->V2DScrollView32::ClientToPaper(CSize(1, 1)).cx))) : 1;
}

void HandToViewsOwnTool(const Tool& tool, DornelView* view)
{
    if (!view)
        return;
    Tool* next = view->GetToolManager().GetCurrentTool();
    if (!next || next == &tool)
        next = view->GetToolManager().GetTool(RUNTIME_CLASS(SelectTool));
    // When the tool is itself the pointer tool, nothing is switched, so it can't hand over to
    // itself.
    if (next && next != &tool)
        view->SetCurrentTool(next, true, true);
}

void DrawDottedOutline(VorelGDI::CRenderContextStack& surface, DornelView* view, DrawObject& object,
                       const V2DPolyCurve& curves, bool invalidate)
{
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    auto* spread = dynamic_cast<Spread*>(object.GetSpread());
    if (!engine || !spread || curves.GetCount() == 0)
        return;
    if (invalidate) {
        RECT area = curves.GetBBox();
        object.GetWorldTransform().ApplyTo(area);
        CRect grown(area);
        grown.NormalizeRect();
        const int pixel = PixelSize(view);
        // Two pixels more on each side take in the pen's width and rounding; at 20 units a pixel
        // that is 40 units.
        grown.InflateRect(2 * pixel, 2 * pixel);
        view->InvalidateSpreadRect(spread, grown);
        return;
    }
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!screen || !screen->GetBitmap())
        return;
    // The order counts: first from the object to paper, then from paper to the client area.
    V2DLtGeneral toClient = engine->GetObjectTransform(&object, false);
    toClient += view->GetPaperToClient();
    V2DPolyPolygon flat;
    // Flattened to a quarter of a point, then mapped to the screen.
    curves.ExpandAdaptive(flat, 250);
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
    // Points of all polygons lie in one array, so this holds where the current one begins. With
    // sizes 4 and 3, the second polygon reads points 4 to 6.
    int first = 0;
    for (int i = 0; i < flat.GetCount(); ++i) {
        QPolygon line;
        for (int k = 0; k < flat.GetPolygonSize(i); ++k) {
            CPoint p = flat.GetPoints()[std::size_t(first + k)];
            toClient.ApplyTo(static_cast<POINT&>(p));
            line << QPoint(p.x, p.y);
        }
        first += flat.GetPolygonSize(i);
        painter.drawPolyline(line);
    }
}

} // namespace ShapeToolSupport
