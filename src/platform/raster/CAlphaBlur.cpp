#include "platform/raster/CAlphaBlur.h"

#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CRasterBands.h"
#include "platform/raster/RasterDispatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// Rows are blurred eight at a time, interleaved, so that the running sums
// of one pass advance along eight rows in one vector step (one AVX2 register).
constexpr int kLanes = 8;

// The rounded mean of a box: (sum * floor(2^32 / w) + 2^31) >> 32 for a box
// width w >= 3. For widths up to kFloatWidths this equals a float division
// of sum + (w - 1) / 2 by w truncated (sums of cells of at most 255 << 8 are
// exact in a float, and the quotient never rounds up across a whole number;
// checked for every sum of every width up to 203), which vectorises where
// the 64-bit product does not.
constexpr int kFloatWidths = 181;

struct Divider
{
    explicit Divider(int width)
        : m_inv(static_cast<std::uint32_t>((std::uint64_t(1) << 32) / std::uint64_t(width))),
          m_half(static_cast<std::int32_t>((width - 1) / 2)), m_width(static_cast<float>(width)),
          m_byFloat(width <= kFloatWidths)
    {
    }
    template <bool ByFloat> Cell Mean(std::uint32_t sum) const
    {
        if constexpr (ByFloat)
            return static_cast<Cell>(static_cast<std::int32_t>(
                static_cast<float>(static_cast<std::int32_t>(sum) + m_half) / m_width));
        else
            return static_cast<Cell>((std::uint64_t(sum) * m_inv + (1u << 31)) >> 32);
    }
    std::uint32_t m_inv;
    std::int32_t m_half;
    float m_width;
    bool m_byFloat;
};

// Scratch kept by each thread between blurs; a huge one is let go.
struct Scratch
{
    std::vector<Cell> m_tileA, m_tileB, m_outside;
    std::vector<uint8_t> m_clear;
};

thread_local Scratch t_scratch;
thread_local std::vector<Cell> t_data;
constexpr std::size_t kKeptCells = std::size_t(1) << 23;

// The lanes as one value; the compiler splits them into the machine's
// vector registers.
typedef std::uint16_t CellLanes __attribute__((vector_size(2 * kLanes)));
typedef std::uint32_t SumLanes __attribute__((vector_size(4 * kLanes)));
typedef std::int32_t IntLanes __attribute__((vector_size(4 * kLanes)));
typedef float FloatLanes __attribute__((vector_size(4 * kLanes)));
typedef std::uint64_t WideLanes __attribute__((vector_size(8 * kLanes)));

inline void LoadLanes(const Cell* p, SumLanes& lanes)
{
    CellLanes v;
    std::memcpy(&v, p, sizeof v);
    lanes = __builtin_convertvector(v, SumLanes);
}

template <bool ByFloat> inline void MeanLanes(const SumLanes& sum, const Divider& divide, CellLanes& mean)
{
    if constexpr (ByFloat) {
        // Below 2^24 here, so signed lanes convert them exactly (and cheaply).
        const IntLanes n = (IntLanes)(sum + std::uint32_t(divide.m_half));
        const FloatLanes q = __builtin_convertvector(n, FloatLanes) / divide.m_width;
        mean = __builtin_convertvector(__builtin_convertvector(q, IntLanes), CellLanes);
    } else {
        const WideLanes wide = __builtin_convertvector(sum, WideLanes);
        mean = __builtin_convertvector((wide * std::uint64_t(divide.m_inv) + (std::uint64_t(1) << 31)) >> 32,
                                       CellLanes);
    }
}

// One box pass along n interleaved cells of kLanes rows.
template <bool ByFloat>
RASTER_DISPATCH void BoxLanes(const Cell* in, Cell* out, int n, int r, const Cell* outside,
                              const Divider& divide)
{
    SumLanes lanes, sum = {};
    for (int x = -r; x <= r; ++x) {
        LoadLanes((x < 0 || x >= n) ? outside : in + std::size_t(x) * kLanes, lanes);
        sum += lanes;
    }
    for (int x = 0; x < n; ++x) {
        CellLanes o;
        MeanLanes<ByFloat>(sum, divide, o);
        std::memcpy(out + std::size_t(x) * kLanes, &o, sizeof o);
        // Pointers rather than values are chosen, so the lanes stay in registers.
        SumLanes add, sub;
        LoadLanes(x + r + 1 < n ? in + std::size_t(x + r + 1) * kLanes : outside, add);
        LoadLanes(x - r >= 0 ? in + std::size_t(x - r) * kLanes : outside, sub);
        sum = sum + add - sub;
    }
}

// Eight by eight cells turned over, rows to columns (its own inverse), by
// unpacking pairs of 16, 32 and 64 bits as vector shuffles do.
inline void Transpose8(CellLanes v[8])
{
    // __builtin_shufflevector: both g++ (12 and later) and clang take it.
#define TESSARY_LO16(a, b) __builtin_shufflevector(a, b, 0, 8, 1, 9, 2, 10, 3, 11)
#define TESSARY_HI16(a, b) __builtin_shufflevector(a, b, 4, 12, 5, 13, 6, 14, 7, 15)
#define TESSARY_LO32(a, b) __builtin_shufflevector(a, b, 0, 1, 8, 9, 2, 3, 10, 11)
#define TESSARY_HI32(a, b) __builtin_shufflevector(a, b, 4, 5, 12, 13, 6, 7, 14, 15)
#define TESSARY_LO64(a, b) __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11)
#define TESSARY_HI64(a, b) __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15)
    CellLanes t[8], u[8];
    for (int i = 0; i < 4; ++i) {
        t[2 * i] = TESSARY_LO16(v[2 * i], v[2 * i + 1]);
        t[2 * i + 1] = TESSARY_HI16(v[2 * i], v[2 * i + 1]);
    }
    for (int i = 0; i < 2; ++i) {
        u[4 * i] = TESSARY_LO32(t[4 * i], t[4 * i + 2]);
        u[4 * i + 1] = TESSARY_HI32(t[4 * i], t[4 * i + 2]);
        u[4 * i + 2] = TESSARY_LO32(t[4 * i + 1], t[4 * i + 3]);
        u[4 * i + 3] = TESSARY_HI32(t[4 * i + 1], t[4 * i + 3]);
    }
    for (int i = 0; i < 4; ++i) {
        v[2 * i] = TESSARY_LO64(u[i], u[i + 4]);
        v[2 * i + 1] = TESSARY_HI64(u[i], u[i + 4]);
    }
#undef TESSARY_LO16
#undef TESSARY_HI16
#undef TESSARY_LO32
#undef TESSARY_HI32
#undef TESSARY_LO64
#undef TESSARY_HI64
}

// The levels of kLanes rows, in fixed point, interleaved into a tile.
RASTER_DISPATCH void LoadTile(const uint8_t* const rows[kLanes], int w, Cell* tile)
{
    static_assert(kLanes == 8, "the tile is turned over in blocks of eight");
    typedef std::uint8_t ByteLanes __attribute__((vector_size(kLanes)));
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        CellLanes v[8];
        for (int l = 0; l < 8; ++l) {
            ByteLanes bytes;
            std::memcpy(&bytes, rows[l] + x, sizeof bytes);
            v[l] = __builtin_convertvector(bytes, CellLanes) << 8;
        }
        Transpose8(v);
        std::memcpy(tile + std::size_t(x) * kLanes, v, sizeof v);
    }
    for (; x < w; ++x)
        for (int l = 0; l < kLanes; ++l)
            tile[std::size_t(x) * kLanes + l] = static_cast<Cell>(rows[l][x] << 8);
}

// The first `lanes` rows of a tile back out into rows of cells.
RASTER_DISPATCH void StoreTile(const Cell* tile, int w, Cell* const rows[kLanes], int lanes)
{
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        CellLanes v[8];
        std::memcpy(v, tile + std::size_t(x) * kLanes, sizeof v);
        Transpose8(v);
        for (int l = 0; l < lanes; ++l)
            std::memcpy(rows[l] + x, &v[l], sizeof v[l]);
    }
    for (; x < w; ++x)
        for (int l = 0; l < lanes; ++l)
            rows[l][x] = tile[std::size_t(x) * kLanes + l];
}

// The row passes of groups [g0, g1) of kLanes rows: the mask's values in
// fixed point, blurred along the rows, into data.
void PassRowGroups(const CAlphaMask& mask, Cell* data, int g0, int g1, const std::array<int, 3>& radii,
                   Cell outside)
{
    const int w = mask.Width();
    const int h = mask.Height();
    Scratch& s = t_scratch;
    s.m_tileA.resize(std::size_t(w) * kLanes);
    s.m_tileB.resize(std::size_t(w) * kLanes);
    s.m_outside.assign(kLanes, outside);
    s.m_clear.assign(std::size_t(w), 0);
    for (int g = g0; g < g1; ++g) {
        const int y0 = g * kLanes;
        const int lanes = std::min(kLanes, h - y0);
        Cell* a = s.m_tileA.data();
        Cell* b = s.m_tileB.data();
        // Rows past the mask's last read as clear; their results are dropped.
        const uint8_t* in[kLanes];
        for (int l = 0; l < kLanes; ++l)
            in[l] = l < lanes ? mask.Row(y0 + l) : s.m_clear.data();
        LoadTile(in, w, a);
        for (int r : radii) {
            if (r <= 0)
                continue;
            const Divider divide(2 * r + 1);
            if (divide.m_byFloat)
                BoxLanes<true>(a, b, w, r, s.m_outside.data(), divide);
            else
                BoxLanes<false>(a, b, w, r, s.m_outside.data(), divide);
            std::swap(a, b);
        }
        Cell* out[kLanes];
        for (int l = 0; l < kLanes; ++l)
            out[l] = data + std::size_t(y0 + std::min(l, lanes - 1)) * w;
        StoreTile(a, w, out, lanes);
    }
}

// One row of a column pass: the sums move down a row and their means go
// to the next pass's ring as cells, or to the mask as levels after the last.
template <bool ByFloat>
RASTER_DISPATCH void AdvanceRow(std::uint32_t* __restrict sums, const Cell* __restrict add,
                                const Cell* __restrict sub, int n, const Divider& divide,
                                Cell* __restrict cells, uint8_t* __restrict levels)
{
    if (levels) {
        for (int x = 0; x < n; ++x) {
            sums[x] = sums[x] + add[x] - sub[x];
            const unsigned v = (unsigned(divide.Mean<ByFloat>(sums[x])) + 128) >> 8;
            levels[x] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    } else {
        for (int x = 0; x < n; ++x) {
            sums[x] = sums[x] + add[x] - sub[x];
            cells[x] = divide.Mean<ByFloat>(sums[x]);
        }
    }
}

// The column passes over columns [x0, x1), all at once: each pass keeps a
// running sum per column and hands its rows to the next pass through a ring
// just deep enough for that pass's box, so the cells are read once and the
// mask written once, from a few rows that stay in cache.
class ColumnPasses
{
public:
    ColumnPasses(const Cell* data, CAlphaMask& mask, int x0, int x1, const std::array<int, 3>& radii,
                 Cell outside)
        : m_data(data), m_mask(mask), m_w(mask.Width()), m_h(mask.Height()), m_x0(x0), m_n(x1 - x0),
          m_outside(std::size_t(m_n), outside)
    {
        for (int r : radii)
            if (r > 0)
                m_stages.emplace_back(r);
        for (std::size_t k = 0; k < m_stages.size(); ++k) {
            Stage& s = m_stages[k];
            s.m_sums.assign(std::size_t(m_n), 0u);
            // Rows y - r - 1 .. y + r of this pass's input stay in the ring before it.
            if (k + 1 < m_stages.size()) {
                s.m_ringRows = 2 * m_stages[k + 1].m_r + 2;
                s.m_ring.resize(std::size_t(s.m_ringRows) * m_n);
            }
        }
    }

    void Run() { Ensure(int(m_stages.size()) - 1, m_h - 1); }

private:
    struct Stage
    {
        Stage(int r) : m_r(r), m_divide(2 * r + 1) {}
        int m_r;
        Divider m_divide;
        std::vector<std::uint32_t> m_sums;
        std::vector<Cell> m_ring;
        int m_ringRows = 0;
        int m_produced = -1; // rows made so far; -1 before the sums are primed
    };

    // Row j of the input of pass k.
    const Cell* Input(int k, int j) const
    {
        if (j < 0 || j >= m_h)
            return m_outside.data();
        if (k == 0)
            return m_data + std::size_t(j) * m_w + m_x0;
        const Stage& before = m_stages[std::size_t(k - 1)];
        return before.m_ring.data() + std::size_t(j % before.m_ringRows) * m_n;
    }

    // Pass k makes its rows up to y, pulling what it needs from the passes before it.
    void Ensure(int k, int y)
    {
        Stage& s = m_stages[std::size_t(k)];
        const int r = s.m_r;
        std::uint32_t* sums = s.m_sums.data();
        if (s.m_produced < 0) {
            // Sum of rows -r - 1 .. r - 1, one step before row 0.
            if (k > 0)
                Ensure(k - 1, std::min(r - 1, m_h - 1));
            for (int j = -r - 1; j <= r - 1; ++j) {
                const Cell* row = Input(k, j);
                for (int x = 0; x < m_n; ++x)
                    sums[x] += row[x];
            }
            s.m_produced = 0;
        }
        const bool last = k + 1 == int(m_stages.size());
        const Divider& divide = s.m_divide;
        while (s.m_produced <= y) {
            const int row = s.m_produced;
            if (k > 0)
                Ensure(k - 1, std::min(row + r, m_h - 1));
            const Cell* add = Input(k, row + r);
            const Cell* sub = Input(k, row - r - 1);
            Cell* cells = last ? nullptr : s.m_ring.data() + std::size_t(row % s.m_ringRows) * m_n;
            uint8_t* levels = last ? m_mask.Row(row) + m_x0 : nullptr;
            if (divide.m_byFloat)
                AdvanceRow<true>(sums, add, sub, m_n, divide, cells, levels);
            else
                AdvanceRow<false>(sums, add, sub, m_n, divide, cells, levels);
            ++s.m_produced;
        }
    }

    const Cell* m_data;
    CAlphaMask& m_mask;
    int m_w, m_h, m_x0, m_n;
    std::vector<Cell> m_outside;
    std::vector<Stage> m_stages;
};

void Release(std::vector<Cell>& v)
{
    if (v.capacity() > kKeptCells)
        std::vector<Cell>().swap(v);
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
    std::vector<Cell>& data = t_data;
    data.resize(std::size_t(w) * h);
    Cell* const first = data.data();

    // Rows in groups, then columns in stripes narrow enough that the passes
    // over one stripe stay in cache.
    const int groups = (h + kLanes - 1) / kLanes;
    CRasterBands::For(groups, CRasterBands::RowsPerBand(w) / kLanes + 1,
                      [&](int g0, int g1) { PassRowGroups(mask, first, g0, g1, radii, outside); });
    // Columns in bands of whole 64-cell units, at least four units wide: the
    // bands write their rows of the mask side by side, and narrow ones would
    // keep handing cache lines back and forth.
    constexpr int kUnit = 64;
    const int units = (w + kUnit - 1) / kUnit;
    CRasterBands::For(units, std::max(4, CRasterBands::RowsPerBand(h) / kUnit + 1), [&](int u0, int u1) {
        ColumnPasses(first, mask, u0 * kUnit, std::min(w, u1 * kUnit), radii, outside).Run();
    });
    Release(data);
}
