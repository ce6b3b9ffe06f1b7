/*
 * Keeps a colour as one packed ink word and turns to the shared CCMYK_Mapper whenever a colour
 * word is read or set. Storing and comparing work on the ink word itself, after the base's part.
 */
#include "platform/gdi/colour/CCMYKColour.h"

#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/PaintRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CCMYKColour, CColour, 1)

namespace {
constexpr BYTE kCMYKPartVersion = 1;
}

DWORD CCMYKColour::GetRGB() const
{
    // Worked out on each call and not kept, so a profile opened later shows in the next result.
    return CCMYK_Mapper::Instance().CMYKToRGB(m_kymc);
}

void CCMYKColour::SetRGB(DWORD word)
{
    m_kymc = CCMYK_Mapper::Instance().RGBToCMYK(word);
}

bool CCMYKColour::IsEqual(const CColour& other) const
{
    // The cast relies on operator== in CColour having compared the run-time classes first.
    return CColour::IsEqual(other) && m_kymc == static_cast<const CCMYKColour&>(other).m_kymc;
}

const AttributeTable<CCMYKColour>& CCMYKColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = CCMYKColour;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CCMYKColour), &CColour::GetAttributeTable(),
        Step<Self>(u"CMYKPartVersion", 0, &Attr::VersionByte<Self, kCMYKPartVersion>),
        Field(&Self::m_kymc, u"KYMC", PaintRows::Word<0xFFFFFFFF>{}, DWORD(0), Stored));
    return table;
}

void CCMYKColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CCMYKColour::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CColour::ExchangeProperties(ex); });
}

} // namespace VorelGDI
