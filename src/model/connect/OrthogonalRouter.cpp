/*
 * Finds an elbow route as a cheapest path in a small graph. FindPath collects candidate points
 * from the two end boxes, drops those that lie on a port's lines but not in front of it, joins the
 * aligned pairs that are allowed, and runs Dijkstra's algorithm from S to E. Route then rebuilds
 * the curve from the path found. When the boxes block every way, the search runs a second time
 * without them, and a straight line is the last resort.
 */
#include "model/connect/OrthogonalRouter.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include "platform/geom/V2DDblRect.h"
#include "platform/geom/V2DStraightLine.h"

namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, int>>;

// The distance of a point that has not been reached. Edge weights are capped below it, so that no
// edge looks unreachable.
constexpr int kInfinity = 2147483647;

int Sign(long long value)
{
    // Callers subtract coordinates as long long, so that points far apart cannot overflow and flip
    // the sign.
    return (value > 0) - (value < 0);
}

bool IsEmptyBox(const CRect& r)
{
    return r.right - r.left <= 0 || r.bottom - r.top <= 0;
}

void AddCorners(V2DArrayPoint& points, const CRect& r)
{
    points.Add(CPoint(r.left, r.top));
    points.Add(CPoint(r.right, r.top));
    points.Add(CPoint(r.left, r.bottom));
    points.Add(CPoint(r.right, r.bottom));
}

// The middle of the gap between the boxes along one axis, when they do not
// overlap on it.
std::optional<int> Channel(int lowEnd1, int highStart1, int lowEnd2, int highStart2)
{
    // lowEnd: the right (or bottom) edge; highStart: the left (or top).
    if (highStart2 > lowEnd1)
        return lowEnd1 + (highStart2 - lowEnd1) / 2;
    // The same with the boxes in the other order: a second box ending at 100 and a first one
    // starting at 300 give 200.
    if (highStart1 > lowEnd2)
        return lowEnd2 + (highStart1 - lowEnd2) / 2;
    return std::nullopt;
}

V2DDblRect ToDbl(const CRect& r)
{
    return V2DDblRect{static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.right),
                      static_cast<double>(r.bottom)};
}

} // namespace

CPoint OrthogonalRouter::GetExitPoint(const CPoint& point, const CPoint& direction, const CRect& box)
{
    // With a box from (0, 0) to (1000, 1000), the point (1000, 500) and direction (1, 0), a box
    // grown by 18000 gives (19000, 500).
    CPoint exit = point;
    if (direction == CPoint(-1, 0))
        exit.x = box.left;
    else if (direction == CPoint(0, -1))
        exit.y = box.top;
    else if (direction == CPoint(1, 0))
        exit.x = box.right;
    else if (direction == CPoint(0, 1))
        exit.y = box.bottom;
    return exit;
}

bool OrthogonalRouter::IsAheadOfPort(const CPoint& p, const CPoint& port, const CPoint& direction)
{
    // The port itself passes: its difference is 0 on both axes, and a horizontal or vertical
    // direction has a zero component to match it.
    if (p.x == port.x && Sign(static_cast<long long>(p.y) - port.y) == direction.y)
        return true;
    return p.y == port.y && Sign(static_cast<long long>(p.x) - port.x) == direction.x;
}

bool OrthogonalRouter::IsSegmentAllowed(const CPoint& p, const CPoint& q, const CPoint& start, const CPoint& end,
                                        const CPoint& startDirection, const CPoint& endDirection)
{
    // The direction from one point to the other, as a pair of signs.
    auto leaving = [](const CPoint& from, const CPoint& to) {
        return CPoint(Sign(static_cast<long long>(to.x) - from.x), Sign(static_cast<long long>(to.y) - from.y));
    };
    if (p == start && leaving(p, q) != startDirection)
        return false;
    if (q == start && leaving(q, p) != startDirection)
        return false;
    // The end direction points out of the port, so the segment is looked at from E outwards even
    // though the route arrives there. With E at (500, 0) and direction (-1, 0), a segment from
    // (300, 0) is allowed and one from (700, 0) is not.
    if (p == end && leaving(p, q) != endDirection)
        return false;
    if (q == end && leaving(q, p) != endDirection)
        return false;
    return true;
}

const V2DCurve& OrthogonalRouter::Route(bool ignoreObstacles)
{
    // Must run before the curve is emptied, because it reads S and E from the curve. It leaves at
    // least two points in the path, so the first one can be used without a test.
    FindPath(ignoreObstacles);
    m_Curve.RemoveAll();
    m_Curve.StartCurve(m_Path[0]);
    for (int i = 1; i < m_Path.GetSize(); ++i)
        m_Curve.AddLine(m_Path[i]);
    m_bRouted = true;
    return m_Curve;
}

void OrthogonalRouter::FindPath(bool ignoreObstacles)
{
    m_Candidates.RemoveAll();
    const CPoint S = GetStart();
    const CPoint E = GetEnd();
    const CPoint& ds = m_StartDirection;
    const CPoint& de = m_EndDirection;

    // An end's box (its port alone without an obstacle), the box grown for
    // its corners, and the exit point on it.
    auto endBoxes = [this](CRect box, const CPoint& port, const CPoint& direction, CRect& grown, CPoint& exit) {
        // (0, 0, 0, 0) stands for no obstacle. The box shrinks to the port, and the exit point
        // below is then the port itself.
        if (box == CRect(0, 0, 0, 0))
            box = CRect(port.x, port.y, port.x, port.y);
        grown = box;
        // A box without area is not grown and adds no corners, only its exit point.
        if (!IsEmptyBox(box)) {
            grown.InflateRect(BoxMargin, BoxMargin);
            AddCorners(m_Candidates, grown);
        }
        exit = GetExitPoint(port, direction, grown);
        m_Candidates.Add(exit);
        // The box that was not grown is answered: the channels and the crossing tests work on the
        // real extent, the corners and exits on the grown one.
        return box;
    };
    CRect C1, C2;
    CPoint X1, X2;
    const CRect B1 = endBoxes(GetStartObstacleBox(), S, ds, C1, X1);
    const CRect B2 = endBoxes(GetEndObstacleBox(), E, de, C2, X2);

    if (!IsEmptyBox(B1) && !IsEmptyBox(B2)) {
        const CRect U(std::min(C1.left, C2.left), std::min(C1.top, C2.top), std::max(C1.right, C2.right),
                      std::max(C1.bottom, C2.bottom));
        // The corners of the union, and the exit points carried onto its four sides, let a route
        // go round both boxes.
        AddCorners(m_Candidates, U);
        for (const CPoint& p : {CPoint(U.left, X1.y), CPoint(U.left, X2.y), CPoint(X1.x, U.top), CPoint(X2.x, U.top),
                                CPoint(U.right, X1.y), CPoint(U.right, X2.y), CPoint(X1.x, U.bottom),
                                CPoint(X2.x, U.bottom)})
            m_Candidates.Add(p);
    }

    const std::optional<int> mx = Channel(B1.right, B1.left, B2.right, B2.left);
    if (mx) {
        // The count is fixed before the loop, because the loop appends to the array it reads.
        const int count = m_Candidates.GetSize();
        for (int i = 0; i < count; ++i)
            m_Candidates.Add(CPoint(*mx, m_Candidates[i].y));
    }
    const std::optional<int> my = Channel(B1.bottom, B1.top, B2.bottom, B2.top);
    if (my) {
        // This pass also covers the points just put on the vertical channel, so the crossing of
        // both channels becomes a candidate.
        const int count = m_Candidates.GetSize();
        for (int i = 0; i < count; ++i)
            m_Candidates.Add(CPoint(m_Candidates[i].x, *my));
    }
    m_Candidates.Add(CPoint(X1.x, X2.y));
    m_Candidates.Add(CPoint(X2.x, X1.y));

    // Runs backwards, so that removing an entry does not shift those still to be looked at. The
    // two exit points are kept whatever their position.
    for (int i = m_Candidates.GetSize() - 1; i >= 0; --i) {
        const CPoint p = m_Candidates[i];
        if (p == X1 || p == X2)
            continue;
        if ((p.x == S.x || p.y == S.y) && !IsAheadOfPort(p, S, ds))
            m_Candidates.RemoveAt(i);
        else if ((p.x == E.x || p.y == E.y) && !IsAheadOfPort(p, E, de))
            m_Candidates.RemoveAt(i);
    }

    // S and E are added after the filter, which could otherwise drop one for lying behind the
    // other's port.
    m_Candidates.Add(S);
    m_Candidates.Add(E);
    m_Candidates.Sort(0);
    m_Candidates.Clean(-1, 0, nullptr);

    // One unit smaller on every side, so that a segment running along the edge of a box does not
    // count as cutting it.
    const CRect O1(B1.left + 1, B1.top + 1, B1.right - 1, B1.bottom - 1);
    const CRect O2(B2.left + 1, B2.top + 1, B2.right - 1, B2.bottom - 1);
    const V2DDblRect R1 = ToDbl(O1);
    const V2DDblRect R2 = ToDbl(O2);
    const bool sameBox = O1 == O2;

    const int n = m_Candidates.GetSize();
    Graph graph(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const CPoint p = m_Candidates[i];
            const CPoint q = m_Candidates[j];
            // Only points sharing an x or a y are joined, which keeps the route horizontal and
            // vertical.
            if (p.x != q.x && p.y != q.y)
                continue;
            if (!IsSegmentAllowed(p, q, S, E, ds, de))
                continue;
            bool edge = ignoreObstacles;
            if (!edge) {
                V2DStraightLine line;
                line.SetFinite(V2DDblPoint{double(p.x), double(p.y)}, V2DDblPoint{double(q.x), double(q.y)}, 1e-10);
                const bool meets1 = line.Intersect(R1);
                const bool meets2 = line.Intersect(R2);
                // A segment touching a port may cross that port's own box, since the port can lie
                // inside it, but not the other box. When both ends sit on the same box there is no
                // other one to keep out of.
                const bool startException = (p == S || q == S) && meets1 && (sameBox || !meets2);
                const bool endException = (p == E || q == E) && meets2 && (sameBox || !meets1);
                edge = startException || endException || (!meets1 && !meets2);
            }
            if (!edge)
                continue;
            const long long length = std::max(std::llabs(static_cast<long long>(p.x) - q.x),
                                              std::llabs(static_cast<long long>(p.y) - q.y));
            // A segment that lies wholly on a channel costs no penalty, so of two routes of equal
            // length the one through the middle of the gap can win. A length of 500 costs 500
            // there and 502 elsewhere.
            const bool alongChannel = (my && p.y == *my && q.y == *my) || (mx && p.x == *mx && q.x == *mx);
            const int weight = static_cast<int>(std::min<long long>(length + (alongChannel ? 0 : SegmentPenalty),
                                                                    kInfinity - 1));
            // The graph is directed, so each segment is entered both ways.
            boost::add_edge(static_cast<std::size_t>(i), static_cast<std::size_t>(j), weight, graph);
            boost::add_edge(static_cast<std::size_t>(j), static_cast<std::size_t>(i), weight, graph);
        }
    }

    // Looked up after sorting, because the positions in the array are the vertex numbers of the
    // graph.
    const int source = m_Candidates.Find(S, 0);
    const int target = m_Candidates.Find(E, 0);
    std::vector<std::size_t> predecessors(static_cast<std::size_t>(n));
    std::vector<int> distances(static_cast<std::size_t>(n));
    for (std::size_t v = 0; v < predecessors.size(); ++v)
        predecessors[v] = v;
    boost::dijkstra_shortest_paths(
        graph, static_cast<std::size_t>(source),
        boost::predecessor_map(predecessors.data())
            .distance_map(distances.data())
            .distance_inf(kInfinity)
            .distance_zero(0));

    m_Path.RemoveAll();
    for (std::size_t v = static_cast<std::size_t>(target);;) {
        m_Path.InsertAt(0, m_Candidates[static_cast<int>(v)]);
        // A vertex that is its own predecessor is the source, or a target that was not reached; in
        // the second case the path holds one point.
        if (predecessors[v] == v)
            break;
        v = predecessors[v];
    }
    // Also the case when S and E coincide. The second search has the flag set, so this cannot
    // recurse further.
    if (m_Path.GetSize() < 2) {
        if (!ignoreObstacles) {
            FindPath(true);
            return;
        }
        m_Path.RemoveAll();
        m_Path.Add(S);
        m_Path.Add(E);
    }
}
