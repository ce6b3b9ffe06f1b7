/*
 * Computes blurs and Normal painting one pixel at a time, to be compared for exact equality with
 * the faster code. The blur widens the mask to 16-bit cells, runs up to three box passes along
 * rows and then down columns, and rounds back to bytes. It takes its box radii from CAlphaBlur, so
 * it checks the passes and not the choice of radii. Painting works on premultiplied pixels and
 * shares one rounding and one clamping helper. Any change in rounding or order here can change the
 * expected pixels.
 */
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"

// The plain scalar forms of the blur and of Normal painting, as they stood
// before the vector and banded paths replaced them: the oracle those paths
// are checked against.
namespace RasterReference {

// Values are carried in 8.8 fixed point between passes.
using Cell = uint16_t;

// Divides by the box width through a 32-bit fixed-point reciprocal. The width must be above zero;
// the callers pass 2r + 1 with r of at least 1.
struct Divider
{
    explicit Divider(int width) : m_inv((std::uint64_t(1) << 32) / std::uint64_t(width)) {}
    Cell operator()(std::uint32_t sum) const
    {
        // Adding half rounds to nearest and also makes up for the truncated reciprocal. For width
        // 3 and sum 768 the product falls just short of 256, and plain truncation would give 255.
        return static_cast<Cell>((std::uint64_t(sum) * m_inv + (1u << 31)) >> 32);
    }
    std::uint64_t m_inv;
};

// One box pass along a line of n cells, from `in` to `out`; cells beyond the
// line count as `outside`.
inline void BoxLine(const Cell* in, Cell* out, int n, int r, Cell outside, const Divider& divide)
{
    // On entering each step x, sum holds the cells x - r to x + r. The buffers must be distinct,
    // because in[x - r] is read after out[x - r] has been written.
    std::uint32_t sum = 0;
    for (int x = -r; x <= r; ++x)
        sum += (x < 0 || x >= n) ? outside : in[x];
    // Left edge, middle without bounds tests, right edge.
    const int leftEnd = std::min(n, r);
    // The middle runs only where both the entering and the leaving cell are on the line. With n =
    // 13 and r = 2 the parts are 0 to 1, 2 to 9 and 10 to 12. With n = 3 and r = 5 the left part
    // takes the whole line.
    const int midEnd = std::max(leftEnd, n - r - 1);
    int x = 0;
    for (; x < leftEnd; ++x) {
        out[x] = divide(sum);
        // A box wider than the line can pass its right end even here, so the entering cell still
        // needs a test.
        sum += (x + r + 1 < n) ? in[x + r + 1] : outside;
        sum -= outside;
    }
    for (; x < midEnd; ++x) {
        out[x] = divide(sum);
        sum += in[x + r + 1];
        sum -= in[x - r];
    }
    for (; x < n; ++x) {
        out[x] = divide(sum);
        sum += (x + r + 1 < n) ? in[x + r + 1] : outside;
        sum -= (x - r >= 0) ? in[x - r] : outside;
    }
}

// All row passes of one row while it is in cache.
inline void PassRows(std::vector<Cell>& data, int w, int h, const std::array<int, 3>& radii, Cell outside)
{
    std::vector<Cell> a(w), b(w);
    for (int y = 0; y < h; ++y) {
        Cell* row = data.data() + std::size_t(y) * w;
        std::copy(row, row + w, a.begin());
        // Tells which buffer holds the latest result. A skipped radius does not flip it, and three
        // real passes end in b.
        bool inA = true;
        for (int r : radii) {
            if (r <= 0)
                continue;
            const Divider divide(2 * r + 1);
            if (inA)
                BoxLine(a.data(), b.data(), w, r, outside, divide);
            else
                BoxLine(b.data(), a.data(), w, r, outside, divide);
            inA = !inA;
        }
        const std::vector<Cell>& result = inA ? a : b;
        std::copy(result.begin(), result.end(), row);
    }
}

// One column pass: running sums of all columns, moved down a row at a time.
inline void PassColumns(const std::vector<Cell>& in, std::vector<Cell>& out, std::vector<std::uint32_t>& sums,
                        int w, int h, int r, Cell outside)
{
    const Divider divide(2 * r + 1);
    // A null row stands for one above or below the map, whose cells all count as outside.
    auto rowAt = [&](int y) -> const Cell* {
        return (y < 0 || y >= h) ? nullptr : in.data() + std::size_t(y) * w;
    };
    std::fill(sums.begin(), sums.end(), 0u);
    // Fills each column's sum with the window around row 0, rows -r to r.
    for (int y = -r; y <= r; ++y) {
        const Cell* row = rowAt(y);
        if (row)
            for (int x = 0; x < w; ++x)
                sums[x] += row[x];
        else
            for (int x = 0; x < w; ++x)
                sums[x] += outside;
    }
    for (int y = 0; y < h; ++y) {
        Cell* dst = out.data() + std::size_t(y) * w;
        const Cell* add = rowAt(y + r + 1);
        const Cell* sub = rowAt(y - r);
        std::uint32_t* s = sums.data();
        // Both branches do the same sum; this one needs no test per pixel because both rows exist.
        if (add && sub) {
            for (int x = 0; x < w; ++x) {
                dst[x] = divide(s[x]);
                s[x] = s[x] + add[x] - sub[x];
            }
        } else {
            for (int x = 0; x < w; ++x) {
                dst[x] = divide(s[x]);
                s[x] = s[x] + (add ? add[x] : outside) - (sub ? sub[x] : outside);
            }
        }
    }
}

inline void Blur(CAlphaMask& mask, double radius)
{
    const auto radii = CAlphaBlur::BoxRadii(radius);
    // With no box to run, or an empty map, the mask stays untouched and skips the trip through
    // fixed point.
    if ((radii[0] | radii[1] | radii[2]) == 0 || mask.IsEmpty())
        return;
    const int w = mask.Width();
    const int h = mask.Height();
    const Cell outside = static_cast<Cell>(mask.Outside() << 8);
    std::vector<Cell> data(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = mask.Row(y);
        Cell* out = data.data() + std::size_t(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<Cell>(in[x] << 8);
    }
    PassRows(data, w, h, radii, outside);
    std::vector<Cell> other(data.size());
    std::vector<std::uint32_t> sums(w);
    // Each pass reads data and writes other, and the swap makes data the latest result again,
    // whatever number of passes ran.
    for (int r : radii) {
        if (r > 0) {
            PassColumns(data, other, sums, w, h, r, outside);
            data.swap(other);
        }
    }
    for (int y = 0; y < h; ++y) {
        uint8_t* out = mask.Row(y);
        const Cell* in = data.data() + std::size_t(y) * w;
        // Rounds to nearest: 4736, which is 18.5, becomes 19. Cells from 65408 up would round to
        // 256, hence the cap.
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<uint8_t>((in[x] + 128) >> 8 > 255 ? 255 : (in[x] + 128) >> 8);
    }
}

// Rounded v / 255 without a division, for v from 0 to 255 * 255. For example 128 * 131 = 16768
// gives 66.
inline int Div255(int v)
{
    return (v + 128 + ((v + 128) >> 8)) >> 8;
}

// Alpha is clamped first because it is the upper bound for the colours. This pulls colour above
// alpha back into premultiplied range.
inline QRgb Store(int r, int g, int b, int a)
{
    a = std::clamp(a, 0, 255);
    return qRgba(std::clamp(r, 0, a), std::clamp(g, 0, a), std::clamp(b, 0, a), a);
}

// A flat colour through a mask with Normal, not atop.
inline void PaintMaskNormal(QImage& image, QPoint imageOrigin, const CAlphaMask& mask, DWORD rgb, int opacity)
{
    // Image and mask are placed in one shared coordinate system, and only their overlap is
    // painted.
    const QRect area = QRect(imageOrigin, image.size()).intersected(mask.Area());
    if (area.isEmpty() || opacity <= 0)
        return;
    opacity = std::min(opacity, 255);
    const int s[3] = {int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Both row pointers are shifted back by their origin, so the shared x indexes them
        // directly.
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y - imageOrigin.y())) - imageOrigin.x();
        const uint8_t* in = mask.Row(y - mask.Origin().y()) - mask.Origin().x();
        for (int x = area.left(); x <= area.right(); ++x) {
            const int m = in[x];
            if (m == 0)
                continue;
            const int as = opacity == 255 ? m : Div255(m * opacity);
            // A clear target is replaced, not blended, so colour left in it is lost. Blending
            // half-covering black over (40, 0, 7, 0) would instead leave a red of 20.
            if (qAlpha(out[x]) == 0 || as == 255) {
                out[x] = qRgba(Div255(as * s[0]), Div255(as * s[1]), Div255(as * s[2]), as);
                continue;
            }
            const QRgb d = out[x];
            const int keep = 255 - as;
            // Source and target products are added before the one rounding; rounding them apart
            // could differ by a level.
            out[x] = Store(Div255(as * s[0] + qRed(d) * keep), Div255(as * s[1] + qGreen(d) * keep),
                           Div255(as * s[2] + qBlue(d) * keep), as + Div255(qAlpha(d) * keep));
        }
    }
}

// A premultiplied image with Normal at an opacity.
inline void PaintImageNormal(QImage& image, QPoint imageOrigin, const QImage& source, QPoint sourceOrigin,
                             int opacity)
{
    const QRect area = QRect(imageOrigin, image.size()).intersected(QRect(sourceOrigin, source.size()));
    if (area.isEmpty() || opacity <= 0)
        return;
    opacity = std::min(opacity, 255);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y - imageOrigin.y())) - imageOrigin.x();
        const QRgb* in =
            reinterpret_cast<const QRgb*>(source.constScanLine(y - sourceOrigin.y())) - sourceOrigin.x();
        for (int x = area.left(); x <= area.right(); ++x) {
            int r = qRed(in[x]), g = qGreen(in[x]), b = qBlue(in[x]), a = qAlpha(in[x]);
            // Tested before opacity is applied, so a pixel whose alpha then scales down to 0 still
            // goes on and clears a transparent target pixel.
            if (a == 0)
                continue;
            if (opacity != 255) {
                r = Div255(r * opacity);
                g = Div255(g * opacity);
                b = Div255(b * opacity);
                a = Div255(a * opacity);
            }
            // Stored without clamping, so a source colour above its alpha passes through here as
            // it is.
            if (a == 255 || qAlpha(out[x]) == 0) {
                out[x] = qRgba(r, g, b, a);
                continue;
            }
            const QRgb d = out[x];
            const int keep = 255 - a;
            // The source is already premultiplied, so only the target's share is scaled and
            // rounded.
            out[x] = Store(r + Div255(qRed(d) * keep), g + Div255(qGreen(d) * keep),
                           b + Div255(qBlue(d) * keep), a + Div255(qAlpha(d) * keep));
        }
    }
}

} // namespace RasterReference
