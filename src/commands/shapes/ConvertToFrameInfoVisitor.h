#pragma once

#include "model/visitors/Visitor.h"

class Selection;

// Answers whether the selection can become text frames: each object whose
// outline is closed counts one; a frame or a table sets the count back to
// none, so only objects after it can count again.
class ConvertToFrameInfoVisitor : public Visitor
{
public:
    ConvertToFrameInfoVisitor() = default;
    ~ConvertToFrameInfoVisitor() override;

    // Counts when any shape it draws is closed.
    int VisitDrawObject(DrawObject* object) override;
    int VisitFrame(Frame* frame) override;
    int VisitQuickShape(QuickShape* shape) override;
    int VisitTableObject(TableObject* table) override;
    int VisitPolyCurveObject(PolyCurveObject* curve) override;
    using Visitor::VisitObjectArray;
    // Each selected object with its subtree (none for null).
    int VisitObjectArray(Selection* selection);

    bool CanConvert() const { return m_nCount > 0; }

private:
    int m_nCount = 0;
};
