/*
 * Hands out the shared glyph objects, so that equal characters, breaks, tabs and paragraph ends
 * can be one object. The constructor fills the breaks, tab and paragraph end, which the getters
 * here only read, without a lock; character glyphs are made on first request under the mutex.
 * GetShared finds a glyph's kind and passes on to the matching getter.
 */
#include "platform/story/glyphs/CGlyphFactory.h"

#include <stdexcept>

#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/glyphs/CGlyphTab.h"

namespace Story {

CGlyphFactory& CGlyphFactory::GetInstance()
{
    static CGlyphFactory factory;
    return factory;
}

CGlyphFactory::CGlyphFactory() : m_eop(new CGlyphEop), m_tab(new CGlyphTab)
{
    for (int type : {Break::Line, Break::Column, Break::Page, Break::Frame})
        m_breaks.emplace(type, Kernel::CPtr<const CGlyph>(new CGlyphBreak(type)));
}

Kernel::CPtr<const CGlyph> CGlyphFactory::GetChar(char32_t c)
{
    // Checked before the map is touched, so a refused character leaves no entry behind.
    if (!IsValidTextChar(c))
        throw std::invalid_argument("no character glyph for this character");
    std::lock_guard lock(m_mutex);
    // operator[] adds an empty pointer for a new code point, which the next step fills.
    auto& glyph = m_chars[c];
    if (!glyph)
        glyph = Kernel::CPtr<const CGlyph>(new CGlyphChar(c));
    return glyph;
}

Kernel::CPtr<const CGlyph> CGlyphFactory::GetBreak(int type)
{
    const auto it = m_breaks.find(type);
    if (it == m_breaks.end())
        throw std::out_of_range("break type out of range");
    return it->second;
}

Kernel::CPtr<const CGlyph> CGlyphFactory::GetEop()
{
    return m_eop;
}

Kernel::CPtr<const CGlyph> CGlyphFactory::GetTab()
{
    return m_tab;
}

Kernel::CPtr<const CGlyph> CGlyphFactory::GetShared(const CGlyph& glyph)
{
    if (glyph.IsMutable())
        return Kernel::CPtr<const CGlyph>(&glyph);
    if (glyph.IsChar())
        return GetChar(glyph.Get());
    if (glyph.IsEop())
        return GetEop();
    if (glyph.GetBreakType() >= 0)
        return GetBreak(glyph.GetBreakType());
    if (glyph.IsKindOf(RUNTIME_CLASS(CGlyphTab)))
        return GetTab();
    throw std::invalid_argument("unknown shared glyph");
}

} // namespace Story
