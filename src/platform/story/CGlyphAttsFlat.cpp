/*
 * Supplies the run-time class and archive support for CGlyphAttsFlat.
 */
#include "platform/story/CGlyphAttsFlat.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphAttsFlat, VCObject, 0)

} // namespace Story
