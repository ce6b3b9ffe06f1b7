#include "platform/story/glyphs/CGlyphEop.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphEop, CGlyph, 0)

} // namespace Story
