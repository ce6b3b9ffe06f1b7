/*
 * Renders one of three sources, chosen by which pointer the constructor set: an object, a
 * selection or a spread. PrepareEffects walks the same source, and its result has to be kept alive
 * while Render runs, since destroying it restores the resolution. The source pointers are borrowed
 * and must outlive the renderer.
 */
#include "document/CExportRenderer.h"

#include "document/DornelDoc.h"
#include "document/MasterPageDraw.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/gdi/render/CRenderContextStack.h"

CExportRenderer::CExportRenderer(DrawObject* object) : m_pObject(object) {}

CExportRenderer::CExportRenderer(const Selection* selection, DornelDoc* document, Spread* spread)
    : m_pSelection(selection), m_pSpread(spread), m_pDocument(document), m_bWithMasters(true)
{
}

CExportRenderer::CExportRenderer(Spread* spread, DornelDoc* document, bool withMasters)
    : m_pSpread(spread), m_pDocument(document), m_bWithMasters(withMasters)
{
}

// The object is tested before the selection and the selection before the spread, because a
// selection renderer may hold a spread too. The paper rectangle is not used.
void CExportRenderer::Render(VorelGDI::CRenderContextStack& context, const CRect&)
{
    if (m_pObject) {
        m_pObject->Render(context);
        return;
    }
    if (m_pSelection) {
        Spread* spread = m_pSpread;
        // Without a given spread, the first selected object decides; an empty selection, or an
        // object whose spread is not a Spread, draws nothing.
        if (!spread)
            if (DrawObject* first = m_pSelection->GetAt(0))
                spread = dynamic_cast<Spread*>(first->GetSpread());
        if (spread)
            RenderSelected(context, *m_pSelection, spread);
        return;
    }
    if (!m_pSpread)
        return;
    if (m_bWithMasters) {
        MasterPageDraw masters;
        masters.DrawMasterLayers(context, m_pDocument, m_pSpread, nullptr, false, false, false);
    } else {
        m_pSpread->Render(context);
    }
}

std::unique_ptr<EffectPrintResolution> CExportRenderer::PrepareEffects(int resolution) const
{
    auto effects = std::make_unique<EffectPrintResolution>(m_pDocument, resolution);
    // Walks every selected object, including those on spreads that Render will not draw.
    if (m_pSelection) {
        for (int i = 0; i < m_pSelection->GetCount(); ++i)
            effects->WalkGroup(m_pSelection->GetAt(i));
    } else if (m_pObject) {
        effects->WalkGroup(m_pObject);
    } else if (m_pSpread) {
        effects->WalkGroup(m_pSpread);
    }
    return effects;
}

void CExportRenderer::RenderSelected(VorelGDI::CRenderContextStack& context, const Selection& selection,
                                     Spread* spread)
{
    // A copy, so that objects deleted or hidden since the selection was
    // made are left out without changing the user's selection.
    Selection valid(selection);
    // Must run before the walk below, which relies on the copy holding only drawable objects.
    valid.Validate();
    for (DrawObject* object = valid.GetFirstObjectOnSpread(spread); object;
         object = valid.GetNextObjectOnSpread(object)) {
        // Drawn alone, an object takes the transforms its parents would
        // have pushed for it, and its own.
        context.PushWorldTransform(object->GetWorldTransform());
        object->Render(context);
        context.PopWorldTransform();
    }
}
