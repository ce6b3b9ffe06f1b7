#pragma once

class V2DArrayPoint;

// Completes a traced outline polygon for the kinds that trace pictures.
class PolyFilter
{
public:
    virtual ~PolyFilter() = default;

    // Drops redundant points (closer than 2 units, or within 20 thousandths
    // of a unit of a straight run); fewer than three points left become the
    // closed rectangle (0, 0)-(width, height); the polygon is closed. The
    // last two values are not read.
    virtual void CompletePolygon(V2DArrayPoint& points, int width, int height, int, int) const;
};
