/*
 * Finds tokens by walking left from the caret, one glyph at a time. The last typed character
 * decides where a walk begins: after Enter the position is already the closed paragraph's end,
 * otherwise the typed character lies just left of it. IsAfterToken is the cheap test for something
 * to read, FormToken collects the token and its range, and FindWordCharLeft lets a caller continue
 * further left.
 */
#include "text/autocorrect/VisitorFormToken.h"

#include <algorithm>
#include <cwctype>

#include <QString>

#include "platform/story/text/CStory.h"
#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/AutoCorrector.h"

namespace {

bool IsSpace(char32_t c)
{
    return std::iswspace(wint_t(c)) != 0;
}

// The nearest character glyph at or left of the offset; -1 when none.
int CharAtOrLeft(Story::CStory* story, int offset)
{
    // Passes over glyphs of any non-character kind, so a field or mark between the trigger and the
    // text does not hide the text.
    for (; offset >= 0; --offset)
        if (ApplyAutoCorrectVisitor::At(story, offset).IsChar())
            return offset;
    return -1;
}

} // namespace

bool VisitorFormToken::IsAfterToken(int position) const
{
    Story::CStory* story = m_owner.GetStory();
    if (!story || position <= 0)
        return false;
    // The trigger lies just left of the position; a tab or line break typed
    // is a glyph of its own, no character.
    int p = position - 1;
    // For "ab" and a typed space the position is 3 and p becomes 1, the "b". For "ab" and Enter
    // the position is 2 and p is already 1.
    if (m_owner.GetLastChar() != 13)
        --p;
    const int before = CharAtOrLeft(story, p);
    return before >= 0 && !IsSpace(ApplyAutoCorrectVisitor::At(story, before).c);
}

bool VisitorFormToken::FormToken(int& start, int& end, CString& text, Mode mode) const
{
    Story::CStory* story = m_owner.GetStory();
    if (!story || end <= 0)
        return false;
    const char32_t last = m_owner.GetLastChar();
    const bool lastIsSpace = IsSpace(last);
    // After Enter the walk starts on the paragraph's end, which the first pass skips because 13
    // counts as whitespace. Otherwise it starts on the typed character itself.
    int p = last == 13 ? end : end - 1;
    // A tab or line break typed stands as a glyph that is no character: it
    // is passed over as a typed space is.
    const int typedGlyph = last != 13 && lastIsSpace ? m_owner.GetCaretPos() - 1 : -1;
    // Counts the whitespace met before a text token begins. For "teh" and one space the count
    // reaches 1 and the token is "teh" at [0, 3); a second space makes it 2 and ends the walk with
    // no token.
    int skipped = 0;
    bool begun = false;
    std::u32string token;
    int tokenStart = -1;
    int tokenEnd = -1;
    while (skipped < 2) {
        bool stopped = false;
        if (!(p == end && lastIsSpace)) {
            const ApplyAutoCorrectVisitor::Glyph glyph = ApplyAutoCorrectVisitor::At(story, p);
            if (p == typedGlyph && !glyph.IsChar()) {
                if (mode == TextToken && p != end)
                    ++skipped;
            } else if (glyph.kind == ApplyAutoCorrectVisitor::Index) {
                // Neither begins, extends nor ends a token.
            } else if (!begun) {
                if (!glyph.IsChar())
                    return false;
                if (mode == TextToken && IsSpace(glyph.c)) {
                    if (p != end)
                        ++skipped;
                } else {
                    // In word mode this first character may be of any kind, the trigger included,
                    // while those added after it must be letters: "Hello." is read as one token
                    // with its full stop.
                    begun = true;
                    token.assign(1, glyph.c);
                    tokenStart = p;
                    tokenEnd = p + 1;
                }
            } else if (!glyph.IsChar()) {
                stopped = true;
            } else if (mode == TextToken ? !IsSpace(glyph.c) : std::iswalpha(wint_t(glyph.c)) != 0) {
                token.insert(token.begin(), glyph.c);
                tokenStart = p;
            } else {
                stopped = true;
            }
        }
        if (stopped || p <= 0)
            break;
        --p;
    }
    if (!begun)
        return false;
    // The range and text are written only on success, so a caller's values survive a failed call.
    start = tokenStart;
    end = tokenEnd;
    text = CString(QString::fromUcs4(token.data(), qsizetype(token.size())));
    return true;
}

bool VisitorFormToken::FindWordCharLeft(int from, int& position) const
{
    Story::CStory* story = m_owner.GetStory();
    if (!story)
        return false;
    // Clamped because from may lie at or beyond the story's end.
    for (int q = std::min(from, story->size() - 1); q >= 0; --q) {
        const ApplyAutoCorrectVisitor::Glyph glyph = ApplyAutoCorrectVisitor::At(story, q);
        if (!glyph.IsChar() || IsSpace(glyph.c) || AutoCorrector::IsDelimiter(glyph.c))
            continue;
        if (q == 0)
            return false;
        // One left of the match, so a further search can go on from there: in "ab. " from 3 the
        // space and the full stop are skipped, "b" is found at 1 and the position is 0. A match at
        // 0 has no such position, hence the false above.
        position = q - 1;
        return true;
    }
    return false;
}
