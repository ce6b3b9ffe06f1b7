#pragma once

#include "platform/story/glyphs/CGlyph.h"

template <typename Owner> class AttributeTable;

namespace Story {

// A tab. Shared.
class CGlyphTab : public CGlyph
{
    DECLARE_SERIAL(CGlyphTab)
public:
    CGlyphTab() = default;

    bool IsWhiteSpace() const override { return true; }
    CString GetText() const override { return CString(u"\t"); }
    size_t GetHash() const override { return 0x7AB; }
    Kernel::CPtr<CGlyph> BaseClone() const override
    {
        return Kernel::CPtr<CGlyph>(const_cast<CGlyphTab*>(this));
    }

    // Empty: the glyph stores nothing but its class.
    static const AttributeTable<CGlyphTab>& GetAttributeTable();
};

} // namespace Story
