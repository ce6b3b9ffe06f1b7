/*
 * Traces the outline of a bitmap's shape with four sweeps, each taking the first shape pixel met
 * from one side. The sweeps go down the left, along the bottom, up the right and back along the
 * top, so the points run counter-clockwise on screen. Hollows that no straight line from a side
 * reaches are not followed.
 */
#include "model/settings/BitmapPolyFilter.h"

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DArrayPoint.h"

namespace {
// 64 megapixels: far beyond any tracing size the drawables ask for.
constexpr long long kMaxPixels = 1LL << 26;
} // namespace

void BitmapPolyFilter::TracePolygon(V2DArrayPoint& points, const VorelGDI::CLtBitmap& bitmap, int width,
                                    int height, DWORD background) const
{
    V2DArrayPoint traced;
    // The product is widened before multiplying, since 65536 by 65536 would overflow an int. 8192
    // by 8192 is exactly the limit and still passes.
    if (width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxPixels &&
        !bitmap.GetImage().isNull()) {
        QImage image = bitmap.GetImage();
        // The sweeps index pixels by width and height, so the image must have exactly that size.
        if (image.width() != width || image.height() != height)
            image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // This format stores each pixel as one QRgb, which the cast in isShape relies on.
        image = image.convertToFormat(QImage::Format_ARGB32);
        const bool clearBackground = qAlpha(background) == 0;
        auto isShape = [&](int x, int y) {
            const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
            // With a fully transparent background, every fully transparent pixel is background
            // whatever its hidden colour.
            if (clearBackground && qAlpha(pixel) == 0)
                return false;
            return pixel != background;
        };
        // A row filled from x 3 to 7 gives (3, y) here and (7, y) in the third sweep; an empty row
        // gives nothing.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (isShape(x, y)) {
                    traced.Add(CPoint(x, y));
                    break;
                }
            }
        }
        // Sweeps may repeat a point: a lone shape pixel is added by all four.
        for (int x = 0; x < width; ++x) {
            for (int y = height - 1; y >= 0; --y) {
                if (isShape(x, y)) {
                    traced.Add(CPoint(x, y));
                    break;
                }
            }
        }
        for (int y = height - 1; y >= 0; --y) {
            for (int x = width - 1; x >= 0; --x) {
                if (isShape(x, y)) {
                    traced.Add(CPoint(x, y));
                    break;
                }
            }
        }
        for (int x = width - 1; x >= 0; --x) {
            for (int y = 0; y < height; ++y) {
                if (isShape(x, y)) {
                    traced.Add(CPoint(x, y));
                    break;
                }
            }
        }
    }
    CompletePolygon(traced, width, height, 0, 0);
    points.Append(traced);
}
