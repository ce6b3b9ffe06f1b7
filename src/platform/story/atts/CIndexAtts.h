#pragma once

#include "platform/story/atts/CAtt.h"

template <typename Owner> class AttributeTable;

namespace Story {

// How a document's index is set: the text style of each of its levels (0
// the title, 1 the letter separators, 2 the main entries, 3 the entries
// below them). An empty name leaves the level in the text's own style.
class CIndexAtts : public CAtt
{
    DECLARE_SERIAL(CIndexAtts)
public:
    static constexpr int kLevelCount = 4;

    CIndexAtts() = default;
    CIndexAtts(const CIndexAtts&) = default;
    CIndexAtts& operator=(const CIndexAtts&) = default;

    // Both throw std::out_of_range for a level outside 0 to 3.
    const CString& GetStyleName(int level) const;
    void SetStyleName(int level, const CString& name);

    size_t GetHash() const override;
    CIndexAtts* Clone() const override { return new CIndexAtts(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<CIndexAtts>& GetAttributeTable();

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    bool ExchangeValues(PropertyExchange& ex);
    CString* StyleNameOf(int level);

    CString m_strStyleName0;
    CString m_strStyleName1;
    CString m_strStyleName2;
    CString m_strStyleName3;
};

} // namespace Story
