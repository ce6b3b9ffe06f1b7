/*
 * Turns fills and their colour pairs into Qt paint: colours gain an alpha, pairs become gradient
 * stops, and control points become brush geometry. GradientPaint and GradientOpacity work alike:
 * they leave early without pairs, build stops through PaintStopsOf, then pass them to the caller's
 * brush maker. The brush makers read the first or last stop unchecked, so they depend on that
 * early return. BitmapPlacement stands apart and yields only a transform.
 */
#include "platform/gdi/fills/FillPaint.h"

#include <algorithm>
#include <cmath>

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/ColourIntPairs.h"

namespace VorelGDI {

QColor PaintColourOfWord(DWORD word)
{
    return QColor(GetRedOf(word), GetGreenOf(word), GetBlueOf(word));
}

QColor PaintColourOf(const CColour& colour, int shade, int level)
{
    QColor painted = PaintColourOfWord(CColour::GetTintedRGB(colour.GetTintedRGB(), shade));
    // Adding 127 rounds to the nearest: alpha 128 at level 127 gives (16256 + 127) / 255 = 64,
    // where plain division would give 63.
    painted.setAlpha((colour.GetAlpha() * level + 127) / 255);
    return painted;
}

QGradientStops PaintStopsOf(const ColourIntPairs& pairs,
                            const std::function<QColor(const CColour&)>& colourOf)
{
    QGradientStops stops;
    for (int i = 0; i < pairs.GetCount(); ++i) {
        double at = pairs.GetPosition(i) / double(ColourIntPairs::MaxPosition);
        // This also lifts a position lower than the one before it, so the stops never run
        // backwards. The cap keeps them within Qt's range of 0 to 1.
        if (!stops.isEmpty() && at <= stops.back().first)
            at = std::min(1.0, stops.back().first + 1e-9);
        stops.append({at, colourOf(pairs.GetColour(i))});
    }
    return stops;
}

QBrush LinearPaintBrush(const CFillGradient& fill, const QGradientStops& stops)
{
    if (stops.size() == 1 || fill.GetStart() == fill.GetEnd())
        return QBrush(stops.back().second);
    QLinearGradient gradient(QPointF(fill.GetStart().x, fill.GetStart().y),
                             QPointF(fill.GetEnd().x, fill.GetEnd().y));
    gradient.setStops(stops);
    gradient.setSpread(QGradient::PadSpread);
    return QBrush(gradient);
}

QBrush EllipsePaintBrush(const CPoint& centre, const CPoint& xAxis, const CPoint& yAxis,
                         const QGradientStops& stops)
{
    // With centre (100, 100) and axis points (300, 100) and (100, 150), the unit circle is
    // stretched by 200 across and 50 down, then moved to the centre.
    const QTransform place(double(xAxis.x) - centre.x, double(xAxis.y) - centre.y, double(yAxis.x) - centre.x,
                           double(yAxis.y) - centre.y, centre.x, centre.y);
    if (stops.size() == 1 || !place.isInvertible())
        return QBrush(stops.back().second);
    QRadialGradient gradient(QPointF(0, 0), 1.0);
    gradient.setStops(stops);
    gradient.setSpread(QGradient::PadSpread);
    QBrush brush(gradient);
    brush.setTransform(place);
    return brush;
}

QBrush ConicalPaintBrush(const CPoint& centre, const CPoint& start, const QGradientStops& stops)
{
    if (stops.size() == 1 || centre == start)
        return QBrush(stops.front().second);
    // Qt's angles run anticlockwise on the screen, with y downwards.
    const double degrees =
        std::atan2(-(double(start.y) - centre.y), double(start.x) - centre.x) * 180.0 / 3.14159265358979323846;
    // A start point straight above the centre gives 90 degrees here.
    QConicalGradient gradient(QPointF(centre.x, centre.y), degrees);
    // Qt's gradient covers a full turn, so the stops are squeezed into the first half and repeated
    // backwards in the second: 0, 0.4, 1 become 0, 0.2, 0.5, 0.8, 1.
    QGradientStops round;
    for (const QGradientStop& stop : stops)
        round.append({stop.first / 2, stop.second});
    for (auto it = stops.rbegin(); it != stops.rend(); ++it) {
        const double at = 1 - it->first / 2;
        // Drops the mirrored copy of a last stop at 1, which would fall on 0.5 a second time.
        if (at > round.back().first)
            round.append({at, it->second});
    }
    gradient.setStops(round);
    return QBrush(gradient);
}

std::optional<QTransform> BitmapPlacement(const CFillBitmap& fill)
{
    // A missing bitmap and one of another class both end as null here.
    const auto* bitmap = dynamic_cast<const CLtBitmap*>(fill.GetBitmap().get());
    if (!bitmap || !bitmap->IsValid())
        return std::nullopt;
    const int width = bitmap->GetWidth(), height = bitmap->GetHeight();
    const CPoint start = fill.GetStart(), end = fill.GetEnd(), third = fill.GetThird();
    // Pixel (0, 0) is the top-left corner: x runs from start to end, y from
    // the third point down to the start. The differences are taken in
    // double: controls read from a file may lie farther apart than an int
    // holds.
    const auto along = [](LONG to, LONG from, int pixels) { return (double(to) - double(from)) / pixels; };
    // For a 100 by 50 picture with start (0, 200), end (300, 200) and third (0, 0), a pixel is 3
    // wide and 4 high, and pixel corner (100, 50) lands on (300, 200).
    const QTransform place(along(end.x, start.x, width), along(end.y, start.y, width),
                           along(start.x, third.x, height), along(start.y, third.y, height), third.x, third.y);
    if (!place.isInvertible())
        return std::nullopt;
    return place;
}

void GradientPaint(const CFillGradient& fill, FillPaint& paint, const PaintOpacity& opacity,
                   const std::function<QBrush(const QGradientStops&)>& brushOf)
{
    const ColourIntPairs& pairs = fill.GetColourIntPairs();
    if (pairs.IsEmpty()) {
        paint.colour = QColor(0, 0, 0, opacity.level);
        return;
    }
    // The flat level is already in each stop's alpha, so the brush must not be scaled by it again.
    const QGradientStops stops = PaintStopsOf(
        pairs, [&](const CColour& c) { return PaintColourOf(c, fill.GetShade(), opacity.level); });
    int alpha = 0;
    for (const QGradientStop& stop : stops)
        alpha = std::max(alpha, stop.second.alpha());
    // The colour comes from the last stop but the alpha from the most opaque one: alphas 255 and 0
    // give the last colour at 255.
    paint.colour = stops.back().second;
    paint.colour.setAlpha(alpha);
    paint.gradient = brushOf(stops);
}

void GradientOpacity(const CFillGradient& fill, PaintOpacity& opacity,
                     const std::function<QBrush(const QGradientStops&)>& brushOf)
{
    if (fill.GetColourIntPairs().IsEmpty())
        return;
    // Only the alpha carries the level; unlike in GradientPaint, the fill's shade plays no part.
    const QGradientStops levels = PaintStopsOf(
        fill.GetColourIntPairs(), [](const CColour& c) { return QColor(0, 0, 0, GetGreyLevelOf(c.GetTintedRGB())); });
    opacity.mask = brushOf(levels);
}

} // namespace VorelGDI
