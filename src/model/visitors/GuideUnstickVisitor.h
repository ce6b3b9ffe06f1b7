#pragma once

#include "model/visitors/GuideDragVisitor.h"

// Collects the objects to release from a ruler guide: those whose
// stickiness (with the possible one when asked) holds one of the guide's
// edges lying on it.
class GuideUnstickVisitor : public GuideDragVisitor
{
public:
    GuideUnstickVisitor(IDornelDoc* document, int vertical, int position, int guideEdges, bool includePossible);

    int VisitDrawObject(DrawObject* object) override;

    int GuideEdges;
    bool IncludePossible;
};
