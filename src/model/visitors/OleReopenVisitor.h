#pragma once

#include "model/visitors/Visitor.h"

// After the document's embedded-object storage moved, each embedded object
// opens its own storage there again. Embedded objects are not available on
// this platform, so a document never holds one with storage of its own:
// each is passed, and the walk succeeds.
class OleReopenVisitor : public Visitor
{
public:
    OleReopenVisitor() = default;

    int VisitOleObject(OleObject* object) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    int VisitWarpObject(WarpObject* object) override;

    bool Succeeded = true;
};
