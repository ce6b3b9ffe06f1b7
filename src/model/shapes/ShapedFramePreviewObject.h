#pragma once

#include "model/shapes/QuickShape.h"

class V2DLtGeneral;

// The live preview a placement tool draws while a shaped frame is dragged
// out: a quick shape showing the fill and line the new frame will get.
class ShapedFramePreviewObject : public QuickShape
{
    DECLARE_SERIAL(ShapedFramePreviewObject)

public:
    static constexpr int kSchema = 0;

    void Serialize(CArchive& ar) override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;

    // The fill and line defaults shaped and curve frames keep: the fills
    // mapped from the object's box onto the fills' control rectangle.
    static void StoreFrameOutlineDefaults(DrawObject& object, VCAttributesMgr& attributes);
    // Each default present is applied, its fill mapped through frame.
    static void ApplyFrameOutlineDefaults(DrawObject& object, const VCAttributesMgr& attributes,
                                          const V2DLtGeneral& frame);
};
