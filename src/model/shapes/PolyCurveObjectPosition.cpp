#include "model/shapes/PolyCurveObjectPosition.h"

#include "model/shapes/PolyCurveObject.h"

IMPLEMENT_DYNAMIC(PolyCurveObjectPosition, ObjectPosition)

PolyCurveObjectPosition::PolyCurveObjectPosition(PolyCurveObject* object, bool full)
    : ObjectPosition(object, full), m_pCurveObject(object)
{
    if (full)
        m_PolyCurve = object->GetPolyCurve();
}

void PolyCurveObjectPosition::Restore(bool refresh)
{
    ObjectPosition::Restore(refresh);
    if (!IsFull())
        return;
    m_pCurveObject->SetCurve(m_PolyCurve);
    if (refresh)
        m_pCurveObject->InvalidateBounds(DrawObject::InvalidateDelay);
}
