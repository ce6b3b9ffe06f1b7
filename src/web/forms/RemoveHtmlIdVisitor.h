#pragma once

#include "model/visitors/Visitor.h"

// Clears the HTML id of each drawable it visits, so that an object taken
// from the library gets a fresh one where it is placed.
class RemoveHtmlIdVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override;
};
