#pragma once

#include "model/visitors/hittest/HitTestVisitor.h"

// A click: objects whose shape lies under Point.
class HitTestPointVisitor : public HitTestVisitor
{
public:
    HitTestPointVisitor(Selection* hits, int x, int y, bool selectInsideGroups, int tolerance,
                        bool enterThreeDObjects, bool ignoreUnfilledInterior, DrawObject* groupLimit);

    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* object) override;
    void SetPoint(int x, int y) { Point = CPoint(x, y); }

    CPoint Point;

private:
    // The point in the object's coordinates within its grown box.
    bool InGrownBox(DrawObject* object, CPoint& local) const;
    void CollectWithGroup(DrawObject* object);
};
