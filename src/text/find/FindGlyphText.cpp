/*
 * Answers small questions about single glyphs and the places between them, for text searches. The
 * functions keep no state. Those that take an offset check it against the story's ends before
 * reading a glyph, and IsWholeWord builds on them to judge both edges of a match.
 */
#include "text/find/FindGlyphText.h"

#include <QChar>

#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphTab.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

namespace FindGlyphText {

bool GetCharacter(const Story::CGlyph& glyph, char32_t& character)
{
    if (glyph.IsChar()) {
        character = glyph.Get();
        return true;
    }
    if (dynamic_cast<const Story::CGlyphTab*>(&glyph)) {
        character = U'\t';
        return true;
    }
    return false;
}

// Works one way only: a straight quote finds a curved one, but a curved quote that is searched for
// does not find a straight one here.
bool IsQuoteEquivalent(char32_t wanted, char32_t found)
{
    if (wanted == U'\'')
        return found == 0x91 || found == 0x92 || found == 0x2018 || found == 0x2019;
    if (wanted == U'"')
        return found == 0x93 || found == 0x94 || found == 0x201C || found == 0x201D;
    return false;
}

bool IsTransparent(const Story::CGlyph& glyph)
{
    if (!glyph.IsChar())
        return false;
    switch (glyph.Get()) {
    case 0x00AD: // soft hyphen
    case 0x200B: // zero-width space
    case 0x200C: // zero-width non-joiner
    case 0x200D: // zero-width joiner
    case 0x2060: // word joiner
    case 0xFEFF: // zero-width no-break space
        return true;
    default:
        return false;
    }
}

bool CharactersMatch(char32_t wanted, char32_t found, bool ignoreCase)
{
    if (wanted == found)
        return true;
    if (!ignoreCase || !QChar::isLetter(found))
        return false;
    // Only the found character is folded: wanted "a" meets found "A" through toLower, and wanted
    // "A" meets found "a" through toUpper.
    return QChar::toLower(found) == wanted || QChar::toUpper(found) == wanted;
}

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool IsParagraphStart(Story::CStory& story, int offset)
{
    if (offset <= 0)
        return true;
    // A paragraph starts right after the end mark of the one before, so the glyph to look at is at
    // offset - 1.
    const Story::CGlyph* before = story.GetState(offset - 1).GetGlyph();
    return before && before->IsEop();
}

bool IsParagraphEnd(Story::CStory& story, int offset)
{
    if (offset >= story.size())
        return true;
    const Story::CGlyph* glyph = story.GetState(offset).GetGlyph();
    return glyph && glyph->IsEop();
}

bool IsAlNumAt(Story::CStory& story, int offset)
{
    if (offset < 0 || offset >= story.size())
        return false;
    const Story::CGlyph* glyph = story.GetState(offset).GetGlyph();
    return glyph && glyph->IsAlNum();
}

} // namespace FindGlyphText

bool IsWholeWord(Story::CStory& story, int begin, int end)
{
    using namespace FindGlyphText;
    // For "cat" in "concatenate", begin is 3 and end is 6: the "n" at 2 and the "e" at 6 both
    // touch it, so it is no whole word. As end is excluded, the glyph at end is already the
    // neighbour.
    const bool startFree = begin <= 0 || !IsAlNumAt(story, begin - 1);
    const bool endFree = IsParagraphEnd(story, end) || !IsAlNumAt(story, end);
    return startFree && endFree;
}
