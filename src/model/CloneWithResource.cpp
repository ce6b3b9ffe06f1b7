/*
 * Clones an object and gives the clone the resource, deleting the clone again if it is refused.
 */
#include "model/CloneWithResource.h"

#include <memory>

#include "model/DrawObject.h"

DrawObject* CloneWithResource(const DrawObject& object, VorelGDI::DocResource* resource)
{
    std::unique_ptr<DrawObject> copy(object.Clone());
    if (!copy || !resource || !copy->TakeResource(resource))
        return nullptr;
    return copy.release();
}
