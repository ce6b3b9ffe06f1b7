#pragma once

#include "model/settings/ObjectPosition.h"
#include "platform/geom/V2DPolyCurve.h"

class PolyCurveObject;

// A snapshot of a curve object; a full one keeps a copy of its curves.
class PolyCurveObjectPosition : public ObjectPosition
{
    DECLARE_DYNAMIC(PolyCurveObjectPosition)

public:
    PolyCurveObjectPosition(PolyCurveObject* object, bool full);

    // The base restore, then the curves of a full snapshot.
    void Restore(bool refresh) override;

private:
    PolyCurveObject* m_pCurveObject;
    V2DPolyCurve m_PolyCurve;
};
