// A letter page of 1,000 filled and outlined ellipses exported as an enhanced metafile,
// against the same page drawn at 96 dpi and encoded as PNG, timed by turns
// in the same run.

#include <QByteArray>

#include <benchmark/benchmark.h>

#include "BenchStatistics.h"
#include "FilledSpread.h"
#include "document/ThumbnailCreator.h"
#include "import/DNFilterManager.h"
#include "import/FilterWMF.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/lines/CLineStyleSolid.h"

namespace {

// 1,000 filled and outlined ellipses in rows of 40 over the page.
void FillWithEllipses(FilledSpread& page)
{
    Layer* layer = page.doc.GetSpreads().GetAt(0)->GetNextLayer();
    const VorelGDI::CFillSolid fill(0x3080F0);
    const VorelGDI::CFillSolid pen(0x202020);
    const VorelGDI::CLineStyleSolid line(750);
    // The grid has 40 columns and 25 rows. Shape 999 lands in column 39, row 24, at x = 585000, y
    // = 720000, so its box ends at 599000 by 740000. At 750 units a pixel that is inside the 816 x
    // 1056 pixels Png draws.
    for (int i = 0; i < 1000; ++i) {
        auto* shape = new QuickShape;
        shape->SetShapeType(1);
        const LONG x = 15000 * (i % 40), y = 30000 * (i / 40);
        shape->FitToRect(CRect(x, y, x + 14000, y + 20000), false);
        shape->SetBrushFill(&fill);
        shape->SetLineStyle(&line);
        shape->SetPenFill(&pen);
        layer->AddObject(shape, true);
    }
}


QByteArray Emf(FilledSpread& page)
{
    return FilterWMF::RecordSelection(&page.doc, nullptr, page.doc.GetSpreads().GetAt(0), true,
                                      VorelGDI::tagExportInfo());
}

QByteArray Png(FilledSpread& page, const DNFilterManager& filters)
{
    Spread* spread = page.doc.GetSpreads().GetAt(0);
    // 816 x 1056 is 8.5 x 11 inches at 96 dpi.
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap =
        ThumbnailCreator(page.doc).DrawSpread(spread, spread->GetPagesRect(), 816, 1056, true);
    QByteArray bytes;
    // With no bitmap the export is skipped and the caller gets an empty array, not an error.
    if (bitmap)
        filters.ExportBitmap(*bitmap, CString(u"png"), bytes);
    return bytes;
}

void BM_ExportEmfPage(benchmark::State& state)
{
    FilledSpread page(0, 0x3080F0, 6000);
    FillWithEllipses(page);
    DNFilterManager filters;
    for (auto _ : state)
        benchmark::DoNotOptimize(Emf(page));
    // Recorded once more after the loop, so that reading the size adds nothing to the benchmark's
    // own time.
    state.counters["emf_kb"] = double(Emf(page).size()) / 1024.0;
    // The first callable is the work and the second the reference, whose time is reported as
    // png_ms. Both use the one page and the filters made above, so building those is in neither
    // time.
    const PairedTimes times = TimeByTurns(15, [&] { Emf(page); }, [&] { Png(page, filters); });
    state.counters["png_ms"] = times.referenceMs;
    state.counters["vs_png"] = times.wallRatio;
    state.counters["cpu_vs_png"] = times.cpuRatio;
}
BENCHMARK(BM_ExportEmfPage)->Unit(benchmark::kMillisecond);

void BM_ExportPngPage(benchmark::State& state)
{
    FilledSpread page(0, 0x3080F0, 6000);
    FillWithEllipses(page);
    DNFilterManager filters;
    // Each iteration both draws the spread and encodes it; the page and filters are set up once,
    // outside the loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(Png(page, filters));
}
BENCHMARK(BM_ExportPngPage)->Unit(benchmark::kMillisecond);

} // namespace
