/*
 * Times picking a colour from a crowded page and, right after each pick, a full redraw of the same
 * view. A real view is shown and initialised first, since the pick and the redraw both go through
 * it. Both parts fall inside the benchmark's own time, so the separate costs are kept in two
 * running totals and reported as counters. A pick that yields no colour turns the run into an
 * error.
 */
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "ToolBenchSupport.h"

#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CColourRC.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DLtTranslate.h"
#include "tools/picture/ColourPicker.h"

namespace {

using ToolBench::Milliseconds;

using ToolBench::kPageHeight;
using ToolBench::kPageWidth;
constexpr int kObjects = 1000;

// A page of a thousand overlapping boxes, some half transparent.
std::unique_ptr<DornelDoc> MakeBusySite()
{
    auto document = std::make_unique<DornelDoc>();
    auto* spread = new Spread(document.get(), 0);
    spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
    document->GetSpreads().Add(spread);
    Layer* layer = spread->GetNextLayer();
    for (int i = 0; i < kObjects; ++i) {
        auto* box = new QuickShape;
        box->SetSize(CSize(60000, 40000));
        // Multiplying by large primes scatters the boxes the same way in every run. The remainder
        // stays below the page size less the box size, so each box lies wholly on the page.
        box->SetTransform(V2DLtGeneral(V2DLtTranslate((i * 7919) % (kPageWidth - 60000),
                                                      (i * 104729) % (kPageHeight - 40000))));
        box->UpdateShape();
        // Steps each colour byte by its own amount: 0x102030 for the first box, 0x132537 for the
        // second. The mask keeps the sum to 24 bits when it overflows.
        const VorelGDI::CFillSolid fill(DWORD(0x102030u + DWORD(i) * 0x030507u) & 0xFFFFFFu);
        box->SetBrushFill(&fill);
        // Boxes 0, 3, 6 up to 999, which makes 334 of the thousand.
        if (i % 3 == 0) {
            const VorelGDI::CTransparencyFlat half(128);
            box->SetBrushTransparency(&half);
        }
        layer->AddObject(box, true);
    }
    document->OnDocumentOpened(CString(u"busy.tsy"));
    return document;
}


} // namespace

// One colour sample over the page (the document drawn into the picker's
// 3 by 3 target and blended), against a full redraw of the view in the
// same run.
void BM_ColourPickerSampleOnBusyPage(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeBusySite();
    DornelView view;
    view.SetDocument(document.get());
    view.resize(1024, 768);
    view.show();
    // Lets the pending show and resize events run before the viewport's size is taken for the
    // frame below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    view.OnInitialUpdate();
    view.OnActivateView(true, &view, nullptr);
    QWidget* area = view.viewport();
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    // One target serves all samples, so creating it is not part of the sampling time.
    VorelGDI::CColourRC context(3, 3);
    std::chrono::steady_clock::duration sampling{}, redrawing{};
    int picked = 0;
    int k = 0;
    for (auto _ : state) {
        // Moves over the view, (100, 100) then (137, 153), keeping 100 pixels from each edge. The
        // viewport must be more than 200 pixels wide and high for the remainders to work.
        const CPoint client(100 + (k * 37) % (area->width() - 200), 100 + (k * 53) % (area->height() - 200));
        ++k;
        auto start = std::chrono::steady_clock::now();
        std::unique_ptr<VorelGDI::CColour> colour(ColourPicker::PickInView(view, client, context));
        sampling += std::chrono::steady_clock::now() - start;
        picked += colour ? 1 : 0;
        start = std::chrono::steady_clock::now();
        view.RedrawAll(true);
        QPainter painter(&frame);
        view.OnDraw(painter, QRegion(area->rect()));
        redrawing += std::chrono::steady_clock::now() - start;
    }
    view.OnDestroy();
    const double iterations = double(state.iterations());
    if (picked != int(state.iterations()))
        state.SkipWithError("a sample picked no colour");
    state.counters["sample_ms"] = Milliseconds(sampling) / iterations;
    state.counters["redraw_ms"] = Milliseconds(redrawing) / iterations;
    // Ratio of the two totals, the iteration count cancelling out; the small floor prevents a
    // division by zero.
    state.counters["sample_vs_redraw"] = Milliseconds(sampling) / std::max(Milliseconds(redrawing), 1e-9);
}
BENCHMARK(BM_ColourPickerSampleOnBusyPage)->Unit(benchmark::kMillisecond);
