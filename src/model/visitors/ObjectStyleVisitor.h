#pragma once

#include "model/styles/ObStyle.h"
#include "model/visitors/Visitor.h"

class DrawObjectArray;
class Selection;

// Finds the objects a walk reaches that use one style: lists them, adds
// them to a selection, and with detach leaves them without style.
class ObjectStyleVisitor : public Visitor
{
public:
    ObjectStyleVisitor(ObStyle* style, DrawObjectArray* found, Selection* target, bool detach);
    ~ObjectStyleVisitor() override;

    int VisitDrawObject(DrawObject* object) override;

private:
    ObStylePtr m_pStyle;
    DrawObjectArray* m_pFound;
    Selection* m_pTarget;
    bool m_bDetach;
};
