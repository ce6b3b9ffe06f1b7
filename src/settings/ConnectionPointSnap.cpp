/*
 * Snaps a connector end through Snapper, in the view's space or in a spread's own. Both functions
 * let Snapper move a copy of the point and judge success by whether an object came back, not by
 * whether the point moved.
 */
#include "settings/ConnectionPointSnap.h"

#include "settings/ISnapView.h"
#include "settings/Snapper.h"

namespace {

// The kinds a connector end can use at all.
constexpr UINT kConnectorKindMask = 0x1DFF;
constexpr int kBothAxes = 3;

} // namespace

namespace ConnectionPointSnap {

UINT GetKinds(const ISnapView& view)
{
    // Object points are taken out last, so the view's mask cannot bring them back in.
    return (UINT(view.GetSnapMask()) | Snapper::kObjectOutlines) & kConnectorKindMask & ~UINT(Snapper::kObjectPoints);
}

bool SnapToConnectionPoint(ISnapView& view, const CPoint& point, Selection* exclusion, DrawObject*& object,
                           CPoint& snapped)
{
    // Cleared first, because the answer is read from it after the call.
    object = nullptr;
    snapped = point;
    Snapper::SnapConnectorPoint(view, snapped, GetKinds(view), Snapper::kObjectPoints, kBothAxes, true, exclusion,
                                &object);
    return object != nullptr;
}

bool SnapToConnectionPointInSpread(ISnapView& view, Spread* spread, const CPoint& point, DrawObject*& object,
                                   CPoint& snapped)
{
    object = nullptr;
    snapped = point;
    Snapper::SnapConnectorSpreadPoint(view, spread, snapped, GetKinds(view), Snapper::kObjectPoints, kBothAxes, true,
                                      &object);
    return object != nullptr;
}

} // namespace ConnectionPointSnap
