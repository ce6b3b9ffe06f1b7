/*
 * Draws only the spread's layers whose positions were chosen; until SetChosenLayers is called,
 * DrawChosenLayers draws nothing.
 */
#include "print/PagePreviewDraw.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"

void PagePreviewDraw::SetChosenLayers(std::vector<int> layers)
{
    m_ChosenLayers = std::move(layers);
    m_bChosenOnly = true;
}

void PagePreviewDraw::DrawChosenLayers(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                                       const CRect* clip)
{
    if (!spread || !m_bChosenOnly)
        return;
    DocModel* model = document ? document->GetDocModel() : nullptr;
    const int firstPageIndex = model ? model->GetFirstPageIndex(spread) : 0;
    // Counts drawn and skipped layers alike, so {0, 2} means the first and third. The spread's
    // order decides the drawing order, and a repeated number draws its layer once.
    int position = 0;
    for (Layer* layer = spread->GetNextLayer(nullptr); layer; layer = spread->GetNextLayer(layer), ++position)
        if (std::find(m_ChosenLayers.begin(), m_ChosenLayers.end(), position) != m_ChosenLayers.end())
            DrawLayerWithMasters(rc, document, spread, layer, clip, false, false, false, firstPageIndex);
}
