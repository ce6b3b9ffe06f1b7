#pragma once

#include "platform/story/atts/CAttsRangeOf.h"

namespace Story {

// The character attributes of a selected range.
class CGlyphAttsRange : public CAttsRangeOf<GlyphAttsFamily>
{
};

} // namespace Story
