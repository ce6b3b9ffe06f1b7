#pragma once

#include "platform/geom/V2DDblPoint.h"
#include "platform/mfc/CRect.h"

class V2DArrayPoint;
class V2DCurve;
class V2DPolyPolygon;

// Measures, tests and curve fitting on integer points.
class V2DGeometry
{
public:
    // The distance between two points, rounded to a whole unit.
    static int CalcDist(const POINT& a, const POINT& b);
    // The angle of the point seen from the centre, in radians in [0, 2 pi):
    // the angle a that V2DCurve::AppendEllipse places at
    // (cx + r cos a, cy + r sin a). 0 when the point is the centre.
    static double CalcAngle(const POINT& point, const POINT& centre);

    // The orientation of a polygon (its closing edge included): 1 when it
    // runs from +x towards +y, as AddRect and positive ellipse arcs do, -1
    // the other way, 0 when it encloses no area.
    static int Direction(const POINT* points, int count);
    static int Direction(const V2DArrayPoint& polygon);

    // True when the point lies inside the region (even-odd rule over all its
    // polygons, each completed by its closing edge) or on its boundary.
    static bool IsPointInRegion(const POINT& point, const V2DPolyPolygon& region);
    // True when the point lies within the distance of some polygon of the
    // region, each taken as the polyline its points give (a closed polygon
    // repeats its first point); a one-point polygon is that point.
    static bool IsPointNearRegion(const POINT& point, const V2DPolyPolygon& region, int distance);

    // Drops redundant points in place and returns how many are left, in
    // order: a repeat of the last point kept or one nearer to it than
    // minDistance, and a point
    // lying within straightness / 1000 units of the line from the last point
    // kept to the next point. The first and last points always stay. When
    // types is given, it is compacted alongside.
    static int Clean(POINT* points, int count, int minDistance, int straightness, WORD* types = nullptr);

    // Replaces the curve by cubic Beziers fitted to the points by least
    // squares (chord-length parameters, improved by newtonSteps Newton
    // passes per attempt; a run that misses is split at its worst point).
    //
    // Error bound: every point lies within tolerance + 1 units of the curve
    // (the unit covers rounding the controls to whole units), unless
    // maxSegments (-1: no limit) stops the splitting first. After
    // maxIterations fitting attempts the runs left are joined by straight
    // lines through their points, which keeps the bound.
    //
    // A point where the path turns so that the angle between its incoming
    // and outgoing directions is below cornerAngle degrees becomes a sharp
    // node (0: no corners). Runs shorter than minSegmentLength units are
    // never split (0: no limit). The tangents (directions of travel), when
    // given, finite and not zero, steer the ends of an open curve. A closed curve
    // ends on its first point and is marked closed; fewer than two distinct
    // points give a curve of that one node, no points an empty curve.
    static void FitCurve(V2DCurve& curve, const POINT* points, int count, bool closed, int tolerance,
                         int minSegmentLength, int cornerAngle, int maxSegments, int newtonSteps,
                         int maxIterations, const V2DDblPoint* startTangent = nullptr,
                         const V2DDblPoint* endTangent = nullptr);
    static void FitCurve(V2DCurve& curve, const V2DArrayPoint& points, bool closed, int tolerance,
                         int minSegmentLength, int cornerAngle, int maxSegments, int newtonSteps,
                         int maxIterations, const V2DDblPoint* startTangent = nullptr,
                         const V2DDblPoint* endTangent = nullptr);
};
