#pragma once

#include "platform/story/glyphs/CGlyphMutable.h"

template <typename Owner> class AttributeTable;

namespace Story {

// The number or bullet of a list paragraph, standing at its start: the list
// level and the marker text it shows.
class CGlyphListNum : public CGlyphMutable
{
    DECLARE_SERIAL(CGlyphListNum)
public:
    CGlyphListNum() = default;
    // Throws std::out_of_range for a level outside 0 to 8.
    CGlyphListNum(int level, const CString& marker);
    CGlyphListNum(const CGlyphListNum&) = default;

    int GetLevel() const { return m_nLevel; }
    const CString& GetMarker() const { return m_strMarker; }
    void SetMarker(const CString& marker) { m_strMarker = marker; }

    CString GetText() const override { return m_strMarker; }
    size_t GetHash() const override;
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new CGlyphListNum(*this)); }

    void Serialize(CArchive& ar) override;

    static constexpr int MaxLevel = 8;

    static const AttributeTable<CGlyphListNum>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CGlyph& other) const override;

private:
    bool ExchangeRows(PropertyExchange& ex);

    int m_nLevel = 0;
    CString m_strMarker;
};

} // namespace Story
