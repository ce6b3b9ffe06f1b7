#pragma once

#include "platform/story/glyphs/CGlyph.h"

template <typename Owner> class AttributeTable;

namespace Story {

// The end of a paragraph: the last glyph of every paragraph. Shared.
class CGlyphEop : public CGlyph
{
    DECLARE_SERIAL(CGlyphEop)
public:
    CGlyphEop() = default;

    bool IsEop() const override { return true; }
    bool IsHardLineEnd() const override { return true; }
    bool IsWhiteSpace() const override { return true; }
    CString GetText() const override { return CString(u"\n"); }
    size_t GetHash() const override { return 0xE0Fu; }
    Kernel::CPtr<CGlyph> BaseClone() const override
    {
        return Kernel::CPtr<CGlyph>(const_cast<CGlyphEop*>(this));
    }

    // Empty: the glyph stores nothing but its class.
    static const AttributeTable<CGlyphEop>& GetAttributeTable();
};

} // namespace Story
