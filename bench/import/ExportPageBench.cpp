// A letter page of 1,000 filled boxes exported as an enhanced metafile,
// against the same page drawn at 96 dpi and encoded as PNG, timed by turns
// in the same run.

#include <QByteArray>

#include <benchmark/benchmark.h>

#include "BenchStatistics.h"
#include "FilledSpread.h"
#include "document/ThumbnailCreator.h"
#include "import/DNFilterManager.h"
#include "import/FilterWMF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

QByteArray Emf(FilledSpread& page)
{
    return FilterWMF::RecordSelection(&page.doc, nullptr, page.doc.GetSpreads().GetAt(0), true,
                                      VorelGDI::tagExportInfo());
}

QByteArray Png(FilledSpread& page, const DNFilterManager& filters)
{
    Spread* spread = page.doc.GetSpreads().GetAt(0);
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap =
        ThumbnailCreator(page.doc).DrawSpread(spread, spread->GetPagesRect(), 816, 1056, true);
    QByteArray bytes;
    if (bitmap)
        filters.ExportBitmap(*bitmap, CString(u"png"), bytes);
    return bytes;
}

void BM_ExportEmfPage(benchmark::State& state)
{
    FilledSpread page(1000, 0x3080F0, 6000);
    DNFilterManager filters;
    for (auto _ : state)
        benchmark::DoNotOptimize(Emf(page));
    const PairedTimes times = TimeByTurns(15, [&] { Emf(page); }, [&] { Png(page, filters); });
    state.counters["png_ms"] = times.referenceMs;
    state.counters["vs_png"] = times.wallRatio;
    state.counters["cpu_vs_png"] = times.cpuRatio;
}
BENCHMARK(BM_ExportEmfPage)->Unit(benchmark::kMillisecond);

void BM_ExportPngPage(benchmark::State& state)
{
    FilledSpread page(1000, 0x3080F0, 6000);
    DNFilterManager filters;
    for (auto _ : state)
        benchmark::DoNotOptimize(Png(page, filters));
}
BENCHMARK(BM_ExportPngPage)->Unit(benchmark::kMillisecond);

} // namespace
