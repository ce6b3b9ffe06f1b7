#pragma once

#include "platform/story/glyphs/CGlyphMutable.h"

namespace Story {

class CFieldExpander;
class CLayout;

// Base of every field: a glyph that layout expands into computed text. The
// program's field kinds derive from it.
class CGlyphField : public CGlyphMutable
{
    DECLARE_DYNAMIC(CGlyphField)
public:
    // Plain text keeps a field as the object replacement character.
    CString GetText() const override { return CString(u"\uFFFC"); }
    size_t GetHash() const override { return 0xF1E1Du; }

    // Adds the glyphs the field shows to the expander (see CFieldExpander);
    // a field that adds nothing shows nothing.
    virtual void ExpandResult(CFieldExpander& expander) {}
    // Whether a line break right after the field is hidden along with it.
    // The layout is null while the text is not laid out.
    virtual bool IsHideTrailingBreak(const CLayout* layout) const { return false; }

protected:
    CGlyphField() = default;
    CGlyphField(const CGlyphField&) = default;
    CGlyphField& operator=(const CGlyphField&) = default;

    // Hands text to the expander as the field's result.
    void ExpandTempString(CFieldExpander& expander, const CString& text) const;
};

} // namespace Story
