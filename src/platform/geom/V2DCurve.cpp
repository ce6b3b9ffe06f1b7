/*
 * Builds, edits, measures, flattens and stores a path kept as two parallel arrays, points and type
 * words, which must stay equally long. The kind bits tell nodes from Bezier controls, and the
 * smoothness bits steer the editing methods. Flattening and the bounding box go through
 * ForEachSegment, which copes with malformed sequences, while loading and DeleteNodes refuse them
 * by IsWellFormed. On a closed curve whose last point repeats its first, both array ends are one
 * node, the seam, and editing has to treat them together. Edits that insert or remove points make
 * indices held by callers stale.
 */
#include "platform/geom/V2DCurve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

#include "platform/geom/GeomFormat.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DBezCurve.h"
#include "platform/geom/V2DLtBase.h"
#include "platform/geom/VCAngle.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {
// Carries coordinates in double between steps, so that rounding can wait until a point is stored.
struct DPoint
{
    double x;
    double y;
};

DPoint Lerp(const DPoint& a, const DPoint& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

DPoint ToD(const CPoint& p)
{
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

CPoint RoundPoint(const DPoint& p)
{
    return CPoint(V2DLtBase::Round(p.x), V2DLtBase::Round(p.y));
}

// A cubic split at t: the first half is p0, a, ab, mid; the second mid, bc,
// c, p3.
struct CubicSplit
{
    DPoint a, ab, mid, bc, c;
};

// De Casteljau's construction, three rounds of interpolation at t. On one axis with 0, 0, 8, 8 and
// t = 0.5: a = 0, b = 4, c = 8, then ab = 2 and bc = 6, then mid = 4.
CubicSplit SplitCubic(const DPoint& p0, const DPoint& c1, const DPoint& c2, const DPoint& p3, double t)
{
    const DPoint a = Lerp(p0, c1, t);
    const DPoint b = Lerp(c1, c2, t);
    const DPoint c = Lerp(c2, p3, t);
    const DPoint ab = Lerp(a, b, t);
    const DPoint bc = Lerp(b, c, t);
    return {a, ab, Lerp(ab, bc, t), bc, c};
}

// Walks the segments of a point sequence in mapped coordinates. Sequences
// that do not form a whole Bezier are taken as straight segments.
template <typename Line, typename Cubic>
void ForEachSegment(const std::vector<CPoint>& points, const std::vector<WORD>& types,
                    const V2DLtBase::Matrix& m, Line line, Cubic cubic)
{
    const int n = static_cast<int>(points.size());
    auto at = [&](int i) {
        double x = points[i].x;
        double y = points[i].y;
        // Points are mapped before a segment is split or measured, so tolerances and boxes are in
        // mapped units.
        m.Map(x, y);
        return DPoint{x, y};
    };
    auto kind = [&](int i) { return V2DCurve::GetKind(types[i]); };
    if (n == 0) {
        return;
    }
    // The first point reaches line() as a segment of no length.
    DPoint current = at(0);
    line(current, current);
    int i = 1;
    while (i < n) {
        const WORD k = kind(i);
        // The bound is tested before the kinds are read, because kind() indexes the array
        // unchecked.
        if (k == V2DCurve::FirstControl && i + 2 < n && kind(i + 1) == V2DCurve::SecondControl &&
            kind(i + 2) == V2DCurve::Node) {
            const DPoint end = at(i + 2);
            cubic(current, at(i), at(i + 1), end);
            current = end;
            i += 3;
        } else if (k == V2DCurve::SingleControl && i + 1 < n && kind(i + 1) == V2DCurve::Node) {
            // A quadratic as the cubic that traces it.
            const DPoint q = at(i);
            const DPoint end = at(i + 1);
            // Two thirds of the way from each end to the single control: on one axis, start 0,
            // control 3 and end 6 give the cubic controls 2 and 4.
            cubic(current, Lerp(current, q, 2.0 / 3.0), Lerp(end, q, 2.0 / 3.0), end);
            current = end;
            i += 2;
        } else {
            // Whatever starts no complete Bezier, stray controls included, becomes the end of a
            // straight piece, so the walk advances by at least one point each time.
            const DPoint end = at(i);
            line(current, end);
            current = end;
            i += 1;
        }
    }
}

// Measures to the segment and not to the endless line through it, which matters for controls that
// lie beyond an end: from (13,4) to the segment (0,0)-(10,0), t is clamped to 1 and the distance
// is 5.
double DistanceToSegment(const DPoint& p, const DPoint& a, const DPoint& b)
{
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double wx = p.x - a.x;
    const double wy = p.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? (wx * vx + wy * vy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(wx - t * vx, wy - t * vy);
}

// Writes a path into a borrowed point list, which must outlive this object. Cubic writes only what
// follows its start point, so the start has to be in the list already; ForEachSegment sees to that
// by reporting the first point as a line.
class Flattener
{
public:
    // The output is rounded to whole units, so a tolerance below half a unit would only add splits
    // without making the result finer.
    Flattener(V2DArrayPoint& out, double tolerance) : m_out(out), m_tolerance(std::max(tolerance, 0.5)) {}

    // Nodes go in unfiltered, unlike the points of Inner, so two equal nodes in a row stay two
    // points.
    void Node(const DPoint& p) { m_out.Add(CPoint(V2DLtBase::Round(p.x), V2DLtBase::Round(p.y))); }

    void Cubic(const DPoint& p0, const DPoint& c1, const DPoint& c2, const DPoint& p3)
    {
        Subdivide(p0, c1, c2, p3, 0);
        Node(p3);
    }

private:
    // Every point of a Bezier lies in the hull of its control points, so
    // once both controls are within the tolerance of the chord, so is the
    // whole piece.
    void Subdivide(const DPoint& p0, const DPoint& c1, const DPoint& c2, const DPoint& p3, int depth)
    {
        const double d = std::max(DistanceToSegment(c1, p0, p3), DistanceToSegment(c2, p0, p3));
        // The negated comparison also stops on a NaN distance, and the depth limit caps one cubic
        // at 65536 pieces.
        if (!(d > m_tolerance) || depth >= kMaxDepth) {
            return;
        }
        const CubicSplit h = SplitCubic(p0, c1, c2, p3, 0.5);
        // First half, middle, second half: this order writes the points in the direction of the
        // path.
        Subdivide(p0, h.a, h.ab, h.mid, depth + 1);
        Inner(h.mid);
        Subdivide(h.mid, h.bc, h.c, p3, depth + 1);
    }

    // Points made by subdividing; a repeat of the previous point adds nothing.
    void Inner(const DPoint& p)
    {
        const CPoint q(V2DLtBase::Round(p.x), V2DLtBase::Round(p.y));
        if (m_out.IsEmpty() || m_out[m_out.GetSize() - 1] != q) {
            m_out.Add(q);
        }
    }

    static constexpr int kMaxDepth = 16;
    V2DArrayPoint& m_out;
    double m_tolerance;
};

// Gathers extremes in double and rounds them once in GetRect. The first point sets all four sides,
// so the origin is not included by accident.
class BoxBuilder
{
public:
    void Add(const DPoint& p)
    {
        if (m_empty) {
            m_minX = m_maxX = p.x;
            m_minY = m_maxY = p.y;
            m_empty = false;
            return;
        }
        m_minX = std::min(m_minX, p.x);
        m_maxX = std::max(m_maxX, p.x);
        m_minY = std::min(m_minY, p.y);
        m_maxY = std::max(m_maxY, p.y);
    }

    void AddCubic(const DPoint& p0, const DPoint& c1, const DPoint& c2, const DPoint& p3)
    {
        // Only the end is added, because the start came in before, as the end of the previous
        // segment or as the first point of the walk.
        Add(p3);
        // Extremes where a coordinate's derivative, a quadratic in t, is zero.
        double roots[4];
        // Two axes with at most two roots each fit the four slots of roots.
        int count = 0;
        auto solve = [&](double v0, double v1, double v2, double v3) {
            // The derivative divided by 3 is a*t*t + b*t + c. For the values 0, 4, 4, 0 this gives
            // a = 0, b = -8 and c = 4, hence one root at t = 0.5, where the curve reaches 3.
            const double a = -v0 + 3 * v1 - 3 * v2 + v3;
            const double b = 2 * (v0 - 2 * v1 + v2);
            const double c = v1 - v0;
            // With a practically zero the equation is linear, and the quadratic formula would
            // divide by almost nothing. The tiny constant keeps the bound above zero when b and c
            // vanish too, so a constant coordinate ends here without a root.
            if (std::fabs(a) < 1e-12 * (std::fabs(b) + std::fabs(c) + 1e-300)) {
                if (b != 0) {
                    roots[count++] = -c / b;
                }
                return;
            }
            const double disc = b * b - 4 * a * c;
            if (disc < 0) {
                return;
            }
            const double s = std::sqrt(disc);
            roots[count++] = (-b + s) / (2 * a);
            roots[count++] = (-b - s) / (2 * a);
        };
        solve(p0.x, c1.x, c2.x, p3.x);
        solve(p0.y, c1.y, c2.y, p3.y);
        for (int i = 0; i < count; ++i) {
            const double t = roots[i];
            // The ends are in the box already, and roots outside this range lie on the extension
            // of the curve, not on the curve.
            if (t > 0 && t < 1) {
                const double u = 1 - t;
                const double w0 = u * u * u;
                const double w1 = 3 * u * u * t;
                const double w2 = 3 * u * t * t;
                const double w3 = t * t * t;
                // A root found for one axis may add both coordinates, since the point lies on the
                // curve and cannot widen the box beyond it.
                Add({w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p3.x,
                     w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p3.y});
            }
        }
    }

    bool IsEmpty() const { return m_empty; }
    CRect GetRect() const
    {
        if (m_empty) {
            return CRect();
        }
        return CRect(V2DLtBase::Round(m_minX), V2DLtBase::Round(m_minY), V2DLtBase::Round(m_maxX),
                     V2DLtBase::Round(m_maxY));
    }

private:
    bool m_empty = true;
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
};

V2DLtBase::Matrix MatrixOf(const V2DLtBase* transform)
{
    return transform ? transform->GetMatrix() : V2DLtBase::Matrix();
}
} // namespace

// Does not check the order of kinds; callers have to add controls in a sequence that IsWellFormed
// accepts.
void V2DCurve::AddPoint(const POINT& point, WORD type)
{
    m_points.emplace_back(point);
    m_types.push_back(type);
}

void V2DCurve::RemoveAll()
{
    m_points.clear();
    m_types.clear();
}

// On an empty curve the repeated corner makes the two array ends a seam, so the editing methods
// see four corners and not five.
void V2DCurve::AddRect(const RECT& rect)
{
    AddPoint(CPoint(rect.left, rect.top), Node);
    AddPoint(CPoint(rect.right, rect.top), Node);
    AddPoint(CPoint(rect.right, rect.bottom), Node);
    AddPoint(CPoint(rect.left, rect.bottom), Node);
    AddPoint(CPoint(rect.left, rect.top), Node);
    m_closed = true;
}

void V2DCurve::AddPolyline(const POINT* points, int count)
{
    // A count of zero or less adds nothing. The closed flag stays as it is, even when the last
    // point repeats the first.
    for (int i = 0; i < count; ++i) {
        AddPoint(points[i], Node);
    }
}

void V2DCurve::AddPolyline(const V2DArrayPoint& points)
{
    AddPolyline(points.GetData(), points.GetSize());
}

namespace {
// Largest distance between a circular Bezier arc of the usual control
// length and its circle, for radius r and arc angle phi (at most a quarter
// turn); an upper estimate.
double ArcError(double r, double phi)
{
    // For a quarter turn this comes to about 0.000545 * r, so quarter arcs stay within half a unit
    // up to a radius of about 917.
    const double s = std::sin(std::fabs(phi) / 4);
    const double c = std::cos(phi / 4);
    return r * (4.0 / 27.0) * std::pow(s, 6) / (c * c);
}
} // namespace

// Appends the arc as a start node followed by two controls and a node per cubic; a pie has the
// centre before and after it. Angles run from the positive x axis towards the positive y axis, and
// a negative length runs the other way. A length of zero leaves just the start node, plus the
// centres of a pie.
void V2DCurve::AppendEllipse(int radius1, int radius2, const VCAngle& start, const VCAngle& length, int cx,
                             int cy, bool pie)
{
    const double a0 = start.GetRadians();
    double sweep = length.GetRadians();
    // Tested before the first point is added, so a refused call leaves the curve unchanged.
    if (!std::isfinite(a0) || !std::isfinite(sweep)) {
        throw CInvalidArgException(u"AppendEllipse: angle is not finite");
    }
    constexpr double turn = 2 * std::numbers::pi;
    // More than one turn is cut to exactly one, keeping its direction; the margin lets a turn that
    // rounding left slightly short count as full.
    const bool full = std::fabs(sweep) >= turn - 1e-12;
    if (full) {
        sweep = sweep < 0 ? -turn : turn;
    }

    const double r1 = radius1;
    const double r2 = radius2;
    auto rim = [&](double a) { return DPoint{cx + r1 * std::cos(a), cy + r2 * std::sin(a)}; };
    auto tangent = [&](double a) { return DPoint{-r1 * std::sin(a), r2 * std::cos(a)}; };
    auto round = [](const DPoint& p) { return CPoint(V2DLtBase::Round(p.x), V2DLtBase::Round(p.y)); };

    int segments = 0;
    if (sweep != 0) {
        const double quarter = std::numbers::pi / 2;
        // At least one cubic per started quarter turn. The small subtraction stops a rounding
        // excess from adding another, so a half turn gives 2 and not 3.
        segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / quarter - 1e-9)));
        const double r = std::max(std::fabs(r1), std::fabs(r2));
        // A full circle of radius 2000 starts with 4 segments at an estimated error of about 1.09
        // and settles on 5 at about 0.29. The limit of 64 bounds the point count for huge radii.
        while (segments < 64 && ArcError(r, sweep / segments) > 0.5) {
            ++segments;
        }
    }

    // Only a full ellipse without a centre passes smoothly through its start; the other forms have
    // an open end or a corner there.
    const bool endsSharp = pie || !full;
    if (pie) {
        AddPoint(CPoint(cx, cy), Node | Sharp);
    }
    const CPoint first = round(rim(a0));
    AddPoint(first, Node | (endsSharp ? Sharp : Smooth));
    const double phi = segments > 0 ? sweep / segments : 0;
    // The control distance as a share of the tangent, about 0.5523 for a quarter turn. It is
    // negative for a negative sweep, which points the controls along the direction of travel.
    const double k = 4.0 / 3.0 * std::tan(phi / 4);
    for (int i = 0; i < segments; ++i) {
        const double s0 = a0 + phi * i;
        // The last end comes from the whole sweep, so rounding in phi does not shift where the arc
        // stops.
        const double s1 = i + 1 == segments ? a0 + sweep : a0 + phi * (i + 1);
        const DPoint p0 = rim(s0);
        const DPoint p1 = rim(s1);
        const DPoint t0 = tangent(s0);
        const DPoint t1 = tangent(s1);
        AddPoint(round({p0.x + k * t0.x, p0.y + k * t0.y}), FirstControl | Smooth);
        AddPoint(round({p1.x - k * t1.x, p1.y - k * t1.y}), SecondControl | Smooth);
        const bool last = i + 1 == segments;
        // A full turn ends exactly where it began.
        AddPoint(last && full ? first : round(p1), Node | (last && endsSharp ? Sharp : Smooth));
    }
    if (pie) {
        AddPoint(CPoint(cx, cy), Node | Sharp);
    }
    if (pie || full) {
        m_closed = true;
    }
}

void V2DCurve::Reverse()
{
    std::reverse(m_points.begin(), m_points.end());
    std::reverse(m_types.begin(), m_types.end());
    // Read backwards, node, first, second, node becomes node, second, first, node, which is
    // malformed until the two control kinds are swapped. Nodes and single controls read the same
    // both ways.
    for (WORD& type : m_types) {
        const WORD kind = GetKind(type);
        if (kind == FirstControl || kind == SecondControl) {
            type =
                static_cast<WORD>((type & ~KindMask) | (kind == FirstControl ? SecondControl : FirstControl));
        }
    }
}

// Appends to out without clearing it. The closed flag adds no point of its own: the result is
// closed only if the curve repeats its first node at the end.
void V2DCurve::ExpandAdaptive(V2DArrayPoint& out, double tolerance, const V2DLtBase* transform) const
{
    Flattener flattener(out, tolerance);
    ForEachSegment(
        m_points, m_types, MatrixOf(transform),
        [&](const DPoint&, const DPoint& end) { flattener.Node(end); },
        [&](const DPoint& p0, const DPoint& c1, const DPoint& c2, const DPoint& p3) {
            flattener.Cubic(p0, c1, c2, p3);
        });
}

// Covers the curve itself, so controls that stick out do not enlarge the box, and half-unit errors
// come only from rounding the extremes.
CRect V2DCurve::GetBBox(const V2DLtBase* transform) const
{
    BoxBuilder box;
    ForEachSegment(
        m_points, m_types, MatrixOf(transform), [&](const DPoint&, const DPoint& end) { box.Add(end); },
        [&](const DPoint& p0, const DPoint& c1, const DPoint& c2, const DPoint& p3) {
            box.AddCubic(p0, c1, c2, p3);
        });
    return box.GetRect();
}

bool V2DCurve::operator==(const V2DCurve& other) const
{
    return m_closed == other.m_closed && m_points == other.m_points && m_types == other.m_types;
}

// Accepts an empty list, or a node followed by any run of node, first-second-node and single-node
// groups; node, first, node is refused. Only kind bits are examined, so smoothness never causes a
// refusal.
bool V2DCurve::IsWellFormed(const std::vector<WORD>& types)
{
    const std::size_t n = types.size();
    if (n == 0) {
        return true;
    }
    if (GetKind(types[0]) != Node) {
        return false;
    }
    std::size_t i = 1;
    while (i < n) {
        switch (GetKind(types[i])) {
        case Node:
            i += 1;
            break;
        case FirstControl:
            if (i + 2 >= n || GetKind(types[i + 1]) != SecondControl || GetKind(types[i + 2]) != Node) {
                return false;
            }
            i += 3;
            break;
        case SingleControl:
            if (i + 1 >= n || GetKind(types[i + 1]) != Node) {
                return false;
            }
            i += 2;
            break;
        default:
            return false;
        }
    }
    return true;
}

void V2DCurve::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        GeomFormat::WriteVersion(ar);
        ar << m_closed;
        ar.WriteCount(m_points.size());
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            ar << m_points[i].x << m_points[i].y << m_types[i];
        }
        return;
    }
    GeomFormat::ReadVersion(ar);
    bool closed = false;
    ar >> closed;
    // Two 32-bit coordinates and a type word per point.
    const int count = GeomFormat::ReadCount(ar, 10);
    std::vector<CPoint> points(static_cast<std::size_t>(count));
    std::vector<WORD> types(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ar >> points[i].x >> points[i].y >> types[i];
    }
    // Checked before the members are assigned, so a bad sequence leaves the curve as it was.
    if (!IsWellFormed(types)) {
        throw CArchiveException(CArchiveException::genericException);
    }
    m_points = std::move(points);
    m_types = std::move(types);
    m_closed = closed;
}

// Runs the same three values in both directions. Storing fills the locals from the members;
// loading starts with empty locals and assigns the members only after both checks have passed.
bool V2DCurve::ExchangeProperties(PropertyExchange& ex)
{
    // The node holds the whole curve: reading starts from an empty one.
    bool closed = ex.IsStoring() && m_closed;
    std::vector<CPoint> points;
    std::vector<int> numbers;
    if (ex.IsStoring()) {
        points = m_points;
        numbers.assign(m_types.begin(), m_types.end());
    }
    const bool hasContent = !points.empty();
    if (!Kernel::Props::Exchange(ex, u"IsClosed", closed, false) ||
        !GeomFormat::ExchangePoints(ex, u"Points", points, hasContent) ||
        !GeomFormat::ExchangeNumbers(ex, u"Types", numbers, hasContent, 0, 0xFFFF)) {
        return false;
    }
    if (ex.IsStoring()) {
        return true;
    }
    // The two lists are separate texts and may disagree. When both keys are missing both lists
    // stay empty and give an empty curve, while one list without the other is refused here.
    if (numbers.size() != points.size()) {
        return false;
    }
    std::vector<WORD> types(numbers.begin(), numbers.end());
    if (!IsWellFormed(types)) {
        return false;
    }
    m_points = std::move(points);
    m_types = std::move(types);
    m_closed = closed;
    return true;
}

namespace {
WORD SmoothnessBits(WORD smoothness)
{
    return static_cast<WORD>(smoothness & V2DCurve::SmoothMask);
}
} // namespace

void V2DCurve::StartCurve(const POINT& point, WORD smoothness)
{
    RemoveAll();
    // RemoveAll leaves the closed flag alone, so a curve reused after closing has to be opened
    // here.
    m_closed = false;
    AddPoint(point, Node | SmoothnessBits(smoothness));
}

bool V2DCurve::AddLine(const POINT& end, WORD smoothness)
{
    // The new segment starts at the last point in the list, so an empty curve has nothing to draw
    // from; StartCurve supplies that point.
    if (IsEmpty()) {
        return false;
    }
    AddPoint(end, Node | SmoothnessBits(smoothness));
    return true;
}

bool V2DCurve::AddCubic(const POINT& control1, const POINT& control2, const POINT& end, WORD controlSmoothness,
                        WORD nodeSmoothness)
{
    if (IsEmpty()) {
        return false;
    }
    AddPoint(control1, FirstControl | SmoothnessBits(controlSmoothness));
    AddPoint(control2, SecondControl | SmoothnessBits(controlSmoothness));
    AddPoint(end, Node | SmoothnessBits(nodeSmoothness));
    return true;
}

// AppendAll keeps the first node of other, so a straight line bridges the gap from the current
// end. JoinShared drops it, and X Y joined with A B C becomes X Y B C, whether or not Y equals A.
// The closed flag is not taken over in either mode.
bool V2DCurve::AddCurve(const V2DCurve& other, int mode)
{
    if (mode != AppendAll && mode != JoinShared) {
        return false;
    }
    if (other.IsEmpty()) {
        return true;
    }
    if (IsEmpty()) {
        m_points = other.m_points;
        m_types = other.m_types;
        return true;
    }
    // Copied first, so a curve may be appended to itself.
    const std::vector<CPoint> points = other.m_points;
    const std::vector<WORD> types = other.m_types;
    const std::size_t from = mode == JoinShared ? 1 : 0;
    m_points.insert(m_points.end(), points.begin() + static_cast<std::ptrdiff_t>(from), points.end());
    m_types.insert(m_types.end(), types.begin() + static_cast<std::ptrdiff_t>(from), types.end());
    return true;
}

bool V2DCurve::AddClose()
{
    if (IsEmpty()) {
        return false;
    }
    // A lone point is repeated as well, because a seam needs two entries. When the ends meet
    // already nothing is added, so closing twice keeps the point count.
    if (m_points.size() == 1 || m_points.back() != m_points.front()) {
        AddPoint(m_points.front(), Node | SmoothnessBits(m_types.front()));
    }
    m_closed = true;
    return true;
}

// Puts the controls at one and two thirds of the chord, where a cubic traces the straight line:
// (0,0) to (9,3) gives (3,1) and (6,2). The differences are taken in double so that distant
// coordinates do not overflow.
void V2DCurve::GenControlPoints(const POINT& start, const POINT& end, CPoint& control1, CPoint& control2)
{
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    control1 = CPoint(V2DLtBase::Round(start.x + dx / 3), V2DLtBase::Round(start.y + dy / 3));
    control2 = CPoint(V2DLtBase::Round(start.x + dx * 2 / 3), V2DLtBase::Round(start.y + dy * 2 / 3));
}

bool V2DCurve::IsNodeIndex(int index) const
{
    return index >= 0 && index < GetPointCount() && GetKind(m_types[static_cast<std::size_t>(index)]) == Node;
}

int V2DCurve::GetOnCurveCount() const
{
    return static_cast<int>(
        std::count_if(m_types.begin(), m_types.end(), [](WORD type) { return GetKind(type) == Node; }));
}

int V2DCurve::GetNextOnCurvePoint(int index) const
{
    // An index of -1 is allowed so that a search can begin before the first point;
    // GetPrevOnCurvePoint accepts the point count for the same purpose at the other end.
    if (index < -1 || index >= GetPointCount()) {
        return -1;
    }
    for (int i = index + 1; i < GetPointCount(); ++i) {
        if (IsNodeIndex(i)) {
            return i;
        }
    }
    return -1;
}

int V2DCurve::GetPrevOnCurvePoint(int index) const
{
    if (index < 0 || index > GetPointCount()) {
        return -1;
    }
    for (int i = index - 1; i >= 0; --i) {
        if (IsNodeIndex(i)) {
            return i;
        }
    }
    return -1;
}

// Gives the smoothness bits of a node that touches a control, and 0 for one between straight
// lines, where smoothness has nothing to act on. Anything but a node gives -1.
int V2DCurve::GetPointMoveType(int index) const
{
    if (!IsNodeIndex(index)) {
        return -1;
    }
    const int last = GetPointCount() - 1;
    auto isControl = [&](int i) { return i >= 0 && i <= last && GetKind(m_types[static_cast<std::size_t>(i)]) != Node; };
    bool hasControl = isControl(index - 1) || isControl(index + 1);
    // The array neighbours of a seam end cover one side only, so the control after the first point
    // and the one before the last are both consulted.
    if (m_closed && last > 0 && m_points.front() == m_points.back() && (index == 0 || index == last)) {
        hasControl = isControl(1) || isControl(last - 1);
    }
    return hasControl ? (m_types[static_cast<std::size_t>(index)] & SmoothMask) : 0;
}

// Inserts a node into the segment that leaves startNode and returns its index. A straight segment
// takes the given point and ignores t; a cubic is split at t and ignores the point, so its shape
// is kept up to rounding.
int V2DCurve::AppendNode(int startNode, const POINT& point, double t)
{
    if (!IsNodeIndex(startNode) || !std::isfinite(t)) {
        return -1;
    }
    const int next = startNode + 1;
    if (next >= GetPointCount()) {
        return -1;
    }
    const auto at = [&](int i) { return m_points[static_cast<std::size_t>(i)]; };
    if (GetKind(m_types[static_cast<std::size_t>(next)]) == Node) {
        m_points.insert(m_points.begin() + next, CPoint(point));
        m_types.insert(m_types.begin() + next, static_cast<WORD>(Node | Sharp));
        return next;
    }
    if (GetKind(m_types[static_cast<std::size_t>(next)]) != FirstControl || next + 2 >= GetPointCount()) {
        // A quadratic or an unfinished piece has no cubic to split.
        return -1;
    }
    t = std::clamp(t, 0.0, 1.0);
    const DPoint p0 = ToD(at(startNode)), c1 = ToD(at(next)), c2 = ToD(at(next + 1)), p3 = ToD(at(next + 2));
    const auto [a, ab, mid, bc, c] = SplitCubic(p0, c1, c2, p3, t);
    const WORD firstType = m_types[static_cast<std::size_t>(next)];
    const WORD secondType = m_types[static_cast<std::size_t>(next + 1)];
    // The old control slots take the outer controls a and c, and ab, mid and bc go between them.
    // Node, first, second, node thus becomes node, first, second, node, first, second, node, with
    // the new node at next + 2.
    m_points[static_cast<std::size_t>(next)] = RoundPoint(a);
    m_points[static_cast<std::size_t>(next + 1)] = RoundPoint(c);
    const CPoint inserted[] = {RoundPoint(ab), RoundPoint(mid), RoundPoint(bc)};
    const WORD insertedTypes[] = {static_cast<WORD>(SecondControl | (secondType & SmoothMask)),
                                  static_cast<WORD>(Node | Smooth),
                                  static_cast<WORD>(FirstControl | (firstType & SmoothMask))};
    m_points.insert(m_points.begin() + next + 1, std::begin(inserted), std::end(inserted));
    m_types.insert(m_types.begin() + next + 1, std::begin(insertedTypes), std::end(insertedTypes));
    return next + 2;
}

bool V2DCurve::DeleteNodes(int index, int count)
{
    // Written with a subtraction, since index + count could overflow int.
    if (index < 0 || count < 0 || index > GetPointCount() || count > GetPointCount() - index) {
        return false;
    }
    // Tried on a copy of the types first, so a refusal changes nothing. In node, first, second,
    // node, removing both controls leaves a line, while removing only one is refused.
    std::vector<WORD> types = m_types;
    types.erase(types.begin() + index, types.begin() + index + count);
    if (!IsWellFormed(types)) {
        return false;
    }
    m_types = std::move(types);
    m_points.erase(m_points.begin() + index, m_points.begin() + index + count);
    return true;
}

// Tells whether the index is one of the two array ends that stand for the same node. The flag
// alone is not enough: the end points must be equal too.
bool V2DCurve::IsSeam(int index) const
{
    const int last = GetPointCount() - 1;
    return m_closed && last > 0 && m_points.front() == m_points.back() && (index == 0 || index == last);
}

int V2DCurve::PrevNodeAround(int node) const
{
    if (IsSeam(node)) {
        // The last entry is the seam node itself, so searching back from it finds the true
        // neighbour: in the nodes A B C A, both ends give C.
        return GetPrevOnCurvePoint(GetPointCount() - 1);
    }
    return GetPrevOnCurvePoint(node);
}

int V2DCurve::NextNodeAround(int node) const
{
    if (IsSeam(node)) {
        // Searching on from the first entry gives B for both ends of A B C A.
        return GetNextOnCurvePoint(0);
    }
    return GetNextOnCurvePoint(node);
}

// Puts each smart control a third of its segment's chord away from its node, along the line from
// the node's previous to its next node. For (0,0), (30,0), (30,30) with cubics between them, the
// middle node's controls land at (23,-7) and (37,7).
void V2DCurve::UpdateSmartPoints(bool includeSmartNodes)
{
    // With includeSmartNodes a control follows its smart node even when its own bits say
    // otherwise.
    auto isSmartControl = [&](int control, int owner) {
        return (m_types[static_cast<std::size_t>(control)] & SmoothMask) == Smart ||
               (includeSmartNodes && (m_types[static_cast<std::size_t>(owner)] & SmoothMask) == Smart);
    };
    // The direction of the curve through a node: from its previous node
    // towards its next one (the node itself where there is none).
    auto direction = [&](int node) {
        const int prev = PrevNodeAround(node);
        const int next = NextNodeAround(node);
        const DPoint k = ToD(m_points[static_cast<std::size_t>(node)]);
        const DPoint p = prev >= 0 ? ToD(m_points[static_cast<std::size_t>(prev)]) : k;
        const DPoint n = next >= 0 ? ToD(m_points[static_cast<std::size_t>(next)]) : k;
        DPoint d{n.x - p.x, n.y - p.y};
        const double len = std::hypot(d.x, d.y);
        return len > 0 ? DPoint{d.x / len, d.y / len} : DPoint{0, 0};
    };
    // Computed from the nodes only, so the order of updates does not matter.
    std::vector<std::pair<int, CPoint>> placed;
    const int n = GetPointCount();
    for (int s = 0; s + 3 < n; ++s) {
        if (GetKind(m_types[s]) != Node || GetKind(m_types[s + 1]) != FirstControl ||
            GetKind(m_types[s + 2]) != SecondControl || GetKind(m_types[s + 3]) != Node) {
            continue;
        }
        const DPoint a = ToD(m_points[s]);
        const DPoint b = ToD(m_points[s + 3]);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double third = length / 3;
        // A node whose neighbours coincide takes the chord's direction.
        auto along = [&](int node) {
            const DPoint d = direction(node);
            // A zero chord is let through to avoid dividing by it; a third of it is zero as well,
            // so the control lands on its node.
            if ((d.x != 0 || d.y != 0) || length == 0) {
                return d;
            }
            return DPoint{(b.x - a.x) / length, (b.y - a.y) / length};
        };
        if (isSmartControl(s + 1, s)) {
            const DPoint d = along(s);
            placed.emplace_back(s + 1, RoundPoint({a.x + d.x * third, a.y + d.y * third}));
        }
        if (isSmartControl(s + 2, s + 3)) {
            const DPoint d = along(s + 3);
            placed.emplace_back(s + 2, RoundPoint({b.x - d.x * third, b.y - d.y * third}));
        }
    }
    for (const auto& [index, point] : placed) {
        m_points[static_cast<std::size_t>(index)] = point;
    }
}

// Sets a node's smoothness and gives it something to act on: straight sides gain controls, and the
// adjoining cubic controls take the same smoothness. The curve may grow by up to four points, so
// callers must go on with the returned index.
int V2DCurve::ChangeOnCurveType(int index, int type)
{
    if (!IsNodeIndex(index) || type < Sharp || type > Smart) {
        return -1;
    }
    const WORD smooth = static_cast<WORD>(type);
    const bool seam = IsSeam(index);
    const int last = GetPointCount() - 1;
    // The node's two ends: where its outgoing segment starts and its
    // incoming one ends (the two ends of the array on a closed curve).
    int outStart = seam ? 0 : index;
    int inEnd = seam ? last : index;
    auto setSmooth = [&](int i) {
        WORD& t = m_types[static_cast<std::size_t>(i)];
        t = static_cast<WORD>((t & ~SmoothMask) | smooth);
    };
    // A straight outgoing segment gets controls first: inserting after
    // outStart moves inEnd only when it lies beyond.
    if (outStart < last && GetKind(m_types[static_cast<std::size_t>(outStart + 1)]) == Node) {
        CPoint c1, c2;
        GenControlPoints(m_points[outStart], m_points[outStart + 1], c1, c2);
        m_points.insert(m_points.begin() + outStart + 1, {c1, c2});
        m_types.insert(m_types.begin() + outStart + 1,
                       {static_cast<WORD>(FirstControl | Sharp), static_cast<WORD>(SecondControl | Sharp)});
        if (inEnd > outStart) {
            inEnd += 2;
        }
    }
    // The pair goes in before the node, so the node itself moves by two. Away from the seam
    // outStart is that same entry and moves along; at the seam it stays at 0.
    if (inEnd > 0 && GetKind(m_types[static_cast<std::size_t>(inEnd - 1)]) == Node) {
        CPoint c1, c2;
        GenControlPoints(m_points[inEnd - 1], m_points[inEnd], c1, c2);
        m_points.insert(m_points.begin() + inEnd, {c1, c2});
        m_types.insert(m_types.begin() + inEnd,
                       {static_cast<WORD>(FirstControl | Sharp), static_cast<WORD>(SecondControl | Sharp)});
        if (outStart >= inEnd) {
            outStart += 2;
        }
        inEnd += 2;
    }
    const int count = GetPointCount();
    // Looked up only now because the insertions moved the entries. It is -1 on a side without a
    // cubic, such as an open end or a quadratic.
    const int outControl = outStart + 1 < count && GetKind(m_types[outStart + 1]) == FirstControl ? outStart + 1 : -1;
    const int inControl = inEnd > 0 && GetKind(m_types[inEnd - 1]) == SecondControl ? inEnd - 1 : -1;
    setSmooth(outStart);
    setSmooth(inEnd);
    for (const int c : {outControl, inControl}) {
        if (c >= 0) {
            setSmooth(c);
        }
    }
    if (outControl >= 0 && inControl >= 0 && (type == Smooth || type == Symmetric)) {
        // The incoming control turns to face the outgoing one through the
        // node; a symmetric node also takes the same length.
        const DPoint k = ToD(m_points[outStart]);
        const DPoint out = ToD(m_points[outControl]);
        const DPoint in = ToD(m_points[inControl]);
        const double outLength = std::hypot(out.x - k.x, out.y - k.y);
        const double inLength = type == Symmetric ? outLength : std::hypot(in.x - k.x, in.y - k.y);
        // An outgoing control on the node itself has no direction to mirror, so the incoming one
        // then stays where it is.
        if (outLength > 0) {
            const double scale = inLength / outLength;
            // With the node at (10,10), the outgoing control at (13,14) and an incoming length of
            // 10, the scale is 10 / 5 = 2 and the control moves to (4,2).
            m_points[inControl] = RoundPoint({k.x - (out.x - k.x) * scale, k.y - (out.y - k.y) * scale});
        }
    }
    // This runs over the whole curve, so controls at other smart nodes are placed anew as well.
    if (type == Smart) {
        UpdateSmartPoints(true);
    }
    // A seam keeps the end by which it was named. Another node reports its shifted place: changing
    // B at index 1 in the straight path A B C returns 3.
    return index == 0 ? 0 : (seam ? GetPointCount() - 1 : inEnd);
}

namespace {
// The segment from node start to node end as its two controls: its own
// when it is a cubic, else the ones that trace it as a line.
struct Controls
{
    CPoint first, second;
    WORD firstType, secondType;
};
} // namespace

// Takes a node out and merges the segments on its two sides into one. Returns the index of the
// node before the gap, 0 when an open curve lost its first node, and -1 for an index that is no
// node or when nothing remains.
int V2DCurve::RemoveOnCurvePoint(int index)
{
    if (!IsNodeIndex(index)) {
        return -1;
    }
    const int last = GetPointCount() - 1;
    // The controls a merged segment keeps: the first from the segment into
    // the node, the second from the segment out of it; a straight side
    // gives the controls of the straight line between the outer nodes.
    auto merged = [&](int prev, int inEnd, int outStart, int next) {
        CPoint g1, g2;
        GenControlPoints(m_points[prev], m_points[next], g1, g2);
        Controls c{g1, g2, static_cast<WORD>(FirstControl | Sharp), static_cast<WORD>(SecondControl | Sharp)};
        if (GetKind(m_types[prev + 1]) == FirstControl && prev + 1 < inEnd) {
            c.first = m_points[prev + 1];
            c.firstType = m_types[prev + 1];
        }
        if (GetKind(m_types[next - 1]) == SecondControl && next - 1 > outStart) {
            c.second = m_points[next - 1];
            c.secondType = m_types[next - 1];
        }
        // One curved side is enough to make the merged segment a cubic; only two straight sides
        // merge into a line.
        const bool straight = GetKind(m_types[prev + 1]) == Node && GetKind(m_types[next - 1]) == Node;
        return std::pair{straight, c};
    };
    if (IsSeam(index)) {
        const int next = GetNextOnCurvePoint(0);
        const int prev = GetPrevOnCurvePoint(last);
        if (next < 0 || prev < 0 || next >= prev) {
            // One node left once this goes: nothing remains of the curve.
            RemoveAll();
            return -1;
        }
        // The list is rebuilt to begin at the node after the seam, with the merged segment running
        // from prev round to next: A B C D A becomes B C D B.
        const auto [straight, c] = merged(prev, last, 0, next);
        std::vector<CPoint> points(m_points.begin() + next, m_points.begin() + prev + 1);
        std::vector<WORD> types(m_types.begin() + next, m_types.begin() + prev + 1);
        if (!straight) {
            points.insert(points.end(), {c.first, c.second});
            types.insert(types.end(), {c.firstType, c.secondType});
        }
        // Repeating the new first node gives the closed curve a seam again.
        points.push_back(m_points[next]);
        types.push_back(m_types[next]);
        m_points = std::move(points);
        m_types = std::move(types);
        // The place of prev in the rebuilt list: for A B C D A it is 3 - 1 = 2, which is D.
        return prev - next;
    }
    const int prev = GetPrevOnCurvePoint(index);
    const int next = GetNextOnCurvePoint(index);
    if (prev < 0 || next < 0) {
        // An end node goes with the controls of its one segment.
        const int from = prev < 0 ? 0 : prev + 1;
        const int to = next < 0 ? last + 1 : next;
        m_points.erase(m_points.begin() + from, m_points.begin() + to);
        m_types.erase(m_types.begin() + from, m_types.begin() + to);
        return IsEmpty() ? -1 : (prev < 0 ? 0 : prev);
    }
    const auto [straight, c] = merged(prev, index, index, next);
    // Everything between the two outer nodes goes, and at most one pair of controls comes back, so
    // prev keeps its index. The controls worth keeping were copied by merged beforehand, which is
    // why it has to run first.
    m_points.erase(m_points.begin() + prev + 1, m_points.begin() + next);
    m_types.erase(m_types.begin() + prev + 1, m_types.begin() + next);
    if (!straight) {
        m_points.insert(m_points.begin() + prev + 1, {c.first, c.second});
        m_types.insert(m_types.begin() + prev + 1, {c.firstType, c.secondType});
    }
    return prev;
}

// Copies a node with the segments on both sides of it, out to the neighbouring nodes, and records
// for each copied point its index in this curve. At an open end only one side is copied. The piece
// must be a different curve, since it is cleared before this one is read.
bool V2DCurve::GetNeighbors(int node, V2DCurve& piece, std::vector<int>& indices) const
{
    piece.RemoveAll();
    piece.m_closed = false;
    indices.clear();
    if (!IsNodeIndex(node)) {
        return false;
    }
    auto add = [&](int i) {
        piece.AddPoint(m_points[static_cast<std::size_t>(i)], m_types[static_cast<std::size_t>(i)]);
        indices.push_back(i);
    };
    const int last = GetPointCount() - 1;
    if (IsSeam(node)) {
        const int prev = GetPrevOnCurvePoint(last);
        const int next = GetNextOnCurvePoint(0);
        // Copies the seam node once, under whichever index was asked for: A B C A gives C A B with
        // the indices 2, then 0 or 3, then 1.
        for (int i = prev < 0 ? last : prev; i < last; ++i) {
            add(i);
        }
        add(node);
        for (int i = 1; next >= 0 && i <= next; ++i) {
            add(i);
        }
        return true;
    }
    const int prev = GetPrevOnCurvePoint(node);
    const int next = GetNextOnCurvePoint(node);
    for (int i = prev < 0 ? node : prev; i <= (next < 0 ? node : next); ++i) {
        add(i);
    }
    return true;
}

// Searches twice, for the nearest stored point, controls included, and for the nearest segment, in
// the curve's own units. Both results may be set at once, and which one to prefer is left to the
// caller.
bool V2DCurve::HitTest(const POINT& point, double tolerance, HitInfo& hit) const
{
    hit = HitInfo();
    // The negated test refuses a NaN tolerance together with negative ones.
    if (!(tolerance >= 0)) {
        return false;
    }
    const V2DDblPoint p{static_cast<double>(point.x), static_cast<double>(point.y)};
    const int n = GetPointCount();
    double bestPoint = tolerance;
    for (int i = 0; i < n; ++i) {
        const double d = std::hypot(m_points[i].x - p.x, m_points[i].y - p.y);
        // A distance equal to the tolerance still counts. After the first find only a strictly
        // closer point replaces it, so the lowest index wins among equals.
        if (d <= bestPoint && (hit.point < 0 || d < bestPoint)) {
            bestPoint = d;
            hit.point = i;
        }
    }
    // Starts again from the full tolerance, so a close point does not hide the segment it belongs
    // to.
    double bestSegment = tolerance;
    int s = IsNodeIndex(0) ? 0 : GetNextOnCurvePoint(0);
    while (s >= 0) {
        const int e = GetNextOnCurvePoint(s);
        if (e < 0) {
            break;
        }
        const int start = s;
        // Advanced before the segment is examined, so that the continue below cannot come back to
        // the same one forever.
        s = e;
        V2DBezCurve segment;
        if (e == start + 1) {
            segment.SetLine(m_points[start], m_points[e]);
        } else if (e == start + 3 && GetKind(m_types[start + 1]) == FirstControl) {
            segment.SetCubic(m_points[start], m_points[start + 1], m_points[start + 2], m_points[e]);
        } else if (e == start + 2 && GetKind(m_types[start + 1]) == SingleControl) {
            const DPoint a = ToD(m_points[start]), q = ToD(m_points[start + 1]), b = ToD(m_points[e]);
            // SetCubic takes integer points, so these controls are rounded, whereas ForEachSegment
            // keeps them in double.
            segment.SetCubic(m_points[start], RoundPoint(Lerp(a, q, 2.0 / 3.0)), RoundPoint(Lerp(b, q, 2.0 / 3.0)),
                             m_points[e]);
        } else {
            continue;
        }
        double d = 0;
        const double t = segment.NearestParameter(p, &d);
        if (d <= bestSegment && (hit.segment < 0 || d < bestSegment)) {
            bestSegment = d;
            // The start node and t are the values AppendNode takes to insert a node at this place;
            // it declines when the segment is a quadratic.
            hit.segment = start;
            hit.t = t;
            const V2DDblPoint at = segment.PointAt(t);
            hit.location = CPoint(V2DLtBase::Round(at.x), V2DLtBase::Round(at.y));
        }
    }
    return hit.point >= 0 || hit.segment >= 0;
}
