/*
 * Keeps one text style name for each of the four index levels. Reading, writing and hashing by
 * level number all go through StyleNameOf, which checks the level and picks the member.
 * Comparison, the archive and the property form use the static table instead, so a new level has
 * to be added in both places as well as in kLevelCount.
 */
#include "platform/story/atts/CIndexAtts.h"

#include <functional>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

namespace Story {

IMPLEMENT_SERIAL(CIndexAtts, CAtt, 0)

namespace {

void CheckLevel(int level)
{
    // Valid levels run from 0 to kLevelCount - 1, so 3 passes and 4 throws.
    if (level < 0 || level >= CIndexAtts::kLevelCount)
        throw std::out_of_range("index level out of range");
}

} // namespace

const AttributeTable<CIndexAtts>& CIndexAtts::GetAttributeTable()
{
    using namespace Attr;
    using Self = CIndexAtts;
    // Level by level, 0 to 3, in both forms.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CIndexAtts), nullptr,
                                            Field(&Self::m_strStyleName0, u"StyleName0", CheckedText{}, CString(), Stored),
                                            Field(&Self::m_strStyleName1, u"StyleName1", CheckedText{}, CString(), Stored),
                                            Field(&Self::m_strStyleName2, u"StyleName2", CheckedText{}, CString(), Stored),
                                            Field(&Self::m_strStyleName3, u"StyleName3", CheckedText{}, CString(), Stored));
    return table;
}

CString* CIndexAtts::StyleNameOf(int level)
{
    CheckLevel(level);
    // The position in this array is the level number, so the order must match the table's rows.
    // The check above keeps the index within it.
    CString* names[kLevelCount] = {&m_strStyleName0, &m_strStyleName1, &m_strStyleName2, &m_strStyleName3};
    return names[level];
}

const CString& CIndexAtts::GetStyleName(int level) const
{
    // The cast lets the const getter share the lookup; StyleNameOf changes nothing, and the result
    // goes out as const.
    return *const_cast<CIndexAtts*>(this)->StyleNameOf(level);
}

void CIndexAtts::SetStyleName(int level, const CString& name)
{
    *StyleNameOf(level) = name;
}

size_t CIndexAtts::GetHash() const
{
    // Names are mixed in by level order, so the same name at another level enters the hash at a
    // different step.
    size_t h = 0x1D3A;
    for (int level = 0; level < kLevelCount; ++level)
        h = HashCombine(h, std::hash<QString>()(GetStyleName(level).ToQString()));
    return h;
}

bool CIndexAtts::IsEqual(const CAtt& other) const
{
    // Compares row by row, so a field left out of the table would not count towards equality.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CIndexAtts&>(other));
}

// Schema 0: the style name of each level, 0 to 3.
void CIndexAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CIndexAtts::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CIndexAtts::ExchangeValues);
}

bool CIndexAtts::ExchangeValues(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
