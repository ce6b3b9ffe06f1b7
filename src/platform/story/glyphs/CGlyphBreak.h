#pragma once

#include "platform/story/glyphs/CGlyph.h"

template <typename Owner> class AttributeTable;

namespace Story {

// A line, column, page or frame break. One shared object per kind.
class CGlyphBreak : public CGlyph
{
    DECLARE_SERIAL(CGlyphBreak)
public:
    CGlyphBreak() = default;
    // Throws std::out_of_range for a kind that is no Break::Type.
    explicit CGlyphBreak(int type);

    static bool IsBreakType(int type);

    int GetBreakType() const override { return m_nType; }
    bool IsHardLineEnd() const override { return true; }
    bool IsWhiteSpace() const override { return true; }
    CString GetText() const override;
    size_t GetHash() const override { return 0xB8Eu + size_t(m_nType); }
    Kernel::CPtr<CGlyph> BaseClone() const override
    {
        return Kernel::CPtr<CGlyph>(const_cast<CGlyphBreak*>(this));
    }

    void Serialize(CArchive& ar) override;

    static const AttributeTable<CGlyphBreak>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CGlyph& other) const override;

private:
    int m_nType = Break::Line;
};

} // namespace Story
