#pragma once

#include <memory>

#include "model/visitors/Visitor.h"

class Selection;

// Rebuilds a selection in visiting order from the objects it held that the
// walk still reaches: hidden layers are not entered, nor 3-D objects unless
// the selection was one shape inside one.
class SelectionVisitor : public Visitor
{
public:
    // Keeps a copy of the selection and empties it.
    explicit SelectionVisitor(Selection& selection);
    ~SelectionVisitor() override;

    int VisitDrawObject(DrawObject* object) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    int VisitLayer(Layer* layer) override;
    int VisitPasteboardSpread(Spread* spread) override;

private:
    Selection& m_selection;
    std::unique_ptr<Selection> m_pSaved;
};
