/*
 * Gathers the rings of visited polygons, in reversed point order when asked, and hands them all on
 * as closed curves.
 */
#include "platform/gdi/COutlineLineVisitor.h"

#include <algorithm>
#include <vector>

#include "platform/geom/V2DPolyCurve.h"

namespace VorelGDI {

void COutlineLineVisitor::AddPolygons(const V2DPolyPolygon& polygons)
{
    if (!m_bReversed) {
        m_Polygons += polygons;
        return;
    }
    const std::vector<CPoint>& points = polygons.GetPoints();
    std::size_t start = 0;
    // The counts cut the shared point list into rings: counts 4 and 3 give points 0 to 3 and 4 to
    // 6. Each ring is turned round by itself, so the order of the rings stays.
    for (int count : polygons.GetCounts()) {
        std::vector<CPoint> ring(points.begin() + static_cast<std::ptrdiff_t>(start),
                                 points.begin() + static_cast<std::ptrdiff_t>(start + count));
        std::reverse(ring.begin(), ring.end());
        m_Polygons.AddPolygon(ring.data(), count);
        start += static_cast<std::size_t>(count);
    }
}

void COutlineLineVisitor::GetCurves(V2DPolyCurve& curves) const
{
    curves.AddCurves(m_Polygons, true);
}

} // namespace VorelGDI
