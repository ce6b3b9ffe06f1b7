#include <QApplication>

#include <memory>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "ToolBenchSupport.h"

#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/SelectTool.h"
#include "tools/place/ArtTextTool.h"

namespace {

using ToolBench::kPageHeight;
using ToolBench::kPageWidth;
using ToolBench::ToolView;

constexpr int kColumns = 50;

// A page of that many closed square outlines on a grid, each an outline
// artistic text can follow.
std::unique_ptr<DornelDoc> MakeSite(int outlines)
{
    auto document = std::make_unique<DornelDoc>();
    auto* spread = new Spread(document.get(), 0);
    spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
    document->GetSpreads().Add(spread);
    Layer* layer = spread->GetNextLayer();
    const int step = kPageWidth / kColumns;
    for (int i = 0; i < outlines; ++i) {
        const int x = i % kColumns * step, y = i / kColumns * step;
        V2DCurve square;
        square.AddRect(RECT{x, y, x + step * 2 / 3, y + step * 2 / 3});
        V2DPolyCurve curves;
        curves.AddCurve(square);
        auto* object = new PolyCurveObject;
        object->SetCurve(curves);
        layer->AddObject(object, true);
    }
    document->OnDocumentOpened(CString(u"bench.tsy"));
    return document;
}


// On the left edge of an outline in the middle of the page.
CPoint OverAnOutline()
{
    const int step = kPageWidth / kColumns;
    return CPoint(kColumns / 2 * step, 20 * step + step / 3);
}

// The artistic text tool's hover over 2,000 outlines: the objects under
// the pointer, their paths traced and hit-tested.
void BM_ArtTextHoverOver2000Outlines(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(2000);
    ToolView window(*document, RUNTIME_CLASS(ArtTextTool));
    auto* tool = dynamic_cast<ArtTextTool*>(window.view.GetCurrentTool());
    const CPoint client = window.view.PaperToClient(OverAnOutline());
    for (auto _ : state)
        tool->TrackPathOutline(client.x, client.y, 0);
    state.counters["over_outline"] = tool->GetDragState() == ArtTextTool::kOverPathOutline ? 1 : 0;
}
BENCHMARK(BM_ArtTextHoverOver2000Outlines)->Unit(benchmark::kMicrosecond);

// The reference: the pointer tool's hover hit test at the same place of
// the same page.
void BM_SelectToolHoverOver2000Outlines(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(2000);
    ToolView window(*document, RUNTIME_CLASS(SelectTool));
    auto* tool = dynamic_cast<SelectTool*>(window.view.GetCurrentTool());
    const CPoint client = window.view.PaperToClient(OverAnOutline());
    for (auto _ : state)
        benchmark::DoNotOptimize(tool->HitTestAt(client, 0));
}
BENCHMARK(BM_SelectToolHoverOver2000Outlines)->Unit(benchmark::kMicrosecond);

} // namespace
