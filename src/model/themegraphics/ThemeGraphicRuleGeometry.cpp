/*
 * Computes object boxes under differing amounts of the local transform and maps one box onto
 * another.
 */
#include "model/themegraphics/ThemeGraphicRuleGeometry.h"

#include "model/DrawObject.h"
#include "platform/geom/V2DLtGeneral.h"

namespace ThemeGraphicRuleGeometry {

CRect Box(DrawObject& object)
{
    return object.GetBBox(true);
}

CRect PlacedBox(DrawObject& object)
{
    // A copy, since ApplyTo changes the box in place.
    RECT box = Box(object);
    object.GetLocalTransform().ApplyTo(box);
    return box;
}

CRect ScaledBox(DrawObject& object)
{
    double sx = 1, sy = 1;
    object.GetLocalTransform().GetScale(sx, sy);
    RECT box = Box(object);
    // Drops rotation and translation: scales 2 and 3 take 10..20 by 10..20 to 20..40 by 30..60.
    V2DLtGeneral(sx, 0, 0, sy, 0, 0).ApplyTo(box);
    return box;
}

CPoint Centre(const CRect& box)
{
    // Summed wide: a box reaching the ends of the int range has a centre too.
    return CPoint(int((static_cast<long long>(box.left) + box.right) / 2),
                  int((static_cast<long long>(box.top) + box.bottom) / 2));
}

void MapBoxOnto(DrawObject& object, const CRect& r, const CRect& n)
{
    // The destination box comes first in the constructor.
    object.ApplyTransform(V2DLtGeneral(n, r), 0);
}

} // namespace ThemeGraphicRuleGeometry
