#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

class Layer;

// The objects of a layer to number for their order in the page: its
// children in tree order, each without its own children (a group or a form
// counts as one object).
class WebTabOrderVisitor : public Visitor
{
public:
    explicit WebTabOrderVisitor(DrawObject* rootLayer) : m_pRoot(rootLayer) {}

    void Run();
    const std::vector<DrawObject*>& GetObjects() const { return m_Objects; }

    int VisitDrawObject(DrawObject* object) override;
    int VisitLayer(Layer* layer) override;

private:
    DrawObject* m_pRoot;
    std::vector<DrawObject*> m_Objects;
};
