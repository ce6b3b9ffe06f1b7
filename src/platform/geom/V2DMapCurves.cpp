/*
 * Matches runs of clipped ring points against the segments of the source curves and puts a segment
 * back where a run traces it. MapExpandedCurves first builds a SegmentIndex, which cuts the
 * sources at their nodes and files both ends of a segment in a hashed grid. In a ring it then
 * marks the points near a segment end as anchors, gathers the run from one anchor to the next and
 * asks Traces whether a nearby segment covers it. AppendSegment writes a match with its controls;
 * a run without a match stays a chain of lines.
 */
#include "platform/geom/V2DMapCurves.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"

namespace {

// One segment of a source curve between two nodes, with its controls and
// its points flattened finely enough to measure distances against.
struct Segment
{
    CPoint start;
    CPoint end;
    std::vector<CPoint> controls;
    std::vector<WORD> controlTypes;
    // AddCurve replaces this with the type of the segment's last node.
    WORD endType = V2DCurve::Node | V2DCurve::Sharp;
    V2DArrayPoint flat;
};

// Projects p onto the line through a and b and clamps the position t to the segment. For a = (0,
// 0), b = (10, 0) and p = (14, 3), t is 1.4, clamped to 1, so the answer is the distance to b, 5.
// When a equals b, t is 0 and the distance to a results.
double DistanceToSegment(const CPoint& p, const CPoint& a, const CPoint& b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

double DistanceToPolyline(const CPoint& p, const CPoint* points, int count)
{
    // A single point has no segment to measure against. With a count of 0 the answer stays
    // HUGE_VAL, beyond a finite tolerance.
    if (count == 1)
        return std::hypot(double(points[0].x) - p.x, double(points[0].y) - p.y);
    double best = HUGE_VAL;
    for (int i = 0; i + 1 < count; ++i)
        best = std::min(best, DistanceToSegment(p, points[i], points[i + 1]));
    return best;
}

// Packs the cell's column into the high 32 bits and its row into the low 32. Floor keeps the cells
// equally wide across zero: with cell 8, x = -3 falls in column -1 and x = 3 in column 0, where
// truncation would put both in 0.
std::int64_t CellKey(LONG x, LONG y, int cell)
{
    const auto cx = static_cast<std::int64_t>(std::floor(double(x) / cell));
    const auto cy = static_cast<std::int64_t>(std::floor(double(y) / cell));
    return (cx << 32) ^ (cy & 0xFFFFFFFF);
}

// Finds segments by their ends without scanning them all. The map holds indices into m_Segments,
// filed under the cell of the start and the cell of the end.
class SegmentIndex
{
public:
    // The cell is at least four times the tolerance and never below 8, so an end within reach of a
    // point lies in the point's cell or one next to it. A tolerance of 5 gives cells of 20.
    SegmentIndex(const std::vector<V2DPolyCurve>& sources, int tolerance) : m_nCell(std::max(8, 4 * tolerance))
    {
        for (const V2DPolyCurve& curves : sources)
            for (int c = 0; c < curves.GetCount(); ++c)
                AddCurve(curves.GetCurve(c));
        for (std::size_t i = 0; i < m_Segments.size(); ++i) {
            m_Ends[CellKey(m_Segments[i].start.x, m_Segments[i].start.y, m_nCell)].push_back(i);
            m_Ends[CellKey(m_Segments[i].end.x, m_Segments[i].end.y, m_nCell)].push_back(i);
        }
    }

    // The segments with an end within the tolerance of the point.
    void Near(const CPoint& p, double tolerance, std::vector<std::size_t>& found) const
    {
        found.clear();
        const auto cx = static_cast<std::int64_t>(std::floor(double(p.x) / m_nCell));
        const auto cy = static_cast<std::int64_t>(std::floor(double(p.y) / m_nCell));
        // An end within reach may lie just across a cell border, so the eight cells around are
        // searched too. The key has to be built as CellKey builds it.
        for (std::int64_t x = cx - 1; x <= cx + 1; ++x)
            for (std::int64_t y = cy - 1; y <= cy + 1; ++y) {
                const auto cell = m_Ends.find((x << 32) ^ (y & 0xFFFFFFFF));
                if (cell == m_Ends.end())
                    continue;
                for (const std::size_t i : cell->second) {
                    const Segment& s = m_Segments[i];
                    // The cells only narrow the search; the distance decides. A segment can be
                    // listed twice when both its ends are in the searched cells, which does no
                    // harm to a caller that tests for emptiness or takes the first match.
                    if (std::hypot(double(s.start.x) - p.x, double(s.start.y) - p.y) <= tolerance ||
                        std::hypot(double(s.end.x) - p.x, double(s.end.y) - p.y) <= tolerance)
                        found.push_back(i);
                }
            }
    }

    const Segment& Get(std::size_t i) const { return m_Segments[i]; }

private:
    // Walks the curve from node to node and stores each stretch as a segment. Points before the
    // first node are skipped, and a curve without a node adds nothing.
    void AddCurve(const V2DCurve& curve)
    {
        int node = -1;
        for (int i = 0; i < curve.GetPointCount(); ++i) {
            if (V2DCurve::GetKind(curve.GetType(i)) == V2DCurve::Node) {
                node = i;
                break;
            }
        }
        while (node >= 0) {
            const int next = curve.GetNextOnCurvePoint(node);
            if (next < 0)
                break;
            Segment s;
            s.start = curve.GetPoint(node);
            s.end = curve.GetPoint(next);
            V2DCurve piece;
            piece.StartCurve(s.start);
            // The points strictly between the two nodes are the controls; a straight stretch has
            // none.
            for (int k = node + 1; k < next; ++k) {
                s.controls.push_back(curve.GetPoint(k));
                s.controlTypes.push_back(curve.GetType(k));
                piece.AddPoint(curve.GetPoint(k), curve.GetType(k));
            }
            s.endType = curve.GetType(next);
            piece.AddPoint(s.end, s.endType);
            piece.ExpandAdaptive(s.flat, 0.5);
            // Two equal nodes with nothing between them span no length and are dropped. Equal ends
            // with controls can form a loop, so those stay.
            if (s.start != s.end || !s.controls.empty())
                m_Segments.push_back(std::move(s));
            node = next;
        }
    }

    int m_nCell;
    std::vector<Segment> m_Segments;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_Ends;
};

// Whether the run of ring points from a to b (a and b included) traces the
// segment, in either direction: every run point near the segment and every
// point of the segment near the run.
bool Traces(const Segment& s, const std::vector<CPoint>& run, double tolerance, bool& reversed)
{
    auto near = [tolerance](const CPoint& p, const CPoint& q) {
        return std::hypot(double(p.x) - q.x, double(p.y) - q.y) <= tolerance;
    };
    // The forward order is tried first, so a segment whose two ends lie together counts as
    // forward.
    if (near(run.front(), s.start) && near(run.back(), s.end))
        reversed = false;
    else if (near(run.front(), s.end) && near(run.back(), s.start))
        reversed = true;
    else
        return false;
    const int flatCount = s.flat.GetSize();
    if (flatCount == 0)
        return false;
    for (const CPoint& p : run)
        if (DistanceToPolyline(p, s.flat.GetData(), flatCount) > tolerance)
            return false;
    // Checking the run alone is not enough. A run of just (0, 0) and (100, 0) has both points on
    // an arc between them that rises to 50, but the arc's top is 50 away from the run, so it is
    // refused here.
    for (int i = 0; i < flatCount; ++i)
        if (DistanceToPolyline(s.flat[i], run.data(), static_cast<int>(run.size())) > tolerance)
            return false;
    return true;
}

// Continues from the curve's last point and finishes on the ring's own point, not on the segment's
// node, so that the next run starts exactly where this one stopped.
void AppendSegment(V2DCurve& curve, const Segment& s, bool reversed, const CPoint& end)
{
    if (s.controls.empty()) {
        curve.AddLine(end);
        return;
    }
    const std::size_t n = s.controls.size();
    for (std::size_t k = 0; k < n; ++k) {
        // With controls A (first) and B (second), a reversed cubic adds B as its first control and
        // then A as its second.
        const std::size_t i = reversed ? n - 1 - k : k;
        WORD type = s.controlTypes[i];
        // A reversed cubic runs its controls the other way round.
        if (reversed && n == 2)
            type = static_cast<WORD>((type & ~V2DCurve::KindMask) |
                                     (k == 0 ? V2DCurve::FirstControl : V2DCurve::SecondControl));
        curve.AddPoint(s.controls[i], type);
    }
    curve.AddPoint(end, static_cast<WORD>(V2DCurve::Node | (s.endType & V2DCurve::SmoothMask)));
}

} // namespace

// Builds into a local result and moves it to out at the end, so an early return leaves out alone.
// One ring that cannot be mapped fails the whole call.
int V2DMapCurves::MapExpandedCurves(const V2DPolyPolygon& rings, const std::vector<V2DPolyCurve>& sources,
                                    const std::vector<V2DPolyPolygon>& polygons, int tolerance, V2DPolyCurve& out)
{
    if (sources.size() != polygons.size())
        return 1;
    // A tolerance of 0 or less is raised to one unit.
    const double near = std::max(1, tolerance);
    const SegmentIndex index(sources, tolerance);
    V2DPolyCurve mapped;
    std::vector<std::size_t> found;
    std::vector<CPoint> run;
    const std::vector<CPoint>& points = rings.GetPoints();
    std::size_t start = 0;
    for (const int count : rings.GetCounts()) {
        std::vector<CPoint> ring(points.begin() + static_cast<std::ptrdiff_t>(start),
                                 points.begin() + static_cast<std::ptrdiff_t>(start + static_cast<std::size_t>(count)));
        start += static_cast<std::size_t>(count);
        // Left in, the repeated point could become a second anchor on the same spot.
        if (ring.size() > 1 && ring.front() == ring.back())
            ring.pop_back();
        std::vector<int> anchors;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            index.Near(ring[i], near, found);
            if (!found.empty())
                anchors.push_back(static_cast<int>(i));
        }
        if (anchors.size() < 2)
            return 1;
        const int n = static_cast<int>(ring.size());
        V2DCurve curve;
        curve.StartCurve(ring[static_cast<std::size_t>(anchors[0])]);
        for (std::size_t k = 0; k < anchors.size(); ++k) {
            const int a = anchors[k];
            const int b = anchors[(k + 1) % anchors.size()];
            run.clear();
            // Runs wrap around the ring's end. With 6 points and anchors 1 and 4, the runs are 1,
            // 2, 3, 4 and 4, 5, 0, 1.
            for (int i = a;; i = (i + 1) % n) {
                run.push_back(ring[static_cast<std::size_t>(i)]);
                if (i == b && run.size() > 1)
                    break;
            }
            // A segment that traces the run has an end near the run's first point, whichever way
            // it goes.
            index.Near(run.front(), near, found);
            bool done = false;
            for (const std::size_t candidate : found) {
                bool reversed = false;
                if (Traces(index.Get(candidate), run, near, reversed)) {
                    AppendSegment(curve, index.Get(candidate), reversed, run.back());
                    done = true;
                    break;
                }
            }
            // The run's first point is already the curve's last one, so the lines start at index
            // 1.
            if (!done)
                for (std::size_t i = 1; i < run.size(); ++i)
                    curve.AddLine(run[i]);
        }
        // The last run ends on the first anchor, where the curve began.
        curve.AddClose();
        mapped.AddCurve(curve);
    }
    out = std::move(mapped);
    return 0;
}
