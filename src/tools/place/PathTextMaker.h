#pragma once

class CPoint;
class DornelView;
class DrawObject;
class Layer;
class PathTextObject;
class SelectTool;
class V2DPolyCurve;

// The last steps every path-text drawing tool shares: the text run on the
// first sub-curve, the insertion (with the drawn curve's removal when there
// is one) as one step, the default attributes, the selection and the
// change to the tool that edits path text.
namespace PathTextMaker {

// A path text whose path is the curves (spread coordinates), its own
// coordinates starting at the curves' top-left corner.
PathTextObject* MakeOnPath(const V2DPolyCurve& curves);

// Takes the text; false (and the text deleted) when nothing was inserted.
bool Insert(SelectTool& tool, DornelView* view, PathTextObject* text, Layer* layer, DrawObject* replaced);

} // namespace PathTextMaker
