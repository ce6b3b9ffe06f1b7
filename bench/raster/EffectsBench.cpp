#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CRasterBands.h"
#include "platform/raster/CShadowEffect.h"

namespace {

// An n x n pixel object: a filled ellipse, so that every edge direction and
// plenty of antialiased pixels occur.
QImage Object(int n)
{
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 110, 200));
    painter.drawEllipse(QRectF(0.5, 0.5, n - 1, n - 1));
    return image;
}

CLayerEffects ShadowGlowBevel()
{
    CLayerEffects set;
    set.SetEffect(CShadowEffect());    // blur 8, distance 8
    set.SetEffect(COuterGlowEffect()); // blur 8
    set.SetEffect(CBevelEffect());     // size 5, depth 5
    return set;
}

// One build as the drawable does it: visible area, a fresh bitmap, the
// pipeline from Open to Close, with the input prepared anew every time.
void BuildShadowGlowBevel(benchmark::State& state)
{
    const QImage object = Object(int(state.range(0)));
    CLayerEffects set = ShadowGlowBevel();
    for (auto _ : state) {
        set.Clean();
        const CRect v = set.GetVisibleArea(CRect(0, 0, object.width(), object.height()));
        QImage target(v.Width(), v.Height(), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        set.Open(object, nullptr, CPoint(0, 0));
        set.SetDrawNoObject(true);
        set.PreProcess(object);
        set.Draw(target, CPoint(v.left, v.top));
        set.Close();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetItemsProcessed(state.iterations() * object.width() * object.height());
}

void BM_BuildShadowGlowBevel(benchmark::State& state)
{
    BuildShadowGlowBevel(state);
}
BENCHMARK(BM_BuildShadowGlowBevel)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same on the caller's thread alone.
void BM_BuildShadowGlowBevelOneCore(benchmark::State& state)
{
    CRasterBands::SetThreadLimit(1);
    BuildShadowGlowBevel(state);
    CRasterBands::SetThreadLimit(0);
}
BENCHMARK(BM_BuildShadowGlowBevelOneCore)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

// The 1,000 x 1,000 build on a given number of threads.
void BM_BuildShadowGlowBevelThreads(benchmark::State& state)
{
    CRasterBands::SetThreadLimit(int(state.range(1)));
    BuildShadowGlowBevel(state);
    CRasterBands::SetThreadLimit(0);
}
BENCHMARK(BM_BuildShadowGlowBevelThreads)
    ->Args({1000, 2})
    ->Args({1000, 4})
    ->Args({1000, 8})
    ->Args({1000, 12})
    ->Unit(benchmark::kMillisecond);

// Where a split starts to pay: one paint through a mask and one blur of an
// n x n map, on one thread and on the default pool (range(1) threads, 0 the
// default). The size at which both times meet is the break-even that
// CRasterBands::c_nBandPixels follows.
void BM_SplitPaint(benchmark::State& state)
{
    const int n = int(state.range(0));
    CRasterBands::SetThreadLimit(int(state.range(1)));
    CAlphaMask mask(QRect(0, 0, n, n), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            mask.Row(y)[x] = static_cast<uint8_t>((x * 7 + y * 3) & 0xFF);
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(20, 40, 60, 128));
    for (auto _ : state) {
        CEffectBlend::PaintMask(image, QPoint(0, 0), mask, 0x204080, 200, CEffectBlend::Normal, false);
        benchmark::DoNotOptimize(image.constBits());
    }
    CRasterBands::SetThreadLimit(0);
    state.SetItemsProcessed(state.iterations() * n * n);
}

void BM_SplitBlur(benchmark::State& state)
{
    const int n = int(state.range(0));
    CRasterBands::SetThreadLimit(int(state.range(1)));
    CAlphaMask mask(QRect(0, 0, n, n), 0);
    for (auto _ : state) {
        state.PauseTiming();
        for (int y = 0; y < n; ++y)
            std::memset(mask.Row(y), y < n / 2 ? 255 : 0, std::size_t(n));
        state.ResumeTiming();
        CAlphaBlur::Blur(mask, 8);
        benchmark::DoNotOptimize(mask.Row(0));
    }
    CRasterBands::SetThreadLimit(0);
    state.SetItemsProcessed(state.iterations() * n * n);
}

void SplitSizes(benchmark::internal::Benchmark* b)
{
    for (int n : {128, 192, 256, 320, 384, 512, 768})
        for (int threads : {1, 0})
            b->Args({n, threads});
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_SplitPaint)->Apply(SplitSizes);
BENCHMARK(BM_SplitBlur)->Apply(SplitSizes);

// The memory traffic a build cannot avoid, in the same run: every buffer
// the build above writes, at its size (the target and the canvas over the
// visible area, the object's layer, the shadow's and the glow's padded
// coverage, the bevel's height, highlight and shadow maps, and the two 16-bit
// working maps of each blur), filled once and copied once. Spread over the
// same pool of threads the build uses, as many as it has, in one split of
// 64 KB pieces, so that the floor is what the build could reach at best.
void MemoryFloor(benchmark::State& state)
{
    const int n = int(state.range(0));
    CLayerEffects set = ShadowGlowBevel();
    const CRect v = set.GetVisibleArea(CRect(0, 0, n, n));
    const std::size_t visible = std::size_t(v.Width()) * v.Height();
    const std::size_t glow =
        std::size_t(n + 2 * (CAlphaBlur::Reach(8) + 1)) * (n + 2 * (CAlphaBlur::Reach(8) + 1));
    const std::size_t bevel =
        std::size_t(n + 2 * (CAlphaBlur::Reach(5) + 2)) * (n + 2 * (CAlphaBlur::Reach(5) + 2));
    const std::size_t object = std::size_t(n) * n;
    // Bytes of each buffer.
    const std::vector<std::size_t> sizes = {
        4 * visible, 4 * visible, 4 * object, // target, canvas, layer
        glow,        glow,                    // shadow and glow coverage
        bevel,       bevel,       bevel,      // height, highlight, shadow
        2 * glow,    2 * glow,                // glow blur (the shadow shares it)
        2 * bevel,   2 * bevel,               // height blur
    };
    std::vector<std::vector<unsigned char>> buffers, copies;
    for (std::size_t size : sizes) {
        buffers.emplace_back(size, 1);
        copies.emplace_back(size, 2);
    }
    struct Piece
    {
        std::size_t buffer, offset, size;
    };
    constexpr std::size_t kPiece = 65536;
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < buffers.size(); ++i)
        for (std::size_t offset = 0; offset < buffers[i].size(); offset += kPiece)
            pieces.push_back({i, offset, std::min(kPiece, buffers[i].size() - offset)});
    const int threads = CRasterBands::ThreadLimit();
    // A few bands a thread, as the build's splits make them.
    const int perBand = std::max(1, int(pieces.size()) / (4 * std::max(1, threads)));
    int level = 0;
    for (auto _ : state) {
        level = (level + 1) & 0xFF;
        CRasterBands::For(int(pieces.size()), perBand, [&](int begin, int end) {
            for (int p = begin; p < end; ++p) {
                const Piece& piece = pieces[std::size_t(p)];
                unsigned char* from = buffers[piece.buffer].data() + piece.offset;
                unsigned char* to = copies[piece.buffer].data() + piece.offset;
                std::memset(from, level, piece.size);
                std::memcpy(to, from, piece.size);
                benchmark::DoNotOptimize(to);
            }
        });
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = threads;
    state.SetItemsProcessed(state.iterations() * n * n);
}

// Beside BM_BuildShadowGlowBevel: on the build's threads.
void BM_MemoryFloor(benchmark::State& state)
{
    MemoryFloor(state);
}
BENCHMARK(BM_MemoryFloor)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Beside BM_BuildShadowGlowBevelOneCore: on the caller's thread alone.
void BM_MemoryFloorOneCore(benchmark::State& state)
{
    CRasterBands::SetThreadLimit(1);
    MemoryFloor(state);
    CRasterBands::SetThreadLimit(0);
}
BENCHMARK(BM_MemoryFloorOneCore)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
