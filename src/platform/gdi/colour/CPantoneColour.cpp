#include "platform/gdi/colour/CPantoneColour.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CPantoneColour, CColour, 1)

namespace {
constexpr BYTE kPantonePartVersion = 1;
}

bool CPantoneColour::IsEqual(const CColour& other) const
{
    const auto& ink = static_cast<const CPantoneColour&>(other);
    return CColour::IsEqual(other) && m_screen == ink.m_screen && m_values[0] == ink.m_values[0] &&
           m_values[1] == ink.m_values[1] && m_values[2] == ink.m_values[2];
}

void CPantoneColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kPantonePartVersion << m_values[0] << m_values[1] << m_values[2] << m_screen;
        return;
    }
    BYTE version = 0;
    WORD values[3] = {0, 0, 0};
    DWORD screen = 0;
    ar >> version;
    if (version != kPantonePartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> values[0] >> values[1] >> values[2] >> screen;
    if (screen > 0xFFFFFF)
        throw CArchiveException(CArchiveException::genericException);
    for (int i = 0; i < 3; ++i)
        m_values[i] = values[i];
    m_screen = screen;
}

bool CPantoneColour::ExchangeProperties(PropertyExchange& ex)
{
    int values[3] = {m_values[0], m_values[1], m_values[2]};
    DWORD screen = m_screen;
    const auto inRange = [&] {
        for (const int value : values)
            if (value < 0 || value > 0xFFFF)
                return false;
        return screen <= 0xFFFFFF;
    };
    if (!Props::ExchangeLevel(
            ex, [&] { return CColour::ExchangeProperties(ex); },
            [&] {
                return Props::Exchange(ex, u"Value1", values[0], 0) && Props::Exchange(ex, u"Value2", values[1], 0) &&
                       Props::Exchange(ex, u"Value3", values[2], 0) &&
                       Props::Exchange(ex, u"RGB", screen, DWORD(0)) && inRange();
            }))
        return false;
    if (ex.IsLoading()) {
        for (int i = 0; i < 3; ++i)
            m_values[i] = WORD(values[i]);
        m_screen = screen;
    }
    return true;
}

} // namespace VorelGDI
