/*
 * Walks a document or spread and marks stale the previews that a new resolution or colour scheme
 * affects. The static functions each build a short-lived visitor that does one of the two jobs,
 * chosen by the constructor's arguments. The 3-D and web service handlers do their own part first
 * and then pass the object through VisitDrawObject, which deals with its layer effects.
 */
#include "model/visitors/EffectsVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/raster/CLayerEffect.h"
#include "platform/raster/CLayerEffects.h"

namespace {

// Shared by all visitors; while it is null, VisitIWebServiceObject skips the scheme test.
EffectsVisitor::SchemeMatchQuery g_schemeMatch = nullptr;

// Any effect in the set, on or off: an effect switched off later still
// draws from the picture made now.
bool HoldsAnyEffect(const CLayerEffects& effects)
{
    for (int slot = 0; slot < CLayerEffect::SlotCount; ++slot)
        if (effects.GetEffect(slot))
            return true;
    return false;
}

} // namespace

EffectsVisitor::EffectsVisitor(int targetResolution, bool colourSchemeChanged)
    : m_nTargetResolution(targetResolution), m_bColourSchemeChanged(colourSchemeChanged)
{
}

void EffectsVisitor::ApplyResolution(IDornelDoc* document, int resolution)
{
    EffectsVisitor visitor(resolution, false);
    visitor.VisitDocument(document);
}

void EffectsVisitor::ApplyResolutionToSpread(Spread* spread, int resolution)
{
    EffectsVisitor visitor(resolution, false);
    visitor.VisitSpread(spread);
}

void EffectsVisitor::InstallSchemeMatchQuery(SchemeMatchQuery query)
{
    g_schemeMatch = query;
}

void EffectsVisitor::RefreshColours(IDornelDoc* document)
{
    // The 0 fails both "greater than 0" tests, so this walk changes no resolution.
    EffectsVisitor visitor(0, true);
    visitor.VisitDocument(document);
}

int EffectsVisitor::VisitDrawObject(DrawObject* object)
{
    const CLayerEffects* effects = object->GetEffects();
    if (!effects)
        return 0;
    // An object already at the target keeps its preview, so repeating a walk at the same
    // resolution invalidates nothing here.
    if (m_nTargetResolution > 0 && object->DrawEffect::GetResolution() != m_nTargetResolution) {
        object->DrawEffect::SetResolution(m_nTargetResolution);
        object->InvalidatePreview(DrawObject::InvalidateDelay);
    }
    // The cached picture holds the object's colours as they were drawn.
    if (m_bColourSchemeChanged && HoldsAnyEffect(*effects))
        object->InvalidatePreview(DrawObject::InvalidateDelay);
    return 0;
}

int EffectsVisitor::VisitThreeDObject(ThreeDObject* object)
{
    // The 3-D resolution is separate from the layer effects' one that VisitDrawObject compares, so
    // each is checked and set by itself.
    if (m_nTargetResolution > 0 && m_nTargetResolution != object->Get3dResolution()) {
        object->Set3dResolution(m_nTargetResolution);
        object->InvalidatePreview(DrawObject::InvalidateDelay);
    }
    if (m_bColourSchemeChanged) {
        object->OnColourSchemeChanged();
        object->InvalidatePreview(DrawObject::InvalidateDelay);
    }
    // The drawable entry, and the content is not entered.
    VisitDrawObject(object);
    return 1;
}

int EffectsVisitor::VisitIWebServiceObject(IWebServiceObject* object)
{
    DrawObject* drawable = VisitAsParent<DrawObject>(object);
    IDornelDoc* document = drawable->GetDocument();
    // The document is tested first because the query is handed it. A match invalidates with 0
    // instead of InvalidateDelay, and the usual drawable step follows either way.
    if (document && g_schemeMatch && g_schemeMatch(document))
        drawable->InvalidatePreview(0);
    return VisitDrawObject(drawable);
}
