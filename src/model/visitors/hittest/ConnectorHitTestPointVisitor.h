/*
 * Declares the point hit test for connector ends, which brings its own object test and takes the
 * rest from HitTestVisitor.
 */
#pragma once

#include "model/visitors/hittest/HitTestVisitor.h"

// A connector end: objects, or their connection ports, under Point.
class ConnectorHitTestPointVisitor : public HitTestVisitor
{
public:
    ConnectorHitTestPointVisitor(Selection* hits, int x, int y, bool selectInsideGroups, int tolerance,
                                 bool enterThreeDObjects, bool ignoreUnfilledInterior,
                                 DrawObject* groupLimit);

    int VisitDrawObject(DrawObject* object) override;
    // Moves the point only; hits already collected stay in the selection.
    void SetPoint(int x, int y) { Point = CPoint(x, y); }

    CPoint Point;
};
