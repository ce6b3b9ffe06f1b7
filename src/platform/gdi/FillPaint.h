#pragma once

#include <functional>
#include <optional>

#include <QBrush>
#include <QColor>

#include "platform/mfc/Types.h"

// Private to the graphics library: the paint descriptions that fills,
// transparencies and line styles hand the render context. Qt types stay
// here, so the public fill headers need none.
namespace VorelGDI {

class CColour;
class CFillGradient;
class ColourIntPairs;

// What a transparency gives the fill painted at it: a flat level that
// scales every colour's alpha, and a gradient whose alpha multiplies what
// is painted, if any.
struct PaintOpacity
{
    int level = 255;
    std::optional<QBrush> mask;
};

// What a fill paints at a transparency: a flat colour or a gradient, and a
// transparency gradient that masks it. The colour stays invalid for the
// kinds that paint nothing.
struct FillPaint
{
    // The flat colour; for a gradient, its most opaque alpha (for the
    // intensity gamma).
    QColor colour;
    // A gradient in logical units, if any (optional: a flat paint then
    // costs no brush to make, copy and free).
    std::optional<QBrush> gradient;
    std::optional<QBrush> mask;
};

// The colour word as an opaque colour.
QColor PaintColourOfWord(DWORD word);
// The colour as painted by a fill of that shade at that opacity level.
QColor PaintColourOf(const CColour& colour, int shade, int level);
// The pairs as gradient stops. Hard edges (two pairs at one position) stay
// hard: a stop at a position already taken goes a hair after it.
QGradientStops PaintStopsOf(const ColourIntPairs& pairs,
                            const std::function<QColor(const CColour&)>& colourOf);
// The linear gradient of the fill's control points over the stops; the
// colour of the last stop when the line has no length.
QBrush LinearPaintBrush(const CFillGradient& fill, const QGradientStops& stops);

} // namespace VorelGDI
