#include "model/visitors/EffectExportResolution.h"

#include "model/shapes/ThreeDObject.h"

EffectExportResolution::EffectExportResolution(int exportResolution) : m_nExportResolution(exportResolution)
{
}

int EffectExportResolution::VisitThreeDObject(ThreeDObject* object)
{
    object->Set3dPendingResolution(m_nExportResolution);
    object->InvalidatePreview(DrawObject::InvalidateDelay);
    // As for any container: the drawable entry, and the content is not entered.
    VisitDrawObject(object);
    return 1;
}
