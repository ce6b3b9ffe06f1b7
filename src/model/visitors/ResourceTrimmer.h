#pragma once

#include "model/visitors/ResourceVisitor.h"

// Makes objects share one resource where several equal ones exist: a
// reference equal to one met before is handed the earlier resource, and
// recorded only when the object cannot take it.
class ResourceTrimmer : public ResourceVisitor
{
public:
    ResourceTrimmer() : ResourceVisitor(false, false) {}

    int VisitResource(DrawObject* object, VorelGDI::DocResource* resource) override;
};
