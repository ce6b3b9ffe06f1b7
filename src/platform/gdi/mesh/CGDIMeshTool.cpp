/*
 * Edits a warp mesh by mouse and keyboard and draws its net. A press is hit-tested and chooses a
 * kind of drag, each move rebuilds the mesh from the copy taken at the press, and the release
 * reports the finished change or treats the press as a click. Picked junctions are held as single
 * numbers, row * (columns + 1) + column, so they lose their meaning when the column count changes.
 * Pointer positions share the source box's coordinates, nodes are stored as fractions of that box,
 * and GetMeshTransform leads from the box's coordinates to the device.
 */
#include "platform/gdi/mesh/CGDIMeshTool.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace VorelGDI {

namespace {

// Samples per curve when curves are drawn or hit.
constexpr int kCurveSamples = 16;
// A curve dragged near its ends would need endless handles.
constexpr double kCurveDragLimit = 0.05;
// Odd sizes leave a middle pixel to lie on the point. Outlines are drawn one less in size because
// the one-pixel pen covers the far edge too: a rectangle 4 wide marks 5 pixels.
constexpr int kJunctionPixels = 5;
constexpr int kHandlePixels = 3;

V2DDblPoint Bezier(const V2DDblPoint& p0, const V2DDblPoint& p1, const V2DDblPoint& p2, const V2DDblPoint& p3,
                   double t)
{
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The two handle
    // weights together make 3t(1 - t), which Moved relies on to scale a curve drag.
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

double Distance(const V2DDblPoint& a, const V2DDblPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance from p to the segment ab and the position of the nearest point.
double SegmentDistance(const V2DDblPoint& p, const V2DDblPoint& a, const V2DDblPoint& b, double& along)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // The projection is held to 0..1, so a point beyond an end measures to that end. For p (3, 4)
    // and a segment from (0, 0) to (10, 0), along is 0.3 and the distance 4. A segment of no
    // length gives 0 instead of a division by zero.
    along = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return Distance(p, {a.x + along * dx, a.y + along * dy});
}

QPointF Device(const V2DLtGeneral& transform, const V2DDblPoint& p)
{
    double x = p.x, y = p.y;
    transform.ApplyTo(x, y);
    return {x, y};
}

} // namespace

CGDIMeshTool::CGDIMeshTool() = default;
CGDIMeshTool::~CGDIMeshTool() = default;

void CGDIMeshTool::Create()
{
    Clear();
}

// Forgets a running drag but leaves the mesh as the last step made it; CancelDrag is the one that
// puts it back.
void CGDIMeshTool::Clear()
{
    m_selected.clear();
    m_target.reset();
    m_drag = DragNone;
    m_pDragStart.reset();
}

// Creates the net again with its present counts, so grid lines added earlier stay. Without a mesh,
// or while busy, nothing changes and nothing is reported.
void CGDIMeshTool::Reinit()
{
    CWarpMesh* mesh = GetMesh();
    if (!mesh || IsBusy())
        return;
    V2DMesh_Net& net = mesh->GetNet();
    net.Create(net.GetColumns(), net.GetRows());
    m_selected.clear();
    m_target.reset();
    Report(ChangeResetMesh);
}

// Spaces the border junctions evenly along the unit square and moves no inner junction. With 4
// columns, the top junction of column 1 goes to (0.25, 0).
void CGDIMeshTool::ResetOutline()
{
    CWarpMesh* mesh = GetMesh();
    if (!mesh || IsBusy())
        return;
    V2DMesh_Net& net = mesh->GetNet();
    const int columns = net.GetColumns(), rows = net.GetRows();
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            if (row == 0 || row == rows || column == 0 || column == columns)
                net.MoveNode(column, row, {double(column) / columns, double(row) / rows});
    Report(ChangeResetOutline);
}

// Turns a point into fractions of the source box: with left 100 and width 200, x = 150 gives 0.25.
// It needs a mesh and a box with both sides other than 0. Drags keep to this because HitTest finds
// nothing in an empty box, so none starts.
V2DDblPoint CGDIMeshTool::ToUnit(const V2DDblPoint& point) const
{
    const CWarpMesh* mesh = GetMesh();
    const CRect& box = mesh->GetSrcBBox();
    const double w = box.Width(), h = box.Height();
    return {(point.x - box.left) / w, (point.y - box.top) / h};
}

// The way back from ToUnit, for a junction: 0.25 in a box with left 100 and width 200 gives x =
// 150. The caller must have checked that there is a mesh.
V2DDblPoint CGDIMeshTool::NodePoint(int column, int row) const
{
    const CWarpMesh* mesh = GetMesh();
    const CRect& box = mesh->GetSrcBBox();
    const V2DDblPoint& p = mesh->GetNet().GetNode(column, row);
    return {box.left + p.x * box.Width(), box.top + p.y * box.Height()};
}

V2DDblPoint CGDIMeshTool::HandlePoint(int column, int row, V2DMesh_Net::Side side) const
{
    const CWarpMesh* mesh = GetMesh();
    const CRect& box = mesh->GetSrcBBox();
    const V2DDblPoint p = mesh->GetNet().GetHandlePoint(column, row, side);
    return {box.left + p.x * box.Width(), box.top + p.y * box.Height()};
}

// A curve is named by its lower-numbered end and runs to the next column, or to the next row when
// alongRow is false. Loops over curves therefore stop one column short in the first case and one
// row short in the second, or the far end would not exist.
std::array<V2DDblPoint, 4> CGDIMeshTool::CurveControls(int column, int row, bool alongRow) const
{
    const int c2 = alongRow ? column + 1 : column, r2 = alongRow ? row : row + 1;
    const V2DMesh_Net::Side out = alongRow ? V2DMesh_Net::Right : V2DMesh_Net::Down;
    const V2DMesh_Net::Side in = alongRow ? V2DMesh_Net::Left : V2DMesh_Net::Up;
    return {NodePoint(column, row), HandlePoint(column, row, out), HandlePoint(c2, r2, in), NodePoint(c2, r2)};
}

V2DDblPoint CGDIMeshTool::CurvePoint(int column, int row, bool alongRow, double t) const
{
    const std::array<V2DDblPoint, 4> p = CurveControls(column, row, alongRow);
    return Bezier(p[0], p[1], p[2], p[3], t);
}

// Gives 17 points, both ends included, so callers that join curves into one line skip the first
// point of each.
std::vector<V2DDblPoint> CGDIMeshTool::CurveSamples(int column, int row, bool alongRow) const
{
    const std::array<V2DDblPoint, 4> p = CurveControls(column, row, alongRow);
    std::vector<V2DDblPoint> samples;
    samples.reserve(kCurveSamples + 1);
    for (int i = 0; i <= kCurveSamples; ++i)
        samples.push_back(Bezier(p[0], p[1], p[2], p[3], double(i) / kCurveSamples));
    return samples;
}

// Converts the pixel reach into the mesh's own units, so that picking feels the same at every
// zoom. The scale is the square root of the area a unit square takes after the transform: a
// stretch of 4 by 1 counts as 2, which halves the reach. Taking differences removes any shift.
double CGDIMeshTool::HitReach() const
{
    const V2DLtGeneral transform = GetMeshTransform();
    double x0 = 0, y0 = 0, x1 = 1, y1 = 0, x2 = 0, y2 = 1;
    transform.ApplyTo(x0, y0);
    transform.ApplyTo(x1, y1);
    transform.ApplyTo(x2, y2);
    const double scale = std::sqrt(std::abs((x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0)));
    // A transform that flattens the square or gives no finite number would spoil the division, so
    // the plain pixel count serves instead.
    return scale > 0 && std::isfinite(scale) ? HitPixels / scale : HitPixels;
}

// Tries the parts in order of priority: handles of picked junctions, the insertion target,
// junctions, curves, then the inside. The first three take the first match within reach, while
// curves compete for the nearest. Null means no mesh, an empty source box or a point off the net.
std::unique_ptr<CGDIMeshItem> CGDIMeshTool::HitTest(const V2DDblPoint& point) const
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh || mesh->GetSrcBBox().Width() == 0 || mesh->GetSrcBBox().Height() == 0)
        return nullptr;
    const V2DMesh_Net& net = mesh->GetNet();
    const int columns = net.GetColumns(), rows = net.GetRows();
    const double reach = HitReach();
    auto item = std::make_unique<CGDIMeshItem>();
    // The picked junctions' handles lie over everything else.
    for (const int index : m_selected) {
        // Splits the number back into its place: with 4 columns a row holds 5 junctions, so 7 is
        // column 2 of row 1.
        const int column = index % (columns + 1), row = index / (columns + 1);
        for (const auto side : {V2DMesh_Net::Left, V2DMesh_Net::Right, V2DMesh_Net::Up, V2DMesh_Net::Down})
            if (net.HasHandle(column, row, side) && Distance(point, HandlePoint(column, row, side)) <= reach) {
                *item = {PartHandle, column, row, side};
                return item;
            }
    }
    // Tested before the curves, because the target lies on one; a press here has to arrive as
    // PartInsert for LButtonUp to add a grid line.
    if (m_target && Distance(point, CurvePoint(m_target->column, m_target->row, m_target->alongRow, m_target->t)) <=
                        reach) {
        *item = *m_target;
        item->type = PartInsert;
        return item;
    }
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            if (Distance(point, NodePoint(column, row)) <= reach) {
                *item = {PartJunction, column, row};
                return item;
            }
    // Starting at the reach drops farther curves without a separate test.
    double best = reach;
    bool found = false;
    for (const bool alongRow : {true, false}) {
        for (int row = 0; row <= (alongRow ? rows : rows - 1); ++row)
            for (int column = 0; column <= (alongRow ? columns - 1 : columns); ++column) {
                V2DDblPoint previous = NodePoint(column, row);
                for (int i = 1; i <= kCurveSamples; ++i) {
                    const V2DDblPoint next = CurvePoint(column, row, alongRow, double(i) / kCurveSamples);
                    double along = 0;
                    const double d = SegmentDistance(point, previous, next, along);
                    // On a tie the later piece wins. The position kept counts the pieces already
                    // passed: halfway along the fifth piece it is (4 + 0.5) / 16 = 0.28125.
                    if (d <= best) {
                        best = d;
                        found = true;
                        *item = {PartCurve, column, row, V2DMesh_Net::Left, alongRow,
                                 (i - 1 + along) / kCurveSamples};
                    }
                    previous = next;
                }
            }
    }
    if (found)
        return item;
    // The test uses the net's box, not its outline, so a point just outside a bent edge can still
    // count as inside.
    const V2DDblRect& unit = net.GetBBox();
    const V2DDblPoint u = ToUnit(point);
    if (u.x >= unit.left && u.x <= unit.right && u.y >= unit.top && u.y <= unit.bottom) {
        *item = {PartInside};
        return item;
    }
    return nullptr;
}

// Nothing here checks the range, so the caller must name a junction that exists. With 3 columns a
// row holds 4 junctions, and column 1 of row 2 becomes 2 * 4 + 1 = 9.
void CGDIMeshTool::SelectNode(int column, int row, bool add)
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh)
        return;
    const int index = row * (mesh->GetNet().GetColumns() + 1) + column;
    if (!add)
        m_selected.clear();
    m_selected.insert(index);
}

void CGDIMeshTool::LButtonDown(UINT flags, const V2DDblPoint& point)
{
    CWarpMesh* mesh = GetMesh();
    m_drag = DragNone;
    if (!mesh)
        return;
    // Taken before the hit test and kept until the release or a cancel: Moved starts each step
    // from this copy, and CancelDrag restores it.
    m_pDragStart = std::make_unique<CWarpMesh>(*mesh);
    m_pressPoint = m_lastPoint = point;
    m_bMoved = false;
    const std::unique_ptr<CGDIMeshItem> item = HitTest(point);
    m_bPressedItem = item != nullptr;
    if (!item)
        return;
    m_pressed = *item;
    const int columns = mesh->GetNet().GetColumns();
    switch (item->type) {
    case PartJunction: {
        const int index = item->row * (columns + 1) + item->column;
        // Shift toggles the junction in the pick. Without it, pressing an unpicked junction
        // replaces the pick, while pressing a picked one keeps the whole group so that it can be
        // dragged together.
        if (flags & FlagShift) {
            if (!m_selected.erase(index))
                m_selected.insert(index);
        } else if (!m_selected.count(index)) {
            m_selected = {index};
        }
        // A junction that Shift has just taken out must not start moving the others, so that press
        // only waits for the release.
        m_drag = m_selected.count(index) ? DragNodes : DragPending;
        break;
    }
    case PartHandle: m_drag = DragHandle; break;
    case PartCurve: m_drag = DragCurve; break;
    case PartInsert: m_drag = DragPending; break;
    // Reached for a press inside the net but off its parts. A press outside the net has already
    // returned, so no marquee starts there.
    default: m_drag = DragMarquee; break;
    }
}

void CGDIMeshTool::MouseMove(UINT, const V2DDblPoint& point)
{
    if (m_drag == DragNone || m_drag == DragPending)
        return;
    // There is no threshold: any difference from the press point counts. The flag then stays set,
    // so a pointer brought back to its start still updates the mesh and puts it back in place.
    if (point.x != m_pressPoint.x || point.y != m_pressPoint.y)
        m_bMoved = true;
    m_lastPoint = point;
    // A marquee changes no mesh; storing the last point is enough for GetMarqueeBox.
    if (m_drag != DragMarquee && m_bMoved)
        Moved(point);
}

void CGDIMeshTool::Moved(const V2DDblPoint& point)
{
    CWarpMesh* mesh = GetMesh();
    if (!mesh || !m_pDragStart)
        return;
    // Each step starts again from the mesh as the drag found it, so steps do
    // not add up their rounding.
    *mesh = *m_pDragStart;
    V2DMesh_Net& net = mesh->GetNet();
    // Both points go through the same box, so delta is the whole way from the press in the net's
    // own units, not the step since the last move.
    const V2DDblPoint start = ToUnit(m_pressPoint), now = ToUnit(point);
    const V2DDblPoint delta{now.x - start.x, now.y - start.y};
    const int columns = net.GetColumns();
    switch (m_drag) {
    case DragNodes:
        for (const int index : m_selected) {
            const V2DDblPoint& p = net.GetNodes()[std::size_t(index)];
            net.MoveNode(index % (columns + 1), index / (columns + 1), {p.x + delta.x, p.y + delta.y});
        }
        break;
    case DragHandle:
        // The handle goes to the pointer itself, not by the delta, so it centres on the pointer at
        // the first step.
        net.SetHandlePoint(m_pressed.column, m_pressed.row, m_pressed.side, now);
        break;
    case DragCurve: {
        // Both handles move alike so that the pressed point of the curve
        // follows the pointer.
        const double t = std::clamp(m_pressed.t, kCurveDragLimit, 1 - kCurveDragLimit);
        // Moving both handles by k * delta shifts the curve at t by 3t(1 - t) * k * delta, and
        // this k makes that exactly delta. In the middle k is 4/3; at the limit of 0.05 it reaches
        // about 7. A point pressed nearer an end than that lags behind the pointer.
        const double k = 1 / (3 * t * (1 - t));
        const int c2 = m_pressed.alongRow ? m_pressed.column + 1 : m_pressed.column;
        const int r2 = m_pressed.alongRow ? m_pressed.row : m_pressed.row + 1;
        const auto out = m_pressed.alongRow ? V2DMesh_Net::Right : V2DMesh_Net::Down;
        const auto in = m_pressed.alongRow ? V2DMesh_Net::Left : V2DMesh_Net::Up;
        // Both handle points are read before either is set, so both start from the mesh as it was
        // at the press.
        const V2DDblPoint a = net.GetHandlePoint(m_pressed.column, m_pressed.row, out);
        const V2DDblPoint b = net.GetHandlePoint(c2, r2, in);
        net.SetHandlePoint(m_pressed.column, m_pressed.row, out, {a.x + k * delta.x, a.y + k * delta.y});
        net.SetHandlePoint(c2, r2, in, {b.x + k * delta.x, b.y + k * delta.y});
        break;
    }
    default: return;
    }
    // Sent for each step; the release sends ChangeMoveNodes once for the finished move.
    Report(ChangeLive);
}

// Gives an empty box when no marquee is being drawn. The corners are rounded to whole units, and
// the box is normalized because the pointer may have gone up or left of the press point.
CRect CGDIMeshTool::GetMarqueeBox() const
{
    if (m_drag != DragMarquee)
        return CRect();
    CRect box(int(std::lround(m_pressPoint.x)), int(std::lround(m_pressPoint.y)), int(std::lround(m_lastPoint.x)),
              int(std::lround(m_lastPoint.y)));
    box.NormalizeRect();
    return box;
}

void CGDIMeshTool::LButtonUp(UINT flags, const V2DDblPoint& point)
{
    CWarpMesh* mesh = GetMesh();
    const Drag drag = m_drag;
    if (!mesh || drag == DragNone) {
        m_drag = DragNone;
        m_pDragStart.reset();
        return;
    }
    // The release point counts as a last step, and Moved still needs the drag kind and the copy
    // for it. Both are cleared right after, so Report and AddNode below run with no drag open; the
    // switch works on the saved kind.
    MouseMove(flags, point);
    const V2DMesh_Net& net = mesh->GetNet();
    m_drag = DragNone;
    m_pDragStart.reset();
    switch (drag) {
    case DragNodes:
    case DragHandle:
        if (m_bMoved)
            Report(ChangeMoveNodes);
        return;
    case DragCurve:
        if (m_bMoved) {
            Report(ChangeMoveNodes);
        } else {
            // A click on a curve puts the insertion target at the pressed position. A second press
            // there is found as PartInsert, and its release adds the grid line.
            m_target = m_pressed;
            m_target->type = PartCurve;
        }
        return;
    case DragPending:
        if (!m_bMoved && m_pressed.type == PartInsert)
            AddNode();
        return;
    case DragMarquee: {
        if (!m_bMoved) {
            // A click away from the curves puts the target on the nearest.
            double best = -1;
            for (const bool alongRow : {true, false})
                for (int row = 0; row <= (alongRow ? net.GetRows() : net.GetRows() - 1); ++row)
                    for (int column = 0; column <= (alongRow ? net.GetColumns() - 1 : net.GetColumns()); ++column)
                        for (int i = 1; i < kCurveSamples; ++i) {
                            // Runs from 1/16 to 15/16, leaving out the ends, so the target does
                            // not land on a junction.
                            const double t = double(i) / kCurveSamples;
                            const double d = Distance(point, CurvePoint(column, row, alongRow, t));
                            if (best < 0 || d < best) {
                                best = d;
                                m_target = CGDIMeshItem{PartCurve, column, row, V2DMesh_Net::Left, alongRow, t};
                            }
                        }
            // A click clears the pick even with Shift held; Shift matters to a drawn marquee,
            // which then adds to the pick.
            m_selected.clear();
            return;
        }
        // Sorted because the marquee may run in any direction. The points are used unrounded,
        // unlike in GetMarqueeBox, and junctions on the border count as inside.
        double left = std::min(m_pressPoint.x, point.x), right = std::max(m_pressPoint.x, point.x);
        double top = std::min(m_pressPoint.y, point.y), bottom = std::max(m_pressPoint.y, point.y);
        if (!(flags & FlagShift))
            m_selected.clear();
        for (int row = 0; row <= net.GetRows(); ++row)
            for (int column = 0; column <= net.GetColumns(); ++column) {
                const V2DDblPoint p = NodePoint(column, row);
                if (p.x >= left && p.x <= right && p.y >= top && p.y <= bottom)
                    m_selected.insert(row * (net.GetColumns() + 1) + column);
            }
        Report(ChangeMoveNodes);
        return;
    }
    default: return;
    }
}

// Undoes the live steps by restoring the copy from the press. The pick stays as the press left it,
// and nothing is reported.
void CGDIMeshTool::CancelDrag()
{
    if (CWarpMesh* mesh = GetMesh(); mesh && m_pDragStart)
        *mesh = *m_pDragStart;
    m_pDragStart.reset();
    m_drag = DragNone;
}

void CGDIMeshTool::KeyDown(UINT key)
{
    if (key == KeyDelete && IsDelNodeEnabled())
        DelNode();
}

void CGDIMeshTool::KeyUp(UINT) {}
void CGDIMeshTool::SysKeyDown(UINT) {}
void CGDIMeshTool::SysKeyUp(UINT) {}

// Makes the target's curve a straight line; no junction or grid line is removed, and the target
// stays where it is.
void CGDIMeshTool::OnDeleteSpline()
{
    CWarpMesh* mesh = GetMesh();
    if (!mesh || !m_target || IsBusy())
        return;
    V2DMesh_Net& net = mesh->GetNet();
    const int c = m_target->column, r = m_target->row;
    const int c2 = m_target->alongRow ? c + 1 : c, r2 = m_target->alongRow ? r : r + 1;
    const V2DDblPoint a = net.GetNode(c, r), b = net.GetNode(c2, r2);
    const auto out = m_target->alongRow ? V2DMesh_Net::Right : V2DMesh_Net::Down;
    const auto in = m_target->alongRow ? V2DMesh_Net::Left : V2DMesh_Net::Up;
    // A straight curve has its handles on the chord's thirds; the ends turn
    // sharp so the curves beyond keep their shape.
    net.SetSmoothness(c, r, V2DMesh_Net::Sharp);
    net.SetSmoothness(c2, r2, V2DMesh_Net::Sharp);
    // Each handle lies a third of the way from its own end: between x = 0 and x = 0.3 they come to
    // 0.1 and 0.2.
    net.SetHandlePoint(c, r, out, {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3});
    net.SetHandlePoint(c2, r2, in, {b.x + (a.x - b.x) / 3, b.y + (a.y - b.y) / 3});
    Report(ChangeNodeType);
}

void CGDIMeshTool::OnRemoveNode()
{
    if (IsDelNodeEnabled())
        DelNode();
}

bool CGDIMeshTool::IsAddNodeEnabled() const
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh || !m_target || IsBusy())
        return false;
    const V2DMesh_Net& net = mesh->GetNet();
    // Splitting a curve that runs along a row adds a column, so the column count is the one held
    // to the limit; for the other direction it is the row count.
    return m_target->alongRow ? net.GetColumns() < V2DMesh_Net::MaxCells : net.GetRows() < V2DMesh_Net::MaxCells;
}

void CGDIMeshTool::AddNode()
{
    if (!IsAddNodeEnabled())
        return;
    V2DMesh_Net& net = GetMesh()->GetNet();
    // Copied because m_target is reset below, before the new junction is picked.
    const CGDIMeshItem target = *m_target;
    // Keeps the new grid line off its neighbours: a target at 0.003 is inserted at 0.01.
    const double t = std::clamp(target.t, 0.01, 0.99);
    // When the net refuses, the target and the pick stay as they were and nothing is reported.
    if (!(target.alongRow ? net.InsertColumn(target.column, t) : net.InsertRow(target.row, t)))
        return;
    m_target.reset();
    // A new column changes how junctions are numbered, so the old pick would point at other
    // junctions.
    m_selected.clear();
    // The new line comes right after the curve's first end: splitting the cell after column 2
    // makes the new junction column 3 of the same row.
    if (target.alongRow)
        SelectNode(target.column + 1, target.row, false);
    else
        SelectNode(target.column, target.row + 1, false);
    Report(ChangeAddNode);
}

bool CGDIMeshTool::IsDelNodeEnabled() const
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh || IsBusy())
        return false;
    const V2DMesh_Net& net = mesh->GetNet();
    const int columns = net.GetColumns(), rows = net.GetRows();
    // One picked junction that is not a corner is enough. A corner fails both tests, since neither
    // its column nor its row is an inner one.
    return std::any_of(m_selected.begin(), m_selected.end(), [&](int index) {
        const int column = index % (columns + 1), row = index / (columns + 1);
        return (column > 0 && column < columns) || (row > 0 && row < rows);
    });
}

void CGDIMeshTool::DelNode()
{
    if (!IsDelNodeEnabled())
        return;
    V2DMesh_Net& net = GetMesh()->GetNet();
    const int columns = net.GetColumns(), rows = net.GetRows();
    // An inner junction takes its column with it; one on the left or right
    // edge its row (a grid has no lone junctions).
    std::set<int, std::greater<>> dropColumns, dropRows;
    // Sets fold several picked junctions of one column into a single removal. Corners fall through
    // both tests and are left alone.
    for (const int index : m_selected) {
        const int column = index % (columns + 1), row = index / (columns + 1);
        if (column > 0 && column < columns)
            dropColumns.insert(column);
        else if (row > 0 && row < rows)
            dropRows.insert(row);
    }
    // The sets are sorted from high to low, because removing a line renumbers those after it.
    // Taking column 1 before column 3 would turn the old 3 into 2, and the wrong column would go
    // next.
    for (const int column : dropColumns)
        net.RemoveColumn(column);
    for (const int row : dropRows)
        net.RemoveRow(row);
    m_selected.clear();
    m_target.reset();
    Report(ChangeDeleteNodes);
}

void CGDIMeshTool::SetSelectedNodesSmoothness(int smoothness)
{
    CWarpMesh* mesh = GetMesh();
    if (!mesh || m_selected.empty() || IsBusy())
        return;
    V2DMesh_Net& net = mesh->GetNet();
    const int columns = net.GetColumns();
    for (const int index : m_selected)
        net.SetSmoothness(index % (columns + 1), index / (columns + 1), smoothness);
    Report(ChangeNodeType);
}

// An empty pick is answered with false first, since all_of would call it a match. A number beyond
// the stored values counts as no match.
bool CGDIMeshTool::DoAllSelectedNodesMatchSmoothness(int smoothness) const
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh || m_selected.empty())
        return false;
    const std::vector<int>& values = mesh->GetNet().GetSmoothnessValues();
    return std::all_of(m_selected.begin(), m_selected.end(), [&](int index) {
        return index < int(values.size()) && values[std::size_t(index)] == smoothness;
    });
}

void CGDIMeshTool::Draw(QPainter& painter)
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh || !IsMeshShown() || mesh->GetSrcBBox().Width() == 0 || mesh->GetSrcBBox().Height() == 0)
        return;
    const V2DMesh_Net& net = mesh->GetNet();
    const V2DLtGeneral transform = GetMeshTransform();
    CDeviceXorSession session(painter);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // Each grid line as one polyline, so its inner junctions are drawn once.
    for (const bool alongRow : {true, false}) {
        const int lines = alongRow ? net.GetRows() : net.GetColumns();
        const int cells = alongRow ? net.GetColumns() : net.GetRows();
        for (int line = 0; line <= lines; ++line) {
            QPolygonF polyline;
            polyline << Device(transform, alongRow ? NodePoint(0, line) : NodePoint(line, 0));
            for (int cell = 0; cell < cells; ++cell) {
                const std::vector<V2DDblPoint> samples =
                    alongRow ? CurveSamples(cell, line, true) : CurveSamples(line, cell, false);
                // Starts at 1 because a curve's first sample repeats the point the line has
                // already reached.
                for (std::size_t i = 1; i < samples.size(); ++i)
                    polyline << Device(transform, samples[i]);
            }
            painter.drawPolyline(polyline);
        }
    }
    const int columns = net.GetColumns();
    for (int row = 0; row <= net.GetRows(); ++row)
        for (int column = 0; column <= columns; ++column) {
            const QPointF at = Device(transform, NodePoint(column, row));
            // Rounds to whole pixels first, then steps back 5 / 2 = 2: a junction at 10.4 gets a
            // box from 8 with width 4, whose outline covers pixels 8 to 12.
            const QRectF box(std::round(at.x()) - kJunctionPixels / 2, std::round(at.y()) - kJunctionPixels / 2,
                             kJunctionPixels - 1, kJunctionPixels - 1);
            // A fill has no pen to cover the far edge, so the box grows by one pixel to match the
            // size of the outlined ones.
            if (m_selected.count(row * (columns + 1) + column))
                painter.fillRect(box.adjusted(0, 0, 1, 1), Qt::black);
            else
                painter.drawRect(box);
        }
    // Handles are drawn for picked junctions alone, the same ones HitTest lets the user grab.
    for (const int index : m_selected) {
        const int column = index % (columns + 1), row = index / (columns + 1);
        // NodePoint needs a junction that exists, so a number whose row lies beyond the net is
        // passed over.
        if (row > net.GetRows())
            continue;
        const QPointF at = Device(transform, NodePoint(column, row));
        for (const auto side : {V2DMesh_Net::Left, V2DMesh_Net::Right, V2DMesh_Net::Up, V2DMesh_Net::Down}) {
            if (!net.HasHandle(column, row, side))
                continue;
            const QPointF handle = Device(transform, HandlePoint(column, row, side));
            painter.drawLine(at, handle);
            painter.drawRect(QRectF(std::round(handle.x()) - 1, std::round(handle.y()) - 1, kHandlePixels - 1,
                                    kHandlePixels - 1));
        }
    }
    if (m_target) {
        const QPointF at = Device(transform, CurvePoint(m_target->column, m_target->row, m_target->alongRow,
                                                        m_target->t));
        painter.drawLine(at + QPointF(-3, -3), at + QPointF(3, 3));
        painter.drawLine(at + QPointF(-3, 3), at + QPointF(3, -3));
    }
}

// Gives the device box around what Draw paints, whether or not the mesh is shown at the moment. It
// goes through the curve samples and not just the junctions, because a curve can bulge past its
// ends. Handles of picked junctions and the target are added, as they may lie outside the net.
CRect CGDIMeshTool::GetDrawnBounds() const
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh || mesh->GetSrcBBox().Width() == 0 || mesh->GetSrcBBox().Height() == 0)
        return CRect();
    const V2DMesh_Net& net = mesh->GetNet();
    const V2DLtGeneral transform = GetMeshTransform();
    QRectF box;
    bool first = true;
    const auto add = [&](const V2DDblPoint& p) {
        const QPointF q = Device(transform, p);
        // The first point sets the box by itself; growing from the default rectangle would pull in
        // the origin.
        if (first)
            box = QRectF(q, q);
        else
            box.setCoords(std::min(box.left(), q.x()), std::min(box.top(), q.y()), std::max(box.right(), q.x()),
                          std::max(box.bottom(), q.y()));
        first = false;
    };
    for (const bool alongRow : {true, false})
        for (int row = 0; row <= (alongRow ? net.GetRows() : net.GetRows() - 1); ++row)
            for (int column = 0; column <= (alongRow ? net.GetColumns() - 1 : net.GetColumns()); ++column)
                for (const V2DDblPoint& sample : CurveSamples(column, row, alongRow))
                    add(sample);
    const int columns = net.GetColumns();
    for (const int index : m_selected) {
        const int column = index % (columns + 1), row = index / (columns + 1);
        if (row > net.GetRows())
            continue;
        for (const auto side : {V2DMesh_Net::Left, V2DMesh_Net::Right, V2DMesh_Net::Up, V2DMesh_Net::Down})
            if (net.HasHandle(column, row, side))
                add(HandlePoint(column, row, side));
    }
    if (m_target)
        add(CurvePoint(m_target->column, m_target->row, m_target->alongRow, m_target->t));
    // Junction boxes, handle boxes and the target's cross stand out a few
    // pixels round their points.
    constexpr int margin = kJunctionPixels;
    // Rounds outward, and adds 1 because a CRect's right and bottom are exclusive. A box from 10.2
    // to 20.7 becomes 10 - 5 = 5 to 21 + 5 + 1 = 27.
    return CRect(int(std::floor(box.left())) - margin, int(std::floor(box.top())) - margin,
                 int(std::ceil(box.right())) + margin + 1, int(std::ceil(box.bottom())) + margin + 1);
}

// Draws the grid lines alone, without junctions, handles or target, through the caller's transform
// instead of GetMeshTransform. It does not ask whether the mesh is shown.
void CGDIMeshTool::DrawOutline(CRenderContextStack& surface, const V2DLtGeneral& ownerToSurface) const
{
    const CWarpMesh* mesh = GetMesh();
    if (!mesh || mesh->GetSrcBBox().Width() == 0 || mesh->GetSrcBBox().Height() == 0)
        return;
    const V2DMesh_Net& net = mesh->GetNet();
    std::vector<POINT> line;
    const auto put = [&](const V2DDblPoint& p) {
        const QPointF q = Device(ownerToSurface, p);
        line.push_back(POINT{LONG(std::lround(q.x())), LONG(std::lround(q.y()))});
    };
    for (const bool alongRow : {true, false}) {
        const int lines = alongRow ? net.GetRows() : net.GetColumns();
        const int cells = alongRow ? net.GetColumns() : net.GetRows();
        for (int index = 0; index <= lines; ++index) {
            // The buffer is shared by all lines, so it must be emptied or each line would carry on
            // from the one before.
            line.clear();
            put(alongRow ? NodePoint(0, index) : NodePoint(index, 0));
            for (int cell = 0; cell < cells; ++cell) {
                const std::vector<V2DDblPoint> samples =
                    alongRow ? CurveSamples(cell, index, true) : CurveSamples(index, cell, false);
                for (std::size_t i = 1; i < samples.size(); ++i)
                    put(samples[i]);
            }
            surface.Polyline(line.data(), int(line.size()));
        }
    }
}

// Applies no transform, so the box has to be in device pixels already; GetMarqueeBox gives its box
// in the pointer's coordinates.
void CGDIMeshTool::OnDrawBox(QPainter& painter, const CRect& deviceBox)
{
    CDeviceXorSession session(painter);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(deviceBox.left, deviceBox.top, deviceBox.Width(), deviceBox.Height()));
}

} // namespace VorelGDI
