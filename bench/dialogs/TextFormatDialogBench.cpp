// The Text Style dialog opened on a selection across a 10,000-word story of
// mixed formatting, until it is shown (aim at most 3 times the reference and
// under 100 ms). The reference, in the same run, is the dialog's pages with
// the same controls as plain Qt widgets and no data, every page made and the
// first shown (BM_TextFormatPagesPlainWidgets times it alone). Beside it: the
// plain mirror of what the open shows (the pages built by then), and the
// selection's attribute ranges, which the open starts from.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <memory>

#include "BenchApplication.h"
#include "PlainWidgets.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStylesOptionsManagerPage.h"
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

// The dialog opened on the selection for local formatting, Font first.
std::unique_ptr<TextStyleOptionsManager> OpenDialog(MixedStory& text)
{
    auto dialog =
        std::make_unique<TextStyleOptionsManager>(&text.document, 20147, TextStyleOptionsManager::LocalFormatting, true);
    const Kernel::CPtr<Story::CGlyphAttsRange> glyphs = text.selection.GetGlyphAttsRange();
    const Kernel::CPtr<Story::CParaAttsRange> paragraphs = text.selection.GetParaAttsRange();
    dialog->SetGlyphAttsRange(*glyphs);
    dialog->SetParaAttsRange(*paragraphs);
    dialog->InitDialog();
    dialog->show();
    QCoreApplication::processEvents();
    return dialog;
}

// Shows every page once, so each is built, and goes back to the first.
void BuildEveryPage(TextStyleOptionsManager& dialog)
{
    const UINT first = dialog.GetShownPage()->GetID();
    for (const TextStylesOptionsManagerPage* page : dialog.GetPages())
        dialog.SelectPage(page->GetID());
    dialog.SelectPage(first);
    QCoreApplication::processEvents();
}

void BM_TextFormatPagesPlainWidgets(benchmark::State& state)
{
    BenchApplication();
    MixedStory text;
    const std::unique_ptr<TextStyleOptionsManager> dialog = OpenDialog(text);
    BuildEveryPage(*dialog);
    int widgets = 0;
    for (auto _ : state)
        state.SetIterationTime(static_cast<double>(bench::ShowPlainMirror(*dialog, widgets)) / 1e9);
    state.counters["widgets"] = widgets;
}

void BM_TextFormatDialogOpen(benchmark::State& state)
{
    BenchApplication();
    MixedStory text;
    qint64 openNs = 0;
    qint64 referenceNs = 0;
    qint64 shownPlainNs = 0;
    qint64 rangesNs = 0;
    int widgets = 0;
    int shownWidgets = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<TextStyleOptionsManager> dialog = OpenDialog(text);
        const qint64 shown = timer.nsecsElapsed();
        openNs += shown;
        state.SetIterationTime(static_cast<double>(shown) / 1e9);

        state.PauseTiming();
        shownPlainNs += bench::ShowPlainMirror(*dialog, shownWidgets);
        BuildEveryPage(*dialog);
        referenceNs += bench::ShowPlainMirror(*dialog, widgets);
        timer.restart();
        {
            const Kernel::CPtr<Story::CGlyphAttsRange> glyphs = text.selection.GetGlyphAttsRange();
            const Kernel::CPtr<Story::CParaAttsRange> paragraphs = text.selection.GetParaAttsRange();
            benchmark::DoNotOptimize(glyphs.get());
            benchmark::DoNotOptimize(paragraphs.get());
        }
        rangesNs += timer.nsecsElapsed();
        state.ResumeTiming();
        ++runs;
    }
    auto ms = [runs](qint64 ns) { return static_cast<double>(ns) / 1e6 / runs; };
    auto ratio = [](qint64 a, qint64 b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0; };
    state.counters["open_ms"] = ms(openNs);
    state.counters["reference_ms"] = ms(referenceNs);
    state.counters["widgets"] = widgets;
    state.counters["open_vs_reference"] = ratio(openNs, referenceNs);
    state.counters["shown_plain_ms"] = ms(shownPlainNs);
    state.counters["shown_widgets"] = shownWidgets;
    state.counters["open_vs_shown_plain"] = ratio(openNs, shownPlainNs);
    state.counters["attribute_ranges_ms"] = ms(rangesNs);
}

} // namespace

BENCHMARK(BM_TextFormatPagesPlainWidgets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TextFormatDialogOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
