#pragma once

#include <utility>
#include <vector>

#include "model/visitors/InfoVisitor.h"

class DrawObject;

// After the guides are set anew: marks, for every object straight on a
// layer, which of its edges and centre lines lie on the recorded guides,
// so that the objects follow those guides when they are dragged. Each
// object visited is collected.
class MultiGuideStickVisitor : public InfoVisitor
{
public:
    // With sticky guides off, objects are marked as stuck for good only
    // (nothing follows a drag).
    MultiGuideStickVisitor(IDornelDoc* document, bool stickyGuides);

    void AddGuide(bool vertical, int position) { StickGuides.emplace_back(vertical ? 1 : 0, position); }

    int VisitDrawObject(DrawObject* object) override;

    // (vertical flag, position) in the order added.
    std::vector<std::pair<int, int>> StickGuides;

private:
    bool m_bStickyGuides;
};
