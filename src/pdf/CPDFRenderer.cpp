#include "pdf/CPDFRenderer.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace {
// Effects rebuild in a pass or two; a spread still stale after this many
// is drawn as it stands.
constexpr int kMostPreviewPasses = 8;
// The resolution effects are rebuilt at for the screen.
constexpr int kScreenResolution = 96;
} // namespace

CPDFRenderer::CPDFRenderer(DornelDoc* document, const CRect& clip) : m_pDocument(document), m_Clip(clip) {}

bool CPDFRenderer::IsLayerExcluded(int layer) const
{
    return std::find(m_ExcludedLayers.begin(), m_ExcludedLayers.end(), layer) != m_ExcludedLayers.end();
}

void CPDFRenderer::RefreshPreviews(Spread& spread) const
{
    spread.InvalidatePreview(0);
    for (int pass = 0; pass < kMostPreviewPasses && !spread.IsPreviewUpToDate(); ++pass) {
        spread.UpdatePreview(kScreenResolution, true);
        spread.ApplyMasterHeights();
    }
}

void CPDFRenderer::Render(VorelGDI::CRenderContextStack& context, const CRect&)
{
    if (!m_pSheet)
        return;
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    for (const PrintPlacement& placement : *m_pSheet) {
        Spread* spread = placement.m_pSpread;
        if (!spread)
            continue;
        RefreshPreviews(*spread);
        context.PushWorldTransform(placement.m_Transform);
        context.PushClipArea(placement.m_Clip);
        // The pages' paper and backgrounds under every layer.
        spread->DrawPages(context, 0);
        const int firstPageIndex = model ? model->GetFirstPageIndex(spread) : 0;
        int index = 0;
        for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer), ++index) {
            if (IsLayerExcluded(index))
                continue;
            // Print drawing takes Printable layers, shown or hidden.
            DrawLayerWithMasters(context, m_pDocument, spread, layer, &placement.m_Clip, false, false, false,
                                 firstPageIndex);
        }
        context.PopClipArea();
        context.PopWorldTransform();
    }
}
