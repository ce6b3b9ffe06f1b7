#include "model/shapes/ShapedFramePreviewObject.h"

#include <memory>

#include "model/DrawingDefaultKeys.h"
#include "model/shapes/ShapeParts.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ShapedFramePreviewObject, QuickShape, VERSIONABLE_SCHEMA | 10)

void ShapedFramePreviewObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    QuickShape::Serialize(ar);
}

void ShapedFramePreviewObject::StoreFrameOutlineDefaults(DrawObject& object, VCAttributesMgr& attributes)
{
    auto store = [&](const char16_t* key, const VorelGDI::CFill* fill) {
        ShapeParts::StoreFillDefault(object, attributes, key, fill);
    };
    const DrawingDefaultKeys& keys = DrawingDefaults::kShapedFrameKeys;
    store(keys.brushFill, object.GetBrushFill());
    store(keys.brushTransparency, object.GetBrushTransparency());
    store(keys.penTransparency, object.GetPenTransparency());
    store(keys.penFill, &object.GetEffectiveLineFill());
    std::unique_ptr<VorelGDI::CLineStyle> line(object.GetEffectiveLineStyle().Clone());
    attributes.Set(CString(keys.lineStyle), line.get());
}

void ShapedFramePreviewObject::ApplyFrameOutlineDefaults(DrawObject& object, const VCAttributesMgr& attributes,
                                                         const V2DLtGeneral& frame)
{
    const DrawingDefaultKeys& keys = DrawingDefaults::kShapedFrameKeys;
    if (auto fill = ShapeParts::DefaultFill(attributes, keys.brushFill, frame))
        object.SetBrushFill(fill.get());
    if (auto fill = ShapeParts::DefaultFill(attributes, keys.brushTransparency, frame))
        object.SetBrushTransparency(fill.get());
    // The pen fill whatever the line: a line chosen later shows it.
    if (auto fill = ShapeParts::DefaultFill(attributes, keys.penFill, frame))
        object.SetPenFill(fill.get());
    if (auto fill = ShapeParts::DefaultFill(attributes, keys.penTransparency, frame))
        object.SetPenTransparency(fill.get());
    const VorelGDI::CLineStyle* line = nullptr;
    if (attributes.GetConst(CString(keys.lineStyle), line) && line)
        object.SetLineStyle(line);
}

void ShapedFramePreviewObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    QuickShape::StoreDefaultAttributes(attributes);
    StoreFrameOutlineDefaults(*this, *attributes);
}

void ShapedFramePreviewObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    QuickShape::ApplyDefaultAttributes(attributes, rect);
    ApplyFrameOutlineDefaults(*this, *attributes, ShapeParts::DefaultsFrame(*this, rect));
}
