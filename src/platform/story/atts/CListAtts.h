#pragma once

#include <vector>

#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/CListAtt.h"

template <typename Owner> class AttributeTable;

namespace Story {

// The list of a paragraph (paragraph attribute 0): one list attribute per
// level; a level without one has no list.
class CListAtts : public CAtt
{
    DECLARE_SERIAL(CListAtts)
public:
    // The levels, one row.
    static const AttributeTable<CListAtts>& GetAttributeTable();

    CListAtts() = default;
    CListAtts(const CListAtts&) = default;

    int GetLevelCount() const { return static_cast<int>(m_levels.size()); }
    // Null for a level that has no list attribute.
    const CListAtt* GetAt(int level) const;
    // Throws std::out_of_range for a level outside 0 to 8.
    void SetAt(int level, const CListAtt* list);
    // The engine's default attribute for the level: a bullet for level 0
    // and every even level, numbers for the others, indented 18 points a
    // level.
    void SetDefaultAt(int level);
    // No level has a list type.
    bool IsNone() const;
    // More than one level has a list type.
    bool IsMultiLevel() const;

    size_t GetHash() const override;
    CListAtts* Clone() const override { return new CListAtts(*this); }
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CAtt& other) const override;

private:
    std::vector<Kernel::CPtr<const CListAtt>> m_levels; // no trailing nulls
};

} // namespace Story
