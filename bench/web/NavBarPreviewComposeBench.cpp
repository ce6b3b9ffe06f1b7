// A bar's picture composed from its light and dark photographs (1,000 by
// 200 pixels), as the preview window takes it, against copying the same
// pixels into a picture of their own in the same run. Aim: at most 3 x.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cstring>

#include "platform/browser/CSmartObjectPreviewGenerator.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 200;

// Stripes of opaque, half-covered and uncovered pixels of many colours,
// as a page shows them over white and over black.
void MakePair(QImage& light, QImage& dark)
{
    light = QImage(kWidth, kHeight, QImage::Format_ARGB32);
    dark = QImage(kWidth, kHeight, QImage::Format_ARGB32);
    const int covers[] = {255, 128, 0};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int alpha = covers[(x / 7 + y) % 3];
            const int colour[] = {(x * 13) % 256, (y * 7) % 256, (x + y) % 256};
            int over[3];
            for (int c = 0; c < 3; ++c)
                over[c] = colour[c] * alpha / 255;
            dark.setPixel(x, y, qRgb(over[0], over[1], over[2]));
            light.setPixel(x, y, qRgb(over[0] + 255 - alpha, over[1] + 255 - alpha, over[2] + 255 - alpha));
        }
}

// The picture wrapped as the bar keeps it.
Kernel::CPtr<VorelGDI::BitmapResource> Keep(const QImage& picture)
{
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(picture));
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), true);
    return resource;
}

void BM_ComposeNavBarPreview(benchmark::State& state)
{
    QImage light;
    QImage dark;
    MakePair(light, dark);
    for (auto _ : state) {
        const QImage composed = CSmartObjectPreviewGenerator::CombineCaptures(light, dark);
        if (composed.isNull())
            state.SkipWithError("no picture was composed");
        benchmark::DoNotOptimize(Keep(composed).get());
    }
}

void BM_CopyPreviewPixels(benchmark::State& state)
{
    QImage light;
    QImage dark;
    MakePair(light, dark);
    for (auto _ : state) {
        QImage copy(light.size(), QImage::Format_ARGB32);
        for (int y = 0; y < copy.height(); ++y)
            std::memcpy(copy.scanLine(y), dark.constScanLine(y), static_cast<size_t>(copy.bytesPerLine()));
        benchmark::DoNotOptimize(Keep(copy).get());
    }
}

} // namespace

BENCHMARK(BM_ComposeNavBarPreview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyPreviewPixels)->Unit(benchmark::kMicrosecond);
