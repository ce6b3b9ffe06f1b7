#pragma once

class DornelView;
class DrawObject;
class Tool;
class V2DPolyCurve;

namespace VorelGDI {
class CRenderContextStack;
}

// What the shape, hint, crop and wrap tools share about their view.
namespace ShapeToolSupport {

// One client pixel in paper units (at least 1), 1 without a view.
int PixelSize(const DornelView* view);
// The tool has nothing to work on: the view's own tool takes over, or the
// pointer tool when the tool itself is the view's own.
void HandToViewsOwnTool(const Tool& tool, DornelView* view);

// The outline (the object's coordinates) flattened and drawn as a dotted
// blue line over the screen; with invalidate, only its area is marked.
void DrawDottedOutline(VorelGDI::CRenderContextStack& surface, DornelView* view, DrawObject& object,
                       const V2DPolyCurve& curves, bool invalidate);

} // namespace ShapeToolSupport
