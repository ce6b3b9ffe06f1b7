#pragma once

#include "model/visitors/InfoVisitor.h"

// Also collects the members of 3-D objects.
class InfoVisitor3D : public InfoVisitor
{
public:
    explicit InfoVisitor3D(IDornelDoc* document) : InfoVisitor(document, true, false) {}

    int VisitThreeDObject(ThreeDObject* object) override;
};
