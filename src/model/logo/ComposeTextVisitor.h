#pragma once

#include "model/visitors/Visitor.h"

// Lays out every text object it visits again and marks the cached layer
// effects of every object stale, so that all are drawn anew.
class ComposeTextVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override;
    int VisitTextObject(TextObject* object) override;
};
