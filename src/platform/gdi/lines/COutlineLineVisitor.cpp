/*
 * Gathers the rings that stroking hands over, call after call, and passes them on as closed
 * curves.
 */
#include "platform/gdi/lines/COutlineLineVisitor.h"

#include "platform/geom/V2DPolyCurve.h"

namespace VorelGDI {

void COutlineLineVisitor::AddPolygons(const V2DPolyPolygon& polygons)
{
    m_Polygons += polygons;
}

void COutlineLineVisitor::GetCurves(V2DPolyCurve& curves) const
{
    curves.AddCurves(m_Polygons, true);
}

} // namespace VorelGDI
