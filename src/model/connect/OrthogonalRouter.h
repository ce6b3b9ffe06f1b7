#pragma once

#include "model/connect/ConnectorRouter.h"
#include "platform/geom/V2DArrayPoint.h"

// Routes an elbow connector: horizontal and vertical segments from S to E
// through a few candidate points made from the two end boxes (their corners
// grown by a quarter inch, the exit points, the corners and sides of their
// union, the channels between them and the two elbows). Every aligned pair
// of candidates whose segment does not cut an end box is an edge weighted by
// its length plus 2, nothing along a channel, so the cheapest path is short
// and turns seldom. Other objects are not avoided.
class OrthogonalRouter : public ConnectorRouter
{
public:
    // How far the boxes are grown for their corners: a quarter inch.
    static constexpr int BoxMargin = 18000;
    // The cost of one more segment.
    static constexpr int SegmentPenalty = 2;

    // No route even with the obstacles ignored gives the straight S, E.
    const V2DCurve& Route(bool ignoreObstacles) override;

    // The point moved onto the box edge the direction faces; other
    // directions leave it.
    static CPoint GetExitPoint(const CPoint& point, const CPoint& direction, const CRect& box);
    // On the port's vertical or horizontal line, in the direction's sense.
    static bool IsAheadOfPort(const CPoint& p, const CPoint& port, const CPoint& direction);
    // A segment that touches S or E leaves it only along its direction.
    static bool IsSegmentAllowed(const CPoint& p, const CPoint& q, const CPoint& start, const CPoint& end,
                                 const CPoint& startDirection, const CPoint& endDirection);

    const V2DArrayPoint& GetCandidates() const { return m_Candidates; }
    const V2DArrayPoint& GetPath() const { return m_Path; }

private:
    void FindPath(bool ignoreObstacles);

    V2DArrayPoint m_Candidates;
    V2DArrayPoint m_Path;
};
