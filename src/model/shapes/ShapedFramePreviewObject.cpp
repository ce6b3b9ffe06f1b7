#include "model/shapes/ShapedFramePreviewObject.h"

#include <memory>

#include "model/shapes/ShapedFrameDefaultRows.h"
#include "model/shapes/ShapeParts.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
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

// The shaped frames' drawing rows, taken after the shape's own. The table
// chains to the drawable's: the shape's rows set the same members, and the
// shape's own walk takes them first.
const AttributeTable<DrawObject>& ShapedFramePreviewObject::GetAttributeTable()
{
    static const AttributeTable<DrawObject> table =
        DrawingDefaults::ShapedFrameTable<DrawObject>(RUNTIME_CLASS(ShapedFramePreviewObject),
                                                      &DrawObject::GetAttributeTable());
    return table;
}

void ShapedFramePreviewObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    QuickShape::StoreDefaultAttributes(attributes);
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), static_cast<const DrawObject&>(*this), *attributes,
                                       ShapeParts::ControlFrame(*this));
}

void ShapedFramePreviewObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    QuickShape::ApplyDefaultAttributes(attributes, rect);
    // Fitted to the box as the shape's defaults left it.
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), static_cast<DrawObject&>(*this), *attributes,
                                      ShapeParts::DefaultsFrame(*this, rect));
}
