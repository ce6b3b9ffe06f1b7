#pragma once

#include <vector>

#include "platform/gdi/render/CRenderer.h"

class DornelView;

// Draws the document for the view's bitmap: the pasteboard and the spreads
// the view's tile engine shows. It keeps the areas it drew, so tests and
// benchmarks can tell how much a change drew again.
class CViewRenderer : public VorelGDI::CRenderer
{
public:
    void SetView(DornelView* view) { m_pView = view; }
    DornelView* GetView() const { return m_pView; }

    void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override;

    const std::vector<CRect>& GetRenderedAreas() const { return m_rendered; }
    void ForgetRenderedAreas() { m_rendered.clear(); }

private:
    DornelView* m_pView = nullptr;
    std::vector<CRect> m_rendered;
};
