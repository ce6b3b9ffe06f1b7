/*
 * Expanding this field gives the text passed at construction, and so does expanding a clone.
 */
#pragma once

#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphField.h"

// A field that shows a fixed text.
class TextField : public Story::CGlyphField
{
public:
    explicit TextField(const char16_t* text) : m_text(text) {}
    TextField(const TextField&) = default;
    Kernel::CPtr<Story::CGlyph> BaseClone() const override { return Kernel::CPtr<Story::CGlyph>(new TextField(*this)); }
    void ExpandResult(Story::CFieldExpander& e) override { ExpandTempString(e, CString(m_text)); }

private:
    // Only the pointer is kept, and clones share it, so the characters must outlive them all; a
    // string literal does.
    const char16_t* m_text;
};
