#pragma once

#include <functional>
#include <optional>

#include <QBrush>
#include <QColor>
#include <QTransform>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

// Private to the graphics library: the paint descriptions that fills,
// transparencies and line styles hand the render context. Qt types stay
// here, so the public fill headers need none.
namespace VorelGDI {

class CColour;
class CFillBitmap;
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
// The elliptical gradient about the centre: the stops run from the centre
// (0) to the ellipse through the two axis points (1), which are the images
// of (1, 0) and (0, 1) of a unit circle. The colour of the last stop when the
// axes span no area.
QBrush EllipsePaintBrush(const CPoint& centre, const CPoint& xAxis, const CPoint& yAxis,
                         const QGradientStops& stops);
// The conical gradient about the centre: the stops run round from the
// start point's direction (0) half a turn either way (1), mirrored about
// that direction. The colour of the first stop when the start point lies on
// the centre.
QBrush ConicalPaintBrush(const CPoint& centre, const CPoint& start, const QGradientStops& stops);
// The map from the bitmap fill's picture pixels onto its controls; none
// without a valid picture or when the controls span no area.
std::optional<QTransform> BitmapPlacement(const CFillBitmap& fill);
// What a gradient fill paints through the brush its kind makes of the
// stops; black at the opacity level without pairs.
void GradientPaint(const CFillGradient& fill, FillPaint& paint, const PaintOpacity& opacity,
                   const std::function<QBrush(const QGradientStops&)>& brushOf);
// The opacity mask of a gradient transparency through its kind's brush;
// none without pairs.
void GradientOpacity(const CFillGradient& fill, PaintOpacity& opacity,
                     const std::function<QBrush(const QGradientStops&)>& brushOf);

} // namespace VorelGDI
