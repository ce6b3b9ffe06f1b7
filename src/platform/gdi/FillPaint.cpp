/*
 * Turns the library's colours, colour pairs and gradient control points into the Qt colours, stops
 * and brushes that fills are painted with.
 */
#include "platform/gdi/FillPaint.h"

#include <algorithm>

#include <QLinearGradient>

#include "platform/gdi/CColour.h"
#include "platform/gdi/CFillGradient.h"
#include "platform/gdi/ColourIntPairs.h"

namespace VorelGDI {

QColor PaintColourOfWord(DWORD word)
{
    return QColor(GetRedOf(word), GetGreenOf(word), GetBlueOf(word));
}

QColor PaintColourOf(const CColour& colour, int shade, int level)
{
    QColor painted = PaintColourOfWord(CColour::GetTintedRGB(colour.GetTintedRGB(), shade));
    // Adding 127 rounds to the nearest step: alpha 50 at level 100 gives 5127 / 255 = 20, where
    // plain division gives 19.
    painted.setAlpha((colour.GetAlpha() * level + 127) / 255);
    return painted;
}

QGradientStops PaintStopsOf(const ColourIntPairs& pairs,
                            const std::function<QColor(const CColour&)>& colourOf)
{
    QGradientStops stops;
    for (int i = 0; i < pairs.GetCount(); ++i) {
        double at = pairs.GetPosition(i) / double(ColourIntPairs::MaxPosition);
        // Testing "at or before" also covers a third pair at 0.5, which lands at 0.5 + 2e-9; the
        // cap keeps stops within Qt's 0 to 1.
        if (!stops.isEmpty() && at <= stops.back().first)
            at = std::min(1.0, stops.back().first + 1e-9);
        stops.append({at, colourOf(pairs.GetColour(i))});
    }
    return stops;
}

// The stops must not be empty, because the flat case reads the last one.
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

} // namespace VorelGDI
