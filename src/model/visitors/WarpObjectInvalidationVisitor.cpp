/*
 * Marks as stale what was computed from a warp's old mesh, going down through nested warp objects.
 * Bitmap pictures arrive at their own operation, other drawables without one at VisitDrawObject.
 */
#include "model/visitors/WarpObjectInvalidationVisitor.h"

#include "model/DrawObject.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/shapes/WarpCache.h"
#include "model/shapes/WarpObject.h"
#include "platform/gdi/mesh/CWarpMesh.h"

int WarpObjectInvalidationVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 2;
    // A picture field shows the picture it holds.
    if (auto* field = dynamic_cast<PictureFieldObject*>(object))
        object = field->GetInnerPicture();
    // A field without a picture leaves null here; both casts then fail and the walk goes on.
    if (auto* cache = dynamic_cast<WarpCache*>(object)) {
        cache->InvalidateWarpCache();
        return 0;
    }
    if (auto* warp = dynamic_cast<WarpObject*>(object)) {
        warp->InvalidateBounds(DrawObject::InvalidateDelay);
        if (const VorelGDI::CWarpMesh* mesh = warp->GetMesh())
            mesh->GetNet().InvalidateBBox();
        // The false keeps the warp object itself out of the inner walk; with it included, this
        // visit would call itself without end.
        WarpObjectInvalidationVisitor inner;
        warp->WalkVisitor(&inner, false);
        return 1;
    }
    return 0;
}

int WarpObjectInvalidationVisitor::VisitBitmapObject(BitmapObject* object)
{
    if (!object)
        return 2;
    object->InvalidateWarpCache();
    return 0;
}
