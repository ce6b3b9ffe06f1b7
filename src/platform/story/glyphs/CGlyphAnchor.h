/*
 * Declares the anchor glyph, a name and a number that stand at one position in text. Both can be
 * changed in place, and both take part in equality and hash.
 */
#pragma once

#include "platform/story/glyphs/CGlyphMutable.h"

template <typename Owner> class AttributeTable;

namespace Story {

// A named place in text that hyperlinks can point at.
class CGlyphAnchor : public CGlyphMutable
{
    DECLARE_SERIAL(CGlyphAnchor)
public:
    CGlyphAnchor() = default;
    CGlyphAnchor(const CString& name, int id) : m_strName(name), m_nID(id) {}
    CGlyphAnchor(const CGlyphAnchor&) = default;

    const CString& GetAnchorName() const { return m_strName; }
    // Changes the hash, as SetAnchorID does, so an anchor used as a key in a hashed container must
    // not be renamed there.
    void SetAnchorName(const CString& name) { m_strName = name; }
    int GetAnchorID() const { return m_nID; }
    void SetAnchorID(int id) { m_nID = id; }

    CString GetDescription() const override { return m_strName; }
    size_t GetHash() const override;
    // The copy keeps the name and the id; nothing here makes either unique.
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new CGlyphAnchor(*this)); }

    void Serialize(CArchive& ar) override;

    static const AttributeTable<CGlyphAnchor>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CGlyph& other) const override;

private:
    bool ExchangeRows(PropertyExchange& ex);

    CString m_strName;
    // Matches the default in the attribute table's ID row; keep the two the same.
    int m_nID = 0;
};

} // namespace Story
