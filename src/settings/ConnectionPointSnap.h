#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class DrawObject;
class ISnapView;
class Selection;
class Spread;

// Snapping a connector end to a connection point: the view's enabled kinds
// plus object outlines and ports, never object points, forced even with
// the view's snapping off, and suppressed while Alt is held. The snapped
// point comes back in any case; the answer is whether it landed on an
// object, which is given back (an outline away from any port counts: the
// link commands add a port there).
namespace ConnectionPointSnap {

// What a connector end may snap to, of the kinds the view enables.
UINT GetKinds(const ISnapView& view);

// A point of the view's paper space, leaving out the excluded objects.
bool SnapToConnectionPoint(ISnapView& view, const CPoint& point, Selection* exclusion, DrawObject*& object,
                           CPoint& snapped);
// A point of the spread's own space, excluding nothing.
bool SnapToConnectionPointInSpread(ISnapView& view, Spread* spread, const CPoint& point, DrawObject*& object,
                                   CPoint& snapped);

} // namespace ConnectionPointSnap
