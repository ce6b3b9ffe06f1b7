/*
 * Picks candidates by the edges they share with the guide, using the base class's IsCandidate and
 * EdgeAt.
 */
#include "model/visitors/GuideUnstickVisitor.h"

#include "model/DrawObject.h"

GuideUnstickVisitor::GuideUnstickVisitor(IDornelDoc* document, int vertical, int position, int guideEdges,
                                         bool includePossible)
    : GuideDragVisitor(document, vertical, position), GuideEdges(guideEdges), IncludePossible(includePossible)
{
}

int GuideUnstickVisitor::VisitDrawObject(DrawObject* object)
{
    if (!IsCandidate(object))
        return 0;
    int bits = object->GetStickiness();
    if (IncludePossible)
        bits |= object->GetPossStickiness();
    static constexpr int kVerticalEdges[] = {4, 8, 32};
    static constexpr int kHorizontalEdges[] = {1, 2, 16};
    // An edge must be in both masks: GuideEdges 12 and bits 36 share only 4, so just the left edge
    // is compared.
    for (const int bit : Vertical ? kVerticalEdges : kHorizontalEdges)
        if ((GuideEdges & bit) && (bits & bit) && EdgeAt(*object, bit, Position)) {
            // Calls InfoVisitor directly, since GuideDragVisitor's version would apply its own
            // test on possible stickiness again.
            InfoVisitor::VisitDrawObject(object);
            break;
        }
    return 0;
}
