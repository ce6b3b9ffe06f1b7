#include "platform/geom/V2DCurve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "platform/geom/GeomFormat.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtBase.h"
#include "platform/geom/VCAngle.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {
struct DPoint
{
    double x;
    double y;
};

DPoint Lerp(const DPoint& a, const DPoint& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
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
            cubic(current, Lerp(current, q, 2.0 / 3.0), Lerp(end, q, 2.0 / 3.0), end);
            current = end;
            i += 2;
        } else {
            const DPoint end = at(i);
            line(current, end);
            current = end;
            i += 1;
        }
    }
}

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

class Flattener
{
public:
    Flattener(V2DArrayPoint& out, double tolerance) : m_out(out), m_tolerance(std::max(tolerance, 0.5)) {}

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
        if (!(d > m_tolerance) || depth >= kMaxDepth) {
            return;
        }
        const DPoint a = Lerp(p0, c1, 0.5);
        const DPoint b = Lerp(c1, c2, 0.5);
        const DPoint c = Lerp(c2, p3, 0.5);
        const DPoint ab = Lerp(a, b, 0.5);
        const DPoint bc = Lerp(b, c, 0.5);
        const DPoint mid = Lerp(ab, bc, 0.5);
        Subdivide(p0, a, ab, mid, depth + 1);
        Inner(mid);
        Subdivide(mid, bc, c, p3, depth + 1);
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
        Add(p3);
        // Extremes where a coordinate's derivative, a quadratic in t, is zero.
        double roots[4];
        int count = 0;
        auto solve = [&](double v0, double v1, double v2, double v3) {
            const double a = -v0 + 3 * v1 - 3 * v2 + v3;
            const double b = 2 * (v0 - 2 * v1 + v2);
            const double c = v1 - v0;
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
            if (t > 0 && t < 1) {
                const double u = 1 - t;
                const double w0 = u * u * u;
                const double w1 = 3 * u * u * t;
                const double w2 = 3 * u * t * t;
                const double w3 = t * t * t;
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
    const double s = std::sin(std::fabs(phi) / 4);
    const double c = std::cos(phi / 4);
    return r * (4.0 / 27.0) * std::pow(s, 6) / (c * c);
}
} // namespace

void V2DCurve::AppendEllipse(int radius1, int radius2, const VCAngle& start, const VCAngle& length, int cx,
                             int cy, bool pie)
{
    const double a0 = start.GetRadians();
    double sweep = length.GetRadians();
    if (!std::isfinite(a0) || !std::isfinite(sweep)) {
        throw CInvalidArgException(u"AppendEllipse: angle is not finite");
    }
    constexpr double turn = 2 * std::numbers::pi;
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
        segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / quarter - 1e-9)));
        const double r = std::max(std::fabs(r1), std::fabs(r2));
        while (segments < 64 && ArcError(r, sweep / segments) > 0.5) {
            ++segments;
        }
    }

    const bool endsSharp = pie || !full;
    if (pie) {
        AddPoint(CPoint(cx, cy), Node | Sharp);
    }
    const CPoint first = round(rim(a0));
    AddPoint(first, Node | (endsSharp ? Sharp : Smooth));
    const double phi = segments > 0 ? sweep / segments : 0;
    const double k = 4.0 / 3.0 * std::tan(phi / 4);
    for (int i = 0; i < segments; ++i) {
        const double s0 = a0 + phi * i;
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
    for (WORD& type : m_types) {
        const WORD kind = GetKind(type);
        if (kind == FirstControl || kind == SecondControl) {
            type =
                static_cast<WORD>((type & ~KindMask) | (kind == FirstControl ? SecondControl : FirstControl));
        }
    }
}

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
    if (!IsWellFormed(types)) {
        throw CArchiveException(CArchiveException::genericException);
    }
    m_points = std::move(points);
    m_types = std::move(types);
    m_closed = closed;
}

bool V2DCurve::GetProperties(IClassProperty* node)
{
    return static_cast<const V2DCurve*>(this)->GetProperties(node);
}

bool V2DCurve::GetProperties(IClassProperty* node) const
{
    // Storing only reads the fields.
    PropertyExchange ex(node, PropertyExchange::Store);
    return const_cast<V2DCurve*>(this)->ExchangeProperties(ex);
}

bool V2DCurve::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeProperties(ex);
}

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
