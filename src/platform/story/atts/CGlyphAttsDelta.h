#pragma once

#include "platform/story/atts/CAttsDeltaOf.h"

namespace Story {

class CHyperLinkAtt;

// Changes to character (glyph) attributes.
class CGlyphAttsDelta : public CAttsDeltaOf<GlyphAttsFamily>
{
    DECLARE_SERIAL(CGlyphAttsDelta)
public:
    CGlyphAttsDelta() = default;
    CGlyphAttsDelta(const CGlyphAttsDelta&) = default;

    // The hyperlink the delta sets (glyph attribute 0), or null.
    const CHyperLinkAtt* GetHyperLinkAtt() const;
};

} // namespace Story
