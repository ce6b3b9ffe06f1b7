#pragma once

#include "platform/story/glyphs/CGlyph.h"

template <typename Owner> class AttributeTable;

namespace Story {

// A character. One object per code point, given out by CGlyphFactory.
class CGlyphChar : public CGlyph
{
    DECLARE_SERIAL(CGlyphChar)
public:
    CGlyphChar() = default;
    explicit CGlyphChar(char32_t c) : m_c(c) {}

    bool IsChar() const override { return true; }
    char32_t Get() const override { return m_c; }
    bool IsAlNum() const override;
    bool IsWhiteSpace() const override;
    CString GetText() const override;
    size_t GetHash() const override { return size_t(m_c) * 0x9E3779B1u; }
    Kernel::CPtr<CGlyph> BaseClone() const override
    {
        return Kernel::CPtr<CGlyph>(const_cast<CGlyphChar*>(this));
    }

    // The code point only; readers take the shared glyph from the factory.
    void Serialize(CArchive& ar) override;

    static const AttributeTable<CGlyphChar>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CGlyph& other) const override;

private:
    char32_t m_c = 0;
};

// Whether c may stand in text as a character glyph: a Unicode scalar value
// other than the controls that have glyphs of their own.
bool IsValidTextChar(char32_t c);

} // namespace Story
