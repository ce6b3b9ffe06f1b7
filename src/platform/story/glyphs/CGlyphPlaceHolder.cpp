/*
 * Ties a placeholder glyph to the story that holds it and to the wrap shapes stored for it, one
 * per layout. The layout's address is the key and the story is a plain pointer, so neither is kept
 * alive from here. Removal goes through the story and works once: a second call finds no story and
 * answers false.
 */
#include "platform/story/glyphs/CGlyphPlaceHolder.h"

#include "platform/kernel/AttributeTable.h"

#include <utility>

namespace Story {

IMPLEMENT_SERIAL(CGlyphPlaceHolder, CGlyphMutable, 0)

const AttributeTable<CGlyphPlaceHolder>& CGlyphPlaceHolder::GetAttributeTable()
{
    static const AttributeTable<CGlyphPlaceHolder> table(RUNTIME_CLASS(CGlyphPlaceHolder), nullptr);
    return table;
}

bool CGlyphPlaceHolder::RemoveFromStory()
{
    // Cleared first: the story may ask the glyph about itself while removing it.
    IPlaceHolderStory* story = std::exchange(m_pStory, nullptr);
    if (!story)
        return false;
    story->RemovePlaceHolder(*this);
    return true;
}

CWrapShape* CGlyphPlaceHolder::GetLayoutInfo(const CLayout* layout) const
{
    const auto it = m_layoutInfo.find(layout);
    return it == m_layoutInfo.end() ? nullptr : it->second.get();
}

void CGlyphPlaceHolder::SetLayoutInfo(const CLayout* layout, CWrapShape* shape)
{
    // Null erases the entry instead of storing a null.
    if (shape)
        m_layoutInfo[layout] = Kernel::CPtr<CWrapShape>(shape);
    else
        m_layoutInfo.erase(layout);
}

} // namespace Story
