/*
 * Times one drag step of a gradient's middle stop on a crowded page and compares it with drawing
 * the filled box alone. The setup fills the page, adds the box, selects it under the fill tool and
 * starts the drag at the stop's place on screen. Each pass moves the pointer, repaints what the
 * move asked for and then draws the reference into a second image. The painted area is summed
 * along with the times, so a slow step can be told from a large repaint.
 */
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "ToolBenchSupport.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillEdit.h"

namespace {

using namespace ToolBench;

// One stop drag step of the fill tool on a gradient-filled box of a page
// of 400 other filled boxes (the stop, the preview on the object, the
// handle and object hints, the repaint of the area), against drawing that
// box alone in the same run.
void BM_FillHandleDragStep(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeOnePageSite();
    Spread* spread = FirstSpread(*document);
    Layer* layer = spread->GetNextLayer();
    // Twenty columns by twenty rows. Shape 45 falls in column 5 of row 2, at (155000, 86000).
    // Columns are 29,000 apart but the shapes 40,000 wide, so neighbours in a row overlap by
    // 11,000.
    for (int i = 0; i < 400; ++i) {
        auto* shape = new QuickShape;
        shape->SetShapeType(i % 3);
        shape->SetSize(CSize(40000, 30000));
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(10000 + (i % 20) * 29000, 10000 + (i / 20) * 38000)));
        const VorelGDI::CFillSolid fill(DWORD(0x102030u * (i % 7 + 1)));
        shape->SetBrushFill(&fill);
        layer->AddObject(shape, true);
    }
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->SetSize(CSize(300000, 200000));
    box->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 250000)));
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FF));
    pairs.Add(5000, VorelGDI::CRGBColour(0x00FF00));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFF0000));
    VorelGDI::CFillLinear gradient(pairs);
    // The gradient runs level across the box at half its height. Its stop at 5000 of 10000 is
    // therefore at (150000, 100000) in the box's own coordinates, the point the drag takes hold of
    // below; change one and the other must follow.
    gradient.SetControlPoints(CPoint(0, 100000), CPoint(300000, 100000));
    box->SetBrushFill(&gradient);
    layer->AddObject(box, true);

    ToolView window(*document);
    DornelView& view = window.view;
    view.SelectObject(box, true);
    view.SetCurrentToolByClass(CRuntimeClass::FromName("FillEditTool"), true, true);
    auto* tool = dynamic_cast<BaseFillTransEditTool*>(view.GetCurrentTool());
    if (!tool || !tool->GetHandleSet()) {
        state.SkipWithError("no fill tool or no handles");
        return;
    }
    CPoint middle(150000, 100000);
    view.GetTileEngine()->GetObjectTransform(box, false).ApplyTo(static_cast<POINT&>(middle));
    const CPoint from = view.PaperToClient(middle);
    QWidget* area = view.viewport();
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    QImage alone(area->size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends this painter before the image is used again, as a QImage takes only
        // one active painter at a time.
        QPainter painter(&frame);
        view.OnDraw(painter, QRegion(area->rect()));
    }
    tool->Tool::OnLButtonDown(0, from);
    tool->HitTestAt(from, 0);
    tool->BeginDragInState(FillEdit::kHandleDrag, 0, from.x, from.y);
    StepRepaint repaint(view, frame);
    // Paints once before the loop, so that what the setup and the start of the drag left to
    // repaint is not charged to the first step.
    repaint.Paint();
    double pixels = 0;
    std::chrono::steady_clock::duration stepping{}, drawing{}, moving{};
    int k = 0;
    for (auto _ : state) {
        // Sweeps from 30 pixels left of the start to 29 right, then jumps back. The height stays
        // fixed because the gradient line is level.
        const CPoint to(from.x + (k % 60) - 30, from.y);
        ++k;
        auto start = std::chrono::steady_clock::now();
        tool->OnMouseMove(0, to);
        moving += std::chrono::steady_clock::now() - start;
        const QRegion painted = repaint.Paint();
        // The clock was not restarted after the move, so this total contains the move as well.
        // With step_ms at 5 and move_ms at 2, the repaint took 3 ms.
        stepping += std::chrono::steady_clock::now() - start;
        // The rectangles of a QRegion do not overlap, so adding their areas counts each pixel
        // once. This is done with no clock running.
        for (const QRect& part : painted)
            pixels += double(part.width()) * part.height();
        start = std::chrono::steady_clock::now();
        alone.fill(Qt::white);
        DrawAlone(view, *box, alone);
        drawing += std::chrono::steady_clock::now() - start;
    }
    if (!tool->IsDragging())
        state.SkipWithError("the stop drag did not start");
    tool->Cancel();
    const double iterations = double(state.iterations());
    if (pixels == 0)
        state.SkipWithError("the step asked for no repaint");
    state.counters["painted_px"] = pixels / iterations;
    state.counters["object_px"] = InkedPixels(alone);
    state.counters["step_ms"] = Milliseconds(stepping) / iterations;
    // The step without its repaint: the stop, the preview and the hints.
    state.counters["move_ms"] = Milliseconds(moving) / iterations;
    state.counters["object_ms"] = Milliseconds(drawing) / iterations;
    state.counters["step_vs_object"] = Milliseconds(stepping) / std::max(Milliseconds(drawing), 1e-9);
}
BENCHMARK(BM_FillHandleDragStep)->Unit(benchmark::kMillisecond);

} // namespace
