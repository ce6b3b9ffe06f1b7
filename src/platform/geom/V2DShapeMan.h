#pragma once

class V2DPolyCurve;
class V2DPolyPolygon;

// Boolean operations on areas, on 64-bit integer coordinates.
class V2DShapeMan
{
public:
    // Operation codes.
    enum : int
    {
        Difference = 0,
        Intersection = 1,
        ExclusiveOr = 2,
        Union = 3
    };
    // Curves are flattened to within this many units before clipping.
    static constexpr double kFlattenTolerance = 1.0;

    // The difference (subject less clip), intersection, exclusive or or
    // union of two polygon sets, each taken as an area
    // by the even-odd rule (polygons of fewer than three points add none).
    // Each ring of the result repeats its first point; holes run the other
    // way from their outer rings. Returns 1, or 0 for an unknown operation
    // or a failed clip (the result is then left unchanged). The result may
    // be one of the inputs.
    static int GpcPolygonClip(const V2DPolyPolygon& subject, const V2DPolyPolygon& clip, V2DPolyPolygon& result,
                              int operation);
    // The same for curve sets: both are flattened (kFlattenTolerance) and
    // every ring of the result becomes a closed curve of nodes.
    static int GpcPolycurveClip(const V2DPolyCurve& subject, const V2DPolyCurve& clip, V2DPolyCurve& result,
                                int operation);
};
