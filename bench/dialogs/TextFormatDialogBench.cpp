// The Text Style dialog opened on a selection across a 10,000-word story of
// mixed formatting, every page built and loaded, until it is shown (aim at
// most 3 times the reference and under 100 ms). The reference, in the same
// run, is building the selection's attribute ranges alone, which the
// dialog's opening starts from. A floor is measured beside it: the same
// controls as plain Qt widgets, placed as the dialog places them and
// shown, which no build of these pages can go below.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "BenchApplication.h"
#include "PlainWidgets.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr int kWords = 10000;

// The words in paragraphs of a hundred; every seventh word bold, every
// eleventh italic and larger, every third paragraph indented.
struct MixedStory
{
    MixedStory() : story(document.GetStoryRoot()->NewStory()), selection(document.GetStoryRoot())
    {
        static const char* const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur"};
        QString text;
        for (int i = 0; i < kWords; ++i) {
            text += QString::fromLatin1(words[i % 6]);
            text += (i % 100 == 99 && i != kWords - 1) ? u'\n' : u' ';
        }
        story->SetText(CString(text));
        for (int p = 0; p < story->GetParagraphCount(); ++p) {
            Story::CParagraph* paragraph = story->GetParagraph(p);
            for (int g = 0; g + 6 < paragraph->size(); g += 13) {
                Story::CGlyphAttsDelta delta;
                if ((g / 13) % 2)
                    delta.Add(Story::GlyphInt::Weight, 700);
                else {
                    delta.Add(Story::GlyphBool::Italic, true);
                    delta.Add(Story::GlyphInt::Size, 14000);
                }
                paragraph->ApplyGlyphDelta(g, g + 6, delta);
            }
        }
        selection.SetRange(story->ToLogPos(0), story->ToLogPos(story->size() - 1));
    }

    DornelDoc document;
    Kernel::CPtr<Story::CStory> story;
    Story::CSelection selection;
};

void BM_TextFormatDialogOpen(benchmark::State& state)
{
    BenchApplication();
    MixedStory text;
    qint64 openNs = 0;
    qint64 referenceNs = 0;
    qint64 plainNs = 0;
    int widgets = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            const Kernel::CPtr<Story::CGlyphAttsRange> glyphs = text.selection.GetGlyphAttsRange();
            const Kernel::CPtr<Story::CParaAttsRange> paragraphs = text.selection.GetParaAttsRange();
            benchmark::DoNotOptimize(glyphs.get());
            benchmark::DoNotOptimize(paragraphs.get());
        }
        referenceNs += timer.nsecsElapsed();

        timer.restart();
        {
            TextStyleOptionsManager dialog(&text.document, 20147, TextStyleOptionsManager::LocalFormatting, true);
            const Kernel::CPtr<Story::CGlyphAttsRange> glyphs = text.selection.GetGlyphAttsRange();
            const Kernel::CPtr<Story::CParaAttsRange> paragraphs = text.selection.GetParaAttsRange();
            dialog.SetGlyphAttsRange(*glyphs);
            dialog.SetParaAttsRange(*paragraphs);
            dialog.InitDialog();
            dialog.show();
            QCoreApplication::processEvents();
            const qint64 shown = timer.nsecsElapsed();
            openNs += shown;
            state.SetIterationTime(static_cast<double>(shown) / 1e9);

            state.PauseTiming();
            plainNs += bench::ShowPlainMirror(dialog, widgets);
            state.ResumeTiming();
        }
        ++runs;
    }
    state.counters["open_ms"] = static_cast<double>(openNs) / 1e6 / runs;
    state.counters["reference_ms"] = static_cast<double>(referenceNs) / 1e6 / runs;
    state.counters["widgets"] = widgets;
    state.counters["plain_widgets_ms"] = static_cast<double>(plainNs) / 1e6 / runs;
    state.counters["plain_widgets_vs_reference"] =
        referenceNs > 0 ? static_cast<double>(plainNs) / static_cast<double>(referenceNs) : 0;
    state.counters["open_vs_reference"] =
        referenceNs > 0 ? static_cast<double>(openNs) / static_cast<double>(referenceNs) : 0;
}

} // namespace

BENCHMARK(BM_TextFormatDialogOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
