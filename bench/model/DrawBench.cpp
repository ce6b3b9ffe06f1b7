#include "model/DrawObject.h"
#include "model/Layer.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CRenderContextStack.h"
#include "platform/gdi/CTransparencyFlat.h"
#include "platform/gdi/CTransparencyNone.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr LONG kPx = 750;
constexpr int kPageWidth = 816;
constexpr int kPageHeight = 1056;

// A drawable with a box of its own, painted with its pen and brush, with
// its effects when it has any and its frame guide.
class BenchShape : public DrawObject
{
public:
    explicit BenchShape(const VCRect& box) : m_box(box) {}
    void RecalcBoundingBoxes() override
    {
        m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_box;
        m_rcVisibleBBox = VCRect(0, 0, 0, 0);
        m_bBoundsValid = true;
    }
    int Render(VorelGDI::CRenderContextStack& context) override
    {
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

private:
    VCRect m_box;
};

// A letter page with 1,000 drawables: plain, outlined, see-through and
// rotated boxes, frames, groups of five, and a few with drop shadows.
class BenchPage
{
public:
    BenchPage()
    {
        int made = 0;
        for (int i = 0; made < 1000; ++i) {
            const LONG x = (i * 37 % 760) * kPx;
            const LONG y = (i * 53 % 1000) * kPx;
            const LONG w = (20 + i % 40) * kPx;
            const LONG h = (15 + i % 30) * kPx;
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
            if (i % 7 == 3)
                transform += V2DLtRotate(0.3);
            transform += V2DLtTranslate(x, y);
            shape->SetTransform(transform);
            m_layer.AppendChild(shape);
            ++made;
        }
        // Effects are built once, as the idle update would.
        m_layer.UpdatePreview(96, true);
    }

    void Draw(QImage& image)
    {
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        m_layer.Render(context);
    }

private:
    static BenchShape* MakeShape(int i, const VCRect& box)
    {
        auto* shape = new BenchShape(box);
        const VorelGDI::CFillSolid fill(static_cast<DWORD>(0x102030 * (i % 8 + 1)) & 0xFFFFFF);
        shape->SetBrushFill(&fill);
        if (i % 5 == 1) {
            const VorelGDI::CFillSolid pen(0);
            shape->SetPenFill(&pen);
            const VorelGDI::CLineStyleSolid line(1500);
            shape->SetLineStyle(&line);
        }
        if (i % 5 == 2) {
            const VorelGDI::CTransparencyFlat seeThrough(128);
            shape->SetBrushTransparency(&seeThrough);
        }
        if (i % 5 == 3)
            shape->SetIsFrameObject(true);
        if (i % 100 == 4) {
            CShadowEffect shadow;
            shadow.SetEnabled(true);
            shape->GetEffects(true)->SetEffect(shadow);
        }
        return shape;
    }

    Layer m_layer;
};

void BM_DrawPage1000Drawables(benchmark::State& state)
{
    BenchPage page;
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.Draw(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawPage1000Drawables)->Unit(benchmark::kMillisecond);

} // namespace
