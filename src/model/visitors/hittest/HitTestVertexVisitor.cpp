/*
 * Looks for a curve vertex near a point given in paper coordinates. Each object's transform,
 * joined with its spread's place on the paper, is inverted to bring the point to the object, whose
 * grown box is tested before its vertices.
 */
#include "model/visitors/hittest/HitTestVertexVisitor.h"

#include "model/DrawObject.h"
#include "model/ITileEngine.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"

HitTestVertexVisitor::HitTestVertexVisitor(const ITileEngine* tileEngine, int x, int y, const Selection* exclude,
                                           int tolerance)
    : TileEngine(tileEngine), Point(x, y), Exclude(exclude), Tolerance(tolerance), VertexPoint(x, y)
{
}

int HitTestVertexVisitor::VisitDrawObject(DrawObject* object)
{
    // IndexOf gives -1 for an object that is not in the selection.
    if (!object || (Exclude && Exclude->IndexOf(object) != -1))
        return 0;
    V2DLtGeneral toPaper = object->GetWorldTransform();
    const auto* spread = dynamic_cast<const Spread*>(object->GetSpread());
    if (TileEngine && spread)
        toPaper += TileEngine->GetSpreadTransformByNumber(spread->GetSpreadNumber());
    POINT local = Point;
    toPaper.GetInverse().ApplyTo(local);
    CRect box = object->GetBBox(true);
    box.InflateRect(Tolerance, Tolerance);
    if (!box.PtInRect(local))
        return 0;
    int index = 0;
    CPoint vertex;
    // A later hit overwrites an earlier one. Without a hit VertexPoint keeps the starting point,
    // so HitObject has to be checked before the other results are used.
    if (object->HitTestVertex(local, Tolerance, index, vertex)) {
        HitObject = object;
        VertexIndex = index;
        VertexPoint = vertex;
    }
    return 0;
}
