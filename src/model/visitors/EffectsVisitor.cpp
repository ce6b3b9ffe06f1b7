#include "model/visitors/EffectsVisitor.h"

#include "model/shapes/ThreeDObject.h"

EffectsVisitor::EffectsVisitor(int targetResolution, bool colourSchemeChanged)
    : m_nTargetResolution(targetResolution), m_bColourSchemeChanged(colourSchemeChanged)
{
}

int EffectsVisitor::VisitThreeDObject(ThreeDObject* object)
{
    if (m_nTargetResolution > 0 && m_nTargetResolution != object->Get3dResolution()) {
        object->Set3dResolution(m_nTargetResolution);
        object->InvalidatePreview(DrawObject::InvalidateDelay);
    }
    if (m_bColourSchemeChanged) {
        object->OnColourSchemeChanged();
        object->InvalidatePreview(DrawObject::InvalidateDelay);
    }
    // As for any container: the drawable entry, and the content is not entered.
    VisitDrawObject(object);
    return 1;
}
