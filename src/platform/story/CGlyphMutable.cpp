/*
 * Gives CGlyphMutable its run-time class record, with CGlyph as base.
 */
#include "platform/story/CGlyphMutable.h"

namespace Story {

IMPLEMENT_DYNAMIC(CGlyphMutable, CGlyph)

} // namespace Story
