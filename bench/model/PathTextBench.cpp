// Drawing text along a path: 200 characters round a circle at 96 dpi,
// against the same characters drawn straight as artistic text.

#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/gdi/render/CRenderContextStack.h"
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

// The characters measured, and their face.
CString Characters()
{
    CString characters;
    for (int i = 0; i < 200; ++i)
        characters += char16_t(i % 11 == 10 ? u' ' : u'a' + i % 26);
    return characters;
}

void SetFace(Story::CStory& story)
{
    Story::CGlyphAttsDelta face;
    face.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    face.Add(Story::GlyphInt::Size, 9000);
    story.ApplyDelta(face);
}

// The straight line is about as long as the circle round: its image is
// wider, so that every glyph is drawn.
void DrawRepeatedly(benchmark::State& state, DrawObject& object, int width = kSide)
{
    QImage image(width, kSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        object.Render(context);
        benchmark::DoNotOptimize(image.constBits());
    }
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
    curve->GetStory()->SetText(Characters());
    SetFace(*curve->GetStory());
    curve->ComposeText(true);
    DrawRepeatedly(state, text);
}
BENCHMARK(BM_DrawPathText200CharactersRoundACircle)->Unit(benchmark::kMillisecond);

// The reference: the same characters on one straight line of artistic text.
void BM_DrawArtText200CharactersStraight(benchmark::State& state)
{
    EnsureGuiApplication();
    Story::QtHarfBuzzFontProvider fonts;
    Story::CRoot root;
    ArtTextObject text;
    text.CreateStory(&root);
    text.GetArtLayout()->SetFontProvider(&fonts);
    text.GetArtStory()->SetText(Characters());
    SetFace(*text.GetArtStory());
    text.SetOrigin(CPoint(750, kCentre));
    text.Compose();
    DrawRepeatedly(state, text, 3 * kSide);
}
BENCHMARK(BM_DrawArtText200CharactersStraight)->Unit(benchmark::kMillisecond);

} // namespace
