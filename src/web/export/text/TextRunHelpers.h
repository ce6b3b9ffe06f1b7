#pragma once

namespace Story {
class CAtt;
class CGlyphAtts;
} // namespace Story

// What the text writers read from a run of text the same way.

// The run's own hyperlink; null when it has none (or a link of kind none).
const Story::CAtt* GetRunHyperlink(const Story::CGlyphAtts* atts);
// Both null, or equal links.
bool IsSameHyperlink(const Story::CAtt* a, const Story::CAtt* b);
// How a run shows its characters: upper case for all-caps text, and for a
// symbol font (character set 42) the low byte of the private-use code the
// engine keeps its characters at. Read once for a run of glyphs.
struct ShownCharacters
{
    bool allCaps = false;
    bool symbol = false;
    char32_t Apply(char32_t c) const;
};
ShownCharacters GetShownCharacters(const Story::CGlyphAtts* atts);
// The character a page shows for the glyph's (GetShownCharacters).
char32_t GetShownCharacter(char32_t c, const Story::CGlyphAtts* atts);
