// An old document of many shapes built through the importer's callbacks,
// against the same shapes made and added through the model directly, timed
// by turns in the same run; at 1,000 and at 10,000 objects, so that the cost
// per object shows whether the import stays linear.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapesLibrary.h"

namespace {

constexpr int kColours = 16;

// The records of the document and its shapes, made once: a letter page
// and rectangles in rows, each filled with one of a few colours and outlined.
struct OldShapes
{
    OldRecord document;
    OldRecord pages;
    std::vector<OldRecord> shapes;

    explicit OldShapes(int count)
    {
        document.Reserve(1214);
        document.SetInt32(4, 12240).SetInt32(8, 15840).SetInt32(12, 19).SetInt32(16, 1);
        pages.SetInt32(0, 1);
        for (int i = 0; i < count; ++i) {
            OldRecord shape;
            shape.Reserve(56);
            const int x = -6000 + (i % 100) * 120;
            const int y = -7800 + (i / 100 % 100) * 150;
            shape.SetInt32(0, x).SetInt32(4, y).SetInt32(8, x + 100).SetInt32(12, y + 120);
            shape.SetInt32(16, 0).SetInt32(28, 10).SetInt32(52, 0x00102030 + (i % kColours) * 0x000B0907);
            shapes.push_back(shape);
        }
    }
};

void ImportOld(const OldShapes& records)
{
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    COldDocuments importer(document);
    importer.BeginDocument(records.document);
    importer.SetPages(records.pages);
    for (int i = 0; i < int(records.shapes.size()); ++i)
        importer.AddShape(1, i + 1, 0, records.shapes[i], nullptr);
    importer.EndDocument();
    benchmark::DoNotOptimize(document.GetSpread(0));
}

// The reference: the same rounded rectangles with the same fills and
// lines, made and added through the model.
void BuildDirect(int count)
{
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    Spread* spread = document.GetSpread(0);
    const VorelGDI::CTransparencyNone none;
    const VorelGDI::CLineStyleSolid line(500);
    const VorelGDI::CFillSolid pen(VorelGDI::CRGBColour(DWORD(0)));
    for (int i = 0; i < count; ++i) {
        auto* shape = new QuickShape;
        // The old rectangles are rounded: the same corner as the import's.
        V2DQuickShape* outline = V2DQuickShapesLibrary::Instance()->CreateQuickShape(0);
        V2DQuickShapeParam corner = outline->GetParam(0);
        corner.SetValue(45);
        outline->SetParam(0, corner);
        shape->SetQuickShape(outline, 0);
        const int x = (i % 100) * 6000;
        const int y = (i / 100 % 100) * 7500;
        shape->SetSize(CSize(4500, 5500));
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(x + 250, y + 250)));
        const VorelGDI::CFillSolid brush(VorelGDI::CRGBColour(DWORD(0x00102030 + (i % kColours) * 0x000B0907)));
        shape->SetBrushFill(&brush);
        shape->SetBrushTransparency(&none);
        shape->SetPenFill(&pen);
        shape->SetPenTransparency(&none);
        shape->SetLineStyle(&line);
        spread->AddObject(shape, true);
    }
    // Wrapped once at the end, as the importer does.
    spread->UpdateTextWrap(nullptr);
    benchmark::DoNotOptimize(spread);
}

void BM_OldDocumentImport10000Objects(benchmark::State& state)
{
    BenchApplication();
    const int count = int(state.range(0));
    const OldShapes records(count);
    for (auto _ : state)
        ImportOld(records);
    const PairedTimes times = TimeByTurns(3, [&] { ImportOld(records); }, [&] { BuildDirect(count); });
    state.counters["us_per_object"] = times.workMs * 1000.0 / count;
    state.counters["direct_ms"] = times.referenceMs;
    state.counters["vs_direct"] = times.wallRatio;
    state.counters["cpu_vs_direct"] = times.cpuRatio;
}
BENCHMARK(BM_OldDocumentImport10000Objects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BuildSameObjectsDirect(benchmark::State& state)
{
    BenchApplication();
    const int count = int(state.range(0));
    for (auto _ : state)
        BuildDirect(count);
}
BENCHMARK(BM_BuildSameObjectsDirect)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
