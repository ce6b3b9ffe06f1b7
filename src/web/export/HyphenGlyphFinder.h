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
// meetings are a look-up by address.
class HyphenGlyphFinder
{
public:
    bool IsHyphen(const Story::CLogGlyphState& state)
    {
        const Story::CGlyph* glyph = state.GetGlyph();
        if (!glyph || m_Plain[SlotOf(glyph)] == glyph)
            return false;
        // Only a character glyph has a character code.
        if (glyph->Get() == U'-')
            return true;
        m_Plain[SlotOf(glyph)] = glyph;
        return false;
    }
    bool StoryHolds(const Story::CStory& story);

private:
    static size_t SlotOf(const Story::CGlyph* glyph)
    {
        return size_t((reinterpret_cast<std::uintptr_t>(glyph) * 0x9E3779B97F4A7C15ull) >> 56);
    }

    std::array<const Story::CGlyph*, 256> m_Plain{};
};
