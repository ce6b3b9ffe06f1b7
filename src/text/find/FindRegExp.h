#pragma once

#include <list>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

namespace Story {
class CGlyph;
class CGlyphAttsDelta;
class CParaAttsDelta;
class CStory;
} // namespace Story

// One element of a compiled pattern, with the two flags the matcher keeps
// for it.
struct RegExpElement
{
    enum Kind : int
    {
        Literal = 0,
        CharSet = 1,
        Punctuation = 2,
        WhiteSpace = 3,
        Position = 4,
        GlyphKind = 5
    };

    int kind = Literal;
    char32_t character = 0;
    // Position: 1 paragraph start, 2 paragraph end, 4 word start, 8 word end.
    int positionMask = 0;
    // GlyphKind: 1 to 15, see FindRegExp::GlyphKindOf.
    int glyphKind = 0;
    // CharSet: inclusive bounds.
    std::vector<std::pair<char32_t, char32_t>> ranges;
    bool negated = false;
    bool repeat = false;
    bool activeNow = false;
    bool activeNext = false;

    bool IsFormatBearing() const;
};

// The find text in the program's pattern language, compiled to a flat list
// of elements and matched over a story's glyphs: every element runs at once,
// like an automaton with one flag per element, so a match never backtracks
// and allocates nothing.
class FindRegExp
{
public:
    // A pattern that does not compile: the string of the message and the
    // message made from it with the whole pattern.
    struct Error
    {
        UINT stringId = 0;
        CString text;
    };

    FindRegExp() = default;
    virtual ~FindRegExp() = default;

    // Clears the list, then compiles. On a syntax error the list keeps the
    // elements compiled before it and the error tells what went wrong; an
    // empty pattern is an empty list.
    bool Compile(const CString& pattern, Error* error = nullptr);

    // Whether a match starts at start, examining glyphs up to but not
    // including limit (offsets in the story); end is just past the longest
    // match. The deltas may be null.
    bool Match(Story::CStory& story, int start, int limit, const Story::CGlyphAttsDelta* glyphFormat,
               const Story::CParaAttsDelta* paraFormat, bool matchCase, bool wholeWord, int& end);

    bool IsEmpty() const { return m_elements.empty(); }
    const std::list<RegExpElement>& GetElements() const { return m_elements; }

    // The glyph-kind code (1 to 15) of a glyph that is a break, an object,
    // a field or a mark; 0 for any other glyph.
    static int GlyphKindOf(const Story::CGlyph& glyph);
    // The characters a caret code stands for in every text (^t, ^s, ...);
    // false when the letter is no such code.
    static bool GetSpecialCharacter(char16_t code, char32_t& character);

private:
    void Step();
    void ClearFlags();
    bool TestElement(RegExpElement& element, Story::CStory& story, int pos, int start, const Story::CGlyph& glyph,
                     bool formatOk, bool& advance, bool& pass) const;

    std::list<RegExpElement> m_elements;
    bool m_bMatchCase = false;
};
