// A 4000 x 3000 photo placed as a bitmap picture and redrawn at 96 dpi, at
// 100% and at 25% zoom (where the picture draws from its level-2 bitmap),
// with the bitmap it draws from drawn straight through one QPainter as the
// reference in the same run.

#include "model/pictures/BitmapObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtScale.h"

#include "BenchStatistics.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr LONG kPx = 750;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Gradients with fine noise, so the JPEG costs what a photo costs.
const QImage& PhotoImage()
{
    static const QImage image = [] {
        QImage made(kWidth, kHeight, QImage::Format_RGB32);
        QRandomGenerator random(4000);
        for (int y = 0; y < made.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(made.scanLine(y));
            for (int x = 0; x < made.width(); ++x) {
                const int noise = int(random.bounded(24));
                row[x] = qRgb((x * 255 / kWidth + noise) & 0xFF, (y * 255 / kHeight + noise) & 0xFF,
                              (x + y + noise) & 0xFF);
            }
        }
        return made;
    }();
    return image;
}

const QByteArray& PhotoJpeg()
{
    static const QByteArray jpeg = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        PhotoImage().save(&buffer, "JPEG", 90);
        return bytes;
    }();
    return jpeg;
}

// The photo placed as a picture at the zoom, drawn once so that it picks and
// decodes its level.
struct PlacedPhoto
{
    explicit PlacedPhoto(double zoom)
        : resource(new VorelGDI::BitmapResource)
        , target(int(kWidth * zoom), int(kHeight * zoom), QImage::Format_ARGB32_Premultiplied)
    {
        if (!resource->Create(PhotoJpeg().constData(), PhotoJpeg().size(), nullptr))
            return;
        picture = std::make_unique<BitmapObject>(resource.get());
        picture->ApplyScale(V2DLtScale(kPx * zoom, kPx * zoom));
        Draw();
    }
    void Draw()
    {
        VorelGDI::CRenderContextStack rc(target, 96);
        picture->Render(rc);
    }
    // The decoded bitmap of the level the picture draws from.
    QImage DecodedLevel()
    {
        const Kernel::CPtr<VorelGDI::CBitmap> bitmap = resource->GetDisplayBitmap();
        const auto* held = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
        return held ? held->GetImage() : QImage();
    }

    Kernel::CPtr<VorelGDI::BitmapResource> resource;
    std::unique_ptr<BitmapObject> picture;
    QImage target;
};

// The reference draw: the bitmap straight into the device, scaled.
void DrawDirect(QImage& target, const QImage& photo)
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(target.rect()), photo);
}

// The picture's redraw into a device of the zoomed size; the first draw
// (outside the timing) picks and decodes the level.
void BM_DrawBitmapObject(benchmark::State& state)
{
    PlacedPhoto placed(double(state.range(0)) / 100.0);
    if (!placed.picture) {
        state.SkipWithError("decode failed");
        return;
    }
    for (auto _ : state) {
        placed.Draw();
        benchmark::DoNotOptimize(placed.target.constBits());
    }
    state.counters["level"] = placed.resource->GetSubSamplingIndex();
    // The reference by turns with the picture, in the same run.
    const QImage photo = placed.DecodedLevel();
    QImage direct(placed.target.size(), placed.target.format());
    const PairedTimes times =
        TimeByTurns(31, [&] { placed.Draw(); }, [&] { DrawDirect(direct, photo); });
    state.counters["direct_ms"] = times.referenceMs;
    state.counters["vs_direct"] = times.wallRatio;
    state.counters["cpu_vs_direct"] = times.cpuRatio;
}
BENCHMARK(BM_DrawBitmapObject)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

// The reference: the very bitmap the picture draws from at that zoom (the
// full decode at 100%, the smaller decoded level at 25%) drawn scaled into
// the same device through one QPainter.
void BM_DrawQImageDirect(benchmark::State& state)
{
    PlacedPhoto placed(double(state.range(0)) / 100.0);
    const QImage photo = placed.DecodedLevel();
    if (photo.isNull()) {
        state.SkipWithError("no decoded level");
        return;
    }
    QImage& target = placed.target;
    for (auto _ : state) {
        DrawDirect(target, photo);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["level"] = placed.resource->GetSubSamplingIndex();
    state.counters["source_width"] = photo.width();
}
BENCHMARK(BM_DrawQImageDirect)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

} // namespace
