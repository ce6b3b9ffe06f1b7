/*
 * Builds and changes 8-bit coverage maps: takes them from an image's alpha, scales, multiplies and
 * inverts them, and grows or shrinks their shape by a distance. The cells lie row by row in one
 * vector, and a single further value stands for everything beyond them. Amplify, MultiplyBy and
 * Invert put that value through the same arithmetic as the cells, so the map stays consistent
 * across its border. Offset works on a copy, using a distance field made by one-dimensional passes
 * over the columns and then the rows.
 */
#include "platform/raster/CAlphaMask.h"

#include "platform/raster/CRasterBands.h"
#include "platform/raster/RasterDispatch.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

// A negative size gives an empty map. The cell count is taken from m_width and m_height, so these
// must stay declared before m_data in the class.
CAlphaMask::CAlphaMask(const QRect& area, uint8_t fill)
    : m_origin(area.topLeft()), m_width(std::max(0, area.width())), m_height(std::max(0, area.height())),
      m_outside(fill), m_data(static_cast<std::size_t>(m_width) * m_height, fill)
{
}

namespace {

// The alpha bytes of a row of premultiplied pixels, flipped by 255 or not.
RASTER_DISPATCH void AlphaRow(const QRgb* __restrict in, uint8_t* __restrict out, int n, uint8_t flip)
{
    for (int x = 0; x < n; ++x)
        out[x] = static_cast<uint8_t>(in[x] >> 24) ^ flip;
}

} // namespace

CAlphaMask CAlphaMask::FromImage(const QImage& image, QPoint at, int pad, bool inverse)
{
    pad = std::max(0, pad);
    const uint8_t outside = inverse ? 255 : 0;
    CAlphaMask mask(QRect(at - QPoint(pad, pad), image.size() + QSize(2 * pad, 2 * pad)), outside);
    const QImage src = image.format() == QImage::Format_ARGB32_Premultiplied
                           ? image
                           : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    const uint8_t flip = inverse ? 255 : 0;
    // Image row y fills map row y + pad from column pad on; the padding keeps the value the map
    // was built with. A band writes just its own rows.
    CRasterBands::For(h, CRasterBands::RowsPerBand(w), [&src, &mask, w, pad, flip](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            AlphaRow(reinterpret_cast<const QRgb*>(src.constScanLine(y)), mask.Row(y + pad) + pad, w, flip);
    });
    return mask;
}

uint8_t CAlphaMask::At(int x, int y) const
{
    x -= m_origin.x();
    y -= m_origin.y();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return m_outside;
    return m_data[static_cast<std::size_t>(y) * m_width + x];
}

std::uint64_t CAlphaMask::Total() const
{
    std::uint64_t total = 0;
    for (uint8_t v : m_data)
        total += v;
    return total;
}

void CAlphaMask::Amplify(double factor)
{
    if (factor == 1.0)
        return;
    // Fixed point keeps the result the same everywhere.
    const int f = static_cast<int>(std::lround(std::clamp(factor, 0.0, 255.0) * 256));
    // A factor of 2 gives f = 512: 100 becomes (51200 + 128) >> 8 = 200, while 200 is cut to 255.
    uint8_t table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<uint8_t>(std::min(255, (v * f + 128) >> 8));
    for (uint8_t& v : m_data)
        v = table[v];
    m_outside = table[m_outside];
}

void CAlphaMask::MultiplyBy(const CAlphaMask& other)
{
    for (int y = 0; y < m_height; ++y) {
        uint8_t* row = Row(y);
        const int oy = y + m_origin.y();
        for (int x = 0; x < m_width; ++x) {
            // Read through At, so the two maps may cover different areas. The next line divides by
            // 255 with rounding, in integers: 128 * 128 = 16384 gives 64, and 255 * 255 gives 255
            // again.
            const int v = row[x] * other.At(x + m_origin.x(), oy);
            row[x] = static_cast<uint8_t>((v + 128 + ((v + 128) >> 8)) >> 8);
        }
    }
    const int o = m_outside * other.Outside();
    m_outside = static_cast<uint8_t>((o + 128 + ((o + 128) >> 8)) >> 8);
}

void CAlphaMask::Invert()
{
    for (uint8_t& v : m_data)
        v = static_cast<uint8_t>(255 - v);
    m_outside = static_cast<uint8_t>(255 - m_outside);
}

namespace {

// Stands for "no feature here". It is finite, so the difference of two such values is 0 and not
// NaN.
constexpr float kFar = 1e20f;

// Squared distance transform of one line (lower envelope of parabolas).
void DistanceLine(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z)
{
    // v[0 .. k] are the cells whose parabolas form the envelope, and v[i] is the lowest from z[i]
    // to z[i + 1]. That is why z needs one entry more than the line has cells.
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        float s;
        for (;;) {
            const int p = v[k];
            // Where the parabolas of p and q cross: for f = 0 at cells 0 and 4 it is 16 / 8 = 2,
            // halfway.
            s = ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * (q - p));
            if (s > z[k] || k == 0)
                break;
            // The new parabola is already lower where the last one's stretch begins, so the last
            // one drops out.
            --k;
        }
        if (s <= z[k]) {
            v[k] = q;
            z[k] = -kFar;
            z[k + 1] = kFar;
            continue;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        const float dq = float(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

// Squared Euclidean distance of every cell to the nearest feature cell.
void DistanceField(std::vector<float>& grid, int w, int h)
{
    const int n = std::max(w, h);
    std::vector<float> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    // The row pass adds its squared x distance to the squared y distance found here, so it has to
    // run on the finished columns.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            f[y] = grid[std::size_t(y) * w + x];
        DistanceLine(f.data(), d.data(), h, v, z);
        for (int y = 0; y < h; ++y)
            grid[std::size_t(y) * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        float* row = grid.data() + std::size_t(y) * w;
        std::copy(row, row + w, f.begin());
        DistanceLine(f.data(), d.data(), w, v, z);
        std::copy(d.begin(), d.begin() + w, row);
    }
}

} // namespace

CAlphaMask CAlphaMask::Offset(double distance) const
{
    if (!std::isfinite(distance) || distance == 0 || IsEmpty())
        return *this;
    const bool grow = distance > 0;
    const double amount = std::fabs(distance);
    // Coverage ends before amount + 1 pixels from the shape, so ceil(amount) extra cells hold all
    // of it.
    const int margin = grow ? static_cast<int>(std::ceil(amount)) : 0;
    CAlphaMask out(Area().adjusted(-margin, -margin, margin, margin), m_outside);
    for (int y = 0; y < m_height; ++y)
        std::copy(Row(y), Row(y) + m_width, out.Row(y + margin) + margin);

    const int w = out.m_width;
    const int h = out.m_height;
    // Features: the cells on the far side of the edge from the ones measured.
    std::vector<float> grid(std::size_t(w) * h);
    // Growing measures from the inside cells, shrinking from the outside ones. Without any such
    // cell the distances stay huge and the values below don't change.
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const bool inside = out.m_data[i] >= 128;
        grid[i] = (inside == grow) ? 0.0f : kFar;
    }
    DistanceField(grid, w, h);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double dist = std::sqrt(double(grid[i]));
        uint8_t& value = out.m_data[i];
        if (grow) {
            // Growing by 2.5 gives full coverage up to distance 2.5, half at 3 and none from 3.5
            // on. The maximum keeps coverage that is already higher.
            const double c = std::clamp(amount - dist + 1.0, 0.0, 1.0);
            value = std::max<uint8_t>(value, static_cast<uint8_t>(std::lround(c * 255)));
        } else {
            // Shrinking by 2 clears inside cells up to distance 2 and leaves those from 3 on as
            // they were.
            const double c = std::clamp(dist - amount, 0.0, 1.0);
            value = std::min<uint8_t>(value, static_cast<uint8_t>(std::lround(c * 255)));
        }
    }
    return out;
}
