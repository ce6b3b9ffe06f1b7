#pragma once

#include "model/visitors/Visitor.h"

// Whether a drawable, or something inside it, can give text a path: a
// quick shape, a poly-curve or a bitmap (or a kind of one).
class PathTextAccept : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override;

    // Whether the object is of a kind whose outline a path is traced from.
    static bool IsPathSource(const DrawObject* object);

    bool accepted = false;
};
