/*
 * Supplies the run-time class data that places CGlyphField under CGlyphMutable.
 */
#include "platform/story/CGlyphField.h"

namespace Story {

IMPLEMENT_DYNAMIC(CGlyphField, CGlyphMutable)

} // namespace Story
