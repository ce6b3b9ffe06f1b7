// A gallery of solid colours built through the fill table and saved: 100,000
// colours against 100 galleries of 1,000 in the same run. Adding finds an
// equal entry through the table's index, so the cost of a colour stays
// level (aim `per_colour_ratio` at most 1.2).
#include <benchmark/benchmark.h>

#include "BenchStatistics.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "settings/FillTable.h"

namespace {

// Colours 0 to count - 1 spread over the colour words, each its own.
DWORD ColourWord(int i)
{
    return DWORD(i) * 2654435761u & 0xFFFFFFu;
}

// Builds a gallery of the colours and saves it; answers its saved size.
ULONGLONG BuildAndSave(int count)
{
    FillTable table;
    for (int i = 0; i < count; ++i)
        table.Add(VorelGDI::CFillSolid(ColourWord(i)));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        table.Serialize(ar);
    }
    return file.GetLength() + ULONGLONG(table.GetCount() == count ? 0 : 1);
}

void BM_BuildAndSaveColourGallery(benchmark::State& state)
{
    constexpr int kLarge = 100000, kSmall = 1000, kSmallGalleries = kLarge / kSmall;
    // The word sequence gives 100,000 distinct colours: none is taken out.
    {
        FillTable check;
        for (int i = 0; i < kLarge; ++i)
            check.Add(VorelGDI::CFillSolid(ColourWord(i)));
        if (check.GetCount() != kLarge) {
            state.SkipWithError("the colours are not all distinct");
            return;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildAndSave(kLarge));
    const PairedTimes times = TimeByTurns(
        5, [&] { benchmark::DoNotOptimize(BuildAndSave(kLarge)); },
        [&] {
            for (int g = 0; g < kSmallGalleries; ++g)
                benchmark::DoNotOptimize(BuildAndSave(kSmall));
        });
    state.counters["us_per_colour_100000"] = times.workMs * 1e3 / kLarge;
    state.counters["us_per_colour_1000"] = times.referenceMs * 1e3 / kLarge;
    state.counters["per_colour_ratio"] = times.wallRatio;
    state.counters["cpu_per_colour_ratio"] = times.cpuRatio;
}
BENCHMARK(BM_BuildAndSaveColourGallery)->Unit(benchmark::kMillisecond);

} // namespace
