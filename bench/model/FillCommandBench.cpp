// A fill command on 1,000 objects against the fill set on each object
// directly, in the same run: the command's own work (the old fills kept for
// undo, the hints) must stay close to the copies the objects take anyway.
// Aim: at most 1.5 times. The last benchmark keeps no undo steps, so that
// what the kept steps cost (each step holds the 1,000 fills it replaced,
// and the next command's fills take new memory) shows apart.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "FilledSpread.h"
#include "model/DrawObject.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kObjects = 1000;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

VorelGDI::CFillLinear Gradient()
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FF));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFF0000));
    return VorelGDI::CFillLinear(pairs);
}

// With a reference box the fill is fitted to each object's box, by the
// command and by hand alike.
void Run(benchmark::State& state, const CRect& reference, bool keepUndo = true)
{
    FilledSpread scene(kObjects, 0x808080u, 3000);
    if (!keepUndo)
        scene.doc.GetCmdStack()->SetStackSize(0);
    const VorelGDI::CFillLinear fill = Gradient();
    double command = 0;
    double direct = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            CmdTransaction transaction(&scene.doc, CString());
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&fill, reference, true)),
                                       &scene.selection);
        }
        const auto middle = Clock::now();
        for (DrawObject* object : scene.objects) {
            if (reference.IsRectEmpty()) {
                object->SetBrushFill(&fill);
                continue;
            }
            const std::unique_ptr<VorelGDI::CFill> fitted(fill.Clone());
            fitted->Transform(V2DLtGeneral(object->GetBBox(true), reference));
            object->SetBrushFill(fitted.get());
        }
        const auto end = Clock::now();
        command += Seconds(middle - start);
        direct += Seconds(end - middle);
    }
    state.counters["command_ms"] = 1000 * command / static_cast<double>(state.iterations());
    state.counters["direct_ms"] = 1000 * direct / static_cast<double>(state.iterations());
    state.counters["command_vs_direct"] = direct > 0 ? command / direct : 0;
}

void BM_FillCommand1000Objects(benchmark::State& state)
{
    Run(state, CRect(0, 0, 0, 0));
}
BENCHMARK(BM_FillCommand1000Objects)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_FillCommand1000ObjectsFittedToABox(benchmark::State& state)
{
    Run(state, CRect(0, 0, 10000, 10000));
}
BENCHMARK(BM_FillCommand1000ObjectsFittedToABox)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_FillCommand1000ObjectsWithoutUndoSteps(benchmark::State& state)
{
    Run(state, CRect(0, 0, 0, 0), false);
}
BENCHMARK(BM_FillCommand1000ObjectsWithoutUndoSteps)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
