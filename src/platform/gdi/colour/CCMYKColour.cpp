#include "platform/gdi/colour/CCMYKColour.h"

#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CCMYKColour, CColour, 1)

namespace {
constexpr BYTE kCMYKPartVersion = 1;
}

DWORD CCMYKColour::GetRGB() const
{
    return CCMYK_Mapper::Instance().CMYKToRGB(m_kymc);
}

void CCMYKColour::SetRGB(DWORD word)
{
    m_kymc = CCMYK_Mapper::Instance().RGBToCMYK(word);
}

bool CCMYKColour::IsEqual(const CColour& other) const
{
    return CColour::IsEqual(other) && m_kymc == static_cast<const CCMYKColour&>(other).m_kymc;
}

void CCMYKColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kCMYKPartVersion << m_kymc;
        return;
    }
    BYTE version = 0;
    DWORD kymc = 0;
    ar >> version;
    if (version != kCMYKPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> kymc;
    m_kymc = kymc;
}

bool CCMYKColour::ExchangeProperties(PropertyExchange& ex)
{
    DWORD kymc = m_kymc;
    if (!Props::ExchangeLevel(
            ex, [&] { return CColour::ExchangeProperties(ex); },
            [&] { return Props::Exchange(ex, u"KYMC", kymc, DWORD(0)); }))
        return false;
    if (ex.IsLoading())
        m_kymc = kymc;
    return true;
}

} // namespace VorelGDI
