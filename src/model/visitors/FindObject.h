#pragma once

#include "model/visitors/Visitor.h"

// Tells whether a walk reaches one node.
class FindObject : public Visitor
{
public:
    explicit FindObject(const Tree* target) : Target(target) {}

    int VisitObject(Tree* node) override;

    const Tree* Target = nullptr;
    bool Found = false;
};
