#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

// The empty picture frames of a walk (pictures without a resource), in
// walk order.
class ImageAutoFlowVisitor : public Visitor
{
public:
    int VisitPictureObject(PictureObject* object) override;

    std::vector<PictureObject*> Frames;
};
