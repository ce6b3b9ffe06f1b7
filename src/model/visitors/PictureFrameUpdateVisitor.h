#pragma once

#include "model/visitors/Visitor.h"

// After a document is read: picture frames that still carry the placement
// of the older format are fitted the current way, by their fit settings and
// alignment, and take the fit settings their content then shows.
class PictureFrameUpdateVisitor : public Visitor
{
public:
    PictureFrameUpdateVisitor() = default;

    int VisitPictureObject(PictureObject* picture) override;
};
