#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"

namespace {

// A 1,000 x 1,000 pixel object: a filled ellipse, so that every edge
// direction and plenty of antialiased pixels occur.
QImage Object()
{
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 110, 200));
    painter.drawEllipse(QRectF(0.5, 0.5, 999, 999));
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
void BM_BuildShadowGlowBevel(benchmark::State& state)
{
    const QImage object = Object();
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
BENCHMARK(BM_BuildShadowGlowBevel)->Unit(benchmark::kMillisecond);

} // namespace
