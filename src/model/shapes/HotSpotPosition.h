#pragma once

#include "model/settings/ObjectPosition.h"
#include "platform/geom/V2DArrayPoint.h"

class HotSpot;

// A hot spot's snapshot: a full one also keeps its polygon.
class HotSpotPosition : public ObjectPosition
{
    DECLARE_DYNAMIC(HotSpotPosition)

public:
    HotSpotPosition(HotSpot* object, bool full);

    // The placement first, then the polygon of a full snapshot.
    void Restore(bool refresh) override;

private:
    HotSpot* m_pHotSpot;
    V2DArrayPoint m_Polygon;
};
