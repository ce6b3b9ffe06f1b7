#pragma once

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

// The path of a connector from the first point S of a curve to its last
// point E, leaving S along the start direction and arriving at E against
// the end direction (which points out of the end port), around the boxes
// of the two objects the ends sit on. Directions are (x, y) pairs of -1, 0
// or 1. This base keeps the curve as it is.
class ConnectorRouter
{
public:
    ConnectorRouter() = default;
    ConnectorRouter(const ConnectorRouter&) = delete;
    ConnectorRouter& operator=(const ConnectorRouter&) = delete;
    virtual ~ConnectorRouter() = default;

    // Answers the route, which replaces the curve. Without obstacles the
    // route may run through the end boxes.
    virtual const V2DCurve& Route(bool ignoreObstacles);

    // Copies the curve; a direction (0, 0) takes the default.
    void SetUp(const V2DCurve& curve, const CPoint& startDirection, const CPoint& endDirection);
    // Take over the outline's curves; only their box is used.
    void SetStartObstacle(V2DPolyPolyCurve& outline);
    void SetEndObstacle(V2DPolyPolyCurve& outline);
    // (0, 0, 0, 0) for an empty obstacle.
    CRect GetStartObstacleBox() const;
    CRect GetEndObstacleBox() const;

    // Along the larger of the two axes from S towards E, the horizontal one
    // on a tie; a zero component counts as positive.
    CPoint GetDefaultStartDirection() const;
    // The same from E towards S.
    CPoint GetDefaultEndDirection() const;

    const V2DCurve& GetCurve() const { return m_Curve; }
    const CPoint& GetStartDirection() const { return m_StartDirection; }
    const CPoint& GetEndDirection() const { return m_EndDirection; }
    bool IsRouted() const { return m_bRouted; }

protected:
    CPoint GetStart() const;
    CPoint GetEnd() const;

    V2DCurve m_Curve;
    CPoint m_StartDirection;
    CPoint m_EndDirection;
    V2DPolyPolyCurve m_StartObstacle;
    V2DPolyPolyCurve m_EndObstacle;
    bool m_bRouted = false;
};
