/*
 * Stores a grid of nodes with curve handles and evaluates it as a surface of bicubic Bezier cells.
 * Nodes, handles and smoothness are parallel arrays in row order, addressed through IndexOf, so
 * they have to change size together and while the column count still fits their layout. MapInside
 * builds a cell's sixteen control points from them; Map extends it beyond the unit square, and
 * GetBBox and the insertions sample it. Edits clear the cached box, and GetBBox works it out again
 * on the next request.
 */
#include "platform/geom/V2DMesh_Net.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
bool IsFinite(const V2DDblPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

V2DDblPoint operator+(const V2DDblPoint& a, const V2DDblPoint& b)
{
    return {a.x + b.x, a.y + b.y};
}

V2DDblPoint operator-(const V2DDblPoint& a, const V2DDblPoint& b)
{
    return {a.x - b.x, a.y - b.y};
}

V2DDblPoint operator*(const V2DDblPoint& a, double k)
{
    return {a.x * k, a.y * k};
}

// Gives a at t = 0 and b at t = 1. The insertions repeat it to split a cubic in two.
V2DDblPoint Lerp(const V2DDblPoint& a, const V2DDblPoint& b, double t)
{
    return a + (b - a) * t;
}

double Length(const V2DDblPoint& p)
{
    return std::hypot(p.x, p.y);
}

// The four weights of a cubic at t, which add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and
// 0.125; at 0 and 1 only the end point counts, so a curve passes through its nodes.
void Bernstein(double t, double out[4])
{
    const double s = 1 - t;
    out[0] = s * s * s;
    out[1] = 3 * s * s * t;
    out[2] = 3 * s * t * t;
    out[3] = t * t * t;
}

// The valid values are 0, 2 and 4, so a range check would not do.
bool IsSmoothness(int value)
{
    return value == V2DMesh_Net::Symmetric || value == V2DMesh_Net::Smooth || value == V2DMesh_Net::Sharp;
}

// Indexed by Side, so the entries have to follow the enum's order: left, right, up, down.
constexpr V2DMesh_Net::Side kOpposite[4] = {V2DMesh_Net::Right, V2DMesh_Net::Left, V2DMesh_Net::Down,
                                            V2DMesh_Net::Up};

// The cell holding s (in cells) and the position within it.
int CellOf(double s, int cells, double& t)
{
    // The clamp puts the far edge into the last cell instead of one past it: with 3 cells, s = 3
    // gives cell 2 and t = 1, while s = 1.25 gives cell 1 and t = 0.25.
    const int cell = std::clamp(static_cast<int>(std::floor(s)), 0, cells - 1);
    t = s - cell;
    return cell;
}

// Samples along each grid line per cell when the bounds are worked out.
constexpr int kBBoxSamples = 8;
} // namespace

V2DMesh_Net::V2DMesh_Net()
{
    Create(1, 1);
}

void V2DMesh_Net::Create(int columns, int rows)
{
    // The counts are set first because IndexOf, which ResetHandles uses below, depends on them.
    m_nColumns = std::clamp(columns, 1, MaxCells);
    m_nRows = std::clamp(rows, 1, MaxCells);
    m_nodes.clear();
    m_nodes.reserve(static_cast<std::size_t>((m_nColumns + 1) * (m_nRows + 1)));
    for (int row = 0; row <= m_nRows; ++row)
        for (int column = 0; column <= m_nColumns; ++column)
            m_nodes.push_back({double(column) / m_nColumns, double(row) / m_nRows});
    m_smoothness.assign(m_nodes.size(), Symmetric);
    // Needs the complete node list, since a handle is worked out from the neighbours. It also
    // clears the cached box.
    ResetHandles();
}

// Throws std::out_of_range for a node outside the net, unlike the setters, which answer false.
const V2DDblPoint& V2DMesh_Net::GetNode(int column, int row) const
{
    if (column < 0 || column > m_nColumns || row < 0 || row > m_nRows)
        throw std::out_of_range("mesh node outside the net");
    return m_nodes[IndexOf(column, row)];
}

// Handles set by hand are lost here, in the whole net and not just at this node; MoveNode keeps
// them. The smoothness values stay.
bool V2DMesh_Net::SetNode(int column, int row, const V2DDblPoint& point)
{
    if (!MoveNode(column, row, point))
        return false;
    ResetHandles();
    return true;
}

bool V2DMesh_Net::MoveNode(int column, int row, const V2DDblPoint& point)
{
    if (column < 0 || column > m_nColumns || row < 0 || row > m_nRows || !IsFinite(point))
        return false;
    // Handles are offsets from their node, so they move along without being touched.
    m_nodes[IndexOf(column, row)] = point;
    m_bBBoxValid = false;
    return true;
}

bool V2DMesh_Net::SetNodes(int columns, int rows, const std::vector<V2DDblPoint>& nodes)
{
    // The range checks come first so that the product stays small, at most 65 x 65 = 4225 nodes.
    if (columns < 1 || columns > MaxCells || rows < 1 || rows > MaxCells ||
        nodes.size() != static_cast<std::size_t>((columns + 1) * (rows + 1)) ||
        !std::all_of(nodes.begin(), nodes.end(), IsFinite))
        return false;
    m_nColumns = columns;
    m_nRows = rows;
    m_nodes = nodes;
    m_smoothness.assign(m_nodes.size(), Symmetric);
    ResetHandles();
    return true;
}

bool V2DMesh_Net::SetNet(int columns, int rows, const std::vector<V2DDblPoint>& nodes,
                         const std::vector<Handles>& handles, const std::vector<int>& smoothness)
{
    if (columns < 1 || columns > MaxCells || rows < 1 || rows > MaxCells)
        return false;
    const std::size_t count = static_cast<std::size_t>((columns + 1) * (rows + 1));
    if (nodes.size() != count || handles.size() != count || smoothness.size() != count ||
        !std::all_of(nodes.begin(), nodes.end(), IsFinite) ||
        !std::all_of(handles.begin(), handles.end(),
                     [](const Handles& h) { return std::all_of(h.begin(), h.end(), IsFinite); }) ||
        !std::all_of(smoothness.begin(), smoothness.end(), IsSmoothness))
        return false;
    // Everything has been checked by now, so the net is replaced as a whole or not at all. The
    // handles are taken as given, without a call to ResetHandles.
    m_nColumns = columns;
    m_nRows = rows;
    m_nodes = nodes;
    m_handles = handles;
    m_smoothness = smoothness;
    m_bBBoxValid = false;
    return true;
}

void V2DMesh_Net::ResetHandles()
{
    // The smooth net's tangent at a node is half the step between its two
    // neighbours; a cubic's handle is a third of its tangent.
    m_handles.assign(m_nodes.size(), Handles{});
    for (int row = 0; row <= m_nRows; ++row) {
        for (int column = 0; column <= m_nColumns; ++column) {
            // The factor 1/6 is the half and the third in one. In a straight net of 2 columns, the
            // middle node's neighbours are at x = 0 and x = 1, so its handle is 1/6 long, a third
            // of the cell's width of 0.5.
            const V2DDblPoint across = (NodeOrContinued(column + 1, row) - NodeOrContinued(column - 1, row)) * (1.0 / 6);
            const V2DDblPoint down = (NodeOrContinued(column, row + 1) - NodeOrContinued(column, row - 1)) * (1.0 / 6);
            Handles& h = m_handles[IndexOf(column, row)];
            // All four offsets are filled, even on the net's border where HasHandle is false for
            // the outer side.
            h[Right] = across;
            h[Left] = across * -1.0;
            h[Down] = down;
            h[Up] = down * -1.0;
        }
    }
    m_bBBoxValid = false;
}

bool V2DMesh_Net::HasHandle(int column, int row, Side side) const
{
    if (column < 0 || column > m_nColumns || row < 0 || row > m_nRows)
        return false;
    switch (side) {
    case Left: return column > 0;
    case Right: return column < m_nColumns;
    case Up: return row > 0;
    case Down: return row < m_nRows;
    }
    return false;
}

V2DDblPoint V2DMesh_Net::GetHandlePoint(int column, int row, Side side) const
{
    return GetNode(column, row) + m_handles[IndexOf(column, row)][side];
}

// Stores the handle as an offset and then brings the opposite one into line. A sharp node's
// opposite handle is left alone, and so is the side of a border node that has no neighbour.
bool V2DMesh_Net::SetHandlePoint(int column, int row, Side side, const V2DDblPoint& point)
{
    if (!HasHandle(column, row, side) || !IsFinite(point))
        return false;
    const std::size_t index = IndexOf(column, row);
    Handles& h = m_handles[index];
    const V2DDblPoint offset = point - m_nodes[index];
    h[side] = offset;
    const Side other = kOpposite[side];
    if (HasHandle(column, row, other)) {
        if (m_smoothness[index] == Symmetric) {
            h[other] = offset * -1.0;
        } else if (m_smoothness[index] == Smooth) {
            const double length = Length(offset);
            // Turns the opposite handle around but keeps its length: with an offset of (3, 4) and
            // an opposite handle 10 long, the factor is -10 / 5 and the result (-6, -8). An offset
            // of length 0 has no direction to follow, so the opposite handle stays.
            if (length > 0)
                h[other] = offset * (-Length(h[other]) / length);
        }
    }
    m_bBBoxValid = false;
    return true;
}

int V2DMesh_Net::GetSmoothness(int column, int row) const
{
    // Called for its range check alone, which throws for a node outside the net.
    GetNode(column, row);
    return m_smoothness[IndexOf(column, row)];
}

// Stores the value and adjusts the pairs that have a neighbour on both sides. Sharp changes no
// handle.
bool V2DMesh_Net::SetSmoothness(int column, int row, int smoothness)
{
    if (column < 0 || column > m_nColumns || row < 0 || row > m_nRows || !IsSmoothness(smoothness))
        return false;
    const std::size_t index = IndexOf(column, row);
    m_smoothness[index] = smoothness;
    Handles& h = m_handles[index];
    const std::pair<Side, Side> pairs[2] = {{Left, Right}, {Up, Down}};
    for (const auto& [back, ahead] : pairs) {
        if (!HasHandle(column, row, back) || !HasHandle(column, row, ahead))
            continue;
        // The back handle points the other way, so subtracting it averages the two as seen from
        // the ahead side. Ahead (4, 0) and back (-2, 0) give (3, 0): symmetric makes them (3, 0)
        // and (-3, 0), while smooth leaves both as they are, since they already share a line.
        const V2DDblPoint mean = (h[ahead] - h[back]) * 0.5;
        if (smoothness == Symmetric) {
            h[ahead] = mean;
            h[back] = mean * -1.0;
        } else if (smoothness == Smooth) {
            const double length = Length(mean);
            // Equal handles cancel out and leave no common direction to turn to.
            if (length == 0)
                continue;
            const V2DDblPoint direction = mean * (1 / length);
            h[ahead] = direction * Length(h[ahead]);
            h[back] = direction * -Length(h[back]);
        }
    }
    m_bBBoxValid = false;
    return true;
}

// Works in two passes: the slopes along the new column are measured first, then the arrays are
// rebuilt with one more node in each row. Each row's curve is split by repeated interpolation, so
// its two halves together follow the old curve.
bool V2DMesh_Net::InsertColumn(int column, double t)
{
    // Written as a negated range so that a t that is not a number is refused too.
    if (m_nColumns >= MaxCells || column < 0 || column >= m_nColumns || !(t > 0 && t < 1))
        return false;
    // Each row's curve is split where the column crosses it; the handles
    // across come from the surface's slope there.
    const double u = (column + t) / m_nColumns;
    const double h = 1e-6;
    // The slopes are read off the net before any handle changes.
    std::vector<V2DDblPoint> ups(static_cast<std::size_t>(m_nRows + 1)), downs(ups.size());
    for (int row = 0; row <= m_nRows; ++row) {
        const V2DDblPoint on = MapInside(u, double(row) / m_nRows);
        // A step of h measured in cells: with 2 rows it is 5e-7 in v. Dividing the difference by
        // 3h then gives a third of the slope per cell, which is the length a handle needs.
        const double step = h / m_nRows;
        if (row < m_nRows)
            downs[static_cast<std::size_t>(row)] = (MapInside(u, double(row) / m_nRows + step) - on) * (1.0 / (3 * h));
        // Up and down are measured separately, each inside its own cell, because the surface may
        // change slope at the row line. The top row gets no up slope and the bottom row no down
        // slope, as there is no cell on that side.
        if (row > 0)
            ups[static_cast<std::size_t>(row)] = (MapInside(u, double(row) / m_nRows - step) - on) * (1.0 / (3 * h));
    }
    std::vector<V2DDblPoint> nodes;
    std::vector<Handles> handles;
    std::vector<int> smoothness;
    for (int row = 0; row <= m_nRows; ++row) {
        for (int c = 0; c <= m_nColumns; ++c) {
            nodes.push_back(m_nodes[IndexOf(c, row)]);
            handles.push_back(m_handles[IndexOf(c, row)]);
            smoothness.push_back(m_smoothness[IndexOf(c, row)]);
            if (c != column)
                continue;
            const V2DDblPoint p0 = GetNode(column, row), p3 = GetNode(column + 1, row);
            const V2DDblPoint p1 = GetHandlePoint(column, row, Right), p2 = GetHandlePoint(column + 1, row, Left);
            const V2DDblPoint p01 = Lerp(p0, p1, t), p12 = Lerp(p1, p2, t), p23 = Lerp(p2, p3, t);
            const V2DDblPoint p012 = Lerp(p01, p12, t), p123 = Lerp(p12, p23, t);
            const V2DDblPoint q = Lerp(p012, p123, t);
            // The left neighbour was copied just above, so its shortened handle goes into the
            // copy.
            handles.back()[Right] = p01 - p0;
            Handles made{};
            // Both handles lie on the line from p012 to p123, with q at t between them. At t =
            // 0.25 the left one takes a quarter of that line and the right one three quarters.
            made[Left] = p012 - q;
            made[Right] = p123 - q;
            made[Down] = downs[static_cast<std::size_t>(row)];
            made[Up] = ups[static_cast<std::size_t>(row)];
            nodes.push_back(q);
            handles.push_back(made);
            // The two handles are opposite in direction but equal in length only at t = 0.5, so
            // the node is smooth and not symmetric.
            smoothness.push_back(Smooth);
            // The right neighbour's handle shrinks with its part of the
            // curve; it is copied after this one.
            m_handles[IndexOf(column + 1, row)][Left] = p23 - p3;
        }
    }
    // Raised only now, because the loops above index the old arrays with the old width.
    ++m_nColumns;
    m_nodes = std::move(nodes);
    m_handles = std::move(handles);
    m_smoothness = std::move(smoothness);
    m_bBBoxValid = false;
    return true;
}

// Does for rows what InsertColumn does for columns. The new row is one contiguous block, so it can
// be inserted in place instead of rebuilding the arrays.
bool V2DMesh_Net::InsertRow(int row, double t)
{
    if (m_nRows >= MaxCells || row < 0 || row >= m_nRows || !(t > 0 && t < 1))
        return false;
    const double v = (row + t) / m_nRows;
    const double h = 1e-6;
    std::vector<V2DDblPoint> made(static_cast<std::size_t>(m_nColumns + 1));
    std::vector<Handles> madeHandles(made.size());
    // The slopes are read off the net before any handle changes.
    for (int column = 0; column <= m_nColumns; ++column) {
        Handles& hs = madeHandles[static_cast<std::size_t>(column)];
        const double u = double(column) / m_nColumns;
        const V2DDblPoint on = MapInside(u, v);
        const double step = h / m_nColumns;
        // Left and right are measured one-sided, each in its own cell; a border column lacks the
        // outer one.
        if (column < m_nColumns)
            hs[Right] = (MapInside(u + step, v) - on) * (1.0 / (3 * h));
        if (column > 0)
            hs[Left] = (MapInside(u - step, v) - on) * (1.0 / (3 * h));
    }
    // Has to stay a separate loop: it shortens handles that MapInside reads for the slopes above.
    for (int column = 0; column <= m_nColumns; ++column) {
        const V2DDblPoint p0 = GetNode(column, row), p3 = GetNode(column, row + 1);
        const V2DDblPoint p1 = GetHandlePoint(column, row, Down), p2 = GetHandlePoint(column, row + 1, Up);
        const V2DDblPoint p01 = Lerp(p0, p1, t), p12 = Lerp(p1, p2, t), p23 = Lerp(p2, p3, t);
        const V2DDblPoint p012 = Lerp(p01, p12, t), p123 = Lerp(p12, p23, t);
        const V2DDblPoint q = Lerp(p012, p123, t);
        Handles& hs = madeHandles[static_cast<std::size_t>(column)];
        hs[Up] = p012 - q;
        hs[Down] = p123 - q;
        made[static_cast<std::size_t>(column)] = q;
        // These indices belong to the old layout, so both neighbours are updated before the new
        // row goes in.
        m_handles[IndexOf(column, row)][Down] = p01 - p0;
        m_handles[IndexOf(column, row + 1)][Up] = p23 - p3;
    }
    // The new row takes the place of row + 1. With 2 columns and row 0 that is index 3, right
    // after the first three nodes.
    const auto at = static_cast<std::ptrdiff_t>(IndexOf(0, row + 1));
    m_nodes.insert(m_nodes.begin() + at, made.begin(), made.end());
    m_handles.insert(m_handles.begin() + at, madeHandles.begin(), madeHandles.end());
    m_smoothness.insert(m_smoothness.begin() + at, made.size(), Smooth);
    ++m_nRows;
    m_bBBoxValid = false;
    return true;
}

// The border columns are refused, so at least one column of cells remains. The remaining nodes
// keep their handles.
bool V2DMesh_Net::RemoveColumn(int column)
{
    if (column < 1 || column >= m_nColumns)
        return false;
    // Goes from the last row up so that an erase does not shift the indices still to come. With 3
    // columns, 2 rows and column 1, it erases 9, 5 and then 1.
    for (int row = m_nRows; row >= 0; --row) {
        const auto at = static_cast<std::ptrdiff_t>(IndexOf(column, row));
        m_nodes.erase(m_nodes.begin() + at);
        m_handles.erase(m_handles.begin() + at);
        m_smoothness.erase(m_smoothness.begin() + at);
    }
    --m_nColumns;
    m_bBBoxValid = false;
    return true;
}

bool V2DMesh_Net::RemoveRow(int row)
{
    if (row < 1 || row >= m_nRows)
        return false;
    // A row's nodes lie next to each other, so one range per array removes it.
    const auto from = static_cast<std::ptrdiff_t>(IndexOf(0, row));
    const auto to = from + m_nColumns + 1;
    m_nodes.erase(m_nodes.begin() + from, m_nodes.begin() + to);
    m_handles.erase(m_handles.begin() + from, m_handles.begin() + to);
    m_smoothness.erase(m_smoothness.begin() + from, m_smoothness.begin() + to);
    --m_nRows;
    m_bBBoxValid = false;
    return true;
}

V2DDblPoint V2DMesh_Net::NodeOrContinued(int column, int row) const
{
    // Reflecting the neighbour through the edge node continues the net
    // linearly, so straight grids stay straight up to the edge.
    if (column < 0) {
        // The column is brought inside first and the row by the nested calls, so a corner such as
        // (-1, -1) is reflected along both axes. One step beyond the edge is what callers ask for:
        // nodes at 0 and 0.5 continue to -0.5.
        const V2DDblPoint a = NodeOrContinued(0, row), b = NodeOrContinued(1, row);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    if (column > m_nColumns) {
        const V2DDblPoint a = NodeOrContinued(m_nColumns, row), b = NodeOrContinued(m_nColumns - 1, row);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    if (row < 0) {
        const V2DDblPoint a = GetNode(column, 0), b = GetNode(column, 1);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    if (row > m_nRows) {
        const V2DDblPoint a = GetNode(column, m_nRows), b = GetNode(column, m_nRows - 1);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    return GetNode(column, row);
}

// The difference across, taken one row below and one row above, then differenced again; each spans
// two cells, hence the quarter. In a straight grid the four terms cancel out and the twist is
// zero.
V2DDblPoint V2DMesh_Net::Twist(int column, int row) const
{
    return (NodeOrContinued(column + 1, row + 1) - NodeOrContinued(column - 1, row + 1) -
            NodeOrContinued(column + 1, row - 1) + NodeOrContinued(column - 1, row - 1)) *
           0.25;
}

// Expects u and v within 0 to 1; Map does the clamping. It reads nodes and handles directly, so a
// change to either shows at once.
V2DDblPoint V2DMesh_Net::MapInside(double u, double v) const
{
    double tu = 0, tv = 0;
    const int c = CellOf(u * m_nColumns, m_nColumns, tu);
    const int r = CellOf(v * m_nRows, m_nRows, tv);
    // The cell's 4 x 4 control points: corners are nodes, edge points their
    // handles, inner points the corner's two handles plus its cross bend.
    const Handles& h00 = m_handles[IndexOf(c, r)];
    const Handles& h10 = m_handles[IndexOf(c + 1, r)];
    const Handles& h01 = m_handles[IndexOf(c, r + 1)];
    const Handles& h11 = m_handles[IndexOf(c + 1, r + 1)];
    const V2DDblPoint& n00 = m_nodes[IndexOf(c, r)];
    const V2DDblPoint& n10 = m_nodes[IndexOf(c + 1, r)];
    const V2DDblPoint& n01 = m_nodes[IndexOf(c, r + 1)];
    const V2DDblPoint& n11 = m_nodes[IndexOf(c + 1, r + 1)];
    // The first index runs across the cell, the second down.
    V2DDblPoint b[4][4];
    b[0][0] = n00;
    b[3][0] = n10;
    b[0][3] = n01;
    b[3][3] = n11;
    b[1][0] = n00 + h00[Right];
    b[2][0] = n10 + h10[Left];
    b[1][3] = n01 + h01[Right];
    b[2][3] = n11 + h11[Left];
    b[0][1] = n00 + h00[Down];
    b[0][2] = n01 + h01[Up];
    b[3][1] = n10 + h10[Down];
    b[3][2] = n11 + h11[Up];
    constexpr double ninth = 1.0 / 9;
    // A bicubic patch's mixed derivative at a corner is nine times the bend of its inner control
    // point, hence the ninth. The sign flips at the two corners where just one of the two handles
    // points backwards along its axis.
    b[1][1] = n00 + h00[Right] + h00[Down] + Twist(c, r) * ninth;
    b[2][1] = n10 + h10[Left] + h10[Down] - Twist(c + 1, r) * ninth;
    b[1][2] = n01 + h01[Right] + h01[Up] - Twist(c, r + 1) * ninth;
    b[2][2] = n11 + h11[Left] + h11[Up] + Twist(c + 1, r + 1) * ninth;
    double wu[4], wv[4];
    Bernstein(tu, wu);
    Bernstein(tv, wv);
    V2DDblPoint p;
    // Blends each of the four lines of control points across first, then blends the results down.
    // The sums rely on a default point being (0, 0).
    for (int j = 0; j < 4; ++j) {
        V2DDblPoint line;
        for (int i = 0; i < 4; ++i)
            line = line + b[i][j] * wu[i];
        p = p + line * wv[j];
    }
    return p;
}

V2DDblPoint V2DMesh_Net::Map(double u, double v) const
{
    // One bad coordinate resets both, so the point maps as (0, 0) does.
    if (!std::isfinite(u) || !std::isfinite(v))
        u = v = 0;
    const double cu = std::clamp(u, 0.0, 1.0);
    const double cv = std::clamp(v, 0.0, 1.0);
    const V2DDblPoint inside = MapInside(cu, cv);
    if (cu == u && cv == v)
        return inside;
    // Beyond the square, continue along the edge's direction.
    constexpr double h = 1.0 / 1024;
    V2DDblPoint p = inside;
    if (cu != u) {
        // The step goes inwards, so the sample stays within the square. On a straight net, u = 1.5
        // clamps to 1; the sample at 1 - 1/1024 gives a slope of 1, and x becomes 1 + 0.5 * 1 =
        // 1.5.
        const double step = cu > 0.5 ? -h : h;
        const V2DDblPoint q = MapInside(cu + step, cv);
        p.x += (u - cu) * (q.x - inside.x) / step;
        p.y += (u - cu) * (q.y - inside.y) / step;
    }
    // Past a corner both parts are added, each measured from the same clamped point.
    if (cv != v) {
        const double step = cv > 0.5 ? -h : h;
        const V2DDblPoint q = MapInside(cu, cv + step);
        p.x += (v - cv) * (q.x - inside.x) / step;
        p.y += (v - cv) * (q.y - inside.y) / step;
    }
    return p;
}

const V2DDblRect& V2DMesh_Net::GetBBox() const
{
    if (m_bBBoxValid)
        return m_bbox;
    // The first node is a corner of the surface, so starting from it adds nothing that is not on
    // the net.
    V2DDblRect box{m_nodes[0].x, m_nodes[0].y, m_nodes[0].x, m_nodes[0].y};
    const auto add = [&box](const V2DDblPoint& p) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    };
    // The surface bends between the nodes, so the grid lines are sampled;
    // that covers both the edges and nodes dragged inside out.
    const int across = m_nColumns * kBBoxSamples;
    const int down = m_nRows * kBBoxSamples;
    // With 2 columns a row line gets 17 samples, and the ones at 0, 8 and 16 fall on its nodes.
    for (int row = 0; row <= m_nRows; ++row)
        for (int i = 0; i <= across; ++i)
            add(MapInside(double(i) / across, double(row) / m_nRows));
    for (int column = 0; column <= m_nColumns; ++column)
        for (int j = 0; j <= down; ++j)
            add(MapInside(double(column) / m_nColumns, double(j) / down));
    m_bbox = box;
    // The box is kept until an edit or InvalidateBBox clears this flag, so a new method that
    // changes nodes or handles has to clear it too.
    m_bBBoxValid = true;
    return m_bbox;
}
