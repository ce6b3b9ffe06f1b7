/*
 * Holds the curve, the two directions and the end outlines that a route is made from. SetUp stores
 * the curve and directions and clears the routed mark, the obstacle setters take over the
 * outlines, and Route sets the mark and answers the curve. The default directions read the curve's
 * end points; a curve without points gives default-constructed points instead.
 */
#include "model/connect/ConnectorRouter.h"

namespace {

int SignOrOne(long long value)
{
    return value < 0 ? -1 : 1;
}

CPoint DefaultDirection(const CPoint& from, const CPoint& to)
{
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    // From (0, 0) to (300, -500) the vertical distance is the larger one, which gives (0, -1).
    if ((dx < 0 ? -dx : dx) < (dy < 0 ? -dy : dy))
        return CPoint(0, SignOrOne(dy));
    return CPoint(SignOrOne(dx), 0);
}

CRect ObstacleBox(const V2DPolyPolyCurve& obstacle)
{
    return obstacle.IsEmpty() ? CRect(0, 0, 0, 0) : obstacle.GetBBox();
}

} // namespace

const V2DCurve& ConnectorRouter::Route(bool)
{
    m_bRouted = true;
    return m_Curve;
}

void ConnectorRouter::SetUp(const V2DCurve& curve, const CPoint& startDirection, const CPoint& endDirection)
{
    m_Curve = curve;
    // The curve must be stored before this, because the default directions are worked out from its
    // end points.
    m_StartDirection = startDirection == CPoint(0, 0) ? GetDefaultStartDirection() : startDirection;
    m_EndDirection = endDirection == CPoint(0, 0) ? GetDefaultEndDirection() : endDirection;
    m_bRouted = false;
}

void ConnectorRouter::SetStartObstacle(V2DPolyPolyCurve& outline)
{
    // Emptied first, so that a second call replaces the outline instead of adding to it.
    m_StartObstacle.DeleteAll();
    m_StartObstacle.AppendPilfer(outline);
}

void ConnectorRouter::SetEndObstacle(V2DPolyPolyCurve& outline)
{
    m_EndObstacle.DeleteAll();
    m_EndObstacle.AppendPilfer(outline);
}

CRect ConnectorRouter::GetStartObstacleBox() const
{
    return ObstacleBox(m_StartObstacle);
}

CRect ConnectorRouter::GetEndObstacleBox() const
{
    return ObstacleBox(m_EndObstacle);
}

CPoint ConnectorRouter::GetDefaultStartDirection() const
{
    return DefaultDirection(GetStart(), GetEnd());
}

CPoint ConnectorRouter::GetDefaultEndDirection() const
{
    return DefaultDirection(GetEnd(), GetStart());
}

CPoint ConnectorRouter::GetStart() const
{
    return m_Curve.GetPointCount() > 0 ? m_Curve.GetPoint(0) : CPoint();
}

CPoint ConnectorRouter::GetEnd() const
{
    return m_Curve.GetPointCount() > 0 ? m_Curve.GetPoint(m_Curve.GetPointCount() - 1) : CPoint();
}
