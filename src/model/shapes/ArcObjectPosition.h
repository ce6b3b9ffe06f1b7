#pragma once

#include "model/shapes/PolyCurveObjectPosition.h"
#include "platform/mfc/CPoint.h"

class ArcObject;

// A snapshot of an arc: the curve object's, and the arc's parameters.
class ArcObjectPosition : public PolyCurveObjectPosition
{
    DECLARE_DYNAMIC(ArcObjectPosition)

public:
    ArcObjectPosition(ArcObject* object, bool full);

    void Restore(bool refresh) override;

private:
    ArcObject* m_pArc;
    CPoint m_ptCentre;
    int m_nRadius1;
    int m_nRadius2;
    double m_dStartAngle;
    double m_dArcLen;
    bool m_bIsPie;
};
