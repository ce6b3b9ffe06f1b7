/*
 * Keeps the transparency settings of a whole picture: a key colour with its switch and palette
 * index, and an opacity. The setters bring values into range or refuse them, and the attribute
 * table applies its own limits to stored values. Comparison, archive and property exchange all go
 * through that table.
 */
#include "platform/gdi/fills/CTransparencyAttributes.h"

#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyAttributes, VCObject, 1)

namespace {
constexpr BYTE kAttributesVersion = 1;

constexpr int kNoIndex = -1;
constexpr int kLastIndex = 255;

// Accepts -1, which stands for no index, as well as 0 to 255.
bool IsIndex(int index)
{
    return index >= kNoIndex && index <= kLastIndex;
}
} // namespace

void CTransparencyAttributes::SetTransparencyColour(DWORD colour)
{
    // Drops the high byte, so 0xFF102030 becomes 0x102030, which also fits the mask given for this
    // field in the table.
    m_nKeyColour = colour & 0xFFFFFF;
    m_bKeyed = true;
}

void CTransparencyAttributes::SetTransparencyIndex(int index)
{
    // Checked first, so a refused index leaves the old one in place. Setting an index does not
    // turn the key on.
    if (!IsIndex(index))
        throw CInvalidArgException(u"palette index out of range");
    m_nKeyIndex = index;
}

namespace {

// Whether the key is on: a bool property and a byte of 0 or 1 in the
// archive.
struct KeyFlag : PaintRows::Flag
{
    void Serialize(CArchive& ar, bool& value) const
    {
        if (ar.IsStoring()) {
            ar << BYTE(value);
            return;
        }
        BYTE keyed = 0;
        ar >> keyed;
        // Any byte other than 0 or 1 is refused before value is changed.
        if (keyed > 1)
            throw CArchiveException(CArchiveException::genericException);
        value = keyed != 0;
    }
};

} // namespace

// Version 1: the version byte, the key's switch (a byte), colour (a double
// word) and palette index (a long), and the opacity (a byte).
const AttributeTable<CTransparencyAttributes>& CTransparencyAttributes::GetAttributeTable()
{
    using namespace Attr;
    using Self = CTransparencyAttributes;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CTransparencyAttributes), nullptr,
        Step<Self>(u"AttributesVersion", 0, &VersionByte<Self, kAttributesVersion>),
        Field(&Self::m_bKeyed, u"Keyed", KeyFlag{}, false, Stored),
        Field(&Self::m_nKeyColour, u"KeyColour", PaintRows::Word<0xFFFFFF>{}, DWORD(0), Stored),
        Field(&Self::m_nKeyIndex, u"KeyIndex", PaintRows::Ranged<int, kNoIndex, kLastIndex>{}, kNoIndex, Stored),
        Field(&Self::m_nOpacity, u"Opacity", PaintRows::Octet{}, BYTE(255), Stored));
    return table;
}

bool CTransparencyAttributes::operator==(const CTransparencyAttributes& other) const
{
    // Equality follows the table, so a new member must get a row there to count in comparisons as
    // well as in storage.
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void CTransparencyAttributes::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CTransparencyAttributes::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

CArchive& operator>>(CArchive& ar, CTransparencyAttributes*& attributes)
{
    // The previous pointer is overwritten, not deleted, so pass one that owns nothing.
    attributes = static_cast<CTransparencyAttributes*>(ar.ReadNewObject(RUNTIME_CLASS(CTransparencyAttributes)));
    return ar;
}

} // namespace VorelGDI
