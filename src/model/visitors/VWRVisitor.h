#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

class DrawObject;

// Walks a document and collects the smart objects that came from a
// template, so that publishing can ask before it goes on. The program has
// no smart objects yet, so nothing is collected.
class VWRVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override;

    const std::vector<DrawObject*>& GetObjects() const { return m_Objects; }
    bool HasObjects() const { return !m_Objects.empty(); }

private:
    std::vector<DrawObject*> m_Objects;
};
