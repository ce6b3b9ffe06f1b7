#include "platform/geom/V2DEnvelopeStyle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;

// Scales the coordinate about the middle of the square.
double AboutMiddle(double t, double scale)
{
    return 0.5 + (t - 0.5) * scale;
}

// A profile that is 1 at the middle of [0, 1] and 0 at both ends.
double Bulge(double t)
{
    return std::sin(kPi * t);
}

// The unit square onto the trapezoid whose far side (x = 1) spans
// [inset, 1 - inset], with perspective foreshortening along x.
V2DDblPoint Perspective(double u, double v, double inset)
{
    // The homography takes (0,0),(1,0),(1,1),(0,1) to
    // (0,0),(1,inset),(1,1-inset),(0,1); w shrinks towards the far side.
    const double far = 1.0 - 2.0 * inset;
    const double w = 1.0 + (1.0 / far - 1.0) * u;
    const double x = (u / far) / w;
    const double y = (v + (u * inset / far)) / w;
    return {x, y};
}
} // namespace

V2DDblPoint V2DEnvelopeStyle::Map(int style, double u, double v)
{
    if (!std::isfinite(u))
        u = 0;
    if (!std::isfinite(v))
        v = 0;
    u = std::clamp(u, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    switch (style) {
    case Pinch:
        return {AboutMiddle(u, 1.0 - 0.4 * Bulge(v)), AboutMiddle(v, 1.0 - 0.4 * Bulge(u))};
    case ParallelUp:
        return {u, 0.75 * v + 0.25 * (1.0 - u)};
    case ParallelDown:
        return {u, 0.75 * v + 0.25 * u};
    case ConeRight:
        return {u, AboutMiddle(v, 1.0 - 0.6 * u)};
    case ConeLeft:
        return {u, AboutMiddle(v, 1.0 - 0.6 * (1.0 - u))};
    case ConeDown:
        return {AboutMiddle(u, 1.0 - 0.6 * v), v};
    case ConeUp:
        return {AboutMiddle(u, 1.0 - 0.6 * (1.0 - v)), v};
    case PerspectiveRight:
        return Perspective(u, v, 0.3);
    case PerspectiveLeft: {
        const V2DDblPoint p = Perspective(1.0 - u, v, 0.3);
        return {1.0 - p.x, p.y};
    }
    case Bridge: {
        // The top edge arches up to the box's top in the middle.
        const double top = 0.3 * (1.0 - Bulge(u));
        return {u, top + v * (1.0 - top)};
    }
    case BridgeInvert: {
        const double bottom = 1.0 - 0.3 * (1.0 - Bulge(u));
        return {u, v * bottom};
    }
    case SqueezeSide:
        return {AboutMiddle(u, 1.0 - 0.5 * Bulge(v)), v};
    case SqueezeUpDown:
        return {u, AboutMiddle(v, 1.0 - 0.5 * Bulge(u))};
    case Ellipse: {
        // The square onto the inscribed disc, stretched to the box.
        const double a = 2.0 * u - 1.0;
        const double b = 2.0 * v - 1.0;
        return {0.5 + 0.5 * a * std::sqrt(1.0 - b * b / 2.0), 0.5 + 0.5 * b * std::sqrt(1.0 - a * a / 2.0)};
    }
    case Cross: {
        // Each edge is drawn deep into the middle, leaving four arms.
        const double du = 1.0 - std::pow(Bulge(u), 3.0) * 0.6;
        const double dv = 1.0 - std::pow(Bulge(v), 3.0) * 0.6;
        return {AboutMiddle(u, dv), AboutMiddle(v, du)};
    }
    case Triangle:
        return {AboutMiddle(u, v), v};
    case TriangleInvert:
        return {AboutMiddle(u, 1.0 - v), v};
    case SquashSide:
        return {1.0 - (1.0 - u) * (1.0 - u), v};
    case SquashDown:
        return {u, 1.0 - (1.0 - v) * (1.0 - v)};
    case Drape: {
        // The bottom edge hangs in two scallops.
        const double c = std::cos(2.0 * kPi * u);
        return {u, v * (0.8 + 0.2 * c * c)};
    }
    case DrapeInvert: {
        const double c = std::cos(2.0 * kPi * u);
        return {u, 1.0 - (1.0 - v) * (0.8 + 0.2 * c * c)};
    }
    case Wave:
        return {u, 0.1 + 0.8 * v + 0.1 * std::sin(2.0 * kPi * u)};
    case WaveInvert:
        return {u, 0.1 + 0.8 * v - 0.1 * std::sin(2.0 * kPi * u)};
    case Rectangle:
    default:
        return {u, v};
    }
}
