/*
 * Times three curve-tool operations with Google Benchmark: ending a pencil stroke, dragging one
 * node and hovering over a long line. Each benchmark builds its own document, opens it in a
 * ToolView with the tool under test and brings the tool to the wanted state before its loop. A
 * pass then times the tool's work and a reference job one after the other, so both meet much the
 * same machine load. The counters give the two means and their ratio.
 */
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "ToolBenchSupport.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/FreehandTool.h"
#include "tools/curve/PolyCurveEditTool.h"

namespace {

using namespace ToolBench;

// A wavy stroke across the page, one point every 100 units.
std::vector<CPoint> WavyStroke(int count)
{
    // The wave swings between y 260000 and 340000 and repeats after about 1,257 points (2 pi times
    // 200), so 5,000 points hold nearly four waves. Point 100 lands at x 30000 and y 300000 +
    // 40000 * sin(0.5), which is cut to 319177.
    std::vector<CPoint> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(20000 + i * 100, 300000 + int(40000 * std::sin(i / 200.0)));
    return points;
}

// An unfilled line of that many nodes zigzagging across the page.
PolyCurveObject* AddZigzag(DornelDoc& document, int nodes)
{
    V2DCurve curve;
    // The division needs at least one node and drops the remainder, so the line can end short of
    // the margin. With more nodes than units of width the step would be 0, and the nodes would
    // pile up on two points.
    const int step = (kPageWidth - 40000) / nodes;
    for (int i = 0; i < nodes; ++i) {
        const CPoint point(20000 + i * step, 300000 + (i % 2) * 20000);
        if (i == 0)
            curve.StartCurve(point);
        else
            curve.AddLine(point);
    }
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    auto* object = new PolyCurveObject;
    object->SetCurve(curves);
    document.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

// The pencil's drag end over a 5,000-point stroke (clean, fit, insert as
// one step), against the fitting alone on the same points in the same run.
void BM_PencilStroke5000PointsFitted(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeOnePageSite();
    // Declared after the document, so it is destroyed first, while the document it shows still
    // exists.
    ToolView window(*document, CRuntimeClass::FromName("FreehandTool"));
    auto* pencil = dynamic_cast<FreehandTool*>(window.view.GetCurrentTool());
    Spread* spread = document->GetSpreads().GetAt(0);
    const std::vector<CPoint> stroke = WavyStroke(5000);
    const CSize pixel = window.view.V2DScrollView32::ClientToPaper(CSize(1, 1));
    // Ten screen pixels in document units, measured on the larger axis; abs drops any sign the
    // view's mapping gives.
    const int tolerance = 10 * std::max(std::abs(pixel.cx), std::abs(pixel.cy));
    std::chrono::steady_clock::duration ending{}, fitting{};
    for (auto _ : state) {
        // The stroke and its spread are handed over again in each pass, before the clock starts,
        // so this copying is not counted.
        pencil->SetPoints(stroke);
        pencil->SetStartSpread(spread);
        auto start = std::chrono::steady_clock::now();
        pencil->CreateFreehandObject(stroke.back());
        ending += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        V2DCurve fitted;
        V2DGeometry::FitCurve(fitted, stroke.data(), int(stroke.size()), false, tolerance, 0, 90, -1, 1, 1000);
        benchmark::DoNotOptimize(fitted);
        fitting += std::chrono::steady_clock::now() - start;
    }
    const double iterations = double(state.iterations());
    state.counters["end_ms"] = Milliseconds(ending) / iterations;
    state.counters["fit_ms"] = Milliseconds(fitting) / iterations;
    // The totals can be divided directly because the number of passes cancels out: 300 ms against
    // 200 ms gives 1.5. The floor of 1e-9 keeps a zero time out of the division.
    state.counters["end_vs_fit"] = Milliseconds(ending) / std::max(Milliseconds(fitting), 1e-9);
}
BENCHMARK(BM_PencilStroke5000PointsFitted)->Unit(benchmark::kMillisecond);

// One drag step of one node of an unfilled 10,000-node line (constraint,
// working curves, smart points, XOR feedback), against redrawing the line
// alone into the view's image in the same run.
void BM_DragNodeOf10000NodeCurve(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeOnePageSite();
    PolyCurveObject* line = AddZigzag(*document, 10000);
    ToolView window(*document);
    window.view.SelectObject(line, true);
    window.view.SetCurrentToolByClass(CRuntimeClass::FromName("PolyCurveEditTool"), true, true);
    auto* tool = dynamic_cast<PolyCurveEditTool*>(window.view.GetCurrentTool());
    QWidget* area = window.view.viewport();
    TileEngine* engine = window.view.GetTileEngine();
    // Node 5000 is halfway along the line and, being even, at y 300000. This is a copy, so the
    // transform on the next line moves it to paper coordinates without touching the curve.
    CPoint node = line->GetSubCurve(0).GetPoint(5000);
    engine->GetSpreadTransform(document->GetSpreads().GetAt(0)).ApplyTo(static_cast<POINT&>(node));
    const CPoint from = window.view.PaperToClient(node);
    // The qualified call runs the base class's press handling and not an override. The hit test
    // has to follow it and come before SelectNode, which takes the handle found under the pointer.
    tool->Tool::OnLButtonDown(0, from);
    tool->HitTestAt(from, 0);
    tool->SelectNode(0, tool->GetHotHandle());
    tool->BeginDragInState(BezierEditTool::kEngineState, 0, from.x, from.y);
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&frame);
        window.view.OnDraw(painter, QRegion(area->rect()));
    };
    paint();
    std::chrono::steady_clock::duration moving{}, redrawing{};
    int k = 0;
    for (auto _ : state) {
        // The target moves at least one pixel sideways in each pass, so no two moves in a row are
        // equal. Step 22 goes to 2 right and 12 down; the pattern repeats after 60 steps.
        const CPoint to(from.x + k % 20, from.y + 5 + k % 15);
        ++k;
        auto start = std::chrono::steady_clock::now();
        tool->OnMouseMove(0, to);
        moving += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        window.view.RedrawAll(true);
        paint();
        redrawing += std::chrono::steady_clock::now() - start;
    }
    // Asked while the drag is still open, since Cancel ends it. Without this test a tool that
    // ignored the moves would report a very fast step.
    if (!tool->IsDragging() || !tool->HasWorkingCurves())
        state.SkipWithError("the node drag did not start");
    tool->Cancel();
    const double iterations = double(state.iterations());
    state.counters["step_ms"] = Milliseconds(moving) / iterations;
    state.counters["redraw_ms"] = Milliseconds(redrawing) / iterations;
    state.counters["step_vs_redraw"] = Milliseconds(moving) / std::max(Milliseconds(redrawing), 1e-9);
}
BENCHMARK(BM_DragNodeOf10000NodeCurve)->Unit(benchmark::kMillisecond);

// The hover test over that line (between two nodes, so every handle and
// segment is tried), against the curve's own hit test alone.
void BM_HoverOver10000NodeCurve(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeOnePageSite();
    PolyCurveObject* line = AddZigzag(*document, 10000);
    ToolView window(*document);
    window.view.SelectObject(line, true);
    window.view.SetCurrentToolByClass(CRuntimeClass::FromName("PolyCurveEditTool"), true, true);
    auto* tool = dynamic_cast<PolyCurveEditTool*>(window.view.GetCurrentTool());
    TileEngine* engine = window.view.GetTileEngine();
    const V2DCurve& curve = line->GetSubCurve(0);
    // The nodes here are at y 300000 and 320000, so y 400000 leaves the pointer 80,000 units off
    // the line. The point stays as it is for the curve's own test, while a copy is transformed for
    // the tool.
    CPoint between((curve.GetPoint(7000).x + curve.GetPoint(7001).x) / 2, 400000);
    CPoint paper = between;
    engine->GetSpreadTransform(document->GetSpreads().GetAt(0)).ApplyTo(static_cast<POINT&>(paper));
    const CPoint client = window.view.PaperToClient(paper);
    const double tolerance = std::abs(window.view.V2DScrollView32::ClientToPaper(CSize(6, 6)).cx);
    std::chrono::steady_clock::duration hovering{}, testing{};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(tool->HitTestAt(client, 0));
        hovering += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        V2DCurve::HitInfo hit;
        benchmark::DoNotOptimize(curve.HitTest(between, tolerance, hit));
        testing += std::chrono::steady_clock::now() - start;
    }
    const double iterations = double(state.iterations());
    state.counters["hover_ms"] = Milliseconds(hovering) / iterations;
    state.counters["hittest_ms"] = Milliseconds(testing) / iterations;
    state.counters["hover_vs_hittest"] = Milliseconds(hovering) / std::max(Milliseconds(testing), 1e-9);
}
BENCHMARK(BM_HoverOver10000NodeCurve)->Unit(benchmark::kMillisecond);

} // namespace
