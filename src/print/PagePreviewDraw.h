#pragma once

#include <vector>

#include "document/MasterPageDraw.h"

// Draws pages for the printing previews; may be limited to chosen layers.
class PagePreviewDraw : public MasterPageDraw
{
public:
    ~PagePreviewDraw() override = default;

    // Layer positions among a spread's layers (first 0); from now on only
    // those are drawn.
    void SetChosenLayers(std::vector<int> layers);
    bool IsLimitedToChosenLayers() const { return m_bChosenOnly; }
    const std::vector<int>& GetChosenLayers() const { return m_ChosenLayers; }
    // The chosen layers of the spread with their masters: no guides, no
    // page labels.
    void DrawChosenLayers(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread, const CRect* clip);

private:
    std::vector<int> m_ChosenLayers;
    bool m_bChosenOnly = false;
};
