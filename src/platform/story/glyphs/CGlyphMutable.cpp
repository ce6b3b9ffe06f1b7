/*
 * Defines the run-time class of the base for glyphs changed in place.
 */
#include "platform/story/glyphs/CGlyphMutable.h"

namespace Story {

IMPLEMENT_DYNAMIC(CGlyphMutable, CGlyph)

} // namespace Story
