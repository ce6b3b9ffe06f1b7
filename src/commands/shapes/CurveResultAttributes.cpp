/*
 * Copies groups of attributes from one object to another, leaving the source unchanged.
 */
#include "commands/shapes/CurveResultAttributes.h"

#include "model/DrawObject.h"
#include "platform/raster/CLayerEffects.h"

void CurveResultAttributes::TakeWrapAndBorder(const DrawObject& from, DrawObject& to)
{
    TakeWrap(from, to);
    to.SetBorder(from.GetBorder());
}

void CurveResultAttributes::TakeWrap(const DrawObject& from, DrawObject& to)
{
    const WrapOutline& wrap = from.GetWrapOutline();
    // Only borders, style and side go over; the source's outline curve does not, as the target has
    // a shape of its own.
    to.SetWrapOutlineRect(wrap.GetBorders(), wrap.GetWrapStyle(), wrap.GetWrapToSide());
}

void CurveResultAttributes::TakeFillsAndLine(const DrawObject& from, DrawObject& to)
{
    to.SetPenFill(from.GetPenFill());
    to.SetPenTransparency(from.GetPenTransparency());
    to.SetBrushFill(from.GetBrushFill());
    to.SetBrushTransparency(from.GetBrushTransparency());
    to.SetLineStyle(from.GetLineStyle());
}

void CurveResultAttributes::TakeEffects(const DrawObject& from, DrawObject& to)
{
    // A source without effects leaves the target's as they are. GetEffects(true) supplies the
    // object that the assignment writes into.
    if (const CLayerEffects* effects = from.GetEffects())
        *to.GetEffects(true) = *effects;
}
