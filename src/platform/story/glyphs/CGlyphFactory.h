#pragma once

#include <mutex>
#include <unordered_map>

#include "platform/kernel/CPtr.h"
#include "platform/story/glyphs/CGlyph.h"

namespace Story {

class CFieldExpander;
class CGlyphChar;
class CGlyphBreak;

// Gives out the shared glyphs: one character glyph per code point, one
// paragraph end, one tab, one break per kind. Safe on several threads.
class CGlyphFactory
{
public:
    static CGlyphFactory& GetInstance();

    // Throws std::invalid_argument for a character no character glyph stands
    // for (see IsValidTextChar); tabs come from GetTab.
    Kernel::CPtr<const CGlyph> GetChar(char32_t c);
    // Throws std::out_of_range for a kind that is no Break::Type.
    Kernel::CPtr<const CGlyph> GetBreak(int type);
    Kernel::CPtr<const CGlyph> GetEop();
    Kernel::CPtr<const CGlyph> GetTab();
    // The shared glyph equal to a shared glyph read from a file or a
    // property tree; glyphs that change in place are answered as they are.
    Kernel::CPtr<const CGlyph> GetShared(const CGlyph& glyph);
    // A field expander of the class standing for "Story::CFieldExpander"
    // (the program's, once it has put its own in place).
    Kernel::CPtr<CFieldExpander> NewFieldExpander();

private:
    CGlyphFactory();

    std::mutex m_mutex;
    std::unordered_map<char32_t, Kernel::CPtr<const CGlyph>> m_chars;
    std::unordered_map<int, Kernel::CPtr<const CGlyph>> m_breaks;
    Kernel::CPtr<const CGlyph> m_eop;
    Kernel::CPtr<const CGlyph> m_tab;
};

} // namespace Story
