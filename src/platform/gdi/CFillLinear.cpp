/*
 * Paints a linear gradient: the colour pairs become stops with shade and opacity applied, and the
 * stops become the brush.
 */
#include "platform/gdi/CFillLinear.h"

#include <algorithm>

#include "platform/gdi/FillPaint.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillLinear, CFillGradient, 1)

void CFillLinear::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    const ColourIntPairs& pairs = GetColourIntPairs();
    if (pairs.IsEmpty()) {
        paint.colour = QColor(0, 0, 0, opacity.level);
        return;
    }
    const QGradientStops stops = PaintStopsOf(
        pairs, [&](const CColour& c) { return PaintColourOf(c, GetShade(), opacity.level); });
    int alpha = 0;
    for (const QGradientStop& stop : stops)
        alpha = std::max(alpha, stop.second.alpha());
    // The plain colour takes the last stop's RGB but the highest alpha: stops with 100 and 200
    // give 200.
    paint.colour = stops.back().second;
    paint.colour.setAlpha(alpha);
    paint.gradient = LinearPaintBrush(*this, stops);
}

} // namespace VorelGDI
