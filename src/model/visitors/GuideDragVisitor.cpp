/*
 * Tests each candidate's box against the guide and passes those that touch it to InfoVisitor.
 * IsCandidate and EdgeAt are shared with the derived visitor, which applies its own choice of
 * edges.
 */
#include "model/visitors/GuideDragVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "platform/common/VCRect.h"

GuideDragVisitor::GuideDragVisitor(IDornelDoc* document, int vertical, int position)
    : InfoVisitor(document, true, false), Vertical(vertical), Position(position)
{
}

bool GuideDragVisitor::IsCandidate(DrawObject* object) const
{
    // A Layer is itself excluded, as is an object nested deeper than directly under one, or
    // already in the selection.
    return object && !dynamic_cast<Layer*>(object) && dynamic_cast<Layer*>(object->GetParent()) &&
           !Objects.IsSelected(object);
}

bool GuideDragVisitor::EdgeAt(DrawObject& object, int bit, int position)
{
    RECT box = object.GetBBox(true);
    object.GetWorldTransform().ApplyTo(box);
    // The transform can swap edges, so the box is normalised before top, left and the others are
    // compared.
    const CRect edges = VCRect(box).Normalized();
    switch (bit) {
    case 1:
        return edges.top == position;
    case 2:
        return edges.bottom == position;
    case 16:
        // A box from 10 to 15 has its centre at 12.
        return (edges.top + edges.bottom) / 2 == position;
    case 4:
        return edges.left == position;
    case 8:
        return edges.right == position;
    case 32:
        return (edges.left + edges.right) / 2 == position;
    default:
        return false;
    }
}

int GuideDragVisitor::VisitDrawObject(DrawObject* object)
{
    if (!IsCandidate(object))
        return 0;
    const int possible = object->GetPossStickiness();
    static constexpr int kVerticalEdges[] = {4, 8, 32};
    static constexpr int kHorizontalEdges[] = {1, 2, 16};
    // One matching edge is enough, and the break keeps the object from being passed on twice. With
    // possible bits 12 and a vertical guide, 4 and 8 are tested and 32 is not.
    for (const int bit : Vertical ? kVerticalEdges : kHorizontalEdges)
        if ((possible & bit) && EdgeAt(*object, bit, Position)) {
            InfoVisitor::VisitDrawObject(object);
            break;
        }
    return 0;
}
