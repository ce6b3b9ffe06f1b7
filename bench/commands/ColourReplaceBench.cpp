/*
 * Compares replacing a colour through an undoable command with doing the same work by hand on the
 * same objects. Both halves of a pass turn the red fills blue and then red again, so each starts
 * from the same scene and the next pass finds red to replace. Three clock readings split the pass,
 * and the sums become average milliseconds and a ratio.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/styles/ColourReplaceCmd.h"
#include "FilledSpread.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

using Clock = std::chrono::steady_clock;

// Red is in the lowest byte and blue in the third, the order of a Windows COLORREF.
constexpr DWORD kRed = 0x0000FFu;
constexpr DWORD kBlue = 0xFF0000u;

// One page spread of 5,000 objects filled red, all selected.
struct RedSpread : FilledSpread
{
    RedSpread() : FilledSpread(5000, kRed, 100) {}
};

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Do and Undo of red to blue over 5,000 objects, against cloning each fill,
// setting its colour and giving it to the object, then giving each its old
// fill back. Aim: at most 2 times.
void BM_ColourReplace5000Objects(benchmark::State& state)
{
    RedSpread scene;
    const VorelGDI::CRGBColour blue(kBlue);
    double command = 0;
    double reference = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            CmdTransaction transaction(&scene.doc, CString());
            auto* replace = new ColourReplaceCmd;
            replace->AddPair(VorelGDI::CRGBColour(kRed), blue);
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(replace), &scene.selection);
        }
        // Part of the command's time, matched by the loop below that gives the old fills back.
        scene.doc.GetCmdStack()->Undo();
        const auto middle = Clock::now();
        std::vector<std::unique_ptr<VorelGDI::CFill>> before;
        before.reserve(scene.objects.size());
        for (DrawObject* object : scene.objects) {
            // Two clones are made for each object: this one is kept untouched for the way back,
            // the other is recoloured.
            before.emplace_back(object->GetBrushFill()->Clone());
            // The cast is unchecked, so it holds only while each object in the scene has a solid
            // brush fill.
            std::unique_ptr<VorelGDI::CFillSolid> fill(
                static_cast<VorelGDI::CFillSolid*>(object->GetBrushFill()->Clone()));
            fill->SetColour(blue);
            object->SetBrushFill(fill.get());
        }
        // Relies on before having one entry for each object in the same order. The saved clones
        // are freed after the last clock reading, so that cost stays out of the reference.
        for (std::size_t i = 0; i < scene.objects.size(); ++i)
            scene.objects[i]->SetBrushFill(before[i].get());
        const auto end = Clock::now();
        command += Seconds(middle - start);
        reference += Seconds(end - middle);
    }
    state.counters["command_ms"] = 1000 * command / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    state.counters["command_vs_reference"] = reference > 0 ? command / reference : 0;
}
// The library's own time covers both halves of a pass, so the command alone is read from
// command_ms.
BENCHMARK(BM_ColourReplace5000Objects)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
