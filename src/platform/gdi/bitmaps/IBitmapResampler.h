#pragma once

#include <QRgb>

class QImage;

namespace VorelGDI {

// How a bent or scaled bitmap takes its pixels from the source: the filter
// behind a warp mesh's bitmap warping. The raster layer supplies the
// filters; without one a mesh samples bilinearly.
class IBitmapResampler
{
public:
    virtual ~IBitmapResampler() = default;
    // The premultiplied colour of the source (Format_ARGB32_Premultiplied)
    // at the point, in pixels with (0, 0) the top-left corner of the
    // top-left pixel.
    virtual QRgb Sample(const QImage& source, double x, double y) const = 0;
    // True once sampling should stop (the caller gives up the result).
    virtual bool IsAborted() const { return false; }
};

} // namespace VorelGDI
