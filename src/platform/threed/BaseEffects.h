#pragma once

#include <QImage>

#include <memory>
#include <vector>

#include "platform/geom/V2DOutline.h"
#include "platform/mfc/CRect.h"
#include "platform/threed/MeshRenderer.h"
#include "platform/threed/Parameters.h"

namespace VorelGDI {
class CFill;
}

namespace V3dApplet {

class ExtrusionMesh;
class MeshRenderer;

// The state of a 3-D effect that drawing needs: the parameters, each
// object's outline with its box, fill and transparency, and the last
// drawing, kept until something changes.
class BaseEffects
{
public:
    BaseEffects();
    virtual ~BaseEffects();
    BaseEffects(const BaseEffects&) = delete;
    BaseEffects& operator=(const BaseEffects&) = delete;

    // The box of the turned, projected body on the page; empty when no
    // object has a closed outline with area.
    CRect GetBBox() const;
    // The box, or an empty one when its width or height passes the int
    // range (content drawn far off the page): every measure of a box is an int.
    static CRect MeasurableBox(const CRect& box);
    // The body drawn over GetBBox at the resolution (dots per inch) by the
    // renderer (see MeshRenderer); null when there is nothing to draw or the
    // resolution is below 1. The drawing stays valid until the next change.
    const QImage* Draw(int resolution, int renderer);
    // The fills are placed on the page, as the outlines are; until this is
    // called they are placed relative to each object's box.
    void SetFillsHaveTranslation();
    // A lit ball of side pixels showing what one light (by index) does on
    // the surface: black where it gives no light, so that the ball can be
    // laid over a drawing with black as the transparent colour. quality is
    // the samples per pixel side (below 1 taken as 1). Null for a side
    // below 1 or a light that is not there.
    QImage DrawPreview(int side, int quality, int light) const;
    const Parameters& GetEffectParameters() const { return m_params; }

protected:
    // Drops the mesh, the painted fills and the drawing.
    void Invalidate();
    // Drops the drawing and the view of the mesh (its turn, lights and
    // surface), keeping the mesh and the painted fills.
    void InvalidateView();

    Parameters m_params;
    std::vector<V2DOutline> m_outlines;
    std::vector<CRect> m_boxes;
    std::vector<std::unique_ptr<VorelGDI::CFill>> m_fills;
    std::vector<std::unique_ptr<VorelGDI::CFill>> m_transparencies;

private:
    const MeshRenderer& GetRenderer() const;

    bool m_bFillsHaveTranslation = false;
    mutable std::unique_ptr<ExtrusionMesh> m_pMesh;
    mutable std::unique_ptr<MeshRenderer> m_pRenderer;
    std::vector<MeshRenderer::Surface> m_surfaces;
    int m_nSurfaceResolution = 0;
    QImage m_drawing;
    int m_nDrawnResolution = 0;
    int m_nDrawnRenderer = -1;
};

} // namespace V3dApplet
