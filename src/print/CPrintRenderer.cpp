#include "print/CPrintRenderer.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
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
        if (!placement.m_pSpread)
            continue;
        context.PushWorldTransform(placement.m_Transform);
        context.PushClipArea(placement.m_Clip);
        if (m_pSelection) {
            RenderSelected(context, placement.m_pSpread);
        } else {
            // The pages' paper first, then the layers with their masters.
            placement.m_pSpread->DrawPages(context, 0);
            DrawMasterLayers(context, m_pDocument, placement.m_pSpread, &placement.m_Clip, false, false,
                             false);
        }
        context.PopClipArea();
        context.PopWorldTransform();
    }
}

void CPrintRenderer::RenderSelected(VorelGDI::CRenderContextStack& context, Spread* spread) const
{
    // A copy, so that objects deleted or hidden since the selection was
    // made are left out without changing the user's selection.
    Selection valid(*m_pSelection);
    valid.Validate();
    for (DrawObject* object = valid.GetFirstObjectOnSpread(spread); object;
         object = valid.GetNextObjectOnSpread(object)) {
        // An object inside a group draws where its group puts it.
        const DrawObject* parent = object->GetParentDrawObject();
        const bool nested = parent && object->GetParentGroup();
        if (nested)
            context.PushWorldTransform(parent->GetWorldTransform());
        object->Render(context);
        if (nested)
            context.PopWorldTransform();
    }
}
