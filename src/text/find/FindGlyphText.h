#pragma once

namespace Story {
class CGlyph;
class CStory;
} // namespace Story

// What searching asks of one glyph of a story, and of a place between
// glyphs. Positions are glyph offsets in their story; the story's size is
// the place after its last paragraph end.
namespace FindGlyphText {

// The character a glyph stands for in a search: a character glyph's own,
// a tab's U+0009. False for every other kind.
bool GetCharacter(const Story::CGlyph& glyph, char32_t& character);

// A straight quote in what is searched for also finds the typographic
// (and the old code-page) forms of it.
bool IsQuoteEquivalent(char32_t wanted, char32_t found);

// Glyphs a search passes over on both sides: the soft hyphen and the
// invisible format characters.
bool IsTransparent(const Story::CGlyph& glyph);

// Letter-insensitive equality of two characters, when ignoring case.
bool CharactersMatch(char32_t wanted, char32_t found, bool ignoreCase);

// The value of a hexadecimal digit; -1 for any other character.
int HexDigit(char16_t c);

bool IsParagraphStart(Story::CStory& story, int offset);
// The story's end, or a paragraph end glyph at the offset.
bool IsParagraphEnd(Story::CStory& story, int offset);
bool IsAlNumAt(Story::CStory& story, int offset);

} // namespace FindGlyphText

// A match from begin to end stands alone: no letter or digit touches it
// on either side.
bool IsWholeWord(Story::CStory& story, int begin, int end);
