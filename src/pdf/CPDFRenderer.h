#pragma once

#include <vector>

#include "document/MasterPageDraw.h"
#include "platform/gdi/render/CRenderer.h"
#include "print/PrintPlacement.h"

class DornelDoc;

// Draws the spreads of one sheet for PDF: every effect rebuilt first, then
// page by page the backgrounds, and layer by layer the masters under the
// pages and the layer itself, leaving out the layers a slide excludes.
class CPDFRenderer : public VorelGDI::CRenderer, public MasterPageDraw
{
public:
    CPDFRenderer(DornelDoc* document, const CRect& clip);

    // The sheet must outlive the renderer.
    void SetSheet(const PrintPlacementList* sheet) { m_pSheet = sheet; }
    void SetExcludedLayers(std::vector<int> layers) { m_ExcludedLayers = std::move(layers); }
    bool IsLayerExcluded(int layer) const;

    void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override;

private:
    void RefreshPreviews(Spread& spread) const;

    const PrintPlacementList* m_pSheet = nullptr;
    DornelDoc* m_pDocument;
    std::vector<int> m_ExcludedLayers;
    CRect m_Clip;
};
