/*
 * Draws background first, then spreads, so that the spreads end up on top. The area is recorded
 * before any check, so calls that draw nothing count too.
 */
#include "app/view/CViewRenderer.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"

void CViewRenderer::Render(VorelGDI::CRenderContextStack& context, const CRect& paper)
{
    m_rendered.push_back(paper);
    if (!m_pView)
        return;
    TileEngine* engine = m_pView->GetTileEngine();
    DornelDoc* document = m_pView->GetDornelDoc();
    if (!engine || !document || !engine->GetModel())
        return;
    // A true result means the backdrop stands in for the normal drawing.
    if (m_pView->DrawOverDragBackdrop(context))
        return;
    engine->DrawBackground(context, document);
    engine->Draw(context, document);
}
