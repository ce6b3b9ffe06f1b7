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
    // A drag restores the snapshot at every step while the curve stays the
    // same: setting it again would only throw away the bounds just put back.
    if (m_pCurveObject->GetPolyCurve() != m_PolyCurve)
        m_pCurveObject->SetCurve(m_PolyCurve);
    if (refresh)
        m_pCurveObject->InvalidateBounds(DrawObject::InvalidateDelay);
}
