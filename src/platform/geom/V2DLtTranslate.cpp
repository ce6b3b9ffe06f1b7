/*
 * Builds a translation's matrix by filling only its offset fields.
 */
#include "platform/geom/V2DLtTranslate.h"

V2DLtBase::Matrix V2DLtTranslate::GetMatrix() const
{
    Matrix m;
    m.dx = m_dx;
    m.dy = m_dy;
    return m;
}
