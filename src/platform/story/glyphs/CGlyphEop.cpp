/*
 * Defines the paragraph end's run-time class and its attribute table, built on first use without
 * rows.
 */
#include "platform/story/glyphs/CGlyphEop.h"

#include "platform/kernel/AttributeTable.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphEop, CGlyph, 0)

const AttributeTable<CGlyphEop>& CGlyphEop::GetAttributeTable()
{
    static const AttributeTable<CGlyphEop> table(RUNTIME_CLASS(CGlyphEop), nullptr);
    return table;
}

} // namespace Story
