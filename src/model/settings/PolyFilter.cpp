/*
 * Cleans a traced outline in place, puts the picture's rectangle where too little is left, and
 * closes the result.
 */
#include "model/settings/PolyFilter.h"

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DGeometry.h"

namespace {
constexpr int kMinDistance = 2;
constexpr int kStraightness = 20;
} // namespace

void PolyFilter::CompletePolygon(V2DArrayPoint& points, int width, int height, int, int) const
{
    const int kept = V2DGeometry::Clean(points.GetData(), points.GetSize(), kMinDistance, kStraightness);
    // Clean leaves the kept points at the front of the array, so the rest is dropped by copying
    // the first ones.
    V2DArrayPoint cleaned;
    for (int i = 0; i < kept; ++i)
        cleaned.Add(points[i]);
    if (cleaned.GetSize() < 3)
        cleaned = V2DArrayPoint(CRect(0, 0, width, height), true);
    cleaned.Close();
    points = cleaned;
}
