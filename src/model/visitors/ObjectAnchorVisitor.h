#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

// Lists the drawables a walk reaches that carry an anchor name, in walk
// order: the named targets of a page that navigation can lead to.
class ObjectAnchorVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override;

    std::vector<DrawObject*> Anchors;
};
