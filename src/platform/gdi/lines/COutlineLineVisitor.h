#pragma once

#include "platform/geom/V2DPolyPolygon.h"

class V2DPolyCurve;

namespace VorelGDI {

// Collects the area a line style covers when it strokes a polygon
// (CLineStyle::Generate), as polygons or as closed curves.
//
// Closed and filled: the polygon's interior is part of the area, so the
// result is the shape with the line around it. Reversed: the same for a
// polygon that runs the other way. Neither: the area is the stroke alone (a
// ring for a closed polygon). The rings always run the usual way (outer
// rings as V2DGeometry::Direction 1, holes the other way), however the
// stroked polygon ran.
class COutlineLineVisitor
{
public:
    COutlineLineVisitor(bool closedAndFilled, bool reversed)
        : m_bClosedAndFilled(closedAndFilled), m_bReversed(reversed)
    {
    }

    bool IsClosedAndFilled() const { return m_bClosedAndFilled; }
    bool IsReversed() const { return m_bReversed; }
    // Whether the stroked polygon's interior belongs to the area.
    bool TakesInterior() const { return m_bClosedAndFilled || m_bReversed; }

    // Called by the stroking; appends the rings.
    void AddPolygons(const V2DPolyPolygon& polygons);

    const V2DPolyPolygon& GetPolygons() const { return m_Polygons; }
    // Appends every ring as a closed curve of nodes.
    void GetCurves(V2DPolyCurve& curves) const;

private:
    bool m_bClosedAndFilled;
    bool m_bReversed;
    V2DPolyPolygon m_Polygons;
};

} // namespace VorelGDI
