#include "model/visitors/MultiGuideStickVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/visitors/GuideDragVisitor.h"

MultiGuideStickVisitor::MultiGuideStickVisitor(IDornelDoc* document, bool stickyGuides)
    : InfoVisitor(document, true, false), m_bStickyGuides(stickyGuides)
{
}

int MultiGuideStickVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object || dynamic_cast<Layer*>(object) || !dynamic_cast<Layer*>(object->GetParent()) ||
        Objects.IsSelected(object))
        return 0;
    int bits = 0;
    for (const auto& [vertical, position] : StickGuides) {
        // The first edge on the guide counts: its far edge, else its centre.
        const int order[3] = {vertical ? 4 : 1, vertical ? 8 : 2, vertical ? 32 : 16};
        for (const int bit : order)
            if (GuideDragVisitor::EdgeAt(*object, bit, position)) {
                bits |= bit;
                break;
            }
    }
    if (m_bStickyGuides) {
        // An object held at both sides follows the first; the other side
        // stays stuck.
        int stuck = 0;
        for (const auto& [near, far] : {std::pair{4, 8}, std::pair{1, 2}})
            if ((bits & near) && (bits & far))
                stuck |= far;
        object->SetPossStickiness(BYTE(bits & ~stuck));
        object->SetStickiness(BYTE(stuck));
    } else {
        object->SetPossStickiness(0);
        object->SetStickiness(BYTE(bits));
    }
    InfoVisitor::VisitDrawObject(object);
    return 0;
}
