#pragma once

#include "platform/mfc/CRect.h"
#include "platform/common/VCRect.h"

class DrawObject;
class V2DLtGeneral;

// The geometry most web page objects share: their shape is a square from
// (0, 0) to (side, side) in object units, and the object's scale maps it
// onto the rectangle the object covers, so size and position live entirely
// in the transform.
namespace BaseSquare {

constexpr int kSide = 1000;

// Makes the object cover the rectangle: an identity transform and scale,
// then the map of the square onto the rectangle applied as one transform.
void FitToRect(DrawObject& object, const CRect& rect, int side = kSide);
// The object's scale takes on the transform's and its wrap outline
// follows; the transform itself is carried by the scale alone.
void Scale(DrawObject& object, const V2DLtGeneral& transform);
// The square mapped through the object's scale, normalised.
VCRect MappedBox(const DrawObject& object, int side = kSide);

} // namespace BaseSquare
