#include "platform/geom/V2DMesh_Net.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
bool IsFinite(const V2DDblPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The Catmull-Rom segment between b and c at t in [0, 1].
double CatmullRom(double a, double b, double c, double d, double t)
{
    const double t2 = t * t;
    return 0.5 * (2.0 * b + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t2 +
                  (3.0 * b - a - 3.0 * c + d) * t2 * t);
}

V2DDblPoint CatmullRom(const V2DDblPoint p[4], double t)
{
    return {CatmullRom(p[0].x, p[1].x, p[2].x, p[3].x, t), CatmullRom(p[0].y, p[1].y, p[2].y, p[3].y, t)};
}

// The cell holding s (in cells) and the position within it.
int CellOf(double s, int cells, double& t)
{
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
    m_nColumns = std::clamp(columns, 1, MaxCells);
    m_nRows = std::clamp(rows, 1, MaxCells);
    m_nodes.clear();
    m_nodes.reserve(static_cast<std::size_t>((m_nColumns + 1) * (m_nRows + 1)));
    for (int row = 0; row <= m_nRows; ++row)
        for (int column = 0; column <= m_nColumns; ++column)
            m_nodes.push_back({double(column) / m_nColumns, double(row) / m_nRows});
    m_bBBoxValid = false;
}

const V2DDblPoint& V2DMesh_Net::GetNode(int column, int row) const
{
    if (column < 0 || column > m_nColumns || row < 0 || row > m_nRows)
        throw std::out_of_range("mesh node outside the net");
    return m_nodes[static_cast<std::size_t>(row * (m_nColumns + 1) + column)];
}

bool V2DMesh_Net::SetNode(int column, int row, const V2DDblPoint& point)
{
    if (column < 0 || column > m_nColumns || row < 0 || row > m_nRows || !IsFinite(point))
        return false;
    m_nodes[static_cast<std::size_t>(row * (m_nColumns + 1) + column)] = point;
    m_bBBoxValid = false;
    return true;
}

bool V2DMesh_Net::SetNodes(int columns, int rows, const std::vector<V2DDblPoint>& nodes)
{
    if (columns < 1 || columns > MaxCells || rows < 1 || rows > MaxCells ||
        nodes.size() != static_cast<std::size_t>((columns + 1) * (rows + 1)) ||
        !std::all_of(nodes.begin(), nodes.end(), IsFinite))
        return false;
    m_nColumns = columns;
    m_nRows = rows;
    m_nodes = nodes;
    m_bBBoxValid = false;
    return true;
}

V2DDblPoint V2DMesh_Net::NodeOrContinued(int column, int row) const
{
    // Reflecting the neighbour through the edge node continues the net
    // linearly, so straight grids stay straight up to the edge.
    if (column < 0) {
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

V2DDblPoint V2DMesh_Net::MapInside(double u, double v) const
{
    double tu = 0, tv = 0;
    const int column = CellOf(u * m_nColumns, m_nColumns, tu);
    const int row = CellOf(v * m_nRows, m_nRows, tv);
    V2DDblPoint across[4];
    for (int j = 0; j < 4; ++j) {
        V2DDblPoint line[4];
        for (int i = 0; i < 4; ++i)
            line[i] = NodeOrContinued(column - 1 + i, row - 1 + j);
        across[j] = CatmullRom(line, tu);
    }
    return CatmullRom(across, tv);
}

V2DDblPoint V2DMesh_Net::Map(double u, double v) const
{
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
        const double step = cu > 0.5 ? -h : h;
        const V2DDblPoint q = MapInside(cu + step, cv);
        p.x += (u - cu) * (q.x - inside.x) / step;
        p.y += (u - cu) * (q.y - inside.y) / step;
    }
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
    for (int row = 0; row <= m_nRows; ++row)
        for (int i = 0; i <= across; ++i)
            add(MapInside(double(i) / across, double(row) / m_nRows));
    for (int column = 0; column <= m_nColumns; ++column)
        for (int j = 0; j <= down; ++j)
            add(MapInside(double(column) / m_nColumns, double(j) / down));
    m_bbox = box;
    m_bBBoxValid = true;
    return m_bbox;
}
