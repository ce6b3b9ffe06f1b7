// The snapping operations tools call during a gesture: moves, resizes,
// drawing out, connector ends, rotation and the Shift constraints, each on
// the searches of Snapper.cpp.

#include "settings/Snapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "settings/ISnapView.h"

namespace Snapper {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Converts through doubles and rounds to the nearest unit, halves away from zero, so -2.5 becomes
// -3. Plain truncation would pull points towards the origin each time they pass between coordinate
// systems.
CPoint Mapped(const V2DLtGeneral& transform, const CPoint& point)
{
    double x = point.x, y = point.y;
    transform.ApplyTo(x, y);
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

// The result is normalized because a mirroring transform swaps edges; callers can take left and
// top as the smaller values.
CRect MappedRect(const V2DLtGeneral& transform, const CRect& rect)
{
    CRect out = rect;
    transform.ApplyTo(static_cast<RECT&>(out));
    out.NormalizeRect();
    return out;
}

// A negative distance becomes 0. Converted directly to unsigned it would turn into a huge limit.
UINT Limit(LONG value)
{
    return UINT(std::max(0L, long(value)));
}

// The kinds a gesture may use: the caller's, as the view's settings allow.
UINT Allowed(const ISnapView& view, UINT kinds)
{
    return kinds & UINT(view.GetSnapMask());
}

// Rounds to the nearest whole multiple of the step, halves to even.
double RoundToStep(double value, double step)
{
    // With a step of 2, the value 5 gives 2.5, then 2, so 4; the value 7 gives 3.5, then 4, so 8.
    // This relies on the default floating-point rounding mode.
    return std::nearbyint(value / step) * step;
}

// The spreads of the selection's objects, in the selection's order.
std::vector<Spread*> SpreadsOf(const Selection& selection)
{
    // Objects that lie on no Spread are skipped and each spread is listed once, so front() is the
    // spread of the first object that has one. The resize and rotation code builds on that.
    std::vector<Spread*> spreads;
    for (int i = 0; i < selection.GetCount(); ++i) {
        auto* spread = dynamic_cast<Spread*>(selection.GetAt(i)->GetSpread());
        if (spread && std::find(spreads.begin(), spreads.end(), spread) == spreads.end())
            spreads.push_back(spread);
    }
    return spreads;
}

// The point moved to the nearest ray from the anchor at a multiple of the
// step (radians), measured with y pointing up.
void OntoRay(const CPoint& anchor, CPoint& point, double step)
{
    const double dx = point.x - anchor.x, dy = -(double(point.y) - anchor.y);
    const double r = std::hypot(dx, dy);
    // A point on the anchor has no direction, so it stays where it is.
    if (r == 0)
        return;
    const double theta = std::atan2(dy, dx);
    const double snapped = RoundToStep(theta, step);
    // The length is the projection onto the chosen ray, not the old radius, so the result is the
    // ray's nearest point. With the anchor at (0,0) and right-angle steps, (10,3) becomes (10,0),
    // not a point 10.44 away.
    const double length = r * std::cos(theta - snapped);
    point.x = int(std::lround(anchor.x + length * std::cos(snapped)));
    point.y = int(std::lround(anchor.y - length * std::sin(snapped)));
}

// The foot of the perpendicular from the point to the line through a and b.
CPoint Projected(const CPoint& a, const CPoint& b, const CPoint& point)
{
    // The two points must differ, or the division below is 0 by 0; ConstrainNode checks this
    // before each call. The parameter t is not clamped, so the foot may lie beyond the segment:
    // for (0,0), (10,0) and the point (15,4), t is 1.5 and the result (15,0).
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / (dx * dx + dy * dy);
    return CPoint(int(std::lround(a.x + t * dx)), int(std::lround(a.y + t * dy)));
}

// Enough for comparing distances, as squares keep their order and need no root. They are formed in
// 64 bits, where the square of a large coordinate still fits.
long long DistanceSquared(const CPoint& a, const CPoint& b)
{
    const long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// value * multiplier / divisor in 64 bits, rounded half away from zero.
long long MulDivRounded(long long value, long long multiplier, long long divisor)
{
    // The sign is set aside so that both directions round alike: 5 * 1 / 2 gives (5 + 1) / 2 = 3,
    // and -5 * 1 / 2 gives -3. The divisor must not be 0, which ConstrainToRatio rules out.
    const long long product = value * multiplier;
    const long long half = std::llabs(divisor) / 2;
    const bool negative = (product < 0) != (divisor < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(divisor);
    return negative ? -magnitude : magnitude;
}

// The handle's point on a rectangle: a corner, or the middle of an edge.
CPoint HandleOrEdgePoint(int handle, const CRect& rect)
{
    if (IsCornerHandle(handle))
        return HandlePoint(handle, rect);
    const CPoint middle(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2);
    switch (handle) {
    case 1:
        return CPoint(middle.x, rect.top);
    case 5:
        return CPoint(middle.x, rect.bottom);
    case 7:
        return CPoint(rect.left, middle.y);
    default:
        return CPoint(rect.right, middle.y);
    }
}

// The handle that moves these edges.
int HandleOf(bool left, bool right, bool top, bool bottom)
{
    // The vertical edge decides first, then the horizontal one picks the corner. Top and right
    // give 2, top alone gives 1, and with neither top nor bottom anything but left gives 3.
    if (top)
        return left ? 0 : right ? 2 : 1;
    if (bottom)
        return right ? 4 : left ? 6 : 5;
    return left ? 7 : 3;
}

} // namespace

// ---- Handles ----

bool IsLeftHandle(int handle)
{
    // Handles are numbered clockwise from the top-left corner: even numbers are corners, odd ones
    // edge middles. The other tests and the arithmetic in OppositeHandle depend on this numbering.
    return handle == 0 || handle == 6 || handle == 7;
}

bool IsRightHandle(int handle)
{
    return handle == 2 || handle == 3 || handle == 4;
}

bool IsTopHandle(int handle)
{
    return handle == 0 || handle == 1 || handle == 2;
}

bool IsBottomHandle(int handle)
{
    return handle == 4 || handle == 5 || handle == 6;
}

bool IsCornerHandle(int handle)
{
    return handle == 0 || handle == 2 || handle == 4 || handle == 6;
}

bool IsEdgeHandle(int handle)
{
    return handle == 1 || handle == 3 || handle == 5 || handle == 7;
}

// Half a turn around the eight handles: 0 pairs with 4, and 7 gives 11 % 8 = 3.
int OppositeHandle(int handle)
{
    return (handle + 4) % 8;
}

// Meant for corners. An edge handle falls back to left or top on the axis it does not name, so
// handle 1 yields the top-left corner; HandleOrEdgePoint gives the middle of the edge instead.
CPoint HandlePoint(int handle, const CRect& rect)
{
    return CPoint(IsRightHandle(handle) ? rect.right : rect.left, IsBottomHandle(handle) ? rect.bottom : rect.top);
}

// Moves the two edges that meet at the corner and leaves the opposite corner in place. The edges
// are not put in order, so a corner taken past its opposite leaves an inverted rectangle.
void SetHandlePoint(int handle, CRect& rect, const CPoint& point)
{
    (IsRightHandle(handle) ? rect.right : rect.left) = point.x;
    (IsBottomHandle(handle) ? rect.bottom : rect.top) = point.y;
}

// Handle 3 and any number that is not an edge handle read the right edge, matching
// SetEdgeHandleCoordinate.
LONG EdgeHandleCoordinate(int handle, const CRect& rect)
{
    switch (handle) {
    case 1:
        return rect.top;
    case 5:
        return rect.bottom;
    case 7:
        return rect.left;
    default:
        return rect.right;
    }
}

void SetEdgeHandleCoordinate(int handle, CRect& rect, LONG value)
{
    switch (handle) {
    case 1:
        rect.top = value;
        break;
    case 5:
        rect.bottom = value;
        break;
    case 7:
        rect.left = value;
        break;
    default:
        rect.right = value;
        break;
    }
}

// A corner handle shifts two edges, an edge handle one. The rectangle is not normalized, so the
// handle keeps naming the same edge even when it is dragged across the opposite one.
void MoveHandleEdges(int handle, CRect& rect, const CSize& offset)
{
    if (IsLeftHandle(handle))
        rect.left += offset.cx;
    else if (IsRightHandle(handle))
        rect.right += offset.cx;
    if (IsTopHandle(handle))
        rect.top += offset.cy;
    else if (IsBottomHandle(handle))
        rect.bottom += offset.cy;
}

// Bit 1 of axes stands for horizontal, bit 2 for vertical. The edge that differs from start is
// mirrored onto the other side, which keeps the centre: with start 0 to 100 and left moved to 10,
// right becomes 90. If both edges of an axis differ, left or top leads.
void ResizeFromCentre(int axes, const CRect& start, CRect& rect)
{
    if (axes & 1) {
        if (rect.left != start.left)
            rect.right = start.right - (rect.left - start.left);
        else if (rect.right != start.right)
            rect.left = start.left - (rect.right - start.right);
    }
    if (axes & 2) {
        if (rect.top != start.top)
            rect.bottom = start.bottom - (rect.top - start.top);
        else if (rect.bottom != start.bottom)
            rect.top = start.top - (rect.bottom - start.bottom);
    }
}

// ---- Rectangles and moves ----

void SnapRectOnSpread(ISnapView& view, Spread* spread, CRect& rect, UINT limitX, UINT limitY, UINT kinds, int axes)
{
    // The size is taken once and put back at the end, so snapping can shift the rectangle but not
    // resize it.
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    // The pixel grid is held back from the first searches so that it cannot compete with the other
    // kinds at the corners.
    const UINT searched = kinds & ~UINT(kPixelGrid);
    CPoint centre(rect.left + width / 2, rect.top + height / 2);
    CPoint topLeft(rect.left, rect.top);
    CPoint bottomRight(rect.right, rect.bottom);
    // Each search moves the point it is given and returns the distance per axis, so the three
    // points hold snapped positions from here on.
    const SnapDistances atCentre = SnapOnSpread(view, spread, centre, limitX, limitY, searched, axes, kEdgeCentre);
    SnapDistances atTopLeft = SnapOnSpread(view, spread, topLeft, limitX, limitY, searched, axes, kEdgeTopLeft);
    SnapDistances atBottomRight =
        SnapOnSpread(view, spread, bottomRight, limitX, limitY, searched, axes, kEdgeBottomRight);
    // The pixel grid only on an axis neither corner found anything for.
    if (kinds & kPixelGrid) {
        // Bit 1 is set when x is still open, bit 2 when y is. The centre is not asked, so a centre
        // hit does not keep the grid out; the two then compete by distance in the final choice.
        const int open = ((axes & 1) && atTopLeft.x == kNoCandidate && atBottomRight.x == kNoCandidate ? 1 : 0) |
                         ((axes & 2) && atTopLeft.y == kNoCandidate && atBottomRight.y == kNoCandidate ? 2 : 0);
        if (open) {
            CPoint gridTopLeft(rect.left, rect.top);
            CPoint gridBottomRight(rect.right, rect.bottom);
            const SnapDistances tl =
                SnapOnSpread(view, spread, gridTopLeft, limitX, limitY, kPixelGrid, open, kEdgeTopLeft);
            const SnapDistances br =
                SnapOnSpread(view, spread, gridBottomRight, limitX, limitY, kPixelGrid, open, kEdgeBottomRight);
            // Only the open axes are copied, so a corner's snap on the other axis survives.
            if (open & 1) {
                topLeft.x = gridTopLeft.x;
                atTopLeft.x = tl.x;
                bottomRight.x = gridBottomRight.x;
                atBottomRight.x = br.x;
            }
            if (open & 2) {
                topLeft.y = gridTopLeft.y;
                atTopLeft.y = tl.y;
                bottomRight.y = gridBottomRight.y;
                atBottomRight.y = br.y;
            }
        }
    }
    // Per axis: the top-left corner when it is no farther than the others,
    // else the centre when nearer than the far corner, else the far corner.
    const auto place = [](UINT near, UINT middle, UINT far, LONG nearValue, LONG middleValue, LONG farValue,
                          LONG size) {
        // Distances of 5 for the near corner, 3 for the centre and 4 for the far one choose the
        // centre. On a tie the near corner goes first, and the far corner goes before the centre.
        if (near <= middle && near <= far)
            return nearValue;
        // The same truncated half that made the centre is taken off again, so an odd size loses
        // nothing: left 10 and width 101 put the centre at 60, and 60 - 50 is 10.
        if (middle < far)
            return middleValue - size / 2;
        return farValue - size;
    };
    rect.left = place(atTopLeft.x, atCentre.x, atBottomRight.x, topLeft.x, centre.x, bottomRight.x, width);
    rect.top = place(atTopLeft.y, atCentre.y, atBottomRight.y, topLeft.y, centre.y, bottomRight.y, height);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
}

// The spread under the rectangle's centre decides what it snaps to; away from any spread the
// rectangle is left alone. The search runs in that spread's coordinates and the result is mapped
// back to the view.
void SnapRectInView(ISnapView& view, CRect& rect, UINT limitX, UINT limitY, UINT kinds, int axes)
{
    const CPoint centre(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2);
    Spread* spread = view.GetSnapSpreadAt(centre);
    if (!spread)
        return;
    const V2DLtGeneral placement = view.GetSpreadPlacement(spread);
    CRect local = MappedRect(placement.GetInverse(), rect);
    // The view's mask is applied here, because SnapRectOnSpread uses the kinds exactly as they are
    // passed.
    SnapRectOnSpread(view, spread, local, limitX, limitY, Allowed(view, kinds), axes);
    rect = MappedRect(placement, local);
}

namespace {

// The move rule on a rectangle of view coordinates.
CPoint SnapMove(ISnapView& view, const CRect& start, LONG dx, LONG dy, UINT kinds, int axes)
{
    CRect moved = start;
    moved.OffsetRect(dx, dy);
    if (IsActive(view, false)) {
        const CSize limit = view.GetSnapDistance();
        SnapRectInView(view, moved, Limit(limit.cx), Limit(limit.cy), kinds, axes);
    }
    // Shift keeps the larger movement only; equal movements stay horizontal.
    if (view.IsShiftDown()) {
        // The pointer's own movement is compared, not the snapped one, so a snap cannot flip the
        // direction. This follows the search, so a snap on the locked axis is dropped: with dx 30
        // and dy 80 the left edge returns to its start.
        if (std::abs(dx) < std::abs(dy))
            moved.OffsetRect(start.left - moved.left, 0);
        else
            moved.OffsetRect(0, start.top - moved.top);
    }
    // The result is the corrected movement, not a position.
    return CPoint(moved.left - start.left, moved.top - start.top);
}

} // namespace

// Snaps the union of the selection's bounds in view coordinates, so a selection across several
// spreads moves as one rectangle.
CPoint SnapSelectionMove(ISnapView& view, const Selection& selection, LONG dx, LONG dy, UINT kinds, int axes)
{
    CRect bounds;
    bool any = false;
    for (Spread* spread : SpreadsOf(selection)) {
        const CRect on = MappedRect(view.GetSpreadPlacement(spread), selection.GetBoundsOnSpread(spread, V2DLtGeneral()));
        // The first rectangle is taken whole; joining it to the empty starting one would stretch
        // the bounds to the origin.
        bounds = any ? CRect(std::min(bounds.left, on.left), std::min(bounds.top, on.top),
                             std::max(bounds.right, on.right), std::max(bounds.bottom, on.bottom))
                     : on;
        any = true;
    }
    // With nothing on a spread the movement comes back as given, without the Shift constraint too.
    if (!any)
        return CPoint(dx, dy);
    return SnapMove(view, bounds, dx, dy, kinds, axes);
}

CPoint SnapObjectMove(ISnapView& view, DrawObject* object, LONG dx, LONG dy, UINT kinds, int axes)
{
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!spread)
        return CPoint(dx, dy);
    // The box is in the object's own coordinates: the world transform takes it to the spread, the
    // placement from there to the view.
    V2DLtGeneral toView = object->GetWorldTransform();
    toView += view.GetSpreadPlacement(spread);
    return SnapMove(view, MappedRect(toView, object->GetBBox(true)), dx, dy, kinds, axes);
}

bool FindSelectionHandle(ISnapView& view, const Selection& selection, CPoint& point)
{
    // The catching square is 6 screen pixels wide whatever the zoom, so it is converted to paper
    // units for each call.
    const CSize box = view.PixelsToPaper(CSize(6, 6));
    bool found = false;
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        auto* spread = dynamic_cast<Spread*>(object->GetSpread());
        if (!spread)
            continue;
        V2DLtGeneral toView = object->GetWorldTransform();
        toView += view.GetSpreadPlacement(spread);
        CRect bounds = object->GetBBox(true);
        bounds.NormalizeRect();
        const LONG midX = bounds.left + (bounds.right - bounds.left) / 2;
        const LONG midY = bounds.top + (bounds.bottom - bounds.top) / 2;
        const CPoint candidates[] = {
            {bounds.left, bounds.top}, {bounds.right, bounds.top}, {bounds.left, bounds.bottom},
            {bounds.right, bounds.bottom}, {midX, midY}, {midX, bounds.top},
            {midX, bounds.bottom}, {bounds.left, midY}, {bounds.right, midY},
        };
        for (const CPoint& local : candidates) {
            const CPoint at = Mapped(toView, local);
            // The far sides are computed from the near ones, so an odd size is not cut by halving:
            // 7 units run from -3 to 4. The far sides themselves are outside, as the test below
            // shows.
            const CRect square(at.x - box.cx / 2, at.y - box.cy / 2, at.x - box.cx / 2 + box.cx,
                               at.y - box.cy / 2 + box.cy);
            if (point.x >= square.left && point.x < square.right && point.y >= square.top &&
                point.y < square.bottom) {
                // The point is input and result at once. The break ends the search of this object
                // only, so later objects are tested against the handle just found.
                point = at;
                found = true;
                break;
            }
        }
    }
    return found;
}

// ---- Points ----

bool SnapCreationPoint(ISnapView& view, Spread* spread, CPoint& point, UINT kinds, int axes, bool force)
{
    // True means that a search was run, not that the point moved.
    if (!spread || !IsActive(view, force))
        return false;
    const V2DLtGeneral placement = view.GetSpreadPlacement(spread);
    CPoint local = Mapped(placement.GetInverse(), point);
    const CPoint before = local;
    const CSize limit = view.GetSnapDistance();
    SnapOnSpread(view, spread, local, Limit(limit.cx), Limit(limit.cy), Allowed(view, kinds), axes, kEdgeBottomRight);
    const CPoint back = Mapped(placement, local);
    // Only a coordinate the search changed is written back. Mapping to the spread and back rounds
    // twice and could shift an unsnapped coordinate by a unit.
    if (local.x != before.x)
        point.x = back.x;
    if (local.y != before.y)
        point.y = back.y;
    return true;
}

// Returns the end point rather than a movement. Without a spread nothing snaps, but Shift still
// holds the point to the larger direction, with equal movements staying horizontal.
CPoint SnapDrag(ISnapView& view, Spread* spread, const CPoint& start, LONG dx, LONG dy, UINT kinds, int axes)
{
    CPoint point(start.x + dx, start.y + dy);
    SnapCreationPoint(view, spread, point, kinds, axes, false);
    if (view.IsShiftDown()) {
        if (std::abs(dx) < std::abs(dy))
            point.x = start.x;
        else
            point.y = start.y;
    }
    return point;
}

// ---- Resizing ----

void SnapHandle(ISnapView& view, int handle, Spread* spread, CRect& rect, UINT limitX, UINT limitY, UINT kinds,
                int axesMask)
{
    // Each axis gets its own search limited to that axis, and only that coordinate is taken back.
    // A corner handle runs both blocks, and the edges the handle does not move stay as they are.
    if ((axesMask & 1) && (IsLeftHandle(handle) || IsRightHandle(handle))) {
        const bool left = IsLeftHandle(handle);
        CPoint corner = left ? CPoint(rect.left, rect.top) : CPoint(rect.right, rect.bottom);
        SnapOnSpread(view, spread, corner, limitX, limitY, kinds, 1, left ? kEdgeLeft : kEdgeRight);
        (left ? rect.left : rect.right) = corner.x;
    }
    if ((axesMask & 2) && (IsTopHandle(handle) || IsBottomHandle(handle))) {
        const bool top = IsTopHandle(handle);
        CPoint corner = top ? CPoint(rect.left, rect.top) : CPoint(rect.right, rect.bottom);
        SnapOnSpread(view, spread, corner, limitX, limitY, kinds, 2, top ? kEdgeTop : kEdgeBottom);
        (top ? rect.top : rect.bottom) = corner.y;
    }
}

void SnapHandleTransformed(ISnapView& view, int handle, Spread* spread, CRect& rect, const V2DLtGeneral& toSpread,
                           const V2DLtGeneral& back, UINT limitX, UINT limitY, UINT kinds, int axes)
{
    // Under a turned transform the edges are not parallel to the spread's axes, so a single point
    // is snapped in the spread and mapped back.
    CPoint at = Mapped(toSpread, HandleOrEdgePoint(handle, rect));
    SnapOnSpread(view, spread, at, limitX, limitY, kinds, axes, 0);
    const CPoint local = Mapped(back, at);
    // A corner takes both coordinates. An edge handle takes only the one across its edge, y for 1
    // and 5 and x for 3 and 7, so the sideways part of the snap is ignored.
    if (IsCornerHandle(handle))
        SetHandlePoint(handle, rect, local);
    else
        SetEdgeHandleCoordinate(handle, rect, handle == 1 || handle == 5 ? local.y : local.x);
}

// The opposite corner stays fixed and the handle's corner moves onto the ratio. Meant for corner
// handles; a zero width or height gives no ratio, and the rectangle stays as it is.
void ConstrainHandleToRatio(int handle, LONG width, LONG height, CRect& rect)
{
    if (width == 0 || height == 0)
        return;
    const CPoint anchor = HandlePoint(OppositeHandle(handle), rect);
    CPoint corner = HandlePoint(handle, rect);
    ConstrainToRatio(std::abs(width), std::abs(height), anchor, corner);
    SetHandlePoint(handle, rect, corner);
}

// Works in the object's own coordinates: the movement comes in as a spread distance, the edges are
// snapped on the spread, and the returned rectangle is again the object's. Snapping comes first,
// then centring, then the ratio.
CRect SnapResize(ISnapView& view, const CRect& rect, Spread* spread, const V2DLtGeneral& toSpread, bool keepsAspect,
                 int handle, LONG dx, LONG dy, bool forceAspect, int centreAxes, UINT kinds, int axesMask)
{
    // Without an inverse the movement cannot be brought into the object's coordinates, so the
    // rectangle is returned unchanged.
    if (!toSpread.IsInvertible())
        return rect;
    const V2DLtGeneral back = toSpread.GetInverse();
    // The pointer's movement in the object's own coordinates.
    double ox = 0, oy = 0, mx = dx, my = dy;
    // The origin is mapped along with the movement and subtracted, which cancels the translation.
    // With a scale of 2 and an offset of 100, a dx of 20 maps to -40 and the origin to -50,
    // leaving a movement of 10.
    back.ApplyTo(ox, oy);
    back.ApplyTo(mx, my);
    CRect result = rect;
    MoveHandleEdges(handle, result, CSize(LONG(std::lround(mx - ox)), LONG(std::lround(my - oy))));
    if (spread && IsActive(view, false)) {
        const CSize limit = view.GetSnapDistance();
        const UINT allowed = Allowed(view, kinds);
        const bool turned = toSpread.GetM12() != 0 || toSpread.GetM21() != 0;
        if (turned) {
            // Both spread axes are searched here whatever axesMask says, as a turned edge moves
            // along both.
            SnapHandleTransformed(view, handle, spread, result, toSpread, back, Limit(limit.cx), Limit(limit.cy),
                                  allowed, 3);
        } else {
            // Axis-aligned: the edges themselves, in the spread, where a
            // mirrored axis puts the moved edge on the other side.
            CRect onSpread = MappedRect(toSpread, result);
            bool left = IsLeftHandle(handle), right = IsRightHandle(handle);
            bool top = IsTopHandle(handle), bottom = IsBottomHandle(handle);
            // MappedRect normalizes, so under a negative x scale the object's left edge is the
            // right one on the spread: handle 7 then searches as handle 3.
            if (toSpread.GetM11() < 0)
                std::swap(left, right);
            if (toSpread.GetM22() < 0)
                std::swap(top, bottom);
            SnapHandle(view, HandleOf(left, right, top, bottom), spread, onSpread, Limit(limit.cx), Limit(limit.cy),
                       allowed, axesMask);
            const CRect local = MappedRect(back, onSpread);
            // Only the edges the handle moves take the snapped values.
            if (IsLeftHandle(handle))
                result.left = local.left;
            else if (IsRightHandle(handle))
                result.right = local.right;
            if (IsTopHandle(handle))
                result.top = local.top;
            else if (IsBottomHandle(handle))
                result.bottom = local.bottom;
        }
    }
    const bool shift = view.IsShiftDown();
    // Only corners keep the ratio. Shift reverses the object's preference: it frees one that keeps
    // its aspect and constrains one that does not, while forceAspect overrides both.
    const bool keep = IsCornerHandle(handle) && (forceAspect || (keepsAspect ? !shift : shift));
    if (centreAxes != 0 && !view.IsSnapInverted())
        ResizeFromCentre(centreAxes, rect, result);
    // The ratio is that of the rectangle before the gesture and comes last, because snapping or
    // centring may have changed either side.
    if (keep)
        ConstrainHandleToRatio(handle, rect.right - rect.left, rect.bottom - rect.top, result);
    return result;
}

// Returns the transform that takes the object's present box to the resized one, in the object's
// coordinates. An object on no spread is still resized, only without snapping; a null object gives
// a default transform.
V2DLtGeneral SnapObjectResize(ISnapView& view, DrawObject* object, int handle, LONG dx, LONG dy, bool forceAspect,
                              int centreAxes, UINT kinds, int axesMask)
{
    if (!object)
        return V2DLtGeneral();
    CRect box = object->GetBBox(true);
    box.NormalizeRect();
    CSize natural;
    const bool keepsAspect = object->PrefersProportionalResize(natural);
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    const CRect resized = SnapResize(view, box, spread, object->GetWorldTransform(), keepsAspect, handle, dx, dy,
                                     forceAspect, centreAxes, kinds, axesMask);
    return V2DLtGeneral(resized, box);
}

// A single object is resized in its own coordinates, so its rotation counts. Several are handled
// as one upright box on the first object's spread.
V2DLtGeneral SnapSelectionResize(ISnapView& view, Selection& selection, int handle, LONG dx, LONG dy,
                                 bool forceAspect, int centreAxes, UINT kinds, int axesMask)
{
    if (selection.GetCount() == 1)
        return SnapObjectResize(view, selection.GetAt(0), handle, dx, dy, forceAspect, centreAxes, kinds, axesMask);
    const std::vector<Spread*> spreads = SpreadsOf(selection);
    if (spreads.empty())
        return V2DLtGeneral();
    const CRect bounds = selection.GetBoundsOnSpread(spreads.front(), V2DLtGeneral());
    const CRect own(0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top);
    // The box starts at 0,0 and this pure translation places it on the spread, so SnapResize takes
    // its axis-aligned path.
    const V2DLtGeneral toSpread(1, 0, 0, 1, bounds.left, bounds.top);
    CSize natural;
    const bool keepsAspect = selection.PrefersProportionalResize(natural);
    const CRect resized = SnapResize(view, own, spreads.front(), toSpread, keepsAspect, handle, dx, dy, forceAspect,
                                     centreAxes, kinds, axesMask);
    // Both rectangles go back to the spread's coordinates before the transform is built. For
    // bounds from 100 to 300, dragging the right edge by 50 maps 100 to 300 onto 100 to 350.
    CRect from = own, to = resized;
    from.OffsetRect(bounds.left, bounds.top);
    to.OffsetRect(bounds.left, bounds.top);
    return V2DLtGeneral(to, from);
}

// ---- Rotation and constraints ----

double SnapRotation(ISnapView& view, Selection& selection, const CPoint& start, const CPoint& current)
{
    const std::vector<Spread*> spreads = SpreadsOf(selection);
    CPoint centre = selection.GetRotationCentre();
    // The centre is brought into view coordinates, because start and current are measured against
    // it there.
    if (!spreads.empty())
        centre = Mapped(view.GetSpreadPlacement(spreads.front()), centre);
    const auto angle = [&centre](const CPoint& at) {
        return std::atan2(-(double(at.y) - centre.y), double(at.x) - centre.x);
    };
    // Each angle lies between -pi and pi, so the added full turn keeps the sum from going
    // negative, and fmod then brings it below one turn. From 170 to -170 degrees this gives 360 -
    // 170 - 170 = 20 degrees.
    double rotation = 2 * kPi + angle(current) - angle(start);
    // Shift rounds the amount turned to 15 degrees, not the pointer's direction: 37 degrees become
    // 30.
    if (view.IsShiftDown())
        rotation = RoundToStep(rotation, kPi / 12);
    return std::fmod(rotation, 2 * kPi);
}

// Multiples of 15 degrees, so 40 becomes 45. The result is not wrapped: 355 becomes 360, not 0.
void RoundAngle15(double& radians)
{
    radians = RoundToStep(radians, kPi / 12);
}

void RoundAngle90(double& radians)
{
    radians = RoundToStep(radians, kPi / 2);
}

void ConstrainLineAngle(const ISnapView& view, const CPoint& anchor, CPoint& point, bool rightAnglesOnly)
{
    if (view.IsShiftDown())
        OntoRay(anchor, point, rightAnglesOnly ? kPi / 2 : kPi / 12);
}

void ConstrainNode(const ISnapView& view, const CPoint& anchor, CPoint& point, const CPoint& previous,
                   const CPoint& next, bool rightAngles)
{
    if (!view.IsShiftDown())
        return;
    // With the previous point on the anchor there is no line to follow, so the node goes to the
    // nearest right angle, whatever next and rightAngles say.
    if (anchor == previous) {
        OntoRay(anchor, point, kPi / 2);
        return;
    }
    // Each candidate is the point's nearest place on one allowed line. With the anchor at (0,0),
    // previous (10,0), next (0,10) and the point (3,8), they are (3,0) and (0,8) at squared
    // distances 64 and 9, so (0,8) wins.
    std::vector<CPoint> candidates{Projected(anchor, previous, point)};
    if (next != anchor)
        candidates.push_back(Projected(anchor, next, point));
    if (rightAngles) {
        CPoint square = point;
        OntoRay(anchor, square, kPi / 2);
        candidates.push_back(square);
    }
    // Of equal distances the first candidate stays.
    CPoint best = candidates.front();
    for (const CPoint& candidate : candidates)
        if (DistanceSquared(candidate, point) < DistanceSquared(best, point))
            best = candidate;
    point = best;
}

// Numerator to denominator is width to height. The box between anchor and point is cut down on one
// side to fit, never enlarged beyond rounding, and the point stays on its side of the anchor.
void ConstrainToRatio(LONG numerator, LONG denominator, const CPoint& anchor, CPoint& point)
{
    if (numerator == 0 || denominator == 0)
        return;
    const long long dx = point.x - anchor.x, dy = point.y - anchor.y;
    const long long a = std::llabs(MulDivRounded(dy, numerator, denominator));
    const long long b = std::llabs(MulDivRounded(dx, denominator, numerator));
    // Here a is the width that suits the height, and b the height that suits the width. At 2:1
    // from (0,0), the point (100,30) has a = 60 and becomes (60,30); (100,80) has a = 160, so y is
    // cut to b = 50.
    if (a < std::llabs(dx))
        point.x = LONG(anchor.x + (dx <= 0 ? -a : a));
    else
        point.y = LONG(anchor.y + (dy <= 0 ? -b : b));
}

void ConstrainSquare(const ISnapView& view, const CPoint& anchor, CPoint& point)
{
    if (view.IsShiftDown())
        ConstrainToRatio(1, 1, anchor, point);
}

void ConstrainObjectAspect(const ISnapView& view, const DrawObject* object, const CPoint& anchor, CPoint& point)
{
    const CSize natural = object ? object->GetNaturalSize() : CSize();
    // An object with a natural size keeps its proportions unless Shift is down; without one the
    // box is free, and Shift makes it square.
    if (natural.cx > 0 && natural.cy > 0) {
        if (!view.IsShiftDown())
            ConstrainToRatio(natural.cx, natural.cy, anchor, point);
    } else if (view.IsShiftDown()) {
        ConstrainToRatio(1, 1, anchor, point);
    }
}

// The rectangle is already in the spread's coordinates, so nothing is mapped. IsActive is not
// asked here: the search runs whenever there is a spread.
void SnapRectMove(ISnapView& view, Spread* spread, CRect& rect, UINT kinds, int axes)
{
    if (!spread)
        return;
    const CSize limit = view.GetSnapDistance();
    SnapRectOnSpread(view, spread, rect, Limit(limit.cx), Limit(limit.cy), Allowed(view, kinds), axes);
}

// Like SnapRectMove, but only the edges of the handle are searched, so the size changes while the
// other edges stay.
void SnapRectResize(ISnapView& view, Spread* spread, int handle, CRect& rect, UINT kinds, int axes)
{
    if (!spread)
        return;
    const CSize limit = view.GetSnapDistance();
    SnapHandle(view, handle, spread, rect, Limit(limit.cx), Limit(limit.cy), Allowed(view, kinds), axes);
}

} // namespace Snapper
