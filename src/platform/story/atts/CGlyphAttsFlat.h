#pragma once

#include "platform/story/atts/CAttsFlatOf.h"

namespace Story {

// A writable value for every character attribute.
class CGlyphAttsFlat : public CAttsFlatOf<GlyphAttsFamily>
{
    DECLARE_SERIAL(CGlyphAttsFlat)
public:
    using CAttsFlatOf::CAttsFlatOf;
    CGlyphAttsFlat() = default;
};

} // namespace Story
