#include "platform/story/glyphs/CGlyphTab.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphTab, CGlyph, 0)

} // namespace Story
