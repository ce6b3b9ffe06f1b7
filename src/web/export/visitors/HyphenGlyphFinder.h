#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/text/CLogGlyphState.h"

namespace Story {
class CStory;
}

// Whether text holds a hyphen character. Character glyphs are shared, one
// object a code point (CGlyphFactory), so a hyphen in any text is the one
// shared hyphen glyph and the test is a comparison of addresses.
class HyphenGlyphFinder
{
public:
    HyphenGlyphFinder();

    const Story::CGlyph* GetHyphen() const { return m_pHyphen.get(); }
    bool IsHyphen(const Story::CLogGlyphState& state) const { return state.GetGlyph() == m_pHyphen.get(); }
    bool StoryHolds(const Story::CStory& story) const;

private:
    Kernel::CPtr<const Story::CGlyph> m_pHyphen;
};
