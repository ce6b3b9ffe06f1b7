/*
 * Evaluates one segment and finds the parameter on it nearest to a point. SetLine or SetCubic
 * fills the four points and sets the flag by which the other methods choose the linear or the
 * cubic formula. For a line the nearest parameter is a projection, for a cubic a numeric search.
 */
#include "platform/geom/V2DBezCurve.h"

#include <algorithm>
#include <cmath>

namespace {
V2DDblPoint ToDouble(const POINT& p)
{
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

double Distance(const V2DDblPoint& a, const V2DDblPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

void V2DBezCurve::SetLine(const POINT& start, const POINT& end)
{
    m_p[0] = ToDouble(start);
    m_p[3] = ToDouble(end);
    m_p[1] = m_p[0];
    m_p[2] = m_p[3];
    m_line = true;
}

void V2DBezCurve::SetCubic(const POINT& start, const POINT& control1, const POINT& control2, const POINT& end)
{
    m_p[0] = ToDouble(start);
    m_p[1] = ToDouble(control1);
    m_p[2] = ToDouble(control2);
    m_p[3] = ToDouble(end);
    m_line = false;
}

V2DDblPoint V2DBezCurve::PointAt(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    if (m_line) {
        return {m_p[0].x + (m_p[3].x - m_p[0].x) * t, m_p[0].y + (m_p[3].y - m_p[0].y) * t};
    }
    // The Bernstein weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const double u = 1 - t;
    const double w0 = u * u * u;
    const double w1 = 3 * u * u * t;
    const double w2 = 3 * u * t * t;
    const double w3 = t * t * t;
    return {w0 * m_p[0].x + w1 * m_p[1].x + w2 * m_p[2].x + w3 * m_p[3].x,
            w0 * m_p[0].y + w1 * m_p[1].y + w2 * m_p[2].y + w3 * m_p[3].y};
}

double V2DBezCurve::NearestParameter(const V2DDblPoint& point, double* distance) const
{
    double best = 0;
    if (m_line) {
        const double vx = m_p[3].x - m_p[0].x;
        const double vy = m_p[3].y - m_p[0].y;
        const double len2 = vx * vx + vy * vy;
        // Clamping keeps the answer on the segment; one of no length has no direction and yields
        // 0.
        best = len2 > 0 ? std::clamp(((point.x - m_p[0].x) * vx + (point.y - m_p[0].y) * vy) / len2, 0.0, 1.0)
                        : 0.0;
    } else {
        // Coarse samples find the basin, halving steps refine within it.
        constexpr int kSamples = 64;
        double bestDistance = Distance(PointAt(0), point);
        for (int i = 1; i <= kSamples; ++i) {
            const double t = static_cast<double>(i) / kSamples;
            const double d = Distance(PointAt(t), point);
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
        // Steps of 1/128, 1/256 and so on add up to less than the sample spacing of 1/64, so the
        // result stays within one spacing of the best sample.
        for (double step = 0.5 / kSamples; step > 1e-9; step /= 2) {
            // Both candidates are computed before the loop body runs, so accepting the left one
            // does not shift the right one.
            for (const double t : {best - step, best + step}) {
                if (t < 0 || t > 1) {
                    continue;
                }
                const double d = Distance(PointAt(t), point);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = t;
                }
            }
        }
    }
    if (distance) {
        *distance = Distance(PointAt(best), point);
    }
    return best;
}
