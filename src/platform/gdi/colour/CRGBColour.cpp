#include "platform/gdi/colour/CRGBColour.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CRGBColour, CColour, 1)

namespace {
constexpr BYTE kRGBPartVersion = 1;
}

bool CRGBColour::IsEqual(const CColour& other) const
{
    return CColour::IsEqual(other) && m_rgb == static_cast<const CRGBColour&>(other).m_rgb;
}

void CRGBColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRGBPartVersion << m_rgb;
        return;
    }
    BYTE version = 0;
    DWORD word = 0;
    ar >> version;
    if (version != kRGBPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> word;
    if (word > 0xFFFFFF)
        throw CArchiveException(CArchiveException::genericException);
    m_rgb = word;
}

bool CRGBColour::ExchangeProperties(PropertyExchange& ex)
{
    DWORD word = m_rgb;
    if (!Props::ExchangeLevel(
            ex, [&] { return CColour::ExchangeProperties(ex); },
            [&] { return Props::Exchange(ex, u"RGB", word, DWORD(0)) && word <= 0xFFFFFF; }))
        return false;
    if (ex.IsLoading())
        m_rgb = word;
    return true;
}

} // namespace VorelGDI
