// One step of an elbow connector's end drag on a page of 1,000 objects: the
// connection point under the pointer is found among the objects' ports, its
// exit direction and obstacle are taken, and the end is moved and routed
// around both end objects. Paired in the same run with a plain visibility
// check: the straight segment from start to end tested against the boxes of
// all 1,000 objects. The router alone at its largest candidate set is timed
// apart.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/connect/Link.h"
#include "model/connect/OrthogonalRouter.h"
#include "model/connect/Port.h"
#include "model/shapes/ConnectorObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DDblRect.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DStraightLine.h"

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;
// Cells of 20,000 with boxes of 12,000 leave gaps of 8,000 between neighbours, and the page
// measures 800,000 by 500,000. The snap tolerance is far below the gap, so a pointer beside one
// box is not in reach of the next.
constexpr int kCell = 20000;
constexpr int kBox = 12000;
constexpr int kSnapTolerance = 1500;

// Takes a copy, so sorting leaves the caller's order alone. The index is size * percent / 100: of
// 400 values, the median is at index 200 and the 99th percentile at 396. The minimum keeps 100
// percent on the last value, and an empty list gives 0.
double Percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * size_t(percent) / 100)];
}

PolyCurveObject* MakeRect(const CRect& box)
{
    auto* rect = new PolyCurveObject;
    V2DCurve curve;
    curve.AddRect(box);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    rect->SetCurve(curves);
    return rect;
}

// A grid of boxes with one connector leaving the first of them. objects and boxes are filled in
// step, so the same index means the same rectangle. The connector is in neither list, so it is
// never a snap target or a tested box.
struct Page1000
{
    Page1000()
    {
        spread.InsertPage(new Page(0, 0, kColumns * kCell, kRows * kCell), nullptr, -1);
        spread.AppendChild(layer);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const CRect box(c * kCell, r * kCell, c * kCell + kBox, r * kCell + kBox);
                PolyCurveObject* rect = MakeRect(box);
                layer->AppendChild(rect);
                objects.push_back(rect);
                boxes.push_back(box);
            }
        }
        // The top left box, which the connector leaves at its corner (12000, 0).
        start = objects[0];
        connector = new ConnectorObject;
        V2DCurve line;
        const CPoint from(kBox, 0);
        line.StartCurve(from);
        line.AddLine(CPoint(kBox + 1000, 1000));
        connector->SetCurve(line);
        connector->SetType(ConnectorObject::Elbow);
        layer->AppendChild(connector);
        // The attachment is entered on both sides, with ends and numbers swapped: the connector's
        // 0 to the box's 1, and back.
        connector->AddLink(new Link(connector, 0, start, 1, from));
        start->AddLink(new Link(start, 1, connector, 0, from));
    }

    // The object with a port within the tolerance of the spread point, and
    // that port's spread position.
    DrawObject* SnapToPort(const CPoint& point, CPoint& snapped)
    {
        DrawObject* best = nullptr;
        long long bestDistance = 0;
        for (PolyCurveObject* object : objects) {
            const V2DLtGeneral world = object->GetWorldTransform();
            CPoint local = point;
            // The pointer is brought into the object's own coordinates, where its ports are given;
            // the tolerance is applied there too.
            world.GetInverse().ApplyTo(local);
            // Rejects distant objects with one test, so that ports are compared only for those
            // near the pointer.
            if (!object->HitPortBounds(local, kSnapTolerance))
                continue;
            for (int i = 0; i < object->GetPortCount(); ++i) {
                const CPoint p = object->GetPort(i)->GetPosition();
                // The distance is the larger of the two axis offsets, so the tolerance describes a
                // square, not a circle. Widening first keeps the subtraction from overflowing.
                const long long d = std::max(std::llabs(static_cast<long long>(p.x) - local.x),
                                            std::llabs(static_cast<long long>(p.y) - local.y));
                // The tolerance itself still counts as a hit, and on equal distances the port
                // found first stays.
                if (d <= kSnapTolerance && (!best || d < bestDistance)) {
                    best = object;
                    bestDistance = d;
                    // Written only on a hit and then taken back to spread coordinates. Without a
                    // hit the caller's value is left as it was.
                    snapped = p;
                    world.ApplyTo(snapped);
                }
            }
        }
        return best;
    }

    Spread spread;
    Layer* layer = new Layer(1);
    std::vector<PolyCurveObject*> objects;
    std::vector<CRect> boxes;
    PolyCurveObject* start = nullptr;
    ConnectorObject* connector = nullptr;
};

// The pointer positions of the drag: near the corners of objects across the
// page, so that every step snaps, turns and routes anew.
std::vector<CPoint> DragPath()
{
    std::vector<CPoint> path;
    for (int i = 0; i < 200; ++i) {
        // The columns take the values 5, 12, 19, 26 and 33 and the rows run through 3 to 24, so
        // the first box, where the connector starts, is never the target. The first point is
        // (100300, 60200), just off the corner (100000, 60000); odd steps use the right-hand
        // corner, as in (252300, 120200).
        const int c = 5 + (i * 7) % (kColumns - 5);
        const int r = 3 + (i * 3) % (kRows - 3);
        path.emplace_back(c * kCell + (i % 2 ? kBox : 0) + 300, r * kCell + 200);
    }
    return path;
}

void BM_ConnectorEndDragStep(benchmark::State& state)
{
    Page1000 page;
    const std::vector<CPoint> path = DragPath();
    using Clock = std::chrono::steady_clock;
    std::vector<double> steps, references;
    std::size_t next = 0;
    int visible = 0;
    for (auto _ : state) {
        // The 400 iterations go through the 200 positions twice.
        const CPoint pointer = path[next++ % path.size()];
        const auto begin = Clock::now();
        // Starts as the pointer itself, so a step that finds no port routes to the bare position.
        CPoint snapped = pointer;
        DrawObject* target = page.SnapToPort(pointer, snapped);
        // The connector is only read here and never given the new route, so each step begins from
        // the same start point.
        V2DCurve curve = page.connector->GetSubCurve(0);
        V2DCurve line;
        line.StartCurve(curve.GetPoint(0));
        line.AddLine(snapped);
        OrthogonalRouter router;
        // With no target, the end direction is (0, 0) and no end obstacle is set below.
        router.SetUp(line, page.connector->GetStartDirection(nullptr, line),
                     target ? ConnectorObject::GetExitDirection(target, nullptr, snapped) : CPoint(0, 0));
        V2DPolyPolyCurve startObstacle;
        page.start->GetOutline(startObstacle);
        // The outline comes in the object's coordinates and has to be moved into those of the line
        // before the router can compare them.
        startObstacle.Transform(page.start->GetWorldTransform());
        router.SetStartObstacle(startObstacle);
        if (target) {
            V2DPolyPolyCurve endObstacle;
            target->GetOutline(endObstacle);
            endObstacle.Transform(target->GetWorldTransform());
            router.SetEndObstacle(endObstacle);
        }
        benchmark::DoNotOptimize(router.Route(false).GetPointCount());
        const auto routed = Clock::now();

        // The plain check starts here, after the step's end time was taken, and stops at the first
        // box in the way.
        V2DStraightLine segment;
        segment.SetFinite(V2DDblPoint{double(line.GetPoint(0).x), double(line.GetPoint(0).y)},
                          V2DDblPoint{double(snapped.x), double(snapped.y)}, 1e-10);
        int clear = 1;
        for (const CRect& box : page.boxes) {
            if (segment.Intersect(V2DDblRect{double(box.left), double(box.top), double(box.right), double(box.bottom)})) {
                clear = 0;
                break;
            }
        }
        visible += clear;
        const auto checked = Clock::now();
        const double stepMs = std::chrono::duration<double, std::milli>(routed - begin).count();
        steps.push_back(stepMs);
        references.push_back(std::chrono::duration<double, std::milli>(checked - routed).count());
        // The library expects seconds, hence the division. With manual time, only the snapping and
        // routing are reported, not the check that follows them.
        state.SetIterationTime(stepMs / 1000.0);
    }
    // Every box tested, whatever the first hit: the reference's full cost.
    std::vector<double> fullReferences;
    // One sample for each of the 200 positions, from the connector's start corner to the pointer
    // as it is, without snapping.
    for (const CPoint& pointer : path) {
        const auto begin = Clock::now();
        V2DStraightLine segment;
        segment.SetFinite(V2DDblPoint{double(kBox), 0.0}, V2DDblPoint{double(pointer.x), double(pointer.y)}, 1e-10);
        int hits = 0;
        for (const CRect& box : page.boxes)
            hits += segment.Intersect(V2DDblRect{double(box.left), double(box.top), double(box.right), double(box.bottom)});
        benchmark::DoNotOptimize(hits);
        fullReferences.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    const double median = Percentile(steps, 50);
    const double reference = Percentile(fullReferences, 50);
    state.counters["step_median_ms"] = median;
    state.counters["step_p99_ms"] = Percentile(steps, 99);
    state.counters["visibility_median_ms"] = reference;
    // How many full checks of the page one drag step costs, by their medians; 0 if the check was
    // too short to measure.
    state.counters["step_vs_visibility"] = reference > 0 ? median / reference : 0;
    benchmark::DoNotOptimize(visible);
}
BENCHMARK(BM_ConnectorEndDragStep)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// Both ends attached, the boxes apart on both axes: every corner, exit,
// union and side point, doubled by both channels.
void BM_OrthogonalRouteWorstCase(benchmark::State& state)
{
    V2DCurve line;
    // The line joins the middle of the first box's right side to the middle of the second box's
    // left side, and the directions below point out of each box towards the other. The boxes lie
    // 200,000 apart across and 100,000 apart down.
    line.StartCurve(CPoint(100000, 50000));
    line.AddLine(CPoint(300000, 250000));
    // Wraps a rectangle in the outline type that the router takes as an obstacle. It is called
    // inside the loop, so building both outlines is part of the measured time.
    auto box = [](const CRect& r) {
        V2DCurve curve;
        curve.AddRect(r);
        V2DPolyCurve curves;
        curves.AddCurve(curve);
        V2DPolyPolyCurve outline;
        outline.AddCurves(curves);
        return outline;
    };
    int candidates = 0;
    for (auto _ : state) {
        OrthogonalRouter router;
        router.SetUp(line, CPoint(1, 0), CPoint(-1, 0));
        V2DPolyPolyCurve a = box(CRect(0, 0, 100000, 100000));
        V2DPolyPolyCurve b = box(CRect(300000, 200000, 400000, 300000));
        router.SetStartObstacle(a);
        router.SetEndObstacle(b);
        benchmark::DoNotOptimize(router.Route(false).GetPointCount());
        // Read after routing; the input never changes, so the value kept from the last iteration
        // stands for all of them.
        candidates = router.GetCandidates().GetSize();
    }
    state.counters["candidates_after_cleaning"] = candidates;
}
BENCHMARK(BM_OrthogonalRouteWorstCase)->Unit(benchmark::kMicrosecond);

} // namespace
