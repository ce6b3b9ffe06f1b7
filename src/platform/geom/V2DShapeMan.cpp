/*
 * Combines two closed areas by a boolean operation through the Clipper library. Polygons are
 * converted to Clipper paths, clipped, and rebuilt as closed rings; curves are first flattened to
 * polygons and then take the same route. Both entry points return 1 on success and 0 on failure,
 * and assign the result only at the end, so a 0 return leaves it as it was.
 */
#include "platform/geom/V2DShapeMan.h"

#include <clipper.hpp>
#include <cstddef>
#include <exception>

#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"

namespace {
ClipperLib::Paths ToPaths(const V2DPolyPolygon& polygons)
{
    ClipperLib::Paths paths;
    const std::vector<CPoint>& points = polygons.GetPoints();
    std::size_t start = 0;
    for (const int count : polygons.GetCounts()) {
        ClipperLib::Path path;
        for (int i = 0; i < count; ++i) {
            const CPoint& p = points[start + static_cast<std::size_t>(i)];
            path.emplace_back(p.x, p.y);
        }
        // Advances by the full count even if the ring is dropped below, so the next ring reads its
        // own points: counts 4 and 5 start at 0 and 4.
        start += static_cast<std::size_t>(count);
        // The repeated first point of a closed ring is implied.
        if (path.size() > 1 && path.front() == path.back()) {
            path.pop_back();
        }
        // Fewer than three points enclose no area: A, B, A shrinks to two and is dropped.
        if (path.size() >= 3) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}
} // namespace

int V2DShapeMan::GpcPolygonClip(const V2DPolyPolygon& subject, const V2DPolyPolygon& clip, V2DPolyPolygon& result,
                                int operation)
{
    ClipperLib::ClipType type;
    switch (operation) {
    case Difference:
        type = ClipperLib::ctDifference;
        break;
    case Intersection:
        type = ClipperLib::ctIntersection;
        break;
    case ExclusiveOr:
        type = ClipperLib::ctXor;
        break;
    case Union:
        type = ClipperLib::ctUnion;
        break;
    default:
        return 0;
    }
    ClipperLib::Paths solution;
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(ToPaths(subject), ClipperLib::ptSubject, true);
        clipper.AddPaths(ToPaths(clip), ClipperLib::ptClip, true);
        // Under the even-odd rule a ring nested in another is a hole whatever its direction, as a
        // point within both is enclosed twice.
        if (!clipper.Execute(type, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) {
            return 0;
        }
    } catch (const std::exception&) {
        // Clipper throws for coordinates outside its range; ours never are,
        // but a failed clip is reported, not passed on.
        return 0;
    }
    V2DPolyPolygon out;
    std::vector<CPoint> ring;
    for (const ClipperLib::Path& path : solution) {
        ring.clear();
        for (const ClipperLib::IntPoint& p : path) {
            // Results lie inside the inputs' 32-bit range.
            ring.emplace_back(static_cast<LONG>(p.X), static_cast<LONG>(p.Y));
        }
        if (!ring.empty()) {
            // Clipper leaves the closing point implied, so it is added back: a triangle goes out
            // as four points.
            ring.push_back(ring.front());
            out.AddPolygon(ring.data(), static_cast<int>(ring.size()));
        }
    }
    result = std::move(out);
    return 1;
}

int V2DShapeMan::GpcPolycurveClip(const V2DPolyCurve& subject, const V2DPolyCurve& clip, V2DPolyCurve& result,
                                  int operation)
{
    V2DPolyPolygon a;
    V2DPolyPolygon b;
    subject.ExpandAdaptive(a, kFlattenTolerance);
    clip.ExpandAdaptive(b, kFlattenTolerance);
    V2DPolyPolygon clipped;
    if (!GpcPolygonClip(a, b, clipped, operation)) {
        return 0;
    }
    V2DPolyCurve out;
    out.AddCurves(clipped, true);
    result = std::move(out);
    return 1;
}
