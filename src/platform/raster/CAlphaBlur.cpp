#include "platform/raster/CAlphaBlur.h"

#include "platform/raster/CAlphaMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

std::array<int, 3> CAlphaBlur::BoxRadii(double radius)
{
    std::array<int, 3> radii{0, 0, 0};
    if (!std::isfinite(radius) || radius <= 0)
        return radii;
    // Box widths whose three-fold convolution has the variance of the
    // Gaussian: widths wl and wl + 2, m of them the smaller.
    const double sigma = radius / 2.0;
    const int n = 3;
    int wl = static_cast<int>(std::floor(std::sqrt(12.0 * sigma * sigma / n + 1.0)));
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    const double mIdeal = (12.0 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4.0);
    const int m = static_cast<int>(std::lround(mIdeal));
    for (int i = 0; i < n; ++i)
        radii[i] = ((i < m ? wl : wu) - 1) / 2;
    return radii;
}

int CAlphaBlur::Reach(double radius)
{
    const auto radii = BoxRadii(radius);
    return radii[0] + radii[1] + radii[2];
}

namespace {

// Values are carried in 8.8 fixed point between passes.
using Cell = uint16_t;

struct Divider
{
    explicit Divider(int width) : m_inv((std::uint64_t(1) << 32) / std::uint64_t(width)) {}
    Cell operator()(std::uint32_t sum) const
    {
        return static_cast<Cell>((std::uint64_t(sum) * m_inv + (1u << 31)) >> 32);
    }
    std::uint64_t m_inv;
};

// One box pass along a line of n cells, from `in` to `out`; cells beyond the
// line count as `outside`.
inline void BoxLine(const Cell* in, Cell* out, int n, int r, Cell outside, const Divider& divide)
{
    std::uint32_t sum = 0;
    for (int x = -r; x <= r; ++x)
        sum += (x < 0 || x >= n) ? outside : in[x];
    // Left edge, middle without bounds tests, right edge.
    const int leftEnd = std::min(n, r);
    const int midEnd = std::max(leftEnd, n - r - 1);
    int x = 0;
    for (; x < leftEnd; ++x) {
        out[x] = divide(sum);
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
void PassRows(std::vector<Cell>& data, int w, int h, const std::array<int, 3>& radii, Cell outside)
{
    std::vector<Cell> a(w), b(w);
    for (int y = 0; y < h; ++y) {
        Cell* row = data.data() + std::size_t(y) * w;
        std::copy(row, row + w, a.begin());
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
void PassColumns(const std::vector<Cell>& in, std::vector<Cell>& out, std::vector<std::uint32_t>& sums, int w,
                 int h, int r, Cell outside)
{
    const Divider divide(2 * r + 1);
    auto rowAt = [&](int y) -> const Cell* {
        return (y < 0 || y >= h) ? nullptr : in.data() + std::size_t(y) * w;
    };
    std::fill(sums.begin(), sums.end(), 0u);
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

} // namespace

void CAlphaBlur::Blur(CAlphaMask& mask, double radius)
{
    const auto radii = BoxRadii(radius);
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
    for (int r : radii) {
        if (r > 0) {
            PassColumns(data, other, sums, w, h, r, outside);
            data.swap(other);
        }
    }
    for (int y = 0; y < h; ++y) {
        uint8_t* out = mask.Row(y);
        const Cell* in = data.data() + std::size_t(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<uint8_t>((in[x] + 128) >> 8 > 255 ? 255 : (in[x] + 128) >> 8);
    }
}
