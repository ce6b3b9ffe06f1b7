/*
 * Measures how long a page of boxes takes to redraw through the model's own render path, and sets
 * that against the same picture painted by a bare QPainter. Building a page fills a layer with
 * shapes, has their effects prepared, then flattens the tree into a list of ready-transformed
 * boxes. One draw call renders the layer, the other replays the list, and both paint over a white
 * image of the same size. Any change to how a shape looks has to be made in both routes, or the
 * pixel comparison and the time ratios stop describing the same work.
 */
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"

#include "BenchPictures.h"
#include "BenchStatistics.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Model units per pixel: 72000 units to the inch at 96 dpi gives 750, the inverse of kView.
constexpr LONG kPx = 750;
constexpr int kPageWidth = 816;
constexpr int kPageHeight = 1056;

// What a drawable paints, as the direct QPainter reference draws it.
struct DirectPaint
{
    QColor brush;
    bool outlined = false;
};

// A drawable with a box of its own, painted with its pen and brush, with
// its effects when it has any and its frame guide.
class BenchShape : public DrawObject
{
public:
    BenchShape(const VCRect& box, const DirectPaint& paint) : m_box(box), m_paint(paint) {}
    void RecalcBoundingBoxes() override
    {
        // The bounds are the bare box, with no allowance for the outline's width.
        m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_box;
        m_rcVisibleBBox = VCRect(0, 0, 0, 0);
        m_bBoundsValid = true;
    }
    int Render(VorelGDI::CRenderContextStack& context) override
    {
        // A result of 2 means the effects picture stands in for the content, so drawing the
        // content as well would paint it twice. DrawDirect makes the same choice through
        // contentOver.
        if (RenderEffects(context) != 2)
            RenderContent(context);
        RenderFrameGuide(context);
        return DrawObject::Render(context);
    }
    int RenderContent(VorelGDI::CRenderContextStack& context) override
    {
        context.PushPen(GetEffectiveLineFill(), *GetPenTransparency(), GetEffectiveLineStyle());
        context.PushBrush(*GetBrushFill(), *GetBrushTransparency());
        context.Rectangle(GetBBox(true));
        context.PopBrush();
        context.PopPen();
        return 0;
    }
    const DirectPaint& GetDirectPaint() const { return m_paint; }

private:
    VCRect m_box;
    DirectPaint m_paint;
};

QTransform ToQTransform(const V2DLtGeneral& t)
{
    const V2DLtBase::Matrix m = t.GetMatrix();
    // QTransform keeps the matrix transposed.
    return QTransform(m.m11, m.m21, m.m12, m.m22, m.dx, m.dy);
}

// Width and height are plain edge differences, so a box from 0 to 750 is 750 units wide, with no
// extra unit for an inclusive edge.
QRectF ToQRect(const VCRect& r)
{
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A letter page of drawables: plain, outlined, see-through and rotated
// boxes, frames, groups of five, and a few with drop shadows.
class BenchPage
{
public:
    explicit BenchPage(int count)
    {
        int made = 0;
        // Counts drawables made, not turns of the loop, because a group adds five at once. Ten
        // turns give 9 + 5 = 14, so the total can pass the count by up to four: a count of 10
        // gives 14. The registered counts 100, 1000 and 10000 come out exact.
        for (int i = 0; made < count; ++i) {
            // The multipliers scatter the boxes without random numbers, so each run draws the same
            // page. For i = 21, 777 % 760 puts the left edge at pixel 17.
            const LONG x = (i * 37 % 760) * kPx;
            const LONG y = (i * 53 % 1000) * kPx;
            const LONG w = (20 + i % 40) * kPx;
            const LONG h = (15 + i % 30) * kPx;
            // The children take seeds i to i + 4, which covers all five styles of MakeShape. Their
            // seeds end in 9, 0, 1, 2 or 3, so no shape in a group gets a shadow.
            if (i % 10 == 9) {
                auto* group = new DrawObject;
                for (int k = 0; k < 5; ++k)
                    group->AppendChild(
                        MakeShape(i + k, VCRect(k * 8 * kPx, k * 6 * kPx, k * 8 * kPx + w, k * 6 * kPx + h)));
                group->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
                m_layer.AppendChild(group);
                made += 5;
                continue;
            }
            BenchShape* shape = MakeShape(i, VCRect(0, 0, w, h));
            V2DLtGeneral transform;
            // Added before the translation, so the box turns about its own top left corner and not
            // about the page's origin.
            if (i % 7 == 3)
                transform += V2DLtRotate(0.3);
            transform += V2DLtTranslate(x, y);
            shape->SetTransform(transform);
            m_layer.AppendChild(shape);
            ++made;
        }
        // Effects are built once, as the idle update would.
        m_layer.UpdatePreview(96, true);
        // Has to follow UpdatePreview, because it collects the effect pictures the shapes hold at
        // this moment.
        RecordDirect(&m_layer, V2DLtGeneral(kView, 0, 0, kView, 0, 0));
    }

    // Out of line, so that a profile can count one redraw on its own.
    [[gnu::noinline]] void Draw(QImage& image)
    {
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        m_layer.Render(context);
    }

    // The same content straight through one QPainter: what Qt itself costs.
    [[gnu::noinline]] void DrawDirect(QImage& image) const
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const DirectItem& item : m_direct) {
            // Replaces the previous item's transform instead of adding to it, so each item must
            // carry the whole chain from its own units to pixels.
            painter.setTransform(item.transform);
            if (item.effect)
                painter.drawImage(item.effectBox, *item.effect);
            if (!item.effect || item.contentOver) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(item.paint.brush);
                painter.drawRect(item.box);
                if (item.paint.outlined) {
                    painter.setPen(m_outline);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(item.box);
                }
            }
            if (item.frame) {
                painter.setPen(m_guide);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(item.box);
            }
        }
    }

private:
    static constexpr double kView = 96.0 / 72000.0;

    // One box ready to paint. Both rectangles are in the shape's own units, since they are drawn
    // under the item's transform.
    struct DirectItem
    {
        QTransform transform;
        QRectF box;
        DirectPaint paint;
        bool frame = false;
        // The cached effects picture, drawn under the content or in its place.
        const QImage* effect = nullptr;
        QRectF effectBox;
        bool contentOver = false;
    };

    static BenchShape* MakeShape(int i, const VCRect& box)
    {
        const DWORD colour = static_cast<DWORD>(0x102030 * (i % 8 + 1)) & 0xFFFFFF;
        DirectPaint paint;
        // Red is the low byte: for i = 0 the colour 0x102030 gives red 0x30, green 0x20 and blue
        // 0x10.
        paint.brush = QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
        paint.outlined = i % 5 == 1;
        // Goes with the flat transparency of 128 set on the shape below; change both together.
        if (i % 5 == 2)
            paint.brush.setAlpha(128);
        auto* shape = new BenchShape(box, paint);
        const VorelGDI::CFillSolid fill(colour);
        shape->SetBrushFill(&fill);
        if (paint.outlined) {
            const VorelGDI::CFillSolid pen(0);
            shape->SetPenFill(&pen);
            const VorelGDI::CLineStyleSolid line(kOutlineWidth);
            shape->SetLineStyle(&line);
        }
        if (i % 5 == 2) {
            const VorelGDI::CTransparencyFlat seeThrough(128);
            shape->SetBrushTransparency(&seeThrough);
        }
        if (i % 5 == 3)
            shape->SetIsFrameObject(true);
        // Such a seed also has i % 5 == 4, so shadows fall only on shapes with no outline,
        // transparency or frame.
        if (i % 100 == 4) {
            CShadowEffect shadow;
            shadow.SetEnabled(true);
            shape->GetEffects(true)->SetEffect(shadow);
        }
        return shape;
    }

    // Walks the tree as Render does, keeping each box's device transform.
    void RecordDirect(DrawObject* parent, const V2DLtGeneral& device)
    {
        // The cast is unchecked, so everything below the layer must be a DrawObject.
        for (Tree* node = parent->GetFirstChild(); node; node = node->GetNextSibling()) {
            auto* object = static_cast<DrawObject*>(node);
            V2DLtGeneral transform = object->GetLocalTransform();
            // The local transform applies first, then the parent's. A box 6000 units into a group
            // lands 8 pixels right of the group's place.
            transform += device;
            // Groups fail this cast and record nothing themselves, but the recursion below still
            // reaches their children.
            if (auto* shape = dynamic_cast<BenchShape*>(object)) {
                DirectItem item;
                item.transform = ToQTransform(transform);
                item.box = ToQRect(shape->GetBBox(true));
                item.paint = shape->GetDirectPaint();
                item.frame = shape->IsFrameObject();
                if (const Kernel::CPtr<VorelGDI::CLtBitmap> effect = shape->GetEffectBitmap()) {
                    // The item keeps only a raw pointer to the image, so this reference keeps the
                    // bitmap alive for as long as the page.
                    m_effects.push_back(effect);
                    item.effect = &effect->GetImage();
                    item.effectBox = ToQRect(shape->GetOwnerVisibleBBox());
                    item.contentOver = shape->IsDrawObjectOver();
                }
                // Stored before the children are visited, so the list runs in paint order with
                // parents beneath.
                m_direct.push_back(item);
            }
            RecordDirect(object, transform);
        }
    }

    static constexpr int kOutlineWidth = 1500;

    Layer m_layer;
    std::vector<DirectItem> m_direct;
    std::vector<Kernel::CPtr<VorelGDI::CLtBitmap>> m_effects;
    // The width is in model units and scales with the transform: 1500 / 750 makes 2 pixels. Cap
    // and join are set because QPen defaults to square caps and bevel joins.
    const QPen m_outline = [] {
        QPen pen(Qt::black, kOutlineWidth);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }();
    // Cosmetic, so the line stays one pixel wide; scaled like the outline, a width of 1 would
    // shrink to 1/750 of a pixel.
    const QPen m_guide = [] {
        QPen pen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setCosmetic(true);
        return pen;
    }();
};

QImage PageImage()
{
    return QImage(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
}

void BM_DrawPage(benchmark::State& state)
{
    BenchPage page(static_cast<int>(state.range(0)));
    QImage image = PageImage();
    for (auto _ : state) {
        page.Draw(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    QImage direct = PageImage();
    page.DrawDirect(direct);
    // Compares the last redraw of the timed loop with one direct drawing. This and the paired
    // timing run after the loop, outside the benchmark's own time.
    state.counters["worst_vs_direct"] = WorstChannelDifference(image, direct);
    // The reference by turns with the redraw, so that the ratio is read
    // within this run at one machine load; small pages get more turns.
    const int count = static_cast<int>(state.range(0));
    // Turns per size: 100 drawables get 100, while 1000 and 10000 both get the minimum of 15.
    const PairedTimes times = TimeByTurns(
        std::max(15, 10000 / count), [&] { page.Draw(image); }, [&] { page.DrawDirect(direct); });
    state.counters["direct_ms"] = times.referenceMs;
    state.counters["vs_direct"] = times.wallRatio;
    state.counters["cpu_vs_direct"] = times.cpuRatio;
}
BENCHMARK(BM_DrawPage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DrawPageDirectQPainter(benchmark::State& state)
{
    const BenchPage page(static_cast<int>(state.range(0)));
    QImage image = PageImage();
    for (auto _ : state) {
        page.DrawDirect(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawPageDirectQPainter)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
