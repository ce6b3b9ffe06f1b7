/*
 * Measures, hit-tests, thins and curve-fits integer points. Sign tests such as winding and
 * point-in-region use exact 128-bit products, while distances and fitting use doubles. Curve
 * fitting drops repeated points, cuts the path at its corners and hands each piece to one Fitter,
 * which appends cubics to the output in path order and splits a piece where it misses the points.
 * The start node has to be in the curve before the Fitter runs, because it adds only what follows
 * a piece's first point.
 */
#include "platform/geom/V2DGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtBase.h"
#include "platform/geom/V2DPolyPolygon.h"

namespace {
using Wide = __int128;

// Twice the signed area; exact, since 32-bit products summed over any
// polygon that fits in memory stay far inside 128 bits.
Wide DoubleArea(const POINT* points, int count)
{
    Wide sum = 0;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        // The modulo brings in the closing edge, so the first point need not be repeated. The
        // square (0,0), (10,0), (10,10), (0,10) sums to 200.
        const POINT& b = points[(i + 1) % count];
        sum += static_cast<Wide>(a.x) * b.y - static_cast<Wide>(b.x) * a.y;
    }
    return sum;
}

Wide Cross(const POINT& a, const POINT& b, const POINT& p)
{
    // Coordinates are widened before subtracting, since the difference of two 32-bit values may
    // not fit in 32 bits. For a = (0,0), b = (10,0) and p = (5,3) the result is 30; swapping a and
    // b flips the sign.
    return static_cast<Wide>(static_cast<long long>(b.x) - a.x) * (static_cast<long long>(p.y) - a.y) -
           static_cast<Wide>(static_cast<long long>(p.x) - a.x) * (static_cast<long long>(b.y) - a.y);
}

bool OnSegment(const POINT& p, const POINT& a, const POINT& b)
{
    // A zero cross product only says that p is on the endless line; the box test limits it to the
    // segment. When a equals b the product is 0 and the box is that one point.
    return Cross(a, b, p) == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
           p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

double DistanceToSegment(const POINT& p, const POINT& a, const POINT& b)
{
    const double vx = static_cast<double>(b.x) - a.x;
    const double vy = static_cast<double>(b.y) - a.y;
    const double wx = static_cast<double>(p.x) - a.x;
    const double wy = static_cast<double>(p.y) - a.y;
    const double len2 = vx * vx + vy * vy;
    // A segment of no length measures the distance to a, which IsPointNearRegion uses for single
    // points.
    const double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(wx - t * vx, wy - t * vy);
}

struct Vec
{
    double x = 0;
    double y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Length(Vec a) { return std::hypot(a.x, a.y); }
// A zero vector stays zero instead of dividing by zero; callers test for that to choose another
// direction.
Vec Normalized(Vec a)
{
    const double len = Length(a);
    return len > 0 ? a * (1 / len) : Vec{};
}

struct Bezier
{
    Vec p[4];
    Vec At(double t) const
    {
        const double u = 1 - t;
        return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
    }
    Vec Derivative(double t) const
    {
        const double u = 1 - t;
        return (p[1] - p[0]) * (3 * u * u) + (p[2] - p[1]) * (6 * u * t) + (p[3] - p[2]) * (3 * t * t);
    }
    // The second derivative, needed by the Newton step in Reparameterize.
    Vec Second(double t) const
    {
        return (p[2] - p[1] * 2 + p[0]) * (6 * (1 - t)) + (p[3] - p[2] * 2 + p[1]) * (6 * t);
    }
};

// Least-squares cubic fitting of point runs, splitting runs that miss.
class Fitter
{
public:
    // The tolerance is a distance in curve units. A negative maxSegments sets no limit, and
    // maxIterations counts fitting attempts over the whole path.
    struct Settings
    {
        double tolerance;
        double minSegmentLength;
        int maxSegments;
        int newtonSteps;
        int maxIterations;
    };

    Fitter(const std::vector<Vec>& points, const Settings& settings, V2DCurve& out)
        : m_pts(points), m_settings(settings), m_out(out)
    {
    }

    // Fits points [first, last] between two unit tangents (pointing into the
    // run at both ends); smoothEnd marks the last node as a smooth join.
    void Fit(int first, int last, Vec t1, Vec t2, bool smoothEnd)
    {
        const int n = last - first + 1;
        const double chord = Length(m_pts[last] - m_pts[first]);
        // Two points leave no inner point to miss, so handles of a third of the chord are taken
        // without measuring.
        if (n <= 2) {
            Bezier b{m_pts[first], InRange(m_pts[first] + t1 * (chord / 3)), InRange(m_pts[last] + t2 * (chord / 3)),
                     m_pts[last]};
            Emit(b, smoothEnd);
            return;
        }
        if (m_iterations >= m_settings.maxIterations) {
            // Out of attempts: straight lines through the points meet the bound.
            for (int i = first + 1; i <= last; ++i) {
                m_out.AddPoint(Round(m_pts[i]), V2DCurve::Node |
                                                    (i == last && smoothEnd ? V2DCurve::Smooth : V2DCurve::Sharp));
            }
            return;
        }
        std::vector<double> u = ChordParameters(first, last);
        Bezier b = Generate(first, last, u, t1, t2);
        int split = 0;
        double error = MaxError(first, last, b, u, split);
        const double tol2 = m_settings.tolerance * m_settings.tolerance;
        // Errors are squared distances. With a tolerance of 5 a fit passes at 25, and Newton steps
        // are tried only below 400, that is within four times the tolerance; a worse fit goes
        // straight to splitting.
        for (int step = 0; error > tol2 && error < 16 * tol2 && step < m_settings.newtonSteps; ++step) {
            // Each round moves the parameters onto the current curve, refits with them and
            // measures again, which also renews the split point.
            Reparameterize(first, last, b, u);
            b = Generate(first, last, u, t1, t2);
            error = MaxError(first, last, b, u, split);
        }
        ++m_iterations;
        // m_segments counts splits, so a limit of 3 allows two of them. Once they are used up, a
        // fit is taken even above the tolerance.
        const bool segmentsLeft = m_settings.maxSegments < 0 || m_segments + 1 < m_settings.maxSegments;
        if (error <= tol2 || chord < m_settings.minSegmentLength || !segmentsLeft) {
            Emit(b, smoothEnd);
            return;
        }
        // Keeping the split strictly inside makes both halves shorter than the run, so the
        // recursion ends, and gives it a neighbour on each side for the tangent.
        split = std::clamp(split, first + 1, last - 1);
        // The tangent points backwards along the path, into the left half. The right half gets its
        // negative, so both cubics share one direction at the split.
        Vec centre = Normalized(m_pts[split - 1] - m_pts[split + 1]);
        // The neighbours coincide when the path doubles back on itself; one side alone then gives
        // the direction.
        if (Length(centre) == 0) {
            centre = Normalized(m_pts[split] - m_pts[split + 1]);
        }
        ++m_segments;
        // The left half goes first because cubics are appended in path order.
        Fit(first, split, t1, centre, true);
        Fit(split, last, centre * -1, t2, smoothEnd);
    }

    // Gives each point a starting parameter by its share of the run's length: steps of 3 and 1
    // give 0, 0.75 and 1.
    std::vector<double> ChordParameters(int first, int last) const
    {
        std::vector<double> u(static_cast<std::size_t>(last - first + 1), 0.0);
        for (int i = first + 1; i <= last; ++i) {
            u[i - first] = u[i - first - 1] + Length(m_pts[i] - m_pts[i - 1]);
        }
        const double total = u.back();
        for (double& v : u) {
            v = total > 0 ? v / total : 0;
        }
        return u;
    }

    // Solves for the two handle lengths only; the end points and tangent directions are fixed. The
    // sums build the 2 by 2 least-squares equations, solved below by Cramer's rule.
    Bezier Generate(int first, int last, const std::vector<double>& u, Vec t1, Vec t2) const
    {
        const Vec p0 = m_pts[first];
        const Vec p3 = m_pts[last];
        double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
        for (int i = first; i <= last; ++i) {
            const double t = u[i - first];
            const double s = 1 - t;
            const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
            const Vec a1 = t1 * b1;
            const Vec a2 = t2 * b2;
            c00 += Dot(a1, a1);
            c01 += Dot(a1, a2);
            c11 += Dot(a2, a2);
            // What the handles must explain: the point minus the curve whose controls sit on their
            // own end points.
            const Vec rest = m_pts[i] - (p0 * (b0 + b1) + p3 * (b2 + b3));
            x0 += Dot(a1, rest);
            x1 += Dot(a2, rest);
        }
        const double det = c00 * c11 - c01 * c01;
        double alpha1 = 0, alpha2 = 0;
        // The test is relative to the size of the terms, so it does not depend on the coordinates'
        // scale. When the equations are near singular both lengths stay 0 and take the fallback
        // below.
        if (std::fabs(det) > 1e-12 * (c00 * c11 + 1e-300)) {
            alpha1 = (x0 * c11 - x1 * c01) / det;
            alpha2 = (c00 * x1 - c01 * x0) / det;
        }
        const double chord = Length(p3 - p0);
        // Degenerate or runaway handles fall back to a third of the chord.
        const double eps = 1e-6 * chord;
        // The negated comparisons also catch NaN. A negative length would turn a handle against
        // its tangent. For a chord of 30, a length above 120 or not above 0.00003 sets both
        // handles to 10.
        if (!(alpha1 > eps) || !(alpha2 > eps) || alpha1 > 4 * chord || alpha2 > 4 * chord) {
            alpha1 = alpha2 = chord / 3;
        }
        // The error is measured on the curve as it will be stored, so the
        // controls are kept to the coordinate range here.
        return Bezier{p0, InRange(p0 + t1 * alpha1), InRange(p3 + t2 * alpha2), p3};
    }

private:
    // Returns the largest squared distance between a point and the curve at that point's
    // parameter, and puts its index in split. The end points are left out because the curve passes
    // through them.
    double MaxError(int first, int last, const Bezier& b, const std::vector<double>& u, int& split) const
    {
        double worst = 0;
        split = (first + last) / 2;
        for (int i = first + 1; i < last; ++i) {
            const Vec d = b.At(u[i - first]) - m_pts[i];
            const double e = Dot(d, d);
            if (e >= worst) {
                worst = e;
                split = i;
            }
        }
        return worst;
    }

    // Makes one Newton step per point towards the parameter where the curve is nearest, which is
    // where the offset is perpendicular to the tangent.
    void Reparameterize(int first, int last, const Bezier& b, std::vector<double>& u) const
    {
        for (int i = first; i <= last; ++i) {
            double& t = u[i - first];
            const Vec d = b.At(t) - m_pts[i];
            const Vec d1 = b.Derivative(t);
            const Vec d2 = b.Second(t);
            const double denominator = Dot(d1, d1) + Dot(d, d2);
            // A near-zero denominator would throw the parameter far off, so such a point keeps its
            // old one.
            if (std::fabs(denominator) > 1e-12) {
                t = std::clamp(t - Dot(d, d1) / denominator, 0.0, 1.0);
            }
        }
    }

    // Keeps a control within what LONG can hold, since a long handle can reach past it even when
    // the points do not.
    static Vec InRange(Vec p)
    {
        constexpr double lo = std::numeric_limits<LONG>::min();
        constexpr double hi = std::numeric_limits<LONG>::max();
        return {std::clamp(p.x, lo, hi), std::clamp(p.y, lo, hi)};
    }

    static CPoint Round(Vec p) { return CPoint(V2DLtBase::Round(p.x), V2DLtBase::Round(p.y)); }

    // The start node is left out: it is the end of the previous cubic or the node that FitCurve
    // added.
    void Emit(const Bezier& b, bool smoothEnd)
    {
        m_out.AddPoint(Round(b.p[1]), V2DCurve::FirstControl | V2DCurve::Smooth);
        m_out.AddPoint(Round(b.p[2]), V2DCurve::SecondControl | V2DCurve::Smooth);
        m_out.AddPoint(Round(b.p[3]), V2DCurve::Node | (smoothEnd ? V2DCurve::Smooth : V2DCurve::Sharp));
    }

    // Points and output are held by reference and must outlive the Fitter.
    const std::vector<Vec>& m_pts;
    Settings m_settings;
    V2DCurve& m_out;
    // Both counters carry over from one Fit call to the next, so the limits cover all pieces of a
    // path together.
    int m_iterations = 0;
    int m_segments = 0;
};

// Returns the given direction at unit length, or the fallback when it is null, not finite or zero.
Vec TangentOr(const V2DDblPoint* given, Vec fallback)
{
    if (given && std::isfinite(given->x) && std::isfinite(given->y)) {
        const Vec t = Normalized({given->x, given->y});
        if (Length(t) > 0) {
            return t;
        }
    }
    return fallback;
}
} // namespace

int V2DGeometry::CalcDist(const POINT& a, const POINT& b)
{
    // Subtracting as doubles avoids integer overflow for points far apart.
    return V2DLtBase::Round(std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y));
}

double V2DGeometry::CalcAngle(const POINT& point, const POINT& centre)
{
    // atan2 answers from -pi to pi, and negative angles are moved up a full turn: a point straight
    // towards -y gives 3 pi / 2 instead of -pi / 2. A point on the centre gives 0.
    const double a = std::atan2(static_cast<double>(point.y) - centre.y, static_cast<double>(point.x) - centre.x);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

// Returns 1 when the polygon turns from +x towards +y, -1 for the other way, and 0 for fewer than
// three points or no net area.
int V2DGeometry::Direction(const POINT* points, int count)
{
    if (!points || count < 3) {
        return 0;
    }
    const Wide area = DoubleArea(points, count);
    return area > 0 ? 1 : (area < 0 ? -1 : 0);
}

int V2DGeometry::Direction(const V2DArrayPoint& polygon)
{
    return Direction(polygon.GetData(), polygon.GetSize());
}

// Applies the even-odd rule over all rings together, so a ring inside another cuts a hole. A point
// on an edge counts as inside.
bool V2DGeometry::IsPointInRegion(const POINT& point, const V2DPolyPolygon& region)
{
    const std::vector<CPoint>& points = region.GetPoints();
    bool inside = false;
    std::size_t start = 0;
    for (const int count : region.GetCounts()) {
        const CPoint* ring = points.data() + start;
        start += static_cast<std::size_t>(count);
        for (int i = 0; i < count; ++i) {
            const POINT& a = ring[i];
            const POINT& b = ring[(i + 1) % count];
            if (OnSegment(point, a, b)) {
                return true;
            }
            // An end on the point's row counts as not beyond it, so a vertex shared by two edges
            // is not counted twice: for row 5, the edge from y 0 to 5 is skipped and the one from
            // 5 to 10 is taken. Level edges never pass.
            if ((a.y > point.y) != (b.y > point.y)) {
                // The edge crosses the point's row; count it when the
                // crossing lies to the right of the point.
                const Wide side = Cross(a, b, point);
                // For the edge (10,0) to (10,10) and the point (5,5), side is 50 and the edge runs
                // towards +y, so the crossing counts. Side cannot be 0 here, as OnSegment has
                // already answered for such points.
                if ((side > 0) == (b.y > a.y)) {
                    inside = !inside;
                }
            }
        }
    }
    return inside;
}

// Measures to the lines only: a point deep inside a region is not near it, and each part is taken
// as open, without an edge from its last point to its first. A negative distance counts as 0.
bool V2DGeometry::IsPointNearRegion(const POINT& point, const V2DPolyPolygon& region, int distance)
{
    const double limit = std::max(distance, 0);
    const std::vector<CPoint>& points = region.GetPoints();
    std::size_t start = 0;
    for (const int count : region.GetCounts()) {
        const CPoint* line = points.data() + start;
        start += static_cast<std::size_t>(count);
        if (count == 1 && DistanceToSegment(point, line[0], line[0]) <= limit) {
            return true;
        }
        for (int i = 1; i < count; ++i) {
            if (DistanceToSegment(point, line[i - 1], line[i]) <= limit) {
                return true;
            }
        }
    }
    return false;
}

// Thins the points in place and returns how many remain; entries beyond that count are leftovers.
// The types, when given, move with their points.
int V2DGeometry::Clean(POINT* points, int count, int minDistance, int straightness, WORD* types)
{
    if (!points || count <= 0) {
        return 0;
    }
    if (count <= 2) {
        return count;
    }
    const double minDist = std::max(minDistance, 0);
    // Straightness is in thousandths of a unit, so 500 drops points less than half a unit off the
    // line.
    const double straight = std::max(straightness, 0) / 1000.0;
    // The target index never passes the source index, so compacting overwrites no point still to
    // be read.
    auto keep = [&](int to, int from) {
        points[to] = points[from];
        if (types) {
            types[to] = types[from];
        }
    };
    int kept = 1;
    for (int i = 1; i < count - 1; ++i) {
        // Distances are taken from the last kept point, not the previous input, so a run of tiny
        // steps cannot vanish whole: with a minimum of 5, x values 0, 3, 6, 9 keep 0, 6 and 9.
        const POINT& last = points[kept - 1];
        const POINT& p = points[i];
        const double gap = std::hypot(static_cast<double>(p.x) - last.x, static_cast<double>(p.y) - last.y);
        if (gap == 0 || gap < minDist) {
            continue;
        }
        if (straight > 0 && DistanceToSegment(p, last, points[i + 1]) < straight) {
            continue;
        }
        keep(kept++, i);
    }
    const POINT& last = points[kept - 1];
    const POINT& end = points[count - 1];
    // The end point stays; a kept point that it repeats goes instead.
    if (kept > 1 && last.x == end.x && last.y == end.y) {
        // The check on kept protects the first point, so a path that returns to its start keeps
        // both ends.
        --kept;
    }
    keep(kept++, count - 1);
    return kept;
}

void V2DGeometry::FitCurve(V2DCurve& curve, const V2DArrayPoint& points, bool closed, int tolerance,
                           int minSegmentLength, int cornerAngle, int maxSegments, int newtonSteps,
                           int maxIterations, const V2DDblPoint* startTangent, const V2DDblPoint* endTangent)
{
    FitCurve(curve, points.GetData(), points.GetSize(), closed, tolerance, minSegmentLength, cornerAngle,
             maxSegments, newtonSteps, maxIterations, startTangent, endTangent);
}

// Refits the points from scratch into curve, whose old content is lost. The closed flag is set
// only at the end, so empty input leaves an open, empty curve and a single point an open curve of
// one sharp node.
void V2DGeometry::FitCurve(V2DCurve& curve, const POINT* points, int count, bool closed, int tolerance,
                           int minSegmentLength, int cornerAngle, int maxSegments, int newtonSteps,
                           int maxIterations, const V2DDblPoint* startTangent, const V2DDblPoint* endTangent)
{
    curve.RemoveAll();
    curve.SetIsClosed(false);
    std::vector<Vec> pts;
    for (int i = 0; points && i < count; ++i) {
        const Vec p{static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
        // Repeated neighbours would give a zero direction in the corner test and the tangents.
        if (pts.empty() || p.x != pts.back().x || p.y != pts.back().y) {
            pts.push_back(p);
        }
    }
    // The repeated end is taken off so that the modulo neighbours below are distinct points; the
    // run gets it back later.
    if (closed && pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y) {
        pts.pop_back();
    }
    if (pts.empty()) {
        return;
    }
    const int n = static_cast<int>(pts.size());
    if (n == 1) {
        curve.AddPoint(CPoint(V2DLtBase::Round(pts[0].x), V2DLtBase::Round(pts[0].y)), V2DCurve::Node | V2DCurve::Sharp);
        return;
    }

    // Corners, where the angle between the directions to both neighbours is
    // below the limit.
    const double cornerCos = std::cos(std::clamp(cornerAngle, 0, 180) * std::numbers::pi / 180);
    // The cosine falls as the angle grows, so an angle below the limit means a dot product above
    // cornerCos. With a limit of 120 degrees cornerCos is -0.5: a right angle gives 0 and is a
    // corner, a straight passage gives -1 and is not.
    auto isCorner = [&](int i) {
        if (cornerAngle <= 0) {
            return false;
        }
        const Vec in = Normalized(pts[(i + n - 1) % n] - pts[i]);
        const Vec out = Normalized(pts[(i + 1) % n] - pts[i]);
        return Dot(in, out) > cornerCos;
    };
    std::vector<int> breaks;
    // The ends of an open path have only one neighbour, so they are not tested.
    for (int i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
        if (isCorner(i)) {
            breaks.push_back(i);
        }
    }

    // The run to fit, in order; a closed path starts at a corner when it has
    // one and ends on its first point again.
    std::vector<Vec> run;
    const int offset = closed && !breaks.empty() ? breaks.front() : 0;
    for (int i = 0; i < n; ++i) {
        run.push_back(pts[(i + offset) % n]);
    }
    if (closed) {
        run.push_back(run.front());
    }
    // Cuts are indexes into the rotated run. With four closed points and corners at 1 and 3, the
    // run is 1, 2, 3, 0, 1 and the cuts are 0, 2 and 4. The corner that starts the run is already
    // there as 0.
    std::vector<int> cuts{0};
    for (const int b : breaks) {
        const int at = (b - offset + n) % n;
        if (at != 0) {
            cuts.push_back(at);
        }
    }
    const int lastIndex = static_cast<int>(run.size()) - 1;
    cuts.push_back(lastIndex);

    // Negative values become 0, except maxSegments, where a negative means no limit.
    const Fitter::Settings settings{std::max(tolerance, 0) * 1.0, std::max(minSegmentLength, 0) * 1.0,
                                    maxSegments, std::max(newtonSteps, 0), std::max(maxIterations, 0)};
    Fitter fitter(run, settings, curve);
    // A closed path without corners joins smoothly at its first point.
    const bool smoothSeam = closed && breaks.empty();
    // The direction of travel through the first point, from the point before the seam to the one
    // after it.
    const Vec seam = Normalized(run[1] - run[lastIndex - 1]);
    curve.AddPoint(CPoint(V2DLtBase::Round(run[0].x), V2DLtBase::Round(run[0].y)),
                   V2DCurve::Node | (smoothSeam ? V2DCurve::Smooth : V2DCurve::Sharp));
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
        const int first = cuts[c];
        const int last = cuts[c + 1];
        // Both tangents point into the piece, as Fit expects, so the one at the end runs against
        // the direction of travel.
        Vec t1 = Normalized(run[first + 1] - run[first]);
        Vec t2 = Normalized(run[last - 1] - run[last]);
        // Without corners there is just one piece, so both of its ends lie on the seam and take
        // the same direction.
        if (smoothSeam) {
            t1 = seam;
            t2 = seam * -1;
        }
        if (!closed && c == 0) {
            t1 = TangentOr(startTangent, t1);
        }
        if (!closed && c + 2 == cuts.size()) {
            // The caller gives the end tangent in the direction of travel, so the fallback is
            // flipped to match and the result flipped back: a travel direction of (1,0) becomes
            // (-1,0).
            t2 = TangentOr(endTangent, t2 * -1) * -1;
        }
        // A piece that ends at a corner or at the end of an open path gets a sharp node; the nodes
        // made by splits inside it are smooth.
        fitter.Fit(first, last, t1, t2, smoothSeam);
    }
    curve.SetIsClosed(closed);
}
