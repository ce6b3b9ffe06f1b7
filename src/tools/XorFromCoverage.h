#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>

class QPainter;

// Paints what a drawing in one colour paints under the painter's
// not-source-xor-destination composition, from a mask of the pixels the
// same drawing covers under the plain composition, with the painter's clip:
// Qt raster-ops a dotted line pixel by pixel, some thirty times slower than
// it draws one.
class XorFromCoverage
{
public:
    // The box holds every device pixel the drawing may touch. False, with
    // nothing painted, when the painter is not on an image, has a transform
    // or has a clip other than one rectangle: the caller draws as it would.
    static bool Paint(QPainter& painter, const QRect& box, QRgb colour, const std::function<void(QPainter&)>& draw);
    // The pixels of the area the drawing covers (device coordinates, under
    // the clip when one is given), as an Alpha8 mask of the area: null when
    // no mask can be made.
    static QImage CoverageMask(const QRect& area, const QRect* clip, const std::function<void(QPainter&)>& draw);
};
