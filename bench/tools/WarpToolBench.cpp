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
#include "commands/WarpCmd.h"
#include "document/DornelDoc.h"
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
#include "tools/effect/WarpEditTool.h"

namespace {

using namespace ToolBench;

// One junction step of the warp-edit tool on a 4 x 4 mesh over a closed
// curve of 1,000 segments (the junction's move, the warp rebuilt and the
// view's repaint of what the step asked for), against the view drawing the
// warp alone, rebuilt, in the same run.
void BM_WarpJunctionDragStep(benchmark::State& state)
{
    BenchApplication();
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
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(view.window(), &request);
    const QRect objectArea = [&] {
        const CRect paper(50000, 50000, 450000, 450000);
        const CPoint a = view.PaperToClient(paper.TopLeft()), b = view.PaperToClient(paper.BottomRight());
        return QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized();
    }();
    std::chrono::steady_clock::duration stepping{}, drawing{};
    int k = 0;
    for (auto _ : state) {
        const CPoint to(junction.x + (k % 40) - 20, junction.y + (k % 30) - 15);
        ++k;
        auto start = std::chrono::steady_clock::now();
        tool->OnMouseMove(0x0001, to);
        QCoreApplication::sendEvent(view.window(), &request);
        stepping += std::chrono::steady_clock::now() - start;

        start = std::chrono::steady_clock::now();
        warp->InvalidateWarp();
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            view.OnDraw(painter, QRegion(objectArea));
        }
        drawing += std::chrono::steady_clock::now() - start;
    }
    if (!tool->IsDragging())
        state.SkipWithError("the junction drag did not start");
    tool->Cancel();
    const double iterations = double(state.iterations());
    state.counters["step_ms"] = Milliseconds(stepping) / iterations;
    state.counters["warp_redraw_ms"] = Milliseconds(drawing) / iterations;
    state.counters["step_vs_warp_redraw"] = Milliseconds(stepping) / std::max(Milliseconds(drawing), 1e-9);
}
BENCHMARK(BM_WarpJunctionDragStep)->Unit(benchmark::kMillisecond);

} // namespace
