/*
 * Turns a shape type and a few numeric parameters into closed polygons that fill a given
 * rectangle. The catalogue gives each type its parameters, Generate computes the contours in
 * doubles in a box at the origin, and BuildPolygons rounds, cleans and closes them in the caller's
 * rectangle. Outlines and connection points all come from BuildPolygons, fed by
 * GetEffectiveValues, which converts locked radii for the current rectangle. Constructors, resets
 * and both readers go through Assign, which keeps the type, parameters and locked lengths matched
 * to each other.
 */
#include "platform/geom/V2DQuickShape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/GeomFormat.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(V2DQuickShape, VCObject, 1)

namespace {

constexpr int kSchema = 0;
// The type is added to this base, so type 2 loads its name from string 62002.
constexpr int kNameStrings = 62000;
constexpr int kHintStrings = 62100;
constexpr int kShortDescStrings = 62200;
constexpr double kPi = std::numbers::pi;

// What a parameter measures; its hint and short description strings follow
// from it.
enum Kind
{
    // The position of each enumerator is added to the base of the hint and short description
    // strings: InnerSize is 2 and uses 62102 and 62202. Inserting or reordering entries would
    // shift the texts of all that follow.
    CornerRadius, Points, InnerSize, HoleSize, Sides, ShaftWidth, HeadSize, NotchDepth, Crescent, TipRadius,
    Cleft, Turns, BandWidth, Petals, Teeth, ToothDepth, WaveHeight, Waves, Bars, BarWidth, TailPosition,
    TailLength, TailWidth, BarThickness, StemWidth, Apex, TopWidth, Girdle, Steps, Inset, Waist, Cut, BoltGap,
    Slant, Bevel, Sweep, Columns, Rows, Gap, BorderWidth
};

struct ParamDef
{
    // The range and default are in stored form: thousandths for percentages, so 500 means 50%, and
    // plain whole numbers for counts and degrees.
    int minimum, maximum, initial, side, unit;
    Kind kind;
    // Marks a parameter that can be locked to a fixed length instead of following the size of the
    // box.
    bool radius = false;
};

struct ShapeDef
{
    std::vector<ParamDef> params;
};

constexpr int P = V2DQuickShape::UnitPercent;
constexpr int N = V2DQuickShape::UnitNumber;
constexpr int D = V2DQuickShape::UnitDegrees;

const std::vector<ShapeDef>& Catalogue()
{
    // The position in this list is the type number. Generate's cases, the name strings and saved
    // shapes all rely on it, so the order must stay. The order of the parameters within an entry
    // matters as well, since Generate reads them by index as f(0), f(1) and f(2).
    static const std::vector<ShapeDef> shapes = {
        {{{0, 500, 0, 1, P, CornerRadius, true}}},                                          // 0 Rectangle
        {{}},                                                                               // 1 Ellipse
        {{{3, 32, 5, 1, N, Points}, {0, 1000, 400, 2, P, InnerSize}}},                      // 2 Star
        {{{0, 950, 500, 2, P, HoleSize}}},                                                  // 3 Donut
        {{{3, 32, 6, 1, N, Sides}}},                                                        // 4 Polygon
        {{{50, 1000, 400, 0, P, ShaftWidth}, {0, 1000, 400, 1, P, HeadSize}}},              // 5 Arrow
        {{{50, 1000, 400, 0, P, ShaftWidth}, {100, 1000, 500, 2, P, HeadSize}}},            // 6
        {{{50, 1000, 400, 0, P, ShaftWidth}, {0, 1000, 300, 1, P, HeadSize}}},              // 7
        {{{50, 1000, 400, 0, P, ShaftWidth}, {100, 1000, 500, 2, P, HeadSize}}},            // 8
        {{{0, 1000, 400, 1, P, NotchDepth}}},                                               // 9 Chevron
        {{{0, 1000, 300, 1, P, Crescent}}},                                                 // 10 Moon
        {{{0, 500, 0, 1, P, TipRadius, true}}},                                             // 11 Tear
        {{{0, 500, 200, 1, P, CornerRadius, true}}},                                        // 12 Badge
        {{{0, 1000, 500, 1, P, Cleft}}},                                                    // 13 Heart
        {{{1, 10, 3, 1, N, Turns}, {50, 1000, 500, 2, P, BandWidth}}},                      // 14 Spiral
        {{{3, 32, 6, 1, N, Petals}, {0, 1000, 300, 2, P, InnerSize}}},                      // 15 Petal
        {{{1, 32, 5, 1, N, Teeth}, {0, 500, 200, 0, P, ToothDepth}}},                       // 16 ZigZag
        {{{0, 500, 150, 0, P, WaveHeight}, {1, 10, 1, 1, N, Waves}}},                       // 17 Wave
        {{{1, 32, 5, 1, N, Bars}, {100, 1000, 500, 3, P, BarWidth}}},                       // 18 Grill
        {{{0, 1000, 250, 3, P, TailPosition}, {0, 800, 250, 0, P, TailLength},
          {0, 500, 200, 1, P, CornerRadius, true}}},                                        // 19 Speech Bubble
        {{{0, 1000, 200, 3, P, TailPosition}, {0, 800, 300, 0, P, TailLength}}},            // 20 Thinking
        {{{0, 1000, 250, 3, P, TailPosition}, {0, 800, 250, 0, P, TailLength},
          {0, 1000, 200, 1, P, TailWidth}}},                                                // 21 Speech Callout
        {{{0, 1000, 300, 0, P, BarThickness}, {0, 1000, 300, 1, P, StemWidth}}},            // 22 Corner
        {{{0, 1000, 300, 0, P, BarThickness}, {0, 1000, 300, 1, P, StemWidth}}},            // 23 Tee
        {{{0, 1000, 500, 1, P, Apex}}},                                                     // 24 Triangle
        {{{0, 1000, 600, 1, P, TopWidth}, {0, 1000, 300, 0, P, Girdle}}},                   // 25 Jewel
        {{{1, 16, 4, 1, N, Steps}}},                                                        // 26 Stairs
        {{{0, 500, 250, 1, P, Inset}}},                                                     // 27 Trapezoid
        {{{0, 1000, 333, 0, P, BarThickness}, {0, 1000, 333, 1, P, StemWidth}}},            // 28 Cross
        {{{0, 1000, 200, 1, P, Waist}}},                                                    // 29 Hourglass
        {{{0, 500, 200, 1, P, Cut, true}}},                                                 // 30 Sliced Rectangle
        {{{0, 1000, 500, 0, P, BoltGap}}},                                                  // 31 Lightning Bolt
        {{{0, 900, 250, 1, P, Slant}}},                                                     // 32 Parallelogram
        {{{0, 500, 200, 1, P, CornerRadius, true}, {0, 500, 100, 0, P, Bevel}}},            // 33 Button
        {{{1, 360, 270, 1, D, Sweep}}},                                                     // 34 Pie
        {{{1, 16, 3, 1, N, Columns}, {1, 16, 3, 0, N, Rows}, {0, 900, 100, 2, P, Gap}}},     // 35 Grid
        {{{3, 64, 12, 1, N, Teeth}, {0, 500, 200, 2, P, ToothDepth},
          {0, 900, 300, 0, P, HoleSize}}},                                                  // 36 Cog
        {{{0, 500, 100, 1, P, BorderWidth}}},                                               // 37 Frame
    };
    return shapes;
}

const ShapeDef& DefOf(int type)
{
    // A type the library does not accept falls back to entry 0, the rectangle.
    return Catalogue().at(static_cast<std::size_t>(V2DQuickShapesLibrary::IsValidIndex(type) ? type : 0));
}

struct PointD
{
    double x, y;
};
using Contour = std::vector<PointD>;
using Contours = std::vector<Contour>;

// Appends points of an elliptical arc (angles in radians, y growing down)
// from a0 to a1, both ends included.
void Arc(Contour& c, double cx, double cy, double rx, double ry, double a0, double a1, int steps)
{
    // At least one step, which avoids a division by zero and still gives both end points.
    steps = std::max(steps, 1);
    for (int i = 0; i <= steps; ++i) {
        // When a1 is below a0 the arc runs the other way round. From pi to 3 * pi / 2 in 8 steps
        // it gives nine points, 11.25 degrees apart.
        const double a = a0 + (a1 - a0) * i / steps;
        c.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

Contour Ellipse(double cx, double cy, double rx, double ry)
{
    Contour c;
    Arc(c, cx, cy, rx, ry, -kPi / 2, 3 * kPi / 2, 64);
    // The arc ends where it began; dropping the repeated point leaves 64 of the 65.
    c.pop_back();
    return c;
}

Contour Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A rectangle whose corners (top-left, top-right, bottom-right, bottom-left)
// round with their own radii, each at most half the shorter side.
Contour RoundBox(double x0, double y0, double x1, double y1, const double (&radii)[4])
{
    // A box of 100 by 40 limits each radius to 20, so neighbouring corners cannot overlap.
    const double limit = std::min(x1 - x0, y1 - y0) / 2;
    double r[4];
    // The inner max keeps the upper bound of clamp from falling below the lower one when the box
    // has a negative side.
    for (int i = 0; i < 4; ++i)
        r[i] = std::clamp(radii[i], 0.0, std::max(limit, 0.0));
    Contour c;
    // The corners follow clockwise as seen on screen. A radius of 0 passes 0 steps, which Arc
    // raises to one, so a sharp corner appears as two equal points; BuildPolygons merges them
    // after rounding.
    Arc(c, x0 + r[0], y0 + r[0], r[0], r[0], kPi, 3 * kPi / 2, r[0] > 0 ? 8 : 0);
    Arc(c, x1 - r[1], y0 + r[1], r[1], r[1], -kPi / 2, 0, r[1] > 0 ? 8 : 0);
    Arc(c, x1 - r[2], y1 - r[2], r[2], r[2], 0, kPi / 2, r[2] > 0 ? 8 : 0);
    Arc(c, x0 + r[3], y1 - r[3], r[3], r[3], kPi / 2, kPi, r[3] > 0 ? 8 : 0);
    return c;
}

Contour RoundBox(double x0, double y0, double x1, double y1, double radius)
{
    return RoundBox(x0, y0, x1, y1, {radius, radius, radius, radius});
}

Contour Reversed(Contour c)
{
    // Used for holes: a contour running against the one around it stays open under a winding fill
    // as well as an alternate one.
    std::reverse(c.begin(), c.end());
    return c;
}

// Points alternating between an outer and an inner ellipse, from the top.
Contour Radial(double w, double h, int count, const std::function<double(double)>& radius, int stepsEach)
{
    Contour c;
    // One full turn is divided evenly and the start is not repeated at the end.
    const int total = count * stepsEach;
    for (int i = 0; i < total; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / total;
        // The callback gets its position in units of count: with 24 steps each, point 36 is asked
        // for at 1.5. It returns a fraction of the half width and half height, where 1 touches the
        // box.
        const double r = radius(double(i) / stepsEach);
        c.push_back({w / 2 + w / 2 * r * std::cos(a), h / 2 + h / 2 * r * std::sin(a)});
    }
    return c;
}

// The contours of a shape in the box (0, 0, w, h); v holds the parameters
// as fractions (thousandths / 1000) or as whole numbers for counts and
// angles.
Contours Generate(int type, double w, double h, const std::vector<double>& v)
{
    // The shorter side, the measure for radii and borders that should look equal in both
    // directions.
    const double s = std::min(w, h);
    // Throws for an index beyond v, so the caller pads v to the full number of parameters.
    auto f = [&](int i) { return v.at(static_cast<std::size_t>(i)); };
    auto n = [&](int i) { return static_cast<int>(std::lround(f(i))); };
    switch (type) {
    case 1:
        return {Ellipse(w / 2, h / 2, w / 2, h / 2)};
    case 2: {
        const double inner = f(1);
        // Five points give ten vertices 36 degrees apart; even ones lie on the box ellipse and odd
        // ones at the inner size.
        return {Radial(w, h, n(0) * 2, [&](double k) { return int(k) % 2 ? inner : 1.0; }, 1)};
    }
    case 3: {
        Contours out{Ellipse(w / 2, h / 2, w / 2, h / 2)};
        // A hole of size 0 would be a single point, so it is left out.
        if (f(0) > 0)
            out.push_back(Reversed(Ellipse(w / 2, h / 2, w / 2 * f(0), h / 2 * f(0))));
        return out;
    }
    case 4:
        return {Radial(w, h, n(0), [](double) { return 1.0; }, 1)};
    case 5: {
        // In a box of 200 by 100 with 400 and 400, the shaft is 40 thick, from y = 30 to 70, and
        // the head starts at x = 120.
        const double t = f(0) * h, L = f(1) * w;
        return {{{0, (h - t) / 2}, {w - L, (h - t) / 2}, {w - L, 0}, {w, h / 2}, {w - L, h},
                 {w - L, (h + t) / 2}, {0, (h + t) / 2}}};
    }
    case 6: {
        // A bent arrow: the stem rises from the bottom left and turns right into the head. The
        // head length is capped at the width and the stem thickness at what the head leaves, so
        // the two cannot overlap.
        const double H = f(1) * h, L = std::min(H / 2, w), t = std::min(H * f(0), w - L);
        return {{{w, H / 2}, {w - L, H}, {w - L, (H + t) / 2}, {t, (H + t) / 2}, {t, h}, {0, h},
                 {0, (H - t) / 2}, {w - L, (H - t) / 2}, {w - L, 0}}};
    }
    case 7: {
        // Each head takes at most half the width, so at 1000 the two meet in the middle.
        const double t = f(0) * h, L = f(1) * w / 2;
        return {{{0, h / 2}, {L, 0}, {L, (h - t) / 2}, {w - L, (h - t) / 2}, {w - L, 0}, {w, h / 2},
                 {w - L, h}, {w - L, (h + t) / 2}, {L, (h + t) / 2}, {L, h}}};
    }
    case 8: {
        // Both heads are sized from the shorter side and so stay equal in any box. For a 100 by
        // 100 box with 400 and 500, H is 50, L is 25 and t is 20, which puts the shaft between a =
        // 15 and b = 35.
        const double H = f(1) * s, L = H / 2, t = H * f(0);
        const double a = (H - t) / 2, b = (H + t) / 2;
        return {{{w, H / 2}, {w - L, H}, {w - L, b}, {b, b}, {b, h - L}, {H, h - L}, {H / 2, h}, {0, h - L},
                 {a, h - L}, {a, a}, {w - L, a}, {w - L, 0}}};
    }
    case 9: {
        // The notch on the left and the point on the right share one depth, at most half the
        // width.
        const double d = f(0) * w / 2;
        return {{{0, 0}, {w - d, 0}, {w, h / 2}, {w - d, h}, {0, h}, {d, h / 2}}};
    }
    case 10: {
        Contour c;
        Arc(c, w / 2, h / 2, w / 2, h / 2, -kPi / 2, -3 * kPi / 2, 32);
        // The way back from bottom to top uses a scaled horizontal radius. At 0 it retraces the
        // outer arc and leaves no area, at 500 the radius is 0 and the edge is straight, and above
        // that it turns negative, so the edge bulges right until 1000 gives the full ellipse.
        Arc(c, w / 2, h / 2, w / 2 * (1 - 2 * f(0)), h / 2, -3 * kPi / 2, -kPi / 2, 32);
        // The second arc ends on the first arc's start.
        c.pop_back();
        return {c};
    }
    case 11:
        // Only the top-right corner follows the parameter: sharp at 0 and as round as the others
        // at 500.
        return {RoundBox(0, 0, w, h, {s / 2, f(0) * s, s / 2, s / 2})};
    case 12: {
        const double r = std::min(f(0) * s, s / 2);
        Contour c;
        // The arcs are centred on the corners of the box, so each one bites inwards instead of
        // rounding outwards.
        Arc(c, w, 0, r, r, kPi, kPi / 2, 8);
        Arc(c, w, h, r, r, 3 * kPi / 2, kPi, 8);
        Arc(c, 0, h, r, r, 0, -kPi / 2, 8);
        Arc(c, 0, 0, r, r, kPi / 2, 0, 8);
        return {c};
    }
    case 13: {
        Contour c;
        // Moves the top centre point, whose y is cleft - 10 before fitting, so larger values
        // deepen the dip.
        const double cleft = 10 * f(0);
        for (int i = 0; i < 96; ++i) {
            const double t = 2 * kPi * i / 96;
            // The sign of y is turned because y grows downwards here.
            c.push_back({16 * std::pow(std::sin(t), 3),
                         -(13 * std::cos(t) - cleft * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t))});
        }
        return {c}; // fitted to the box by the caller
    }
    case 14: {
        const int turns = n(0);
        // The spacing is the radius gained per turn. Three turns gain 1/3 each, and a band width
        // of 500 makes the band 1/6 thick, drawn in 192 steps.
        const double spacing = 1.0 / turns, steps = 64.0 * turns;
        Contour outer, inner;
        for (int i = 0; i <= steps; ++i) {
            const double k = i / steps, a = 2 * kPi * turns * k - kPi / 2;
            // Near the centre the inner edge would get a negative radius, which would put it on
            // the opposite side.
            const double ro = k, ri = std::max(0.0, k - f(1) * spacing);
            outer.push_back({w / 2 + w / 2 * ro * std::cos(a), h / 2 + h / 2 * ro * std::sin(a)});
            inner.push_back({w / 2 + w / 2 * ri * std::cos(a), h / 2 + h / 2 * ri * std::sin(a)});
        }
        // Going out along one edge and back along the other makes the band a single contour.
        outer.insert(outer.end(), inner.rbegin(), inner.rend());
        return {outer};
    }
    case 15: {
        const int petals = n(0);
        const double inner = f(1);
        return {Radial(w, h, petals, [&](double k) {
            // The sine is 0 at whole k and 1 halfway between, so each unit of k is one petal, and
            // the first valley is at the top.
            return inner + (1 - inner) * std::abs(std::sin(kPi * k));
        }, 24)};
    }
    case 16: {
        const int teeth = n(0);
        // At most half the height, so the teeth of the upper and lower edge do not cross.
        const double d = std::min(f(1) * h, h / 2), step = w / teeth;
        Contour c;
        for (int i = 0; i <= teeth; ++i) {
            c.push_back({i * step, 0});
            if (i < teeth)
                c.push_back({(i + 0.5) * step, d});
        }
        // The lower edge repeats the upper one, h - d further down, and runs from right to left to
        // close the contour.
        for (int i = teeth; i >= 0; --i) {
            c.push_back({i * step, h - d});
            if (i > 0)
                c.push_back({(i - 0.5) * step, h});
        }
        return {c};
    }
    case 17: {
        const double a = std::min(f(0) * h, h / 2);
        const int waves = n(1), steps = 32 * waves;
        Contour c;
        for (int i = 0; i <= steps; ++i) {
            const double x = w * i / steps;
            // Both edges use the same sine, h - a apart. With a height of 100 and a wave height of
            // 150, a is 15, the upper edge moves between 0 and 15 and the lower one between 85 and
            // 100.
            c.push_back({x, a / 2 + a / 2 * std::sin(2 * kPi * waves * i / steps)});
        }
        for (int i = steps; i >= 0; --i) {
            const double x = w * i / steps;
            c.push_back({x, h - a / 2 + a / 2 * std::sin(2 * kPi * waves * i / steps)});
        }
        return {c};
    }
    case 18: {
        Contours out;
        const int bars = n(0);
        const double cell = w / bars, bw = cell * f(1);
        for (int i = 0; i < bars; ++i) {
            // Each bar is centred in its cell: five bars at 500 in a width of 100 have cells of
            // 20, and the first bar spans 5 to 15.
            const double x = i * cell + (cell - bw) / 2;
            out.push_back(Box(x, 0, x + bw, h));
        }
        return out;
    }
    case 19:
    case 20:
    case 21: {
        const double L = f(1) * h, bodyH = h - L, tipX = f(0) * w;
        // The tail leaves the body halfway between its centre and the tip. For a width of 200 and
        // a position of 250, the tip is at 50 and the base at 75.
        const double baseX = w / 2 + (tipX - w / 2) / 2;
        Contours out;
        if (type == 20) {
            out.push_back(Ellipse(w / 2, bodyH / 2, w / 2, bodyH / 2));
            if (L > 0) {
                // The small bubble rests on the bottom of the box and the larger one hangs from
                // the level of the body's lower edge. Together they use 0.85 of the tail length,
                // which leaves a gap between them: 14 and 20 of 40 leave 6.
                const double d2 = L * 0.35, d1 = L * 0.5;
                out.push_back(Ellipse(tipX, h - d2 / 2, d2 / 2, d2 / 2));
                out.push_back(Ellipse((tipX + baseX) / 2, bodyH + d1 / 2, d1 / 2, d1 / 2));
            }
            return out;
        }
        // Type 19 uses its third parameter for the corner radius, so its tail has a fixed width of
        // 15%.
        const double bw = type == 21 ? f(2) * w : 0.15 * w;
        out.push_back(type == 19 ? RoundBox(0, 0, w, bodyH, f(2) * std::min(w, bodyH)) : Box(0, 0, w, bodyH));
        if (L > 0) {
            // Under a rounded corner the body ends above bodyH, so the tail starts one radius
            // higher, inside the body, to stay joined to it. A square body needs no overlap.
            const double overlap = std::min(bodyH / 2, type == 19 ? f(2) * std::min(w, bodyH) : 0.0);
            const double x0 = std::clamp(baseX - bw / 2, 0.0, w), x1 = std::clamp(baseX + bw / 2, 0.0, w);
            out.push_back({{x0, bodyH - overlap}, {x1, bodyH - overlap}, {tipX, h}});
        }
        return out;
    }
    case 22: {
        const double th = f(0) * h, tv = f(1) * w;
        return {{{0, 0}, {tv, 0}, {tv, h - th}, {w, h - th}, {w, h}, {0, h}}};
    }
    case 23: {
        const double tb = f(0) * h, sw = f(1) * w;
        return {{{0, 0}, {w, 0}, {w, tb}, {(w + sw) / 2, tb}, {(w + sw) / 2, h}, {(w - sw) / 2, h},
                 {(w - sw) / 2, tb}, {0, tb}}};
    }
    case 24:
        return {{{f(0) * w, 0}, {w, h}, {0, h}}};
    case 25: {
        const double tw = f(0) * w, g = f(1) * h;
        return {{{(w - tw) / 2, 0}, {(w + tw) / 2, 0}, {w, g}, {w / 2, h}, {0, g}}};
    }
    case 26: {
        const int steps = n(0);
        Contour c{{0, h}, {w, h}, {w, 0}};
        // Walks down the stairs from the top right. In a 100 by 100 box with four steps, j = 3
        // adds (75, 0) and (75, 25), j = 2 adds (50, 25) and (50, 50).
        for (int j = steps - 1; j >= 1; --j) {
            c.push_back({j * w / steps, h - (j + 1) * h / steps});
            c.push_back({j * w / steps, h - j * h / steps});
        }
        c.push_back({0, h - h / steps});
        return {c};
    }
    case 27: {
        // At 500 both upper corners meet in the middle and the shape becomes a triangle.
        const double d = f(0) * w;
        return {{{d, 0}, {w - d, 0}, {w, h}, {0, h}}};
    }
    case 28: {
        const double a = (h - f(0) * h) / 2, b = (h + f(0) * h) / 2;
        const double l = (w - f(1) * w) / 2, r = (w + f(1) * w) / 2;
        return {{{l, 0}, {r, 0}, {r, a}, {w, a}, {w, b}, {r, b}, {r, h}, {l, h}, {l, b}, {0, b}, {0, a}, {l, a}}};
    }
    case 29: {
        const double wa = f(0) * w;
        return {{{0, 0}, {w, 0}, {(w + wa) / 2, h / 2}, {w, h}, {0, h}, {(w - wa) / 2, h / 2}}};
    }
    case 30: {
        const double c = std::min(f(0) * s, s / 2);
        return {{{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}}};
    }
    case 31: {
        // The gap is at most 0.3 of the height, centred on the middle: 500 gives g = 0.15, so the
        // notches lie at 0.425 and 0.575 of the height.
        const double g = f(0) * 0.3, y1 = (0.5 - g / 2) * h, y2 = (0.5 + g / 2) * h;
        return {{{0.35 * w, 0}, {0.8 * w, 0}, {0.55 * w, y1}, {0.9 * w, y1}, {0.2 * w, h}, {0.4 * w, y2},
                 {0.1 * w, y2}}};
    }
    case 32: {
        const double d = f(0) * w;
        return {{{d, 0}, {w, 0}, {w - d, h}, {0, h}}};
    }
    case 33: {
        const double r = f(0) * s, b = f(1) * s;
        Contours out{RoundBox(0, 0, w, h, r)};
        // A bevel that reaches the middle leaves no inner face. The inner radius shrinks by the
        // bevel so that both corner arcs share a centre, and the face runs in the same direction
        // as the outer contour.
        if (2 * b < s)
            out.push_back(RoundBox(b, b, w - b, h - b, std::max(0.0, r - b)));
        return out;
    }
    case 34: {
        const double sweep = f(0) * kPi / 180;
        // A full turn is a plain ellipse; as a sector it would keep an edge to the centre.
        if (f(0) >= 360)
            return {Ellipse(w / 2, h / 2, w / 2, h / 2)};
        Contour c{{w / 2, h / 2}};
        // One step per five degrees, so 270 gives 54, and at least two for narrow sectors.
        Arc(c, w / 2, h / 2, w / 2, h / 2, -kPi / 2, -kPi / 2 + sweep, std::max(2, int(f(0) / 5)));
        return {c};
    }
    case 35: {
        Contours out;
        const int cols = n(0), rows = n(1);
        // Half of the gap is taken from each side of a cell. With a width of 300, three columns
        // and a gap of 100, cells are 100 wide and the first box spans 5 to 95.
        const double cw = w / cols, ch = h / rows, gx = cw * f(2) / 2, gy = ch * f(2) / 2;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                out.push_back(Box(c * cw + gx, r * ch + gy, (c + 1) * cw - gx, (r + 1) * ch - gy));
        return out;
    }
    case 36: {
        const double root = 1 - f(1);
        Contours out{Radial(w, h, n(0), [&](double k) {
            // Of the four points per tooth, those at 0 and 0.25 lie in the valley and those at 0.5
            // and 0.75 on the tip.
            const double phase = k - std::floor(k);
            return phase < 0.5 ? root : 1.0;
        }, 4)};
        // The hole is a fraction of the valley radius, so it stays inside the teeth: a depth of
        // 200 and a hole of 300 give 0.8 * 0.3 = 0.24 of the half size.
        if (f(2) > 0)
            out.push_back(Reversed(Ellipse(w / 2, h / 2, w / 2 * root * f(2), h / 2 * root * f(2))));
        return out;
    }
    case 37: {
        const double b = f(0) * s;
        Contours out{Box(0, 0, w, h)};
        // At 500 the border fills the shorter side, so the box stays solid.
        if (2 * b < s)
            out.push_back(Reversed(Box(b, b, w - b, h - b)));
        return out;
    }
    default:
        // Type 0, and the fallback for a number without a case of its own.
        return {RoundBox(0, 0, w, h, f(0) * s)};
    }
}

// Fits contours whose extent is arbitrary into (0, 0, w, h).
void FitToBox(Contours& contours, double w, double h)
{
    // The extent starts inverted, so the first point sets all four limits.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Contour& c : contours)
        for (const PointD& p : c) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    // Without a width and height the scaling below would divide by zero; an empty input, still
    // inverted, stops here as well.
    if (!(x1 > x0) || !(y1 > y0))
        return;
    for (Contour& c : contours)
        for (PointD& p : c)
            p = {(p.x - x0) / (x1 - x0) * w, (p.y - y0) / (y1 - y0) * h};
}

// The closed polygons of the shape for the (normalised) rectangle, each
// ending on its first point; none for a rectangle without area.
V2DPolyPolygon BuildPolygons(int type, const std::vector<ParamDef>& defs, const std::vector<int>& values,
                             CRect rect)
{
    rect.NormalizeRect();
    V2DPolyPolygon polygons;
    // Subtracted as doubles, because the difference of two 32-bit coordinates may not fit in 32
    // bits.
    const double w = double(rect.right) - rect.left, h = double(rect.bottom) - rect.top;
    if (!(w > 0) || !(h > 0))
        return polygons;
    std::vector<double> v;
    // Needs one value per definition. A percentage of 400 becomes 0.4, while counts and degrees
    // pass unchanged.
    for (std::size_t i = 0; i < defs.size(); ++i)
        v.push_back(defs[i].unit == P ? values[i] / 1000.0 : double(values[i]));
    // Generate then finds a 0 for each parameter the type does not have.
    v.resize(V2DQuickShape::MaxParams, 0.0);
    Contours contours = Generate(type, w, h, v);
    // The heart is the one shape computed on its own scale.
    if (type == 13)
        FitToBox(contours, w, h);
    for (const Contour& c : contours) {
        std::vector<CPoint> points;
        for (const PointD& p : c) {
            // Points stay within the rectangle, and a value that is not finite becomes 0 before
            // lround has to convert it.
            const double x = std::isfinite(p.x) ? std::clamp(p.x, 0.0, w) : 0.0;
            const double y = std::isfinite(p.y) ? std::clamp(p.y, 0.0, h) : 0.0;
            const CPoint q(LONG(std::lround(rect.left + x)), LONG(std::lround(rect.top + y)));
            // Neighbouring points that round to the same pixel position are merged, which happens
            // often in small rectangles.
            if (points.empty() || points.back() != q)
                points.push_back(q);
        }
        // Fewer than three points enclose no area, so the contour is dropped, and a tiny shape may
        // end up with no polygons.
        if (points.size() < 3)
            continue;
        // The last point may already have rounded onto the first; then no further one is added.
        if (points.back() != points.front())
            points.push_back(points.front());
        polygons.AddPolygon(points.data(), static_cast<int>(points.size()));
    }
    return polygons;
}

int ShortSide(const CRect& rect)
{
    return static_cast<int>(std::min(std::abs(double(rect.right) - rect.left),
                                     std::abs(double(rect.bottom) - rect.top)));
}

} // namespace

V2DQuickShape::V2DQuickShape() : V2DQuickShape(0) {}

V2DQuickShape::V2DQuickShape(int type)
{
    Assign(type, {}, false, {});
}

V2DQuickShape* V2DQuickShape::Clone() const
{
    return new V2DQuickShape(*this);
}

void V2DQuickShape::Assign(int type, const std::vector<int>& values, bool lock, const std::vector<int>& lockedLengths)
{
    // Set before the definitions are looked up, as everything below depends on the type.
    m_nType = V2DQuickShapesLibrary::IsValidIndex(type) ? type : 0;
    const ShapeDef& def = DefOf(m_nType);
    m_params.clear();
    m_lockedLengths.assign(def.params.size(), 0);
    for (std::size_t i = 0; i < def.params.size(); ++i) {
        const ParamDef& p = def.params[i];
        // Values missing at the end of the list take their defaults, and surplus ones are ignored,
        // so an empty list resets the shape.
        m_params.emplace_back(p.minimum, p.maximum, i < values.size() ? values[i] : p.initial, p.side);
        // Parameters that are not radii keep a length of 0 whatever was passed, and negative
        // lengths are raised to 0.
        if (i < lockedLengths.size() && p.radius)
            m_lockedLengths[i] = std::max(0, lockedLengths[i]);
    }
    // Must come last, because CanLockRadii looks at the new type and its parameters. A lock asked
    // for on a shape without radii is dropped.
    m_bLockRadii = lock && CanLockRadii();
}

CString V2DQuickShape::GetName() const
{
    return LoadResString(kNameStrings + m_nType);
}

const V2DQuickShapeParam& V2DQuickShape::GetParam(int index) const
{
    return m_params.at(static_cast<std::size_t>(index));
}

void V2DQuickShape::SetParam(int index, const V2DQuickShapeParam& param)
{
    // Only the value is taken over; the parameter keeps its own range.
    m_params.at(static_cast<std::size_t>(index)).SetValue(param.GetValue());
}

void V2DQuickShape::ResetParameters()
{
    // The defaults are thousandths of the box, so the radii come unlocked.
    Assign(m_nType, {}, false, {});
}

namespace {
// A parameter's text from the block of strings that starts at first.
bool LoadParamText(int type, int index, int first, CString& text)
{
    const std::vector<ParamDef>& params = DefOf(type).params;
    if (index < 0 || index >= int(params.size()))
        return false;
    text = LoadResString(UINT(first + params[std::size_t(index)].kind));
    return true;
}
} // namespace

bool V2DQuickShape::GetHint(int index, CString& text) const
{
    return LoadParamText(m_nType, index, kHintStrings, text);
}

bool V2DQuickShape::GetShortDesc(int index, CString& text) const
{
    return LoadParamText(m_nType, index, kShortDescStrings, text);
}

int V2DQuickShape::GetUnitType(int index) const
{
    // An index out of range counts as a plain number here, while GetParam throws for it.
    if (index < 0 || index >= GetParamCount())
        return UnitNumber;
    return DefOf(m_nType).params[std::size_t(index)].unit;
}

namespace {
// Shown values: percentages of the stored thousandths, else the number.
double ToShown(int unit, int value)
{
    // A stored 333 is shown as 33.3.
    return unit == P ? value / 10.0 : double(value);
}
} // namespace

bool V2DQuickShape::GetUnitRange(int index, VCUnit& minimum, VCUnit& maximum, VCUnit& initial) const
{
    if (index < 0 || index >= GetParamCount())
        return false;
    const ParamDef& p = DefOf(m_nType).params[std::size_t(index)];
    // The unit objects carry the bare percentage, count or angle, as SetUnitValue expects it back.
    minimum = VCUnit(ToShown(p.unit, p.minimum), VCUnit::DocumentUnits);
    maximum = VCUnit(ToShown(p.unit, p.maximum), VCUnit::DocumentUnits);
    initial = VCUnit(ToShown(p.unit, p.initial), VCUnit::DocumentUnits);
    return true;
}

bool V2DQuickShape::GetUnitValue(int index, VCUnit& unit) const
{
    if (index < 0 || index >= GetParamCount())
        return false;
    unit = VCUnit(ToShown(GetUnitType(index), m_params[std::size_t(index)].GetValue()), VCUnit::DocumentUnits);
    return true;
}

bool V2DQuickShape::SetUnitValue(int index, const VCUnit& unit)
{
    // Values that are not finite are refused, since clamping does not turn a NaN into a number.
    if (index < 0 || index >= GetParamCount() || !std::isfinite(unit.GetValue()))
        return false;
    // The reverse of ToShown: 33.3 percent is stored as 333.
    const double stored = GetUnitType(index) == P ? unit.GetValue() * 10 : unit.GetValue();
    const V2DQuickShapeParam& p = m_params[std::size_t(index)];
    // Clamped while still a double, so that a huge input cannot overflow the int.
    m_params[std::size_t(index)].SetValue(
        int(std::lround(std::clamp(stored, double(p.GetMinimum()), double(p.GetMaximum())))));
    return true;
}

bool V2DQuickShape::CanLockRadii() const
{
    for (int i = 0; i < GetParamCount(); ++i)
        if (IsParamRadius(i))
            return true;
    return false;
}

bool V2DQuickShape::IsParamRadius(int index) const
{
    return index >= 0 && index < GetParamCount() && DefOf(m_nType).params[std::size_t(index)].radius;
}

void V2DQuickShape::SetLockRadii(bool lock, const RECT& rect)
{
    // Locking again would replace the stored lengths with ones taken from another rectangle, so a
    // call without a change does nothing.
    if (!CanLockRadii() || lock == m_bLockRadii)
        return;
    const CRect box(rect);
    if (!lock) {
        // Taken while the shape still counts as locked, since the flag changes only at the end.
        // The radii shown in this rectangle become the new relative values, so unlocking keeps the
        // look up to rounding.
        const std::vector<int> values = GetEffectiveValues(box);
        for (int i = 0; i < GetParamCount(); ++i)
            m_params[std::size_t(i)].SetValue(values[std::size_t(i)]);
    } else {
        // 64 bits hold the product: a side of 5000000 times 500 exceeds an int. With a side of
        // 200, a radius of 250 is locked at 50.
        const long long side = ShortSide(box);
        for (int i = 0; i < GetParamCount(); ++i)
            if (IsParamRadius(i))
                m_lockedLengths[std::size_t(i)] = int(side * m_params[std::size_t(i)].GetValue() / 1000);
    }
    m_bLockRadii = lock;
}

std::vector<int> V2DQuickShape::GetEffectiveValues(const CRect& rect) const
{
    std::vector<int> values;
    const double side = ShortSide(rect);
    for (int i = 0; i < GetParamCount(); ++i) {
        const V2DQuickShapeParam& p = m_params[std::size_t(i)];
        if (IsParamLocked(i)) {
            // A locked length is turned back into thousandths of the current shorter side: 50
            // gives 125 at a side of 400, and 625 at a side of 80, which the range then cuts to
            // 500. A side of 0 would divide by zero, so it takes the maximum.
            const double v = side > 0 ? m_lockedLengths[std::size_t(i)] * 1000.0 / side : p.GetMaximum();
            values.push_back(int(std::lround(std::clamp(v, double(p.GetMinimum()), double(p.GetMaximum())))));
        } else {
            values.push_back(p.GetValue());
        }
    }
    return values;
}

void V2DQuickShape::GetOutline(V2DOutline& outline, const RECT& rect) const
{
    // Cleared first, so a rectangle without area leaves an empty outline.
    outline.DeleteAll();
    const V2DPolyPolygon polygons =
        BuildPolygons(m_nType, DefOf(m_nType).params, GetEffectiveValues(CRect(rect)), CRect(rect));
    if (!polygons.IsEmpty())
        outline.Add(polygons, true);
}

void V2DQuickShape::GetOutline(V2DPolyCurve& curves, const RECT& rect) const
{
    // Unlike the other overload, this one appends and leaves existing curves in place.
    curves.AddCurves(BuildPolygons(m_nType, DefOf(m_nType).params, GetEffectiveValues(CRect(rect)), CRect(rect)),
                     true);
}

void V2DQuickShape::GetConnectionPoints(V2DArrayPoint& points, const RECT& rect) const
{
    points.RemoveAll();
    const V2DPolyPolygon polygons =
        BuildPolygons(m_nType, DefOf(m_nType).params, GetEffectiveValues(CRect(rect)), CRect(rect));
    if (polygons.IsEmpty())
        return;
    // Only the first contour counts, so holes, tails and further bars have no influence. It has at
    // least three points, which makes first[0] valid.
    const V2DArrayPoint first = polygons.GetPolygon(0);
    CPoint extremes[4] = {first[0], first[0], first[0], first[0]};
    for (int i = 0; i < first.GetSize(); ++i) {
        const CPoint& p = first[i];
        // Strict comparisons keep the first of equal points. The default rectangle of 100 by 60 at
        // the origin therefore gives (0, 0), (100, 0), (100, 60) and (0, 0) as top, right, bottom
        // and left.
        if (p.y < extremes[0].y)
            extremes[0] = p;
        if (p.x > extremes[1].x)
            extremes[1] = p;
        if (p.y > extremes[2].y)
            extremes[2] = p;
        if (p.x < extremes[3].x)
            extremes[3] = p;
    }
    for (const CPoint& p : extremes)
        points.Add(p);
}

bool V2DQuickShape::operator==(const V2DQuickShape& other) const
{
    // The stored lengths are compared even while the radii are unlocked.
    return m_nType == other.m_nType && m_params == other.m_params && m_bLockRadii == other.m_bLockRadii &&
           m_lockedLengths == other.m_lockedLengths;
}

void V2DQuickShape::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    if (ar.IsStoring()) {
        ar << LONG(m_nType);
        ar.WriteCount(GetParamCount());
        // Value and length are written in pairs, with the length present even when nothing is
        // locked, so the layout does not depend on the lock.
        for (int i = 0; i < GetParamCount(); ++i)
            ar << LONG(m_params[std::size_t(i)].GetValue()) << LONG(m_lockedLengths[std::size_t(i)]);
        ar << m_bLockRadii;
        return;
    }
    LONG type = 0;
    ar >> type;
    // Two 32-bit values per parameter.
    const int count = GeomFormat::ReadCount(ar, 8);
    // More parameters than any shape may have means a damaged archive, and reading stops before
    // the pairs.
    if (count > MaxParams)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<int> values, lengths;
    for (int i = 0; i < count; ++i) {
        LONG value = 0, length = 0;
        ar >> value >> length;
        values.push_back(value);
        lengths.push_back(length);
    }
    bool lock = false;
    ar >> lock;
    // Runs after the last read, so an exception leaves the shape as it was. It also replaces an
    // unknown type with 0 and fits a list of the wrong length to the type.
    Assign(type, values, lock, lengths);
}

bool V2DQuickShape::ExchangeProperties(PropertyExchange& ex)
{
    // The node describes a whole shape: reading starts from nothing.
    int type = 0;
    bool lock = false;
    std::vector<int> values;
    std::vector<int> lengths;
    if (ex.IsStoring()) {
        type = m_nType;
        lock = m_bLockRadii;
        for (const V2DQuickShapeParam& p : m_params)
            values.push_back(p.GetValue());
        lengths = m_lockedLengths;
    }
    if (!Kernel::Props::Exchange(ex, u"Type", type, 0) ||
        !GeomFormat::ExchangeNumbers(ex, u"Values", values, !values.empty(), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()) ||
        !GeomFormat::ExchangeNumbers(ex, u"LockedLengths", lengths, lock, 0, std::numeric_limits<int>::max()) ||
        !Kernel::Props::Exchange(ex, u"LockRadii", lock, false))
        return false;
    // Storing ends here without touching the shape.
    if (ex.IsStoring())
        return true;
    // Lists above the limit are refused, while shorter ones are accepted and filled up by Assign.
    if (values.size() > std::size_t(MaxParams) || lengths.size() > std::size_t(MaxParams))
        return false;
    // The members change only after every property has been read, so a false result leaves the
    // shape unchanged.
    Assign(type, values, lock, lengths);
    return true;
}
