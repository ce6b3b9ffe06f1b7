#pragma once

#include "platform/story/glyphs/CGlyph.h"

namespace Story {

class CStory;

// Base of the glyphs that may change in place (fields, anchors, notes, index
// and merge marks, list numbers, object placeholders). Such a glyph is never
// shared: a story holds each at one position only, whatever its equality
// says, and copying text copies the glyph (BaseClone).
class CGlyphMutable : public CGlyph
{
    DECLARE_DYNAMIC(CGlyphMutable)
public:
    bool IsMutable() const override { return true; }
    // The story whose text holds the glyph; null while in none.
    CStory* GetOwnerStory() const { return m_pOwner; }

protected:
    CGlyphMutable() = default;
    CGlyphMutable(const CGlyphMutable& other) : CGlyph(other) {}
    CGlyphMutable& operator=(const CGlyphMutable& other)
    {
        CGlyph::operator=(other);
        return *this;
    }

private:
    friend class CStory;
    CStory* m_pOwner = nullptr;
};

} // namespace Story
