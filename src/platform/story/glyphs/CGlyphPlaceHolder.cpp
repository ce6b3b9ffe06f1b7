#include "platform/story/glyphs/CGlyphPlaceHolder.h"

#include <utility>

namespace Story {

IMPLEMENT_SERIAL(CGlyphPlaceHolder, CGlyphMutable, 0)

bool CGlyphPlaceHolder::RemoveFromStory()
{
    // Cleared first: the story may ask the glyph about itself while removing it.
    IPlaceHolderStory* story = std::exchange(m_pStory, nullptr);
    if (!story)
        return false;
    story->RemovePlaceHolder(*this);
    return true;
}

} // namespace Story
