// Drawing text along a path: 200 characters round a circle at 96 dpi.

#include "model/text/PathTextCurve.h"
#include "model/text/PathTextLayout.h"
#include "model/text/PathTextObject.h"
#include "platform/gdi/CRenderContextStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/VCAngle.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 400;
constexpr LONG kCentre = 200 * 750;
constexpr LONG kRadius = 180 * 750;

// Fonts need the GUI application, which the bench's main does not make.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "bench_model";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        static QGuiApplication application(argc, argv);
}

void BM_DrawPathText200CharactersRoundACircle(benchmark::State& state)
{
    EnsureGuiApplication();
    Story::QtHarfBuzzFontProvider fonts;
    Story::CRoot root;
    V2DCurve circle;
    circle.AppendEllipse(kCentre, kCentre, VCAngle(0), VCAngle(36000), kRadius, kRadius, false);
    V2DPolyCurve path;
    path.AddCurve(circle);
    PathTextObject text(path);
    text.SetStoryRootCache(&root);
    PathTextCurve* curve = text.CreateCurve(0);
    curve->GetFirstLayout()->SetFontProvider(&fonts);
    CString characters;
    for (int i = 0; i < 200; ++i)
        characters += char16_t(i % 11 == 10 ? u' ' : u'a' + i % 26);
    curve->GetStory()->SetText(characters);
    Story::CGlyphAttsDelta face;
    face.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    face.Add(Story::GlyphInt::Size, 9000);
    curve->GetStory()->ApplyDelta(face);
    curve->ComposeText(true);
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        text.Render(context);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawPathText200CharactersRoundACircle)->Unit(benchmark::kMillisecond);

} // namespace
