#pragma once

#include "model/visitors/Visitor.h"
#include "platform/mfc/CPoint.h"

class DrawObject;
class ITileEngine;
class Selection;

// A drag looking for a curve vertex to snap to: every object of the walk
// near Point is asked for a vertex, and the last one that answers (the
// frontmost) is kept.
class HitTestVertexVisitor : public Visitor
{
public:
    // Point is in the view's paper coordinates; objects in exclude (may be
    // null) are left out.
    HitTestVertexVisitor(const ITileEngine* tileEngine, int x, int y, const Selection* exclude, int tolerance);

    int VisitDrawObject(DrawObject* object) override;

    const ITileEngine* TileEngine;
    CPoint Point;
    const Selection* Exclude;
    int Tolerance;
    // The results: the object, its vertex number and the vertex in the
    // object's coordinates.
    DrawObject* HitObject = nullptr;
    int VertexIndex = 0;
    CPoint VertexPoint;
};
