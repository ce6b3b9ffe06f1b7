#include "platform/gdi/colour/CMonoColour.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CMonoColour, CColour, 1)

namespace {
constexpr BYTE kMonoPartVersion = 1;
}

bool CMonoColour::IsEqual(const CColour& other) const
{
    return CColour::IsEqual(other) && m_nLevel == static_cast<const CMonoColour&>(other).m_nLevel;
}

void CMonoColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kMonoPartVersion << m_nLevel;
        return;
    }
    BYTE version = 0;
    BYTE level = 0;
    ar >> version;
    if (version != kMonoPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> level;
    m_nLevel = level;
}

bool CMonoColour::ExchangeProperties(PropertyExchange& ex)
{
    BYTE level = m_nLevel;
    if (!Props::ExchangeLevel(
            ex, [&] { return CColour::ExchangeProperties(ex); },
            [&] { return Props::Exchange(ex, u"Level", level, BYTE(0)); }))
        return false;
    m_nLevel = level;
    return true;
}

} // namespace VorelGDI
