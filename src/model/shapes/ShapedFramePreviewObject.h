#pragma once

#include "model/shapes/QuickShape.h"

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

    // The rows of what a new preview takes after a shape's: the shaped
    // frames' drawing defaults.
    static const AttributeTable<DrawObject>& GetAttributeTable();
};
