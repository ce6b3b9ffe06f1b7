#pragma once

#include <vector>

class V2DPolyCurve;
class V2DPolyPolygon;

// Takes polygons that came from clipping flattened curves back to curves:
// where a ring runs along a whole segment of a source curve, from one of
// its nodes to the next, the ring follows that segment (Bezier or straight)
// instead of its flattened points; the rest of the ring stays straight.
class V2DMapCurves
{
public:
    // rings: the clipped rings (each may repeat its first point). sources
    // and polygons: the curves and, in the same order, what they were
    // flattened to. tolerance: how far (units) a ring point may lie from a
    // source node or segment and still be taken as on it. Answers 0 with
    // one closed curve per ring, in ring order, in out; non-zero, out left
    // as it was, when the lists differ in length or some ring passes fewer
    // than two source nodes (it has nothing to map back onto).
    static int MapExpandedCurves(const V2DPolyPolygon& rings, const std::vector<V2DPolyCurve>& sources,
                                 const std::vector<V2DPolyPolygon>& polygons, int tolerance, V2DPolyCurve& out);
};
