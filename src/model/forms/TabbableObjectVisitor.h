#pragma once

#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/Visitor.h"

// Lists, in walk order, every tabbable drawable a walk reaches except the
// one left out.
class TabbableObjectVisitor : public Visitor
{
public:
    explicit TabbableObjectVisitor(const DrawObject* leftOut = nullptr) : m_pLeftOut(leftOut) {}

    int VisitDrawObject(DrawObject* object) override;

    DrawObjectArray Objects;

private:
    const DrawObject* m_pLeftOut;
};
