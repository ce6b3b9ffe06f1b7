#pragma once

#include "model/visitors/Visitor.h"
#include "platform/geom/V2DLtGeneral.h"

class V2DPolyCurve;

// Traces a path for text from drawables: quick shapes give their outline,
// poly-curves their curves, bitmaps their reversed outline; groups are
// walked with their transforms. The curves are appended to the output.
class PathTextPathCreator : public Visitor
{
public:
    explicit PathTextPathCreator(V2DPolyCurve* output) : output(output) {}

    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* group) override;

    V2DPolyCurve* output;
    V2DLtGeneral transform;
};
