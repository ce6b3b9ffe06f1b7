#include "model/visitors/ResourceTrimmer.h"

#include "model/DrawObject.h"
#include "platform/gdi/DocResource.h"

int ResourceTrimmer::VisitResource(DrawObject* object, VorelGDI::DocResource* resource)
{
    if (!resource)
        return 0;
    if (const ResourceLink* earlier = FindLinkByResource(resource);
        earlier && object && earlier->Resource != resource) {
        // Held while the object lets its own go: that may be the last hold
        // on a resource the earlier one shares bytes with.
        const Kernel::CPtr<VorelGDI::DocResource> shared(earlier->Resource);
        if (object->TakeResource(shared.get()))
            return 0;
    }
    return ResourceVisitor::VisitResource(object, resource);
}
