#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "ToolBenchSupport.h"

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/WarpCmd.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "settings/AppAttributesMgr.h"
#include "tools/effect/WarpEditTool.h"

namespace {

using namespace ToolBench;

// One junction step of the warp-edit tool on a 4 x 4 mesh over a closed
// curve of 1,000 segments, with solid drag as it comes (the junction's
// move, the warp rebuilt and the view's repaint of what the step asked
// for, the mesh laid over it), against drawing the warp alone, rebuilt,
// where the view draws it, in the same run.
void BM_WarpJunctionDragStep(benchmark::State& state)
{
    BenchApplication();
    // The user's setting as it comes: the warp is drawn again at each step.
    AppAttributesMgr* attributes = GetAppAttributes();
    bool wasSolid = false;
    attributes->Get(CString(u"Solid Drag"), wasSolid);
    attributes->Set(CString(u"Solid Drag"), true);
    auto document = MakeOnePageSite();
    Spread* spread = FirstSpread(*document);
    auto* shape = new PolyCurveObject;
    V2DCurve curve;
    constexpr int kSegments = 1000;
    const double cx = 250000, cy = 250000;
    const auto at = [&](int i) {
        const double a = 2 * 3.141592653589793 * i / kSegments;
        const double r = 150000 + 20000 * std::sin(12 * a);
        return POINT{LONG(cx + r * std::cos(a)), LONG(cy + r * std::sin(a))};
    };
    curve.StartCurve(at(0));
    for (int i = 1; i < kSegments; ++i)
        curve.AddLine(at(i));
    curve.AddClose();
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    shape->SetCurve(curves);
    const VorelGDI::CFillSolid fill(0x3080C0u);
    shape->SetBrushFill(&fill);
    spread->GetNextLayer()->AddObject(shape, true);
    Selection selection(document.get(), shape);
    Kernel::CPtr<WarpCmd> make(new WarpCmd(WarpCmd::Apply, 0));
    {
        CmdTransaction transaction(document.get(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(make), &selection);
    }
    WarpObject* warp = make->GetWarpObject();

    ToolView window(*document);
    DornelView& view = window.view;
    if (warp)
        view.SelectObject(warp, true);
    view.SetCurrentToolByClass(CRuntimeClass::FromName("WarpEditTool"), true, true);
    auto* tool = dynamic_cast<WarpEditTool*>(view.GetCurrentTool());
    if (!tool || !warp || !warp->GetMesh()) {
        state.SkipWithError("no warp-edit tool or warp");
        return;
    }
    double jx = tool->NodePoint(2, 2).x, jy = tool->NodePoint(2, 2).y;
    tool->GetMeshTransform().ApplyTo(jx, jy);
    const CPoint junction(int(std::lround(jx)), int(std::lround(jy)));
    tool->HitTestAt(junction, 0);
    // The press waits for the pointer to tell a click from a drag; none
    // comes, so it is a drag.
    tool->OnLButtonDown(0x0001, junction);
    QWidget* area = view.viewport();
    QImage alone(area->size(), QImage::Format_ARGB32_Premultiplied);
    QImage frame(area->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&frame);
        view.OnDraw(painter, QRegion(area->rect()));
    }
    StepRepaint repaint(view, frame);
    repaint.Paint();
    double pixels = 0;
    std::chrono::steady_clock::duration stepping{}, drawing{};
    int k = 0;
    for (auto _ : state) {
        const CPoint to(junction.x + (k % 40) - 20, junction.y + (k % 30) - 15);
        ++k;
        auto start = std::chrono::steady_clock::now();
        tool->OnMouseMove(0x0001, to);
        const QRegion painted = repaint.Paint();
        stepping += std::chrono::steady_clock::now() - start;
        for (const QRect& part : painted)
            pixels += double(part.width()) * part.height();

        start = std::chrono::steady_clock::now();
        warp->InvalidateWarp();
        alone.fill(Qt::white);
        DrawAlone(view, *warp, alone);
        drawing += std::chrono::steady_clock::now() - start;
    }
    if (!tool->IsDragging())
        state.SkipWithError("the junction drag did not start");
    tool->Cancel();
    attributes->Set(CString(u"Solid Drag"), wasSolid);
    const double iterations = double(state.iterations());
    if (pixels == 0)
        state.SkipWithError("the step asked for no repaint");
    state.counters["painted_px"] = pixels / iterations;
    state.counters["object_px"] = InkedPixels(alone);
    state.counters["step_ms"] = Milliseconds(stepping) / iterations;
    state.counters["warp_redraw_ms"] = Milliseconds(drawing) / iterations;
    state.counters["step_vs_warp_redraw"] = Milliseconds(stepping) / std::max(Milliseconds(drawing), 1e-9);
}
BENCHMARK(BM_WarpJunctionDragStep)->Unit(benchmark::kMillisecond);

} // namespace
