/*
 * Times joining a grid of overlapping circles through the document's command path, and sets it
 * against bare polygon clipping of the same shapes. A scene built once holds the document, its
 * circles, a selection of them and their flattened outlines. Each iteration runs the command on a
 * copy of the selection, undoes it so that the next starts from the same circles, then folds the
 * flattened outlines together. Two clock spans feed the counters, and the Undo falls outside both.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/shapes/JoinCurvesCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/geom/VCAngle.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRadius = 10000;
// Less than the diameter of 20000, so circles side by side overlap by 5000, while diagonal ones,
// about 21213 apart, do not touch.
constexpr int kSpacing = 15000;

// 500 filled circles in a grid of 25 by 20, each overlapping its
// neighbours, all selected.
struct CircleSpread
{
    CircleSpread() : selection(&doc)
    {
        auto* spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
        Layer* layer = spread->GetNextLayer();
        const VorelGDI::CFillSolid red(0x0000FFu);
        for (int i = 0; i < 500; ++i) {
            auto* circle = new PolyCurveObject;
            V2DCurve outline;
            outline.AppendEllipse(kRadius, kRadius, VCAngle::FromRadians(0), VCAngle::FromRadians(6.283185307179586),
                                  0, 0, false);
            circle->SetSingleCurve(outline);
            circle->SetBrushFill(&red);
            // Column i % 25 and row i / 25: circle 26 lands at 35000, 35000, and the last, 499, at
            // 380000, 305000.
            circle->SetTransform(V2DLtTranslate(20000 + kSpacing * (i % 25), 20000 + kSpacing * (i / 25)));
            layer->AddObject(circle, true);
            circles.push_back(circle);
            selection.AddObject(circle);
        }
        // The same outlines flattened as the command flattens them, in the
        // first circle's coordinates.
        const V2DLtGeneral intoFirst = circles.front()->GetTransform().GetInverse();
        for (PolyCurveObject* circle : circles) {
            V2DPolyCurve curves = circle->GetPolyCurve();
            // Out of the circle's own coordinates, then into the first one's: circle 1 moves by
            // 35000 - 20000 = 15000.
            curves.Transform(circle->GetTransform() + intoFirst);
            flattened.emplace_back();
            curves.ExpandAdaptive(flattened.back(), 1.0);
        }
    }

    // Declared ahead of selection, which is built from its address and must be destroyed before
    // it.
    DornelDoc doc;
    std::vector<PolyCurveObject*> circles;
    std::vector<V2DPolyPolygon> flattened;
    Selection selection;
};

// The union of 500 overlapping circles as one undoable step (outlines
// collected, clipped, mapped back onto the circles' curves, the result put
// in and the circles deleted), against the polygon clips alone on the same
// flattened outlines. Aim: at most 2 times.
void BM_JoinCurvesUnion500Circles(benchmark::State& state)
{
    CircleSpread scene;
    double command = 0;
    double clip = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            CmdTransaction transaction(&scene.doc, CString());
            // A copy, so the command works on its own list and scene.selection still holds the
            // circles next time.
            Selection selection = scene.selection;
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::Add)),
                                       &selection);
        }
        // Read after the transaction's scope has closed, so its destructor counts towards the
        // command.
        const auto middle = Clock::now();
        scene.doc.GetCmdStack()->Undo();
        const auto clipStart = Clock::now();
        // Starts as a copy of the first outline and takes in the other 499 one by one, leaving
        // scene.flattened unchanged.
        V2DPolyPolygon area = scene.flattened.front();
        for (std::size_t i = 1; i < scene.flattened.size(); ++i)
            V2DShapeMan::GpcPolygonClip(area, scene.flattened[i], area, V2DShapeMan::Union);
        const auto end = Clock::now();
        benchmark::DoNotOptimize(area);
        command += std::chrono::duration<double>(middle - start).count();
        clip += std::chrono::duration<double>(end - clipStart).count();
    }
    // Seconds summed over the run become mean milliseconds: 0.6 s over 3 iterations gives 200.
    state.counters["command_ms"] = 1000 * command / static_cast<double>(state.iterations());
    state.counters["clip_ms"] = 1000 * clip / static_cast<double>(state.iterations());
    state.counters["command_vs_clip"] = clip > 0 ? command / clip : 0;
}
BENCHMARK(BM_JoinCurvesUnion500Circles)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
