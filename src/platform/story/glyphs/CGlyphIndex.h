/*
 * Declares a glyph that carries the data of one index entry in private fields. The values come in
 * through the constructor or through a read by Serialize or ExchangeProperties, and leave through
 * getters; without setters, changing an entry in code means making a new glyph.
 */
#pragma once

#include "platform/story/glyphs/CGlyphMutable.h"

template <typename Owner> class AttributeTable;

namespace Story {

// An index entry mark: main and sub entry, reference text and two flags
// (bold and italic page reference).
class CGlyphIndex : public CGlyphMutable
{
    DECLARE_SERIAL(CGlyphIndex)
public:
    // Serial creation needs this constructor: the object is made empty first and then filled by
    // Serialize.
    CGlyphIndex() = default;
    CGlyphIndex(const CString& mainEntry, const CString& subEntry, const CString& reference, bool bold,
                bool italic)
        : m_strMain(mainEntry), m_strSub(subEntry), m_strReference(reference), m_bBold(bold),
          m_bItalic(italic)
    {
    }
    CGlyphIndex(const CGlyphIndex&) = default;

    const CString& GetMainEntry() const { return m_strMain; }
    const CString& GetSubEntry() const { return m_strSub; }
    const CString& GetReferenceText() const { return m_strReference; }
    bool IsBold() const { return m_bBold; }
    bool IsItalic() const { return m_bItalic; }

    // Shows the main entry alone, without sub entry or reference text.
    CString GetDescription() const override { return m_strMain; }
    size_t GetHash() const override;
    // Makes a new object, where the shared glyph kinds return themselves.
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new CGlyphIndex(*this)); }

    void Serialize(CArchive& ar) override;

    static const AttributeTable<CGlyphIndex>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CGlyph& other) const override;

private:
    bool ExchangeRows(PropertyExchange& ex);

    CString m_strMain;
    CString m_strSub;
    CString m_strReference;
    bool m_bBold = false;
    bool m_bItalic = false;
};

} // namespace Story
