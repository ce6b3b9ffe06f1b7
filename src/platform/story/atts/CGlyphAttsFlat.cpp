/*
 * Registers the flat glyph attribute set for creation from an archive.
 */
#include "platform/story/atts/CGlyphAttsFlat.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphAttsFlat, VCObject, 0)

} // namespace Story
