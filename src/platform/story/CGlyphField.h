#pragma once

#include "platform/story/CGlyphMutable.h"

namespace Story {

// Base of every field: a glyph that layout expands into computed text. The
// program's field kinds derive from it.
class CGlyphField : public CGlyphMutable
{
    DECLARE_DYNAMIC(CGlyphField)
public:
    // Plain text keeps a field as the object replacement character.
    CString GetText() const override { return CString(u"\uFFFC"); }
    size_t GetHash() const override { return 0xF1E1Du; }

protected:
    CGlyphField() = default;
    CGlyphField(const CGlyphField&) = default;
    CGlyphField& operator=(const CGlyphField&) = default;
};

} // namespace Story
