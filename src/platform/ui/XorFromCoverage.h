#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>

class QPainter;
class QPainterPath;
class QPen;
class QRegion;

// Paints what a drawing in one colour paints under the painter's
// not-source-xor-destination composition, from a mask of the pixels the
// same drawing covers under the plain composition, with the painter's clip:
// Qt raster-ops a dotted line pixel by pixel, some thirty times slower than
// it draws one.
class XorFromCoverage
{
public:
    // The box, in the painter's coordinates, holds every pixel the drawing
    // may touch; the painter's clip, if any, is kept. A widget's painter
    // works on its window's image. False, with nothing painted, when the
    // painter is on no image or is turned or scaled: the caller draws as it
    // would.
    static bool Paint(QPainter& painter, const QRect& box, QRgb colour, const std::function<void(QPainter&)>& draw);
    // The path stroked unsmoothed with a solid pen, as the raster-op would:
    // where pieces of the path (each from a move to the next) cross, the
    // pixel is XOR-ed again. False as Paint's, and for other pens.
    static bool PaintStrokes(QPainter& painter, const QPainterPath& path, const QPen& pen);
    // The pixels of the area the drawing covers (device coordinates, under
    // the clip when one is given), non-zero in a premultiplied mask of the
    // area: null when no mask can be made.
    static QImage CoverageMask(const QRect& area, const QRegion* clip, const std::function<void(QPainter&)>& draw);
};
