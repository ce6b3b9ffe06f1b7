#pragma once

#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/Visitor.h"

struct CRuntimeClass;

// Lists every drawable of one class (or of any class) that a walk reaches,
// in walk order. The objects stay where they are.
class DrawObjectListVisitor : public Visitor
{
public:
    explicit DrawObjectListVisitor(const CRuntimeClass* filterClass = nullptr) : FilterClass(filterClass) {}

    int VisitDrawObject(DrawObject* object) override;

    DrawObjectArray Objects;
    const CRuntimeClass* FilterClass = nullptr;
};
