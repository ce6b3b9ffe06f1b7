#pragma once

#include "model/visitors/Visitor.h"

// Walks what lies inside a warp object after its mesh changed: pictures
// drop their warped bitmaps, nested warp objects their bounds.
class WarpObjectInvalidationVisitor : public Visitor
{
public:
    // None stops the walk (2); a picture field stands for the picture it
    // holds; an object holding a warp cache drops it and the walk goes on
    // (0); a nested warp object marks its bounds and its mesh's bounds
    // stale, walks its own children and answers 1 (they are not walked
    // twice); anything else goes on (0).
    int VisitDrawObject(DrawObject* object) override;
    // A bitmap picture drops its bent bitmap and the walk goes on (0).
    int VisitBitmapObject(BitmapObject* object) override;
};
