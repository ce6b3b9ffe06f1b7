/*
 * Times the drawing of a single extruded rectangle, two inches by one, with one solid fill.
 * Outline, fill and lengths are set once before the loop; inside it, the rotation changes before
 * each draw, so both the parameter update and the drawing are measured.
 */
#include <benchmark/benchmark.h>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DOutline.h"
#include "platform/threed/Effects.h"

namespace {

constexpr int kInch = 72000;

// A two-inch rounded-bevel extrusion drawn afresh each time (a change of
// parameters drops the cached drawing), at screen resolution and quality 2.
void BM_DrawOneObjectAt96Dpi(benchmark::State& state)
{
    const CPoint points[4] = {{0, 0}, {2 * kInch, 0}, {2 * kInch, kInch}, {0, kInch}};
    V2DPolyPolygon polygons;
    polygons.AddPolygon(points, 4);
    V2DOutline outline;
    outline.Add(polygons, true);
    V3dApplet::Effects effects;
    effects.SetObjectCount(1);
    effects.SetOutlines({outline}, {outline.GetBBox()});
    VorelGDI::CFillSolid fill(0x3060C0);
    effects.SetFills({&fill});
    effects.SetFillsHaveTranslation();
    V3dApplet::Parameters parameters;
    parameters.SetBevelKind(V3dApplet::Parameters::BevelRound);
    parameters.SetLength(1, kInch / 8);
    parameters.SetLength(2, kInch / 8);
    double turn = 0;
    for (auto _ : state) {
        parameters.SetRotation(20, 30 + turn, 0);
        // Alternates between 0 and 0.5, so the second angle runs 30, 30.5, 30 and so on. No two
        // draws in a row share their parameters, yet the view stays practically the same.
        turn = turn > 0 ? 0 : 0.5;
        effects.SetParameters(parameters);
        benchmark::DoNotOptimize(effects.Draw(96, 1));
    }
}
BENCHMARK(BM_DrawOneObjectAt96Dpi)->Unit(benchmark::kMillisecond);

} // namespace
