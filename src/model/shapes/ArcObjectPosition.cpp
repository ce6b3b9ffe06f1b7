/*
 * Saves the arc's parameters beside the base's snapshot of the curve and puts both back together.
 * It holds a plain pointer, so the arc must outlive it.
 */
#include "model/shapes/ArcObjectPosition.h"

#include "model/shapes/ArcObject.h"

IMPLEMENT_DYNAMIC(ArcObjectPosition, PolyCurveObjectPosition)

ArcObjectPosition::ArcObjectPosition(ArcObject* object, bool full)
    : PolyCurveObjectPosition(object, full), m_pArc(object), m_ptCentre(object->m_ptCentre),
      m_nRadius1(object->m_nRadius1), m_nRadius2(object->m_nRadius2), m_dStartAngle(object->m_dStartAngle),
      m_dArcLen(object->m_dArcLen), m_bIsPie(object->m_bIsPie)
{
}

void ArcObjectPosition::Restore(bool refresh)
{
    // Runs first, so whatever it does to the parameters is overwritten below.
    PolyCurveObjectPosition::Restore(refresh);
    m_pArc->m_ptCentre = m_ptCentre;
    m_pArc->m_nRadius1 = m_nRadius1;
    m_pArc->m_nRadius2 = m_nRadius2;
    m_pArc->m_dStartAngle = m_dStartAngle;
    m_pArc->m_dArcLen = m_dArcLen;
    m_pArc->m_bIsPie = m_bIsPie;
}
