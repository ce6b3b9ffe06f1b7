/*
 * Holds a text colour as one 24-bit word and carries it to and from the archive and the property
 * form. Both forms run through one static table with a single row, so the two describe the same
 * field.
 */
#include "platform/story/atts/CColorRGBAtt.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttRows.h"

namespace Story {

IMPLEMENT_SERIAL(CColorRGBAtt, CColorAtt, 0)

DWORD CColorRGBAtt::SetRGB(DWORD rgb)
{
    const DWORD old = m_rgb;
    // The top byte is dropped, so 0xFF123456 is held as 0x123456 and equal colours compare and
    // hash alike.
    m_rgb = rgb & 0xFFFFFF;
    return old;
}

size_t CColorRGBAtt::GetHash() const
{
    return HashCombine(0xC01, m_rgb);
}

bool CColorRGBAtt::IsEqual(const CAtt& other) const
{
    // The cast is unchecked, so other must already be a CColorRGBAtt.
    return m_rgb == static_cast<const CColorRGBAtt&>(other).m_rgb;
}

// Schema 0: the colour word; a wider one in the archive is cut to 24 bits,
// in the property form it refuses the read.
const AttributeTable<CColorRGBAtt>& CColorRGBAtt::GetAttributeTable()
{
    using Self = CColorRGBAtt;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CColorRGBAtt), nullptr,
        Attr::Field(&Self::m_rgb, u"RGB", AttRows::ColourWord<AttRows::WideColour::Cut>{}, DWORD(0), Attr::Stored));
    return table;
}

void CColorRGBAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CColorRGBAtt::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

} // namespace Story
