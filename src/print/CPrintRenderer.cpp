/*
 * Replays a list of placements onto a sheet, in list order. Each one gets its transform and clip
 * for just as long as its spread is drawn.
 */
#include "print/CPrintRenderer.h"

#include "document/CExportRenderer.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "platform/gdi/render/CRenderContextStack.h"

CPrintRenderer::CPrintRenderer(const PrintPlacementList& placements, DornelDoc* document,
                               const Selection* selection)
    : m_Placements(placements), m_pDocument(document), m_pSelection(selection)
{
}

void CPrintRenderer::Render(VorelGDI::CRenderContextStack& context, const CRect&)
{
    for (const PrintPlacement& placement : m_Placements) {
        // Skipped before anything is pushed, so the pushes and pops stay paired.
        if (!placement.m_pSpread)
            continue;
        context.PushWorldTransform(placement.m_Transform);
        context.PushClipArea(placement.m_Clip);
        // A selection replaces the whole page drawing: neither DrawPages nor DrawMasterLayers is
        // called then.
        if (m_pSelection) {
            CExportRenderer::RenderSelected(context, *m_pSelection, placement.m_pSpread);
        } else {
            // The pages' paper first, then the layers with their masters.
            placement.m_pSpread->DrawPages(context, 0);
            DrawMasterLayers(context, m_pDocument, placement.m_pSpread, &placement.m_Clip, false, false,
                             false);
        }
        // Popped in the reverse order of the pushes, so the next placement starts from the
        // caller's state.
        context.PopClipArea();
        context.PopWorldTransform();
    }
}
