// A gallery of solid colours built through the fill table and saved: 100,000
// colours against 100 galleries of 1,000 in the same run. Adding finds an
// equal entry through the table's index, so the cost of a colour stays
// level (aim `per_colour_ratio` at most 1.2).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

void Build(FillTable& table, int count)
{
    for (int i = 0; i < count; ++i)
        table.Add(VorelGDI::CFillSolid(ColourWord(i)));
}

// Builds a gallery of the colours and saves it; answers its saved size.
ULONGLONG BuildAndSave(int count)
{
    FillTable table;
    Build(table, count);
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
    // The adds alone, the table's own part of the whole.
    const PairedTimes built = TimeByTurns(
        5,
        [&] {
            FillTable table;
            Build(table, kLarge);
        },
        [&] {
            for (int g = 0; g < kSmallGalleries; ++g) {
                FillTable table;
                Build(table, kSmall);
            }
        });
    state.counters["build_per_colour_ratio"] = built.wallRatio;
    // What memory alone makes of the sizes: the same fills kept in a plain
    // list, no look-up at all.
    const auto keep = [](int count) {
        std::vector<std::unique_ptr<VorelGDI::CFill>> fills;
        for (int i = 0; i < count; ++i)
            fills.emplace_back(VorelGDI::CFillSolid(ColourWord(i)).Clone());
        benchmark::DoNotOptimize(fills.data());
    };
    const PairedTimes plain = TimeByTurns(
        5, [&] { keep(kLarge); },
        [&] {
            for (int g = 0; g < kSmallGalleries; ++g)
                keep(kSmall);
        });
    state.counters["plain_list_per_colour_ratio"] = plain.wallRatio;
}
BENCHMARK(BM_BuildAndSaveColourGallery)->Unit(benchmark::kMillisecond);

} // namespace
