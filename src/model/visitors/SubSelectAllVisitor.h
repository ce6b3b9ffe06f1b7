#pragma once

#include "model/visitors/InfoVisitor.h"

// Collects an object and everything inside it, at any depth, once.
class SubSelectAllVisitor : public InfoVisitor
{
public:
    explicit SubSelectAllVisitor(IDornelDoc* document) : InfoVisitor(document, true, false) {}

    int VisitDrawObject(DrawObject* object) override;
};
