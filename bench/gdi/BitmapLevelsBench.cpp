// A 4000 x 3000 photo decoded at full size and at level 3 (what fitting it
// into 500 x 375 asks for), and each drawn at 96 dpi: the full bitmap at
// 100%, the level (and, for comparison, the full bitmap) fitted.

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr LONG kPx = 750;

// Gradients with fine noise, so the JPEG costs what a photo costs.
const QByteArray& Photo()
{
    static const QByteArray jpeg = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator random(4000);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = int(random.bounded(24));
                row[x] = qRgb((x * 255 / 4000 + noise) & 0xFF, (y * 255 / 3000 + noise) & 0xFF, (x + y + noise) & 0xFF);
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 90);
        return bytes;
    }();
    return jpeg;
}

VorelGDI::BitmapResource::SubsampleSource Source()
{
    VorelGDI::BitmapResource::SubsampleSource source;
    source.bytes = Photo();
    return source;
}

void BM_DecodeLevel(benchmark::State& state)
{
    const int level = int(state.range(0));
    const VorelGDI::BitmapResource::SubsampleSource source = Source();
    for (auto _ : state) {
        Kernel::CPtr<VorelGDI::CBitmap> bitmap = VorelGDI::BitmapResource::DecodeSubsample(source, level);
        if (!bitmap)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(bitmap);
    }
    state.counters["level"] = level;
}
BENCHMARK(BM_DecodeLevel)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// Draws the bitmap of that level into a device of that many pixels.
void Draw(benchmark::State& state, int level, int deviceWidth, int deviceHeight)
{
    const Kernel::CPtr<VorelGDI::CBitmap> bitmap = VorelGDI::BitmapResource::DecodeSubsample(Source(), level);
    if (!bitmap) {
        state.SkipWithError("decode failed");
        return;
    }
    VorelGDI::CBitmapRC context(deviceWidth, deviceHeight);
    const RECT rect{0, 0, deviceWidth * kPx, deviceHeight * kPx};
    for (auto _ : state) {
        context.DrawBitmap(*bitmap, rect);
        benchmark::DoNotOptimize(context.GetBitmap());
    }
    state.counters["source_width"] = bitmap->GetWidth();
}

void BM_DrawFullAt100Percent(benchmark::State& state)
{
    Draw(state, 0, 4000, 3000);
}
BENCHMARK(BM_DrawFullAt100Percent)->Unit(benchmark::kMillisecond);

void BM_DrawFittedFromLevel(benchmark::State& state)
{
    const int level = VorelGDI::BitmapResourceResolutionManager::GetInstance().ChooseLevel(4000, 3000, 500, 375);
    Draw(state, level, 500, 375);
    state.counters["level"] = level;
}
BENCHMARK(BM_DrawFittedFromLevel)->Unit(benchmark::kMillisecond);

void BM_DrawFittedFromFullBitmap(benchmark::State& state)
{
    Draw(state, 0, 500, 375);
}
BENCHMARK(BM_DrawFittedFromFullBitmap)->Unit(benchmark::kMillisecond);

} // namespace
