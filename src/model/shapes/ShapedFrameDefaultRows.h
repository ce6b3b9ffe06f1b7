#pragma once

// The table of a kind drawn as a shaped frame (the frames themselves and
// the shape that previews one): the drawing rows under the shaped frames'
// keys, in the order they are taken (the pen whatever the line, so that a
// line chosen later shows it), then the kind's own rows.

#include <utility>

#include "model/DrawingDefaultAttribute.h"

namespace DrawingDefaults {

template <typename Owner, typename... Rows>
AttributeTable<Owner> ShapedFrameTable(const CRuntimeClass* cls, const AttributeTableBase* base, Rows&&... rows)
{
    const DrawingDefaultKeys& keys = kShapedFrameKeys;
    return AttributeTable<Owner>(cls, base, BrushFill<Owner>(keys.brushFill),
                                 BrushTransparency<Owner>(keys.brushTransparency), PenFill<Owner>(keys.penFill),
                                 PenTransparency<Owner>(keys.penTransparency), LineStyle<Owner>(keys.lineStyle),
                                 std::forward<Rows>(rows)...);
}

} // namespace DrawingDefaults
