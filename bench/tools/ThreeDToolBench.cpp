/*
 * Times a rotation drag of the 3-D tool, from mouse move to finished repaint, against the same
 * view drawing the same solid at full quality. The setup turns a star into a solid through a
 * command and opens the drag by calling the tool directly, with no real mouse input. The drag then
 * stays open over all iterations, while the reference raises the quality setting for its own draw
 * and puts it back. Two checks after the loop fail the run if the drag was not open or the
 * reference left no mark.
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
#include "commands/CmdTransaction.h"
#include "commands/objects/ThreeDCmd.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "settings/AppAttributesMgr.h"
#include "tools/effect/ThreeDTool.h"

namespace {

using namespace ToolBench;

// One trackball step on a 3-D star (the turn, the draft drawing of the solid
// and the view's repaint of what the step asked for), against the view's
// drawing of the same object at full quality in the same run.
void BM_ThreeDRotationDragStep(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeOnePageSite();
    Spread* spread = FirstSpread(*document);
    auto* star = new QuickShape;
    star->SetShapeType(2);
    star->SetSize(CSize(200000, 200000));
    star->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
    const VorelGDI::CFillSolid fill(0x3080C0u);
    star->SetBrushFill(&fill);
    star->UpdateShape();
    spread->GetNextLayer()->AddObject(star, true);
    Selection selection(document.get(), star);
    // Held here as well as by the transaction, so that the command can still be asked for the
    // object it made once the transaction's scope has closed.
    Kernel::CPtr<ThreeDCmd> make(new ThreeDCmd(V3dApplet::Parameters()));
    {
        CmdTransaction transaction(document.get(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(make), &selection);
    }
    ThreeDObject* solid = make->GetMadeObject(0);
    if (solid)
        solid->UpdatePreview(solid->Get3dResolution(), true);

    ToolView window(*document);
    DornelView& view = window.view;
    view.SelectObject(solid, true);
    view.SetCurrentToolByClass(CRuntimeClass::FromName("ThreeDTool"), true, true);
    auto* tool = dynamic_cast<ThreeDTool*>(view.GetCurrentTool());
    if (!tool || !solid) {
        state.SkipWithError("no 3-D tool or 3-D object");
        return;
    }
    QWidget* area = view.viewport();
    // As large as the viewport, so view pixels index the image directly, as the check after the
    // loop does.
    QImage alone(area->size(), QImage::Format_ARGB32_Premultiplied);
    const CRect ball = tool->GetTrackballRect();
    // An eighth of the ball's width left of its centre, well within the radius of one half: for a
    // ball 800 wide, 100 to the left.
    const CPoint inside = view.PaperToClient(CPoint(ball.CenterPoint().x - ball.Width() / 8, ball.CenterPoint().y));
    // The qualified call runs the base class's handler and not an override in the 3-D tool; the
    // rotation is then started explicitly below.
    tool->Tool::OnLButtonDown(0, inside);
    tool->HitTestAt(inside, 0);
    tool->BeginDragInState(ThreeDTool::kRotateDrag, 0, inside.x, inside.y);
    // The ball's rectangle in pixels, put in order should the mapping flip an axis, with a margin
    // of 10. It is taken once, so every reference draw covers the same area.
    const QRect objectArea = [&] {
        const CRect paper = tool->GetTrackballRect();
        const CPoint a = view.PaperToClient(paper.TopLeft()), b = view.PaperToClient(paper.BottomRight());
        return QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().adjusted(-10, -10, 10, 10);
    }();
    QEvent request(QEvent::UpdateRequest);
    // Qt repaints at once on this event. Sent here, it clears what the setup left to draw, which
    // would otherwise be charged to the first step.
    QCoreApplication::sendEvent(view.window(), &request);
    VCAttributesMgr* attributes = GetAppAttributes();
    // The drawings read their quality from the program's settings, as the
    // running program hands them over.
    ModelServices::SetAppAttributes(attributes);
    int screenQuality = 1;
    // Remembered so that the steps run at the user's quality: each reference draw changes the
    // setting and then restores this value.
    attributes->Get(CString(u"Screen Quality"), screenQuality);
    std::chrono::steady_clock::duration stepping{}, drawing{}, turning{};
    int k = 0;
    for (auto _ : state) {
        // Moves within 20 pixels across and 15 down of the press, and repeats after 120 steps.
        // Step 0 is at (-20, -15), step 45 at (-15, 0). Neighbouring steps always differ, so each
        // move has a turn to make.
        const CPoint to(inside.x + (k % 40) - 20, inside.y + (k % 30) - 15);
        ++k;
        auto start = std::chrono::steady_clock::now();
        tool->OnMouseMove(0, to);
        // The turn alone; the step's sum below starts at the same moment and also takes in the
        // repaint.
        turning += std::chrono::steady_clock::now() - start;
        QCoreApplication::sendEvent(view.window(), &request);
        stepping += std::chrono::steady_clock::now() - start;

        attributes->Set(CString(u"Screen Quality"), V3dApplet::Parameters::MaxQuality);
        // The same parameters at full quality, drawn where the view shows
        // the object.
        V3dApplet::Parameters full = solid->GetParameters();
        full.SetQuality(V3dApplet::Parameters::MaxQuality);
        start = std::chrono::steady_clock::now();
        // Inside the timing, so the reference pays for the change of parameters as well as for the
        // drawing.
        solid->SetParameters(full);
        document->UpdateAllViews(nullptr, 8, solid);
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            view.OnDraw(painter, QRegion(objectArea));
        }
        drawing += std::chrono::steady_clock::now() - start;
        attributes->Set(CString(u"Screen Quality"), screenQuality);
    }
    // Asked before the cancel below ends the drag; without an open drag the moves would have timed
    // no rotation.
    if (!tool->IsDragging())
        state.SkipWithError("the trackball drag did not start");
    // The image is filled white before each draw, so a pixel still white at the ball's centre
    // means the solid did not reach it.
    if (alone.pixel(view.PaperToClient(ball.CenterPoint()).x, view.PaperToClient(ball.CenterPoint()).y) ==
        QColor(Qt::white).rgba())
        state.SkipWithError("the reference drew nothing");
    tool->Cancel();
    const double iterations = double(state.iterations());
    state.counters["step_ms"] = Milliseconds(stepping) / iterations;
    state.counters["turn_ms"] = Milliseconds(turning) / iterations;
    state.counters["full_render_ms"] = Milliseconds(drawing) / iterations;
    state.counters["step_vs_full_render"] = Milliseconds(stepping) / std::max(Milliseconds(drawing), 1e-9);
}
BENCHMARK(BM_ThreeDRotationDragStep)->Unit(benchmark::kMillisecond);

} // namespace

