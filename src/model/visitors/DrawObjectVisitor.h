#pragma once

#include "model/visitors/Visitor.h"

class Page;

// Gives one page the layout (margins, columns) of every page it visits.
class DrawObjectVisitor : public Visitor
{
public:
    explicit DrawObjectVisitor(Page* target) : m_pTarget(target) {}

    int VisitPage(Page* page) override;

private:
    Page* m_pTarget;
};
