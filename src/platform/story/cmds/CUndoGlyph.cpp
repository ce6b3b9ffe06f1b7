/*
 * Remembers a glyph by story offset together with the attributes found at its position, and
 * inserts it again from these.
 */
#include "platform/story/cmds/CUndoGlyph.h"

#include <stdexcept>

#include "platform/story/glyphs/CGlyphMutable.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

CUndoGlyph::CUndoGlyph(Kernel::CPtr<const CGlyph> glyph, const CLogPos& pos) : m_glyph(std::move(glyph))
{
    if (!m_glyph || !pos.HasPosition())
        throw std::out_of_range("glyph position outside its story");
    m_story = Kernel::CPtr<CStory>(pos.GetStory());
    m_nOffset = m_story->ToOffset(pos);
    m_atts = (*pos.GetParagraph())[pos.GetIGlyph()].GetAttsPtr();
}

bool CUndoGlyph::Restore() const
{
    // A mutable glyph that already has an owner story must not be inserted a second time.
    if (m_glyph->IsMutable() && static_cast<const CGlyphMutable*>(m_glyph.get())->GetOwnerStory())
        return false;
    // Offset 9 in a story now 6 states long becomes 5, before the last state.
    const int offset = std::min(m_nOffset, m_story->size() - 1);
    m_story->Insert(offset, {CLogGlyphState(m_glyph, m_atts)});
    return true;
}

} // namespace Story
