#include <QApplication>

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
#include "platform/gdi/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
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

} // namespace
