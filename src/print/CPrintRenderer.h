#pragma once

#include "document/MasterPageDraw.h"
#include "platform/gdi/render/CRenderer.h"
#include "print/PrintPlacement.h"

class DornelDoc;
class Selection;

// Draws the pages placed on a printer sheet: each placement's spread,
// through its transform and inside its clip, page by page with its
// masters; with a selection, only the selected objects on that spread.
class CPrintRenderer : public VorelGDI::CRenderer, public MasterPageDraw
{
public:
    // The placements and the selection must outlive the renderer; the
    // selection may be null.
    CPrintRenderer(const PrintPlacementList& placements, DornelDoc* document, const Selection* selection);

    void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override;

private:
    const PrintPlacementList& m_Placements;
    DornelDoc* m_pDocument;
    const Selection* m_pSelection;
};
