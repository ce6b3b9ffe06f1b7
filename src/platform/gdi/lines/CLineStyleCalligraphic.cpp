#include "platform/gdi/lines/CLineStyleCalligraphic.h"

#include <cmath>

#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleCalligraphic, CLineStyle, 1)

void CLineStyleCalligraphic::Serialize(CArchive& ar)
{
    CLineStyle::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dNibAngle;
        return;
    }
    double angle = 0;
    ar >> angle;
    if (!std::isfinite(angle))
        throw CArchiveException(CArchiveException::genericException);
    m_dNibAngle = angle;
}

bool CLineStyleCalligraphic::ExchangeProperties(PropertyExchange& ex)
{
    double angle = m_dNibAngle;
    if (!Props::ExchangeLevel(
            ex, [&] { return CLineStyle::ExchangeProperties(ex); },
            [&] { return Props::Exchange(ex, u"NibAngle", angle, 0.0); }))
        return false;
    if (!ex.IsLoading())
        return true;
    if (!std::isfinite(angle))
        return false;
    m_dNibAngle = angle;
    return true;
}

bool CLineStyleCalligraphic::IsEqual(const CLineStyle& other) const
{
    return CLineStyle::IsEqual(other) &&
           m_dNibAngle == static_cast<const CLineStyleCalligraphic&>(other).m_dNibAngle;
}

} // namespace VorelGDI
