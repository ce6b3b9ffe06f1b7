#include "platform/story/atts/CIndexAtts.h"

#include <functional>
#include <stdexcept>

#include "platform/common/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

namespace Story {

IMPLEMENT_SERIAL(CIndexAtts, CAtt, 0)

namespace {

void CheckLevel(int level)
{
    if (level < 0 || level >= CIndexAtts::kLevelCount)
        throw std::out_of_range("index level out of range");
}

const char16_t* const kStyleKeys[CIndexAtts::kLevelCount] = {u"StyleName0", u"StyleName1", u"StyleName2",
                                                              u"StyleName3"};

} // namespace

const CString& CIndexAtts::GetStyleName(int level) const
{
    CheckLevel(level);
    return m_StyleNames[size_t(level)];
}

void CIndexAtts::SetStyleName(int level, const CString& name)
{
    CheckLevel(level);
    m_StyleNames[size_t(level)] = name;
}

size_t CIndexAtts::GetHash() const
{
    size_t h = 0x1D3A;
    for (const CString& name : m_StyleNames)
        h = HashCombine(h, std::hash<QString>()(name.ToQString()));
    return h;
}

bool CIndexAtts::IsEqual(const CAtt& other) const
{
    return m_StyleNames == static_cast<const CIndexAtts&>(other).m_StyleNames;
}

// Schema 0: the style name of each level, 0 to 3.
void CIndexAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    for (CString& name : m_StyleNames) {
        if (ar.IsStoring())
            ar << name;
        else
            ar >> name;
    }
}

bool CIndexAtts::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CIndexAtts::ExchangeValues);
}

bool CIndexAtts::ExchangeValues(PropertyExchange& ex)
{
    for (int level = 0; level < kLevelCount; ++level)
        if (!Kernel::Props::Exchange(ex, kStyleKeys[level], m_StyleNames[size_t(level)]))
            return false;
    return true;
}

} // namespace Story
