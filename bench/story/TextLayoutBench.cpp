#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchText.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CWrapShape.h"
#include "model/text/TextRenderer.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CStory.h"

namespace {

using Clock = std::chrono::steady_clock;

// 10,000 words in paragraphs of a hundred, through twelve linked frames of
// one column each (8 by 10 inches), each with a picture-sized rectangle
// that the text wraps around.
struct Chain
{
    // With the fixed-metrics fonts, or with DejaVu Sans through the real
    // provider.
    explicit Chain(bool realFonts = false, const QString& text = TenThousandWords()) : story(new Story::CStory)
    {
        Kernel::CPtr<const Story::CGlyphAtts> atts;
        if (realFonts)
            atts = DejaVuSansAtts();
        story->SetText(CString(text), atts);
        layout.SetStory(story.get());
        if (realFonts)
            layout.SetFontProvider(&real);
        else
            layout.SetFontProvider(&fonts);
        for (int f = 0; f < 12; ++f) {
            Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
            column->SetFrame(&frames[f]);
            column->SetFlowBox(CRect(0, 0, 576000, 720000));
            Kernel::CPtr<Story::CWrapShape> shape(new Story::CWrapShape);
            shape->SetRectangle(CRect(200000 + f * 10000, 100000, 400000 + f * 10000, 300000));
            shape->SetBorders(9000, 9000, 9000, 9000);
            column->SetWrapShapes({shape});
            layout.ClientAppend(column.get());
            columns.push_back(column);
        }
        layout.FullUpdate();
    }

    Story::FixedMetricsFontProvider fonts;
    Story::QtHarfBuzzFontProvider real;
    Story::CFrame frames[12];
    Kernel::CPtr<Story::CStory> story;
    Story::CLayout layout;
    std::vector<Kernel::CPtr<Story::CColumn>> columns;
};

void ReportMedianAndP99(benchmark::State& state, std::vector<double>& micros)
{
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_FullLayout10000WordsTwelveFrames(benchmark::State& state)
{
    Chain chain;
    for (auto _ : state)
        chain.layout.FullUpdate();
    state.counters["lines"] = double(chain.layout.GetRecord().lines.size());
}
BENCHMARK(BM_FullLayout10000WordsTwelveFrames)->Unit(benchmark::kMillisecond);

// One typed character in the middle of the story, then the re-layout; every
// 64 characters the text is put back, untimed. 2,000 edits, of which one in
// 64 makes its paragraph a line longer and pushes a line into every later
// frame: the slow ones, more than one in a hundred, so the p99 is theirs.
void BM_RelayoutAfterTypingOneCharacter(benchmark::State& state)
{
    Chain chain;
    const int middle = chain.story->size() / 2;
    std::vector<double> micros;
    int typed = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        chain.story->Insert(middle, Story::CStory::MakeStates(CString(u"x"), nullptr));
        chain.layout.FastUpdate();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (++typed % 64 == 0) {
            state.PauseTiming();
            chain.story->Delete(middle, 64);
            chain.layout.FastUpdate();
            state.ResumeTiming();
        }
    }
    ReportMedianAndP99(state, micros);
    state.counters["edits"] = double(micros.size());
}
BENCHMARK(BM_RelayoutAfterTypingOneCharacter)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Enter in the first frame where it makes the paragraph one line longer: a
// line moves into the next frame and every later frame's lines change.
// Taken back untimed.
void BM_KeystrokePushesALineIntoTheNextFrame(benchmark::State& state)
{
    Chain chain;
    const size_t lines = chain.layout.GetRecord().lines.size();
    // The first place in the first frame where Enter adds a line.
    int at = 1;
    for (; at < 4000; at += 3) {
        chain.story->Insert(at, Story::CStory::MakeStates(CString(u"\n"), nullptr));
        chain.layout.FastUpdate();
        const bool grows = chain.layout.GetRecord().lines.size() > lines;
        chain.story->Delete(at, 1);
        chain.layout.FastUpdate();
        if (grows)
            break;
    }
    bool pushed = false;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        chain.story->Insert(at, Story::CStory::MakeStates(CString(u"\n"), nullptr));
        chain.layout.FastUpdate();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        state.PauseTiming();
        pushed = chain.layout.GetRecord().lines.size() > lines;
        chain.story->Delete(at, 1);
        chain.layout.FastUpdate();
        state.ResumeTiming();
    }
    ReportMedianAndP99(state, micros);
    state.counters["pushed"] = pushed ? 1 : 0;
}
BENCHMARK(BM_KeystrokePushesALineIntoTheNextFrame)->Unit(benchmark::kMicrosecond);

void BM_FullLayoutRealFonts(benchmark::State& state)
{
    Chain chain(true);
    for (auto _ : state)
        chain.layout.FullUpdate();
    state.counters["lines"] = double(chain.layout.GetRecord().lines.size());
}
BENCHMARK(BM_FullLayoutRealFonts)->Unit(benchmark::kMillisecond);

// 10,000 Arabic words through the same chain, each full layout timed
// beside one of the Latin text in the same run: the ratio is what shaping
// joined script and setting it right to left costs.
void BM_FullLayoutArabicAgainstLatin(benchmark::State& state)
{
    Chain arabic(true, TenThousandArabicWords());
    Chain latin(true);
    double arabicTime = 0, latinTime = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        arabic.layout.FullUpdate();
        arabicTime += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        start = Clock::now();
        latin.layout.FullUpdate();
        latinTime += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["arabic_ms"] = arabicTime / runs;
    state.counters["latin_ms"] = latinTime / runs;
    state.counters["arabic_to_latin"] = latinTime > 0 ? arabicTime / latinTime : 0;
    state.counters["arabic_lines"] = double(arabic.layout.GetRecord().lines.size());
}
BENCHMARK(BM_FullLayoutArabicAgainstLatin)->Unit(benchmark::kMillisecond);

// The first frame of the real-font chain drawn at 96 dpi: 8 by 10 inches,
// every line through the text call.
void BM_DrawOneFrameAt96Dpi(benchmark::State& state)
{
    Chain chain(true);
    VorelGDI::CBitmapRC rc(768, 960);
    for (auto _ : state) {
        TextRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
        renderer.RenderColumn(*chain.columns[0]);
        rc.EndPainting();
    }
    state.counters["lines"] = double(chain.columns[0]->GetComposed()->lines.size());
}
BENCHMARK(BM_DrawOneFrameAt96Dpi)->Unit(benchmark::kMillisecond);

} // namespace
