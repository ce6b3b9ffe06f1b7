// The box of a long line's stroke, as a drawable's bounds ask for it: a
// closed curve flattened into 2,000 points round a 300-pixel circle, and,
// as the reference in the same run, Qt's stroke of the whole line.

#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DArrayPoint.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

#include <benchmark/benchmark.h>

namespace {

constexpr LONG kPx = 750;
constexpr int kPoints = 2000;

V2DArrayPoint Ring()
{
    V2DArrayPoint points;
    for (int i = 0; i < kPoints; ++i) {
        const double a = i * 2 * M_PI / kPoints;
        // A slight wobble, as a hand-drawn outline has.
        const double r = 300 * kPx + 4 * kPx * std::sin(a * 37);
        points.Add(CPoint(LONG(std::lround(r * std::cos(a))), LONG(std::lround(r * std::sin(a)))));
    }
    return points;
}

void BM_LineBoxOfALongClosedLine(benchmark::State& state)
{
    const V2DArrayPoint points = Ring();
    const VorelGDI::CLineStyleSolid line(2 * kPx);
    for (auto _ : state)
        benchmark::DoNotOptimize(line.GetBBox(points, true));
}
BENCHMARK(BM_LineBoxOfALongClosedLine)->Unit(benchmark::kMicrosecond);

void BM_LineBoxReferenceWholeStroke(benchmark::State& state)
{
    const V2DArrayPoint points = Ring();
    QPainterPath path;
    for (int i = 0; i < points.GetSize(); ++i)
        i == 0 ? path.moveTo(points[i].x, points[i].y) : path.lineTo(points[i].x, points[i].y);
    path.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * kPx);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    for (auto _ : state)
        benchmark::DoNotOptimize(stroker.createStroke(path).boundingRect());
}
BENCHMARK(BM_LineBoxReferenceWholeStroke)->Unit(benchmark::kMicrosecond);

} // namespace
