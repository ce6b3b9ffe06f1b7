#pragma once

#include "model/Selection.h"
#include "model/visitors/Visitor.h"

// Collects, over a walk, the objects text wraps around (those whose wrap
// outline wraps and that are not anchored inside text) and the frames.
class WrapShapeVisitor : public Visitor
{
public:
    explicit WrapShapeVisitor(IDornelDoc* document) : m_WrapShapes(document), m_Frames(document) {}

    int VisitDrawObject(DrawObject* object) override;
    // Every frame kind arrives here, so the other objects need no type test.
    int VisitFrame(Frame* frame) override;

    const Selection& GetWrapShapes() const { return m_WrapShapes; }
    const Selection& GetFrames() const { return m_Frames; }

private:
    Selection m_WrapShapes;
    Selection m_Frames;
};
