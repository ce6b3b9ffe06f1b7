// Redraw of a page full of quick shapes or of curves into a 96-dpi image.

#include "model/Layer.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShapesLibrary.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "BenchPictures.h"
#include "BenchStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr LONG kPx = 750;
constexpr int kPageWidth = 816;
constexpr int kPageHeight = 1056;
constexpr int kCount = 1000;

// Filled, stroked, or both, by turns.
void Paint(DrawObject& object, int i)
{
    const DWORD colour = static_cast<DWORD>(0x1F3F5F * (i % 7 + 1)) & 0xFFFFFF;
    if (i % 3 != 1) {
        const VorelGDI::CFillSolid fill(colour);
        object.SetBrushFill(&fill);
    } else {
        const VorelGDI::CFillNone none;
        object.SetBrushFill(&none);
    }
    if (i % 3 != 0) {
        const VorelGDI::CFillSolid pen(0);
        object.SetPenFill(&pen);
        const VorelGDI::CLineStyleSolid line(750 + 375 * (i % 4));
        object.SetLineStyle(&line);
    }
}

// Placed on a grid over the page, a little apart.
V2DLtGeneral Place(int i)
{
    const int columns = 40;
    return V2DLtGeneral(V2DLtTranslate((i % columns) * 20 * kPx, (i / columns) * 40 * kPx));
}

class ShapePage
{
public:
    explicit ShapePage(bool curves)
    {
        for (int i = 0; i < kCount; ++i) {
            DrawObject* object = curves ? MakeCurve(i) : MakeShape(i);
            Paint(*object, i);
            object->SetTransform(Place(i));
            m_layer.AppendChild(object);
        }
        // Bounds are computed once, as the first redraw after loading does.
        m_layer.GetBBox();
    }
    // Every object's bounds made again, as after loading or a change.
    void Rebound()
    {
        for (Tree* node = m_layer.GetFirstChild(); node; node = node->GetNextSibling()) {
            auto* object = static_cast<DrawObject*>(node);
            object->InvalidateBounds(0);
            benchmark::DoNotOptimize(object->GetBBox());
        }
    }
    void Draw(QImage& image)
    {
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        m_layer.Render(context);
    }

private:
    static DrawObject* MakeShape(int i)
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(i % V2DQuickShapesLibrary::Count);
        shape->SetSize(CSize(18 * kPx, 24 * kPx));
        return shape;
    }
    // 50 cubic segments: a wave of half periods 8 pixels long, running
    // across the page from the object's place (curves overlap their
    // neighbours, as scribbles do).
    static DrawObject* MakeCurve(int i)
    {
        V2DCurve curve;
        curve.StartCurve(CPoint(0, 0));
        const LONG step = 8 * kPx;
        const LONG swing = (6 + i % 5) * kPx;
        for (int s = 1; s <= 50; ++s) {
            const LONG x = s * step;
            const LONG side = s % 2 ? swing : -swing;
            curve.AddCubic(CPoint(x - step * 2 / 3, side), CPoint(x - step / 3, side), CPoint(x, 0),
                           V2DCurve::Smooth, V2DCurve::Smooth);
        }
        if (i % 4 == 0)
            curve.AddClose();
        auto* object = new PolyCurveObject;
        V2DPolyCurve curves;
        curves.AddCurve(curve);
        object->SetCurve(curves);
        return object;
    }

    Layer m_layer;
};

// The same curves, fills and pens drawn by QPainter itself in device
// pixels: the floor the rasteriser sets. A brush set on a curve fills its
// open sub-curves as if closed, so the reference fills every curve that has
// a brush, open or closed.
class CurvesReference
{
public:
    CurvesReference()
    {
        const double scale = 96.0 / 72000.0;
        for (int i = 0; i < kCount; ++i) {
            const LONG step = 8 * kPx;
            const LONG swing = (6 + i % 5) * kPx;
            const double ox = (i % 40) * 20 * kPx, oy = (i / 40) * 40 * kPx;
            auto at = [&](double x, double y) { return QPointF((x + ox) * scale, (y + oy) * scale); };
            Item item;
            item.path.moveTo(at(0, 0));
            for (int s = 1; s <= 50; ++s) {
                const LONG x = s * step;
                const LONG side = s % 2 ? swing : -swing;
                item.path.cubicTo(at(x - step * 2 / 3, side), at(x - step / 3, side), at(x, 0));
            }
            if (i % 4 == 0)
                item.path.closeSubpath();
            const DWORD colour = static_cast<DWORD>(0x1F3F5F * (i % 7 + 1)) & 0xFFFFFF;
            item.filled = i % 3 != 1;
            item.fill = QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
            item.width = i % 3 != 0 ? (750 + 375 * (i % 4)) * scale : 0;
            m_items.push_back(std::move(item));
        }
    }
    void Draw(QImage& image) const
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Item& item : m_items) {
            if (item.filled) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(item.fill);
                painter.drawPath(item.path);
            }
            if (item.width > 0) {
                painter.setPen(QPen(Qt::black, item.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(item.path);
            }
        }
    }

private:
    struct Item
    {
        QPainterPath path;
        bool filled = false;
        QColor fill;
        double width = 0;
    };
    std::vector<Item> m_items;
};

QImage PageImage()
{
    return QImage(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
}

void DrawPage(benchmark::State& state, ShapePage& page, QImage& image)
{
    for (auto _ : state) {
        page.Draw(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_DrawQuickShapes1000(benchmark::State& state)
{
    ShapePage page(false);
    QImage image = PageImage();
    DrawPage(state, page, image);
}
BENCHMARK(BM_DrawQuickShapes1000)->Unit(benchmark::kMillisecond);

// The curves, then the reference by turns with them in the same run:
// `vs_reference` and `cpu_vs_reference` are the medians of the pairs'
// ratios, `worst_vs_reference` shows that both draw the same pixels.
void BM_DrawCurves1000x50Segments(benchmark::State& state)
{
    ShapePage page(true);
    QImage image = PageImage();
    DrawPage(state, page, image);
    const CurvesReference reference;
    QImage direct = PageImage();
    reference.Draw(direct);
    state.counters["worst_vs_reference"] = WorstChannelDifference(image, direct);
    const PairedTimes times = TimeByTurns(7, [&] { page.Draw(image); }, [&] { reference.Draw(direct); });
    state.counters["reference_ms"] = times.referenceMs;
    state.counters["vs_reference"] = times.wallRatio;
    state.counters["cpu_vs_reference"] = times.cpuRatio;
}
BENCHMARK(BM_DrawCurves1000x50Segments)->Unit(benchmark::kMillisecond);

void BM_DrawCurvesReferenceQPainter(benchmark::State& state)
{
    const CurvesReference reference;
    QImage image = PageImage();
    for (auto _ : state) {
        reference.Draw(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawCurvesReferenceQPainter)->Unit(benchmark::kMillisecond);

void BM_BoundCurves1000x50Segments(benchmark::State& state)
{
    ShapePage page(true);
    for (auto _ : state)
        page.Rebound();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BoundCurves1000x50Segments)->Unit(benchmark::kMillisecond);

} // namespace
