/*
 * Collects the objects under a point for a connector end. The point is taken into each object's
 * coordinates and tested against the grown box first, then against the shape by HitTest. The visit
 * answers 0 whether or not it hit, so objects further forward are still reached.
 */
#include "model/visitors/hittest/ConnectorHitTestPointVisitor.h"

#include "model/DrawObject.h"

ConnectorHitTestPointVisitor::ConnectorHitTestPointVisitor(Selection* hits, int x, int y,
                                                           bool selectInsideGroups, int tolerance,
                                                           bool enterThreeDObjects,
                                                           bool ignoreUnfilledInterior,
                                                           DrawObject* groupLimit)
    : HitTestVisitor(hits, selectInsideGroups, tolerance, enterThreeDObjects, ignoreUnfilledInterior,
                     groupLimit),
      Point(x, y)
{
}

int ConnectorHitTestPointVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    const CPoint local = ToObject(object, Point);
    CRect box = object->GetBBox(true);
    const CRect ports = object->GetPortBounds(true);
    // UnionRect ignores an empty rectangle, so empty port bounds leave the object's box as it is.
    UnionRect(box, box, ports);
    box.InflateRect(Tolerance, Tolerance);
    if (!box.PtInRect(local))
        return 0;
    // The ports' own hit test waits for connection ports; their bounds
    // already widen the box.
    if (!object->HitTest(local, Tolerance, IgnoreUnfilledInterior ? 1 : 0))
        return 0;
    // Null means the object is collected itself, either because groups are looked into or because
    // it lies in none.
    DrawObject* group = SelectInsideGroups ? nullptr : object->GetOutermostGroup(nullptr);
    Collect(group ? group : object);
    return 0;
}
