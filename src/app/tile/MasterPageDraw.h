#pragma once

#include "app/tile/MasterPageTranslate.h"

class Layer;

namespace VorelGDI
{
class CRenderContextStack;
}

// Draws a spread layer by layer: under each page the layer's master for
// that page, then the layer's own objects.
class MasterPageDraw : public MasterPageTranslate
{
public:
    ~MasterPageDraw() override = default;

    void DrawMasterLayers(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread, const CRect* clip,
                          bool guides, bool pageNumbers, bool labelsByIndex);
    void DrawLayerWithMasters(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread, Layer* layer,
                              const CRect* clip, bool guides, bool pageNumbers, bool labelsByIndex,
                              int firstPageIndex);
};
