#pragma once

#include <memory>

#include "platform/common/VCRect.h"

class DrawObject;
class V2DArrayPoint;
class V2DLtGeneral;
class V2DPolyCurve;
class V2DPolyPolygon;
class VCAttributesMgr;

namespace VorelGDI {
class CFill;
class CLineStyle;
class CRenderContextStack;
} // namespace VorelGDI

// What the curve and shape kinds share around their own geometry: the border
// and decorations drawn behind and in front, and the boxes they add.
namespace ShapeParts {

// With the layer effects when it has any, else its content; then the form
// marker.
void Render(DrawObject& object, VorelGDI::CRenderContextStack& context);
// A border drawn before the fill, then the back decoration.
void RenderBehind(DrawObject& object, VorelGDI::CRenderContextStack& context);
// A border drawn after the fill, then the front decoration.
void RenderInFront(DrawObject& object, VorelGDI::CRenderContextStack& context);
// With a clip area, both boxes become its box grown by the feather; then the
// border and the decoration (front, else back) enlarge the bounding box.
void FinishBounds(const DrawObject& object, VCRect& bbox, VCRect& pathBBox);

// The area the line covers around one polygon, as the line kinds turn lines
// into shapes: the interior is part of it when the polygon is closed and
// filled, whichever way it runs.
void StrokePolygon(const VorelGDI::CLineStyle& style, const V2DArrayPoint& points, bool closed, bool filled,
                   V2DPolyPolygon& out);

// Moves the polygons so that their box starts at the origin.
void MoveToOrigin(V2DPolyPolygon& polygons);

// The nearest node of the curves within the tolerance of the point, and
// its number counting the nodes of all curves in order.
bool NearestNode(const V2DPolyCurve& curves, const POINT& point, int tolerance, int& index, CPoint& vertex);

// The shape set of the wrap defaults, inline when the object is anchored inline.
void StoreWrapDefaults(DrawObject& object, VCAttributesMgr& attributes);
// The transform from the object's box onto the fills' control rectangle,
// which fills kept as defaults go through.
V2DLtGeneral ControlFrame(DrawObject& object);
// Stores a copy of the fill under the key, its geometry mapped from the
// object's box onto the fills' default control rectangle; nothing for null.
void StoreFillDefault(DrawObject& object, VCAttributesMgr& attributes, const char16_t* key,
                      const VorelGDI::CFill* fill);
// The transform from the fills' control rectangle onto a box of the
// rectangle's size (the object's box for an empty one) at the origin.
V2DLtGeneral DefaultsFrame(DrawObject& object, const CRect& rect);
// A copy of a stored default fill through the frame; null when absent.
std::unique_ptr<VorelGDI::CFill> DefaultFill(const VCAttributesMgr& attributes, const char16_t* key,
                                             const V2DLtGeneral& frame);

} // namespace ShapeParts
