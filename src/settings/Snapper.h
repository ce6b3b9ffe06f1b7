#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DrawObject;
class V2DLtGeneral;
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

// Which part of the dragged thing a searched point stands for.
enum : UINT
{
    kEdgeTop = 1,
    kEdgeBottom = 2,
    kEdgeLeft = 4,
    kEdgeRight = 8,
    kEdgeCentreY = 16,
    kEdgeCentreX = 32,
    kEdgeTopLeft = kEdgeTop | kEdgeLeft,
    kEdgeBottomRight = kEdgeBottom | kEdgeRight,
    kEdgeCentre = kEdgeCentreX | kEdgeCentreY,
    kEdgesX = kEdgeLeft | kEdgeRight | kEdgeCentreX,
    kEdgesY = kEdgeTop | kEdgeBottom | kEdgeCentreY,
};

// A search's best distance on each axis; kNoCandidate where none was taken.
constexpr UINT kNoCandidate = 0xFFFFFFFF;
struct SnapDistances
{
    UINT x = kNoCandidate;
    UINT y = kNoCandidate;
};

// One search on the spread, the point in the spread's coordinates, the
// kinds as given (no settings applied); axes bit 1 x, bit 2 y. Candidates
// farther than the limits are not taken (the grids ignore them). Without
// noExclusions the view's dragged objects give nothing. With rulerMarks
// the view's ruler marks, when shown and asked for, have the last word.
SnapDistances SnapOnSpread(ISnapView& view, Spread* spread, CPoint& point, UINT limitX, UINT limitY,
                           UINT kinds, int axes, UINT edgeKind, bool noExclusions = false,
                           DrawObject** snappedObject = nullptr, bool rulerMarks = false);

// The same with the caller's exclusions (null for none) and no ruler marks.
SnapDistances SnapOnSpreadWithExclusions(ISnapView& view, Spread* spread, CPoint& point, UINT limitX, UINT limitY,
                                         UINT kinds, int axes, Selection* exclude,
                                         DrawObject** snappedObject = nullptr, UINT edgeKind = 0);

// Snapping applies when "Snapping" (or force) differs from the Alt key.
bool IsActive(const ISnapView& view, bool force);

// Snaps the paper point on the spread to what the view's settings and the
// kind mask allow (ports and outlines whenever the kinds ask for them);
// mode bit 1 snaps x, bit 2 y. Snapping is on when the view's "Snapping"
// (or force) differs from the Alt key. Answers whether snapping applied
// (the point may still be where it was); the object whose port or outline
// was taken goes to snappedObject when one is given.
bool SnapPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kindMask, int mode, bool force,
               DrawObject** snappedObject = nullptr);
// The same for a paper point on whichever spread lies under it, without the
// excluded kinds; the view's exclusions (the objects being dragged) give
// no candidates unless noExclusions is set. False when snapping is off or
// no spread lies there.
bool SnapPoint(ISnapView& view, CPoint& point, UINT kinds, UINT excludedKinds, int axes, bool force,
               bool noExclusions);

// Only while Shift is down: the point moves onto the nearest direction
// from the origin in steps of 15 degrees (90 with ninety), keeping its
// distance projected on that direction.
void ConstrainAngle(const ISnapView& view, int originX, int originY, CPoint& point, bool ninety);

// ---- Gestures (the tools' operations). Points and rectangles are in the
// view's paper coordinates unless they are said to be a spread's; the
// kinds are limited to what the view's settings allow unless said.

// Handles 0 top-left to 7 left middle, clockwise.
bool IsLeftHandle(int handle);
bool IsRightHandle(int handle);
bool IsTopHandle(int handle);
bool IsBottomHandle(int handle);
bool IsCornerHandle(int handle);
bool IsEdgeHandle(int handle);
int OppositeHandle(int handle);
// The corner of a corner handle, and putting it back.
CPoint HandlePoint(int handle, const CRect& rect);
void SetHandlePoint(int handle, CRect& rect, const CPoint& point);
// The edge an edge handle moves: top for 1, bottom for 5, left for 7,
// right otherwise.
LONG EdgeHandleCoordinate(int handle, const CRect& rect);
void SetEdgeHandleCoordinate(int handle, CRect& rect, LONG value);
// Adds the offset to the edges the handle moves.
void MoveHandleEdges(int handle, CRect& rect, const CSize& offset);
// On axes bit 1 (x) and 2 (y): the edge opposite a moved one moves by as
// much the other way, from the starting rectangle.
void ResizeFromCentre(int axes, const CRect& start, CRect& rect);

// A rectangle that keeps its size: its centre, top-left and bottom-right
// corner are each searched; per axis the top-left wins unless farther than
// another, then the centre unless farther than the bottom-right. The pixel
// grid only where neither corner found anything. Kinds as given.
void SnapRectOnSpread(ISnapView& view, Spread* spread, CRect& rect, UINT limitX, UINT limitY, UINT kinds, int axes);
// The same on the spread under the rectangle's centre.
void SnapRectInView(ISnapView& view, CRect& rect, UINT limitX, UINT limitY, UINT kinds, int axes);
// The translation to apply to the moved selection or object: its bounds
// moved by the offset and snapped; with Shift only the larger movement
// stays (equal movements stay horizontal).
CPoint SnapSelectionMove(ISnapView& view, const Selection& selection, LONG dx, LONG dy, UINT kinds, int axes);
CPoint SnapObjectMove(ISnapView& view, DrawObject* object, LONG dx, LONG dy, UINT kinds, int axes);
// Replaces the point by the nearest handle point of a selected object (its
// box's corners, centre and edge middles) within a 6-pixel square.
bool FindSelectionHandle(ISnapView& view, const Selection& selection, CPoint& point);
// A corner being drawn out: snapped as a bottom-right corner.
bool SnapCreationPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kinds, int axes, bool force);
// The start moved by the offset and snapped; with Shift held to one axis.
CPoint SnapDrag(ISnapView& view, Spread* spread, const CPoint& start, LONG dx, LONG dy, UINT kinds, int axes);
// A rectangle moved on the spread (its coordinates), snapped as
// SnapRectOnSpread does within the view's snap distance; kinds limited to
// what the view allows.
void SnapRectMove(ISnapView& view, Spread* spread, CRect& rect, UINT kinds, int axes);
// The edges of the rectangle that the handle (0-7, clockwise from the
// top-left) moves, snapped on the spread within the view's snap distance.
void SnapRectResize(ISnapView& view, Spread* spread, int handle, CRect& rect, UINT kinds, int axes);
// The edges a handle moves, in the spread's coordinates, each snapped on
// its own axis. Kinds as given.
void SnapHandle(ISnapView& view, int handle, Spread* spread, CRect& rect, UINT limitX, UINT limitY, UINT kinds,
                int axesMask);
// A rotated or sheared object's handle: its point snapped on the spread
// and written back into the edges it moves (the object's coordinates).
void SnapHandleTransformed(ISnapView& view, int handle, Spread* spread, CRect& rect, const V2DLtGeneral& toSpread,
                           const V2DLtGeneral& back, UINT limitX, UINT limitY, UINT kinds, int axes);
// The handle's corner kept to width : height from the opposite corner.
void ConstrainHandleToRatio(int handle, LONG width, LONG height, CRect& rect);
// The rectangle (the object's own coordinates) resized by the pointer's
// offset at the handle, snapped, from the centre when asked (not with Alt)
// and kept to its aspect for corners: always when forced, else when the
// object keeps its aspect unless Shift is held, else with Shift.
CRect SnapResize(ISnapView& view, const CRect& rect, Spread* spread, const V2DLtGeneral& toSpread, bool keepsAspect,
                 int handle, LONG dx, LONG dy, bool forceAspect, int centreAxes, UINT kinds, int axesMask);
// The same on an object's box or the selection's bounds: the transform
// that maps the old box onto the new one.
V2DLtGeneral SnapObjectResize(ISnapView& view, DrawObject* object, int handle, LONG dx, LONG dy, bool forceAspect,
                              int centreAxes, UINT kinds, int axesMask);
V2DLtGeneral SnapSelectionResize(ISnapView& view, Selection& selection, int handle, LONG dx, LONG dy,
                                 bool forceAspect, int centreAxes, UINT kinds, int axesMask);
// The rotation (radians, counter-clockwise as seen) of the pointer moved
// from start to current round the selection's rotation centre, within one
// turn; with Shift in steps of 15 degrees.
double SnapRotation(ISnapView& view, Selection& selection, const CPoint& start, const CPoint& current);
// To the nearest multiple of 15 or 90 degrees, halves to even.
void RoundAngle15(double& radians);
void RoundAngle90(double& radians);
// With Shift: the point onto the nearest ray from the anchor at a multiple
// of 15 degrees (90 with the flag).
void ConstrainLineAngle(const ISnapView& view, const CPoint& anchor, CPoint& point, bool rightAnglesOnly);
// With Shift: the nearest of the point projected onto the lines to the
// previous and the next node (and its right-angle ray with the flag).
void ConstrainNode(const ISnapView& view, const CPoint& anchor, CPoint& point, const CPoint& previous,
                   const CPoint& next, bool rightAngles);
// The point moved inwards to the nearer box of the ratio from the anchor.
void ConstrainToRatio(LONG numerator, LONG denominator, const CPoint& anchor, CPoint& point);
// With Shift: a square from the anchor.
void ConstrainSquare(const ISnapView& view, const CPoint& anchor, CPoint& point);
// An object of a natural size keeps its ratio unless Shift is held; any
// other is kept square with Shift.
void ConstrainObjectAspect(const ISnapView& view, const DrawObject* object, const CPoint& anchor, CPoint& point);

// A connector end at a paper point, on the spread under it, leaving out the
// caller's excluded objects (not the view's); the object whose port or
// outline was taken goes out. Answers whether snapping applied.
bool SnapConnectorPoint(ISnapView& view, CPoint& point, UINT kinds, UINT excludedKinds, int axes, bool force,
                        Selection* excluded, DrawObject** snappedObject);
// The same at a point of the spread's own coordinates, excluding nothing.
bool SnapConnectorSpreadPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kinds, UINT excludedKinds,
                              int axes, bool force, DrawObject** snappedObject);

// The nearest object point to the spread point within the distance (its
// corners, edge middles and centre, and the vertices of paths), leaving out
// the excluded objects: the object, the point in the object's own
// coordinates and its kind (2 edge middle, 3 corner, 4 centre, 5 vertex).
bool FindObjectSnapTarget(Spread* spread, const CPoint& spreadPoint, int distance, const Selection* exclude,
                          DrawObject*& object, CPoint& point, int& kind);

} // namespace Snapper
