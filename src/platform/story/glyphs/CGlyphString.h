#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/glyphs/CGlyph.h"

namespace Story {

// A short string of glyphs without attributes: what fields and frames hand
// to the field expander, and what the program builds text from.
class CGlyphString
{
public:
    void Add(const Kernel::CPtr<const CGlyph>& glyph);
    // The text as shared glyphs: new lines and vertical tabs are line
    // breaks, tabs are tabs; characters no glyph stands for are left out.
    void Add(const CString& text);
    void Add(const CGlyphString& other);

    int GetCount() const { return int(m_glyphs.size()); }
    bool IsEmpty() const { return m_glyphs.empty(); }
    // Throws std::out_of_range for an index outside the string.
    const CGlyph& Get(int index) const;
    const Kernel::CPtr<const CGlyph>& GetPtr(int index) const;
    void RemoveAll() { m_glyphs.clear(); }

private:
    std::vector<Kernel::CPtr<const CGlyph>> m_glyphs;
};

} // namespace Story
