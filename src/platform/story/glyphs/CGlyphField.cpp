/*
 * Defines the field base's run-time class, without creation from archives.
 */
#include "platform/story/glyphs/CGlyphField.h"

namespace Story {

IMPLEMENT_DYNAMIC(CGlyphField, CGlyphMutable)

} // namespace Story
