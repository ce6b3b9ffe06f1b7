#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class DrawObject;
class ISnapView;
class Selection;
class Spread;

// Moving points to the nearest magnetic position of the spread being
// worked on: ruler guides of its visible layers, page edges, margins,
// layout grid guides and centres, the document grid, the pixel grid and
// points of other objects. Nothing here changes the document.
namespace Snapper {

// Which candidates a search may take.
enum : UINT
{
    kRulerGuides = 0x0001,
    kLayoutGuides = 0x0002,
    kMasterGuides = 0x0004,
    kLayoutGuidesToo = 0x0008,
    kDocumentGrid = 0x0010,
    kPageEdges = 0x0020,
    kPageMargins = 0x0040,
    kPixelGrid = 0x0080,
    kObjectOutlines = 0x0100,
    kRulerMarks = 0x0200,
    kObjectPoints = 0x0400,
    kPageCentres = 0x0800,
    kMarginCentres = 0x1000,
    kAlways = 0x2000,
};

// The pixel grid: one pixel at 96 per inch, in document units.
constexpr int kPixelGridStep = 750;

// Snaps the paper point on the spread to what the view's settings and the
// kind mask allow; mode bit 1 snaps x, bit 2 y. Snapping is on when the
// view's "Snapping" (or force) differs from the Alt key. Answers whether
// snapping applied (the point may still be where it was).
bool SnapPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kindMask, int mode, bool force);

// The nearest object point to the spread point within the distance (its
// corners, edge middles and centre, and the vertices of paths), leaving out
// the excluded objects: the object, the point in the object's own
// coordinates and its kind (2 edge middle, 3 corner, 4 centre, 5 vertex).
bool FindObjectSnapTarget(Spread* spread, const CPoint& spreadPoint, int distance, const Selection* exclude,
                          DrawObject*& object, CPoint& point, int& kind);

} // namespace Snapper
