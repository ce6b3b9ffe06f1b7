#pragma once

#include "model/visitors/InfoVisitor.h"

class DrawObject;

// Collects the objects that follow a ruler guide being dragged: those
// directly on a layer whose possible stickiness holds an edge or centre
// line lying on the guide.
class GuideDragVisitor : public InfoVisitor
{
public:
    GuideDragVisitor(IDornelDoc* document, int vertical, int position);

    int VisitDrawObject(DrawObject* object) override;

    // Whether the visitors of guide stickiness look at the object at all:
    // only objects straight on a layer, each once.
    bool IsCandidate(DrawObject* object) const;
    // Whether the edge of the bit (1 top, 2 bottom, 16 vertical centre; 4
    // left, 8 right, 32 horizontal centre) of the object's box on its
    // spread lies at the position. Centres are the integer mean.
    static bool EdgeAt(DrawObject& object, int bit, int position);

    int Vertical;
    int Position;
};
