// The Options dialog opened with every page built (the Rulers page too, as
// from a page view) until it is shown, against the font substitution
// dialog opened and shown in the same run (aim at most 5 times that).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "BenchApplication.h"
#include "dialogs/FontMapperDlg.h"
#include "dialogs/options/OptionsManager.h"
#include "document/DornelDoc.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "ui/RulerMan.h"

namespace {

// The clock starts before the constructor and is read before the dialog is destroyed, so building
// counts and tearing down does not.
qint64 OpenOptions(DornelDoc& document, RulerMan& rulers)
{
    QElapsedTimer timer;
    timer.start();
    OptionsManager dialog(&document, &rulers, 0);
    dialog.InitDialog();
    dialog.show();
    // Handles the events that show() leaves queued, so their work falls inside the measured time.
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

// Takes the same steps in the same order as OpenOptions, which keeps the two times comparable.
qint64 OpenFontMapper(VCFontMap& map)
{
    QElapsedTimer timer;
    timer.start();
    FontMapperDlg dialog(nullptr, map);
    dialog.InitDialog();
    dialog.show();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

void BM_OpenOptionsDialog(benchmark::State& state)
{
    // Comes first, since Qt needs its application object before a widget is made.
    BenchApplication();
    DornelDoc document;
    RulerMan rulers;
    VCFontMap map;
    qint64 optionsNs = 0;
    qint64 fontMapperNs = 0;
    int runs = 0;
    for (auto _ : state) {
        const qint64 shown = OpenOptions(document, rulers);
        optionsNs += shown;
        // Only the Options time, in seconds, becomes the row's time; the reference reaches the
        // counters alone.
        state.SetIterationTime(static_cast<double>(shown) / 1e9);
        state.PauseTiming();
        fontMapperNs += OpenFontMapper(map);
        state.ResumeTiming();
        ++runs;
    }
    // Nanoseconds to mean milliseconds: 2,000,000,000 over 10 runs gives 200.
    state.counters["options_ms"] = static_cast<double>(optionsNs) / 1e6 / runs;
    state.counters["font_mapper_ms"] = static_cast<double>(fontMapperNs) / 1e6 / runs;
    state.counters["options_vs_font_mapper"] =
        fontMapperNs > 0 ? static_cast<double>(optionsNs) / static_cast<double>(fontMapperNs) : 0;
}

// Gives the reference dialog a row of its own, with no document or rulers needed.
void BM_OpenFontMapperDlg(benchmark::State& state)
{
    BenchApplication();
    VCFontMap map;
    for (auto _ : state)
        state.SetIterationTime(static_cast<double>(OpenFontMapper(map)) / 1e9);
}

} // namespace

// Manual time makes the row report what SetIterationTime was given.
BENCHMARK(BM_OpenOptionsDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenFontMapperDlg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
