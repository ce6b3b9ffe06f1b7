#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class DrawObject;

// The boxes the geometric rules compare between a definition's drawing and
// an instance's copy of it.
namespace ThemeGraphicRuleGeometry {

// The object's own box.
CRect Box(DrawObject& object);
// The box through the object's local transform.
CRect PlacedBox(DrawObject& object);
// The box through the scale part of the local transform alone.
CRect ScaledBox(DrawObject& object);
CPoint Centre(const CRect& box);
// Carries the box r of the object onto n.
void MapBoxOnto(DrawObject& object, const CRect& r, const CRect& n);

} // namespace ThemeGraphicRuleGeometry
