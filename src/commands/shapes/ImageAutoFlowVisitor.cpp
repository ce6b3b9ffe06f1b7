/*
 * Gathers pictures that have no resource by appending them as the walk reaches them.
 */
#include "commands/shapes/ImageAutoFlowVisitor.h"

#include "model/pictures/PictureObject.h"

int ImageAutoFlowVisitor::VisitPictureObject(PictureObject* object)
{
    if (object && !object->GetResource())
        Frames.push_back(object);
    return 0;
}
