#pragma once

#include "model/visitors/Visitor.h"

// Turns the borders that objects of older files still carry into
// decorations, once a document has been read. The walk reaches what the
// document shows in print: members of generated objects and objects of
// non-printing layers keep what they hold.
class BorderToDecorationVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override;
};
