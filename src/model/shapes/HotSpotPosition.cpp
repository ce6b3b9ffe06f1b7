/*
 * Copies the polygon when a full snapshot is made and puts it back through SetPolygon, so
 * restoring also invalidates the bounds.
 */
#include "model/shapes/HotSpotPosition.h"

#include "model/shapes/HotSpot.h"

IMPLEMENT_DYNAMIC(HotSpotPosition, ObjectPosition)

HotSpotPosition::HotSpotPosition(HotSpot* object, bool full) : ObjectPosition(object, full), m_pHotSpot(object)
{
    if (full)
        m_Polygon = object->GetPolygon();
}

void HotSpotPosition::Restore(bool refresh)
{
    ObjectPosition::Restore(refresh);
    if (IsFull())
        m_pHotSpot->SetPolygon(m_Polygon);
}
