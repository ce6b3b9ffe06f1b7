#include "platform/geom/V2DDblCurve.h"

#include <cstddef>

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtBase.h"

void V2DDblCurve::AddPoint(const V2DDblPoint& point, WORD type)
{
    m_points.push_back(point);
    m_types.push_back(type);
}

void V2DDblCurve::RemoveAll()
{
    m_points.clear();
    m_types.clear();
}

V2DCurve V2DDblCurve::ToCurve(const V2DLtBase* transform) const
{
    const V2DLtBase::Matrix m = transform ? transform->GetMatrix() : V2DLtBase::Matrix();
    V2DCurve curve;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        double x = m_points[i].x;
        double y = m_points[i].y;
        m.Map(x, y);
        curve.AddPoint(CPoint(V2DLtBase::Round(x), V2DLtBase::Round(y)), m_types[i]);
    }
    curve.SetIsClosed(m_closed);
    return curve;
}
