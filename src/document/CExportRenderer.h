#pragma once

#include <memory>

#include "model/visitors/EffectPrintResolution.h"
#include "platform/gdi/render/CRenderer.h"

class DornelDoc;
class DrawObject;
class Selection;
class Spread;

// Draws what an export takes: one object, the selected objects of a spread
// (never its master pages), or a whole spread, with or without the master
// pages under its layers.
class CExportRenderer : public VorelGDI::CRenderer
{
public:
    explicit CExportRenderer(DrawObject* object);
    // The selected objects on the spread, or on the selection's first
    // spread when none is given.
    CExportRenderer(const Selection* selection, DornelDoc* document, Spread* spread);
    CExportRenderer(Spread* spread, DornelDoc* document, bool withMasters);

    void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override;
    // Raises the effects of what is drawn to the export's resolution; the
    // walk returned puts the screen resolution back when it goes.
    std::unique_ptr<EffectPrintResolution> PrepareEffects(int resolution) const;

    // Each object of a checked copy of the selection that lies on the
    // spread, in the selection's order, drawn where the page shows it.
    static void RenderSelected(VorelGDI::CRenderContextStack& context, const Selection& selection, Spread* spread);

private:
    const Selection* m_pSelection = nullptr;
    Spread* m_pSpread = nullptr;
    DornelDoc* m_pDocument = nullptr;
    DrawObject* m_pObject = nullptr;
    bool m_bWithMasters = false;
};
