/*
 * Sets, scales and measures objects drawn as one unit square, working only through the object's
 * transform and scale.
 */
#include "web/objects/BaseSquare.h"

#include "model/DrawObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"

namespace BaseSquare {

void FitToRect(DrawObject& object, const CRect& rect, int side)
{
    object.SetTransform(V2DLtGeneral());
    object.ResetScale();
    CRect target = rect;
    // A rectangle with its corners swapped would otherwise mirror the object.
    target.NormalizeRect();
    object.ApplyTransform(V2DLtGeneral(target, CRect(0, 0, side, side)), 0);
}

void Scale(DrawObject& object, const V2DLtGeneral& transform)
{
    double sx = 1;
    double sy = 1;
    transform.GetScale(sx, sy);
    object.ApplyScale(V2DLtScale(sx, sy));
    object.RecalcWrapOutline();
}

VCRect MappedBox(const DrawObject& object, int side)
{
    RECT box{0, 0, side, side};
    object.GetScale().ApplyTo(box);
    // A negative scale swaps the corners, so they are put back in order.
    return VCRect(box).Normalized();
}

} // namespace BaseSquare
