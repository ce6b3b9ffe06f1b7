#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/GroupObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "settings/AppAttributesMgr.h"
#include "tools/SelectTool.h"

namespace {

constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;

// A filled disc of that diameter with its box's corner at (x, y).
DrawObject* Box(int x, int y, int size)
{
    auto* disc = new ArcObject;
    disc->SetArc(CPoint(size / 2, size / 2), size / 2, size / 2, 0, 6.3, 0, true);
    const VorelGDI::CFillSolid fill(0x808080u);
    disc->SetBrushFill(&fill);
    disc->SetTransform(V2DLtTranslate(x, y));
    return disc;
}

// One page holding that many small boxes on a grid; every tenth place
// holds a group of two boxes instead when groups are asked for.
std::unique_ptr<DornelDoc> MakeSite(int drawables, bool groups)
{
    auto document = std::make_unique<DornelDoc>();
    auto* spread = new Spread(document.get(), 0);
    spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
    document->GetSpreads().Add(spread);
    Layer* layer = spread->GetNextLayer();
    const int columns = 80;
    const int step = kPageWidth / columns;
    for (int d = 0; d < drawables; ++d) {
        const int x = d % columns * step;
        const int y = d / columns * step;
        if (groups && d % 10 == 0) {
            auto* group = new GroupObject;
            group->AppendChild(Box(x, y, step / 3));
            group->AppendChild(Box(x + step / 2, y, step / 3));
            layer->AddObject(group, true);
            ++d;
        } else {
            layer->AddObject(Box(x, y, step / 2), true);
        }
    }
    document->OnDocumentOpened(CString(u"bench.tsy"));
    return document;
}

struct ToolView
{
    explicit ToolView(DornelDoc& document)
    {
        view.SetDocument(&document);
        view.resize(1024, 768);
        view.show();
        view.OnInitialUpdate();
        view.OnActivateView(true, &view, nullptr);
        view.SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
        tool = dynamic_cast<SelectTool*>(view.GetCurrentTool());
    }
    ~ToolView() { view.OnDestroy(); }
    DornelView view;
    SelectTool* tool = nullptr;
};

// The hover test of a pointer move over a page of 2,000 objects, one of
// them selected (handles, bands and bounds are all tried).
void BM_HoverHitTestOver2000Objects(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(2000, false);
    ToolView window(*document);
    Spread* spread = document->GetSpreads().GetAt(0);
    window.view.SelectObject(static_cast<DrawObject*>(spread->GetNextLayer()->GetFirstChild()), true);
    const CPoint client = window.view.PaperToClient(CPoint(kPageWidth / 2, kPageHeight / 3));
    for (auto _ : state)
        benchmark::DoNotOptimize(window.tool->HitTestAt(client, 0));
}
BENCHMARK(BM_HoverHitTestOver2000Objects)->Unit(benchmark::kMicrosecond);

// The reference for the hover test: the best plain algorithm for it, the
// same bounds test over a flat array of every object's bounds, gathered
// before the timing.
void BM_HoverReferenceBoundsWalkOver2000Objects(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(2000, false);
    Layer* layer = document->GetSpreads().GetAt(0)->GetNextLayer();
    std::vector<CRect> bounds;
    for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(node))
            bounds.push_back(object->GetBBox());
    const CPoint point(kPageWidth / 2, kPageHeight / 3);
    for (auto _ : state) {
        int inside = 0;
        for (const CRect& box : bounds)
            if (box.PtInRect(point))
                ++inside;
        benchmark::DoNotOptimize(inside);
    }
    state.counters["objects"] = double(bounds.size());
}
BENCHMARK(BM_HoverReferenceBoundsWalkOver2000Objects)->Unit(benchmark::kMicrosecond);

// A marquee around a whole page of 5,000 objects, a tenth of them in
// groups: the rectangle search and the selection change.
void BM_MarqueeOver5000ObjectsWithGroups(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(5000, true);
    ToolView window(*document);
    const CRect page(-1000, -1000, kPageWidth + 1000, kPageHeight + 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(window.tool->SelectInRect(0, page));
}
BENCHMARK(BM_MarqueeOver5000ObjectsWithGroups)->Unit(benchmark::kMillisecond);

// The reference for the marquee: its rectangle search alone, the hits
// gathered into a selection that is not the view's.
void BM_MarqueeHitTestAloneOver5000ObjectsWithGroups(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(5000, true);
    ToolView window(*document);
    const CRect page(-1000, -1000, kPageWidth + 1000, kPageHeight + 1000);
    TileEngine* engine = window.view.GetTileEngine();
    int hits = 0;
    for (auto _ : state) {
        Selection found(document.get());
        engine->HitTestRect(found, page, false, 4, true);
        hits = found.GetCount();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_MarqueeHitTestAloneOver5000ObjectsWithGroups)->Unit(benchmark::kMillisecond);

double Milliseconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// One step of a drag of 1,000 selected discs, solid (argument 1: the step's
// restore, its unrecorded command and the redraw of the moved objects) or
// outline (0: the same with the reference snapshot and the XOR outlines),
// the view painted at once; against a plain redraw of the whole page timed
// in the same run (step_vs_redraw).
void BM_MoveStepOf1000SelectedObjects(benchmark::State& state)
{
    BenchApplication();
    const bool solid = state.range(0) != 0;
    AppAttributesMgr* attributes = GetAppAttributes();
    bool wasSolid = false;
    attributes->Get(CString(u"Solid Drag"), wasSolid);
    attributes->Set(CString(u"Solid Drag"), solid);
    auto document = MakeSite(1000, false);
    ToolView window(*document);
    window.tool->SelectAll();
    QWidget* area = window.view.viewport();
    const int step = kPageWidth / 80;
    const CPoint from = window.view.PaperToClient(CPoint(step / 4, step / 4));
    // The press on the selection that a move of the pointer turns into a
    // drag, as the view hands it to the tool.
    window.tool->Tool::OnLButtonDown(0, from);
    window.tool->BeginDragInState(SelectTool::StateSelectedBounds, 0, from.x, from.y);
    // The frame is composed as a paint of the view composes it.
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&frame);
        window.view.OnDraw(painter, QRegion(area->rect()));
    };
    paint();
    std::chrono::steady_clock::duration moving{}, redrawing{};
    int k = 0;
    for (auto _ : state) {
        const CPoint to(from.x + 10 + k % 40, from.y + 5 + k % 30);
        ++k;
        auto start = std::chrono::steady_clock::now();
        window.tool->OnMouseMove(0, to);
        paint();
        moving += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        window.view.RedrawAll(true);
        paint();
        redrawing += std::chrono::steady_clock::now() - start;
    }
    if (!window.tool->IsDragging())
        state.SkipWithError("the drag did not start");
    window.tool->OnLButtonUp(0, from);
    attributes->Set(CString(u"Solid Drag"), wasSolid);
    const double iterations = double(state.iterations());
    state.counters["step_ms"] = Milliseconds(moving) / iterations;
    state.counters["redraw_ms"] = Milliseconds(redrawing) / iterations;
    state.counters["step_vs_redraw"] = Milliseconds(moving) / std::max(Milliseconds(redrawing), 1e-9);
}
BENCHMARK(BM_MoveStepOf1000SelectedObjects)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
