/*
 * Times two drags that preview on the object itself: a star's parameter handle and the panning of
 * a large photo inside its crop. Both benchmarks follow the same path: build the object, select
 * it, switch to the tool, start the drag, then loop. A pass sends one pointer move and repaints
 * the area it made stale, then draws the object alone as the reference. Painted pixels are counted
 * next to the times, which shows whether a step repaints far more than the object covers.
 */
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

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
#include "model/pictures/BitmapObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/shape/QShapeEditTool.h"
#include "tools/shape/RegularCropTool.h"

namespace {

using namespace ToolBench;

// One parameter-handle drag step of a star (parameter, outline, the area
// and wrap hints, the view's repaint of the area), against drawing that
// shape alone in the same run.
void BM_QuickShapeParameterDragStep(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeOnePageSite();
    auto* star = new QuickShape;
    star->SetShapeType(2);
    star->SetSize(CSize(300000, 300000));
    star->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
    // Filled, so that drawing it alone, the reference, draws the star.
    const VorelGDI::CFillSolid fill(0x3080C0u);
    star->SetBrushFill(&fill);
    star->UpdateShape();
    document->GetSpreads().GetAt(0)->GetNextLayer()->AddObject(star, true);
    ToolView window(*document);
    window.view.SelectObject(star, true);
    window.view.SetCurrentToolByClass(CRuntimeClass::FromName("QShapeEditTool"), true, true);
    auto* tool = dynamic_cast<QShapeEditTool*>(window.view.GetCurrentTool());
    QWidget* area = window.view.viewport();
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    QImage alone(area->size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&frame);
        window.view.OnDraw(painter, QRegion(area->rect()));
    };
    // Handle 0 is used below, so a shape without parameters has nothing to drag. Returning here,
    // before the loop, ends the run with the error and no timings.
    if (!tool || star->GetParamCount() == 0) {
        state.SkipWithError("no QuickShape edit tool or no parameter");
        return;
    }
    // The handle's centre is in the shape's own coordinates, and ClientOf turns it into the pixel
    // where the press goes.
    const CPoint from = window.ClientOf(*star, tool->GetHandleRect(0, true).CenterPoint());
    tool->Tool::OnLButtonDown(0, from);
    tool->HitTestAt(from, 0);
    // The drag state is named outright, so the benchmark does not depend on which state the hit
    // test would have chosen.
    tool->BeginDragInState(QShapeEditTool::kHandleState, 0, from.x, from.y);
    paint();
    // The full paint above and the Sync below both run before any clock, which keeps the cost of
    // starting the drag out of the first step.
    StepRepaint repaint(window.view, frame);
    StepRepaint::Sync(window.view);
    double pixels = 0;
    std::chrono::steady_clock::duration stepping{}, drawing{};
    int k = 0;
    for (auto _ : state) {
        // The pointer runs along a diagonal from 20 pixels up and left of the start to 19 past it,
        // then jumps back. Step 45 goes to -15 on both axes.
        const CPoint to(from.x + (k % 40) - 20, from.y + (k % 40) - 20);
        ++k;
        auto start = std::chrono::steady_clock::now();
        tool->OnMouseMove(0, to);
        // Part of the timed step: the move alone would leave out the repaint it causes. The region
        // returned is what was painted, and it is measured after the clock stops.
        const QRegion painted = repaint.Paint();
        stepping += std::chrono::steady_clock::now() - start;
        for (const QRect& part : painted)
            pixels += double(part.width()) * part.height();
        start = std::chrono::steady_clock::now();
        // Clears the previous pass's drawing, and on the first pass the undefined pixels of a new
        // QImage. The clearing counts towards the reference time.
        alone.fill(Qt::white);
        DrawAlone(window.view, *star, alone);
        drawing += std::chrono::steady_clock::now() - start;
    }
    if (!tool->IsDragging())
        state.SkipWithError("the handle drag did not start");
    tool->Cancel();
    const double iterations = double(state.iterations());
    // The sum stays exactly 0 only if no pass painted anything, and then step_ms would have
    // measured a move without its repaint.
    if (pixels == 0)
        state.SkipWithError("the step asked for no repaint");
    state.counters["painted_px"] = pixels / iterations;
    // Taken from the last pass's image, so it is not divided by the iterations as painted_px is.
    state.counters["shape_px"] = InkedPixels(alone);
    state.counters["step_ms"] = Milliseconds(stepping) / iterations;
    state.counters["shape_ms"] = Milliseconds(drawing) / iterations;
    state.counters["step_vs_shape"] = Milliseconds(stepping) / std::max(Milliseconds(drawing), 1e-9);
}
BENCHMARK(BM_QuickShapeParameterDragStep)->Unit(benchmark::kMillisecond);

// One pan preview step of the square crop tool on a cropped 4,000 by 3,000
// photo (restore, pan and crop commands, repaint), against drawing the
// picture alone in the same run.
void BM_CropPanStepOn4000x3000Photo(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeOnePageSite();
    QImage photo(4000, 3000, QImage::Format_RGB32);
    // A pattern that changes from pixel to pixel, so the photo is not one flat colour. Pixel (300,
    // 10) gets red 44, green 10 and blue 54.
    for (int y = 0; y < photo.height(); ++y) {
        // The cast to QRgb holds because Format_RGB32 stores each pixel in 32 bits; another format
        // would need a different way of writing.
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(photo)), false);
    auto* picture = new BitmapObject(resource.get());
    picture->SetScale(V2DLtScale(100, 100));
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(50000, 50000)));
    V2DCurve box;
    // A crop 300,000 wide and 200,000 high whose corner has the same numbers as the picture's
    // translation.
    box.AddRect(CRect(50000, 50000, 350000, 250000));
    V2DPolyCurve crop;
    crop.AddCurve(box);
    picture->SetClipArea(crop, false);
    document->GetSpreads().GetAt(0)->GetNextLayer()->AddObject(picture, true);
    ToolView window(*document);
    window.view.SelectObject(picture, true);
    window.view.SetCurrentToolByClass(CRuntimeClass::FromName("RegularCropTool"), true, true);
    auto* tool = dynamic_cast<RegularCropTool*>(window.view.GetCurrentTool());
    QWidget* area = window.view.viewport();
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    QImage alone(area->size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&frame);
        window.view.OnDraw(painter, QRegion(area->rect()));
    };
    if (!tool) {
        state.SkipWithError("no square crop tool");
        return;
    }
    // Midway between the crop's edges in both directions: 200000 between 50000 and 350000, 150000
    // between 50000 and 250000. Keep it in step with the rectangle above.
    const CPoint from = window.ClientOf(*picture, CPoint(200000, 150000));
    // The view is on screen, drawn, before anything is dragged on it.
    paint();
    tool->Tool::OnLButtonDown(0, from);
    tool->HitTestAt(from, 0);
    tool->BeginDragInState(RegularCropTool::StatePan, 0, from.x, from.y);
    paint();
    StepRepaint repaint(window.view, frame);
    StepRepaint::Sync(window.view);
    double pixels = 0;
    std::chrono::steady_clock::duration stepping{}, drawing{};
    int k = 0;
    for (auto _ : state) {
        // The pan goes up to 29 pixels right and 19 down. Step 0 stays on the starting point and
        // step 25 goes to (25, 5); the two cycles line up again after 60 steps.
        const CPoint to(from.x + (k % 30), from.y + (k % 20));
        ++k;
        auto start = std::chrono::steady_clock::now();
        tool->OnMouseMove(0, to);
        const QRegion painted = repaint.Paint();
        stepping += std::chrono::steady_clock::now() - start;
        for (const QRect& part : painted)
            pixels += double(part.width()) * part.height();
        start = std::chrono::steady_clock::now();
        alone.fill(Qt::white);
        DrawAlone(window.view, *picture, alone);
        drawing += std::chrono::steady_clock::now() - start;
    }
    if (!tool->IsDragging())
        state.SkipWithError("the pan did not start");
    // Ends the preview before the window and the document are destroyed. It comes after the
    // IsDragging test, which needs the drag still open.
    tool->Cancel();
    const double iterations = double(state.iterations());
    if (pixels == 0)
        state.SkipWithError("the step asked for no repaint");
    state.counters["painted_px"] = pixels / iterations;
    state.counters["picture_px"] = InkedPixels(alone);
    state.counters["step_ms"] = Milliseconds(stepping) / iterations;
    state.counters["picture_ms"] = Milliseconds(drawing) / iterations;
    // Above 1 the step costs more than drawing the picture once: 12 ms against 8 ms gives 1.5.
    state.counters["step_vs_picture"] = Milliseconds(stepping) / std::max(Milliseconds(drawing), 1e-9);
}
// The library's own time per iteration covers the step and the reference together, so the separate
// costs have to be read from the counters.
BENCHMARK(BM_CropPanStepOn4000x3000Photo)->Unit(benchmark::kMillisecond);

} // namespace
