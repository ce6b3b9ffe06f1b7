/*
 * Turns a curve into a polyline with running distances and answers every later query from that
 * table. Set must run first, since an object without samples makes the queries return false.
 * Lookups by distance use binary search over the sorted distances and then interpolate inside one
 * segment; lookups by point scan the segments in order. Both divide by segment lengths, which
 * works because Set keeps no two equal neighbours.
 */
#include "platform/geom/V2DCurveMetrics.h"

#include <algorithm>
#include <cmath>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DVector.h"

namespace {

// Fine enough that lengths and tangents follow the Beziers closely.
constexpr double kFlattenTolerance = 0.5;

} // namespace

void V2DCurveMetrics::Set(const V2DCurve& curve, bool asClosed)
{
    m_samples.clear();
    m_closed = asClosed || curve.IsClosed();
    V2DArrayPoint flat;
    curve.ExpandAdaptive(flat, kFlattenTolerance);
    // Closing before measuring puts the closing edge into the length.
    if (m_closed && !flat.IsEmpty())
        flat.Close();
    m_samples.reserve(size_t(flat.GetSize()));
    for (int i = 0; i < flat.GetSize(); ++i) {
        const V2DDblPoint point{double(flat[i].x), double(flat[i].y)};
        if (m_samples.empty()) {
            m_samples.push_back({point, 0});
            continue;
        }
        const Sample& last = m_samples.back();
        const double step = std::hypot(point.x - last.point.x, point.y - last.point.y);
        // Skipping zero steps keeps the distances rising, so no later division meets a zero-length
        // segment. Points (0,0), (3,4), (3,4), (3,10) give distances 0, 5 and 11.
        if (step > 0)
            m_samples.push_back({point, last.distance + step});
    }
}

int V2DCurveMetrics::FindSampleAtOrAfter(double distance) const
{
    const auto it = std::lower_bound(m_samples.begin(), m_samples.end(), distance,
                                     [](const Sample& s, double d) { return s.distance < d; });
    return int(it - m_samples.begin());
}

// Differs from FindSampleAtOrAfter only on an exact hit: with distances 0, 5 and 11, distance 5
// gives 2 here and 1 there.
int V2DCurveMetrics::FindSampleAfter(double distance) const
{
    const auto it = std::upper_bound(m_samples.begin(), m_samples.end(), distance,
                                     [](double d, const Sample& s) { return d < s.distance; });
    return int(it - m_samples.begin());
}

bool V2DCurveMetrics::GetDataAtDistance(V2DDblPoint* point, double* angle, double distance, bool extend) const
{
    if (m_samples.empty() || std::isnan(distance))
        return false;
    if (m_samples.size() == 1) {
        if (point)
            *point = m_samples.front().point;
        if (angle)
            *angle = 0;
        return true;
    }
    const double length = GetLength();
    if (distance < 0 || distance > length) {
        if (!extend)
            return false;
        // An infinite distance goes to the clamp even on a closed curve, because fmod would make
        // it NaN.
        if (m_closed && std::isfinite(distance)) {
            // fmod keeps the sign of the distance, hence the correction below: on length 10, 23
            // becomes 3, and -3 becomes 7.
            distance = std::fmod(distance, length);
            if (distance < 0)
                distance += length;
        } else {
            distance = std::clamp(distance, 0.0, length);
        }
    }
    // The segment that holds the distance; the end of the curve belongs to
    // the last segment.
    int end = std::clamp(FindSampleAfter(distance), 1, int(m_samples.size()) - 1);
    const Sample& a = m_samples[size_t(end - 1)];
    const Sample& b = m_samples[size_t(end)];
    // With distances 0, 5 and 11, distance 11 is held to the segment from 5 to 11 and t is 6 / 6 =
    // 1.
    const double t = (distance - a.distance) / (b.distance - a.distance);
    if (point)
        *point = V2DDblPoint{a.point.x + (b.point.x - a.point.x) * t, a.point.y + (b.point.y - a.point.y) * t};
    if (angle)
        *angle = std::atan2(b.point.y - a.point.y, b.point.x - a.point.x);
    return true;
}

bool V2DCurveMetrics::GetDataAtDistance(CPoint* point, double* angle, double distance, bool extend) const
{
    V2DDblPoint exact;
    if (!GetDataAtDistance(&exact, angle, distance, extend))
        return false;
    // Rounding comes last, so the angle is still that of the unrounded segment.
    if (point)
        *point = V2DVector::ToCPoint(exact);
    return true;
}

bool V2DCurveMetrics::GetDistanceAtPoint(double* distance, const CPoint& point, double* away, int firstSample,
                                         int lastSample) const
{
    if (!distance || m_samples.empty())
        return false;
    const int count = int(m_samples.size());
    const int first = firstSample < 0 ? 0 : std::min(firstSample, count - 1);
    // A lastSample before the first is raised to it, which leaves a single sample to test.
    const int last = lastSample < 0 ? count - 1 : std::clamp(lastSample, first, count - 1);
    const double px = point.x, py = point.y;
    double bestAway = std::hypot(px - m_samples[size_t(first)].point.x, py - m_samples[size_t(first)].point.y);
    double bestDistance = m_samples[size_t(first)].distance;
    for (int i = first + 1; i <= last; ++i) {
        const Sample& a = m_samples[size_t(i - 1)];
        const Sample& b = m_samples[size_t(i)];
        const double vx = b.point.x - a.point.x, vy = b.point.y - a.point.y;
        const double length2 = vx * vx + vy * vy;
        const double t = std::clamp(((px - a.point.x) * vx + (py - a.point.y) * vy) / length2, 0.0, 1.0);
        const double d = std::hypot(px - a.point.x - t * vx, py - a.point.y - t * vy);
        // The strict comparison lets the earliest of equal candidates win, so the start of a
        // closed curve answers 0, not the full length.
        if (d < bestAway) {
            bestAway = d;
            bestDistance = a.distance + t * (b.distance - a.distance);
        }
    }
    *distance = bestDistance;
    if (away)
        *away = bestAway;
    return true;
}
