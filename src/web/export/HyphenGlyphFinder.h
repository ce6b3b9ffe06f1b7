#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/text/CLogGlyphState.h"

namespace Story {
class CStory;
}

// Whether text holds a hyphen character. Glyphs are shared (one a
// character): each glyph object is asked for its character once, and later
// meetings are a look-up by address in a small table.
class HyphenGlyphFinder
{
public:
    bool IsHyphen(const Story::CLogGlyphState& state)
    {
        const Story::CGlyph* glyph = state.GetGlyph();
        if (!glyph)
            return false;
        // Two places a glyph may stand, side by side: glyphs of one text
        // seldom take both.
        const size_t slot = SlotOf(glyph);
        if (m_Plain[slot] == glyph || m_Plain[slot ^ 1] == glyph)
            return false;
        // Only a character glyph has a character code.
        if (glyph->Get() == U'-')
            return true;
        m_Plain[m_Plain[slot] ? slot ^ 1 : slot] = glyph;
        return false;
    }
    bool StoryHolds(const Story::CStory& story);

private:
    static size_t SlotOf(const Story::CGlyph* glyph)
    {
        return size_t((reinterpret_cast<std::uintptr_t>(glyph) * 0x9E3779B97F4A7C15ull) >> 55);
    }

    std::array<const Story::CGlyph*, 512> m_Plain{};
};
