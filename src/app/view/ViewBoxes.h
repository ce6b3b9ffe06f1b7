#pragma once

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CRect.h"

namespace ViewBoxes {

// The box as it lies after the transform, normalised on both sides.
inline CRect NormalisedBox(const CRect& box, const V2DLtGeneral& transform)
{
    CRect mapped = box;
    mapped.NormalizeRect();
    transform.ApplyTo(mapped);
    mapped.NormalizeRect();
    return mapped;
}

} // namespace ViewBoxes
