/*
 * Implements a scale by separate x and y factors, with inversion, composition and storage. Both
 * ways of reading it back check the two factors first and set them together, so a refused value
 * changes neither.
 */
#include "platform/geom/V2DLtScale.h"

#include <cmath>

#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

V2DLtBase::Matrix V2DLtScale::GetMatrix() const
{
    Matrix m;
    m.m11 = m_x;
    m.m22 = m_y;
    return m;
}

bool V2DLtScale::IsInvertible() const
{
    // The reciprocals are tested too because a non-zero factor as small as 1e-309 has one beyond
    // the range of double.
    return m_x != 0 && m_y != 0 && std::isfinite(1.0 / m_x) && std::isfinite(1.0 / m_y);
}

V2DLtScale V2DLtScale::GetInverse() const
{
    return IsInvertible() ? V2DLtScale(1.0 / m_x, 1.0 / m_y) : V2DLtScale();
}

V2DLtScale& V2DLtScale::operator+=(const V2DLtScale& after)
{
    // Scales about the same origin commute, so the order of appending does not affect the product.
    m_x *= after.m_x;
    m_y *= after.m_y;
    return *this;
}

void V2DLtScale::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_x << m_y;
        return;
    }
    double x = 0;
    double y = 0;
    ar >> x >> y;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        throw CArchiveException(CArchiveException::genericException);
    }
    SetScale(x, y);
}

CVariant V2DLtScale::ToVariant() const
{
    return CVariant::FromScale({m_x, m_y});
}

bool V2DLtScale::FromVariant(const CVariant& value)
{
    CVariant::ScaleValue v;
    if (!value.ToScale(v) || !std::isfinite(v[0]) || !std::isfinite(v[1])) {
        return false;
    }
    SetScale(v[0], v[1]);
    return true;
}
