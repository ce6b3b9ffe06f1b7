/*
 * Registers the tab glyph's class and supplies its attribute table, built on the first call.
 */
#include "platform/story/glyphs/CGlyphTab.h"

#include "platform/kernel/AttributeTable.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphTab, CGlyph, 0)

const AttributeTable<CGlyphTab>& CGlyphTab::GetAttributeTable()
{
    static const AttributeTable<CGlyphTab> table(RUNTIME_CLASS(CGlyphTab), nullptr);
    return table;
}

} // namespace Story
