/*
 * Draws a picture bent through a square grid of points by cutting each cell into two triangles and
 * filling them pixel by pixel. DrawMeshTriangles checks the grid and walks the cells; FillTriangle
 * finds the target pixels whose centres lie in a triangle and works back to the matching source
 * position, where the resampler or SampleBilinear gives the colour. The target, and a source read
 * by SampleBilinear, are handled as rows of QRgb, so they must hold 32 bits per pixel. An abort of
 * the resampler travels straight up as false.
 */
#include "platform/gdi/mesh/MeshRaster.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include "platform/gdi/bitmaps/IBitmapResampler.h"

namespace VorelGDI {

QRgb SampleBilinear(const QImage& source, double x, double y)
{
    const int w = source.width(), h = source.height();
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0;
    // Pixel centres lie at half units, so 0.5 is taken off first: x = 1.25 gives fx = 0.75, a
    // quarter of pixel 0 and three quarters of pixel 1. The clamp needs an image at least one
    // pixel wide and high.
    const double fx = std::clamp(x - 0.5, 0.0, double(w - 1));
    const double fy = std::clamp(y - 0.5, 0.0, double(h - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const double tx = fx - x0, ty = fy - y0;
    const auto* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(y0));
    const auto* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(y1));
    const QRgb a = row0[x0], b = row0[x1], c = row1[x0], d = row1[x1];
    const auto mix = [&](int shift) {
        const double top = ((a >> shift) & 0xff) * (1 - tx) + ((b >> shift) & 0xff) * tx;
        const double bottom = ((c >> shift) & 0xff) * (1 - tx) + ((d >> shift) & 0xff) * tx;
        return static_cast<QRgb>(std::lround(top * (1 - ty) + bottom * ty)) << shift;
    };
    return mix(24) | mix(16) | mix(8) | mix(0);
}

namespace {
bool IsFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Fills the pixels of one target triangle (a, b, c) from the source
// triangle (sa, sb, sc).
bool FillTriangle(const QImage& source, const QPointF& a, const QPointF& b, const QPointF& c,
                  const QPointF& sa, const QPointF& sb, const QPointF& sc, QImage& target,
                  const IBitmapResampler* resampler)
{
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c))
        return true;
    // Twice the signed area. The weights below are divided by it, so they come out positive inside
    // the triangle whichever way round it runs, and a mirrored cell still fills.
    const double area = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
    if (std::abs(area) < 1e-12)
        return true;
    // Clamped to the target before the conversion, so that far-away points
    // of a wild net never overflow an int.
    const auto column = [&target](double v) { return static_cast<int>(std::clamp(v, -1.0, double(target.width()))); };
    const auto row = [&target](double v) { return static_cast<int>(std::clamp(v, -1.0, double(target.height()))); };
    const int x0 = std::max(0, column(std::floor(std::min({a.x(), b.x(), c.x()}))));
    const int x1 = std::min(target.width() - 1, column(std::ceil(std::max({a.x(), b.x(), c.x()}))));
    const int y0 = std::max(0, row(std::floor(std::min({a.y(), b.y(), c.y()}))));
    const int y1 = std::min(target.height() - 1, row(std::ceil(std::max({a.y(), b.y(), c.y()}))));
    // A little slack on the edges, so that neighbouring triangles leave no
    // unfilled seam between them.
    constexpr double slack = -1e-9;
    for (int y = y0; y <= y1; ++y) {
        if (resampler && resampler->IsAborted())
            return false;
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        const double py = y + 0.5;
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5;
            // Barycentric weights of the pixel centre. For a = (0,0), b = (4,0), c = (0,4) and
            // pixel (1,1) the area value is 16 and the weights are 0.25, 0.375 and 0.375.
            const double wa = ((b.x() - px) * (c.y() - py) - (c.x() - px) * (b.y() - py)) / area;
            const double wb = ((c.x() - px) * (a.y() - py) - (a.x() - px) * (c.y() - py)) / area;
            const double wc = 1.0 - wa - wb;
            if (wa < slack || wb < slack || wc < slack)
                continue;
            const double sx = wa * sa.x() + wb * sb.x() + wc * sc.x();
            const double sy = wa * sa.y() + wb * sb.y() + wc * sc.y();
            row[x] = resampler ? resampler->Sample(source, sx, sy) : SampleBilinear(source, sx, sy);
        }
    }
    return true;
}
} // namespace

bool DrawMeshTriangles(const QImage& source, int cells, const std::vector<QPointF>& sourcePoints,
                       const std::vector<QPointF>& targetPoints, QImage& target,
                       const IBitmapResampler* resampler)
{
    const std::size_t side = static_cast<std::size_t>(cells) + 1;
    // Unusable input draws nothing yet answers true, because false is kept for an abort.
    if (cells < 1 || source.isNull() || target.isNull() || sourcePoints.size() != side * side ||
        targetPoints.size() != side * side)
        return true;
    for (std::size_t j = 0; j < side - 1; ++j) {
        for (std::size_t i = 0; i < side - 1; ++i) {
            // Points are stored row by row: with 2 cells a side is 3 and cell (1,1) has corners 4,
            // 5, 7 and 8. Both triangles share the diagonal from k00 to k11, and where a bent net
            // folds over itself the later triangle overwrites the earlier.
            const std::size_t k00 = j * side + i, k10 = k00 + 1, k01 = k00 + side, k11 = k01 + 1;
            if (!FillTriangle(source, targetPoints[k00], targetPoints[k10], targetPoints[k11], sourcePoints[k00],
                              sourcePoints[k10], sourcePoints[k11], target, resampler) ||
                !FillTriangle(source, targetPoints[k00], targetPoints[k11], targetPoints[k01], sourcePoints[k00],
                              sourcePoints[k11], sourcePoints[k01], target, resampler))
                return false;
        }
    }
    return true;
}

} // namespace VorelGDI
