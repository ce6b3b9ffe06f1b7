/*
 * Looks up what was just typed in the replacement list and puts the entry found in its place.
 * Apply tries ever smaller pieces: the whole token, the word left of the caret, then the token's
 * suffixes from longest to shortest. Each piece goes through TryText, and the first one with an
 * entry ends the search. The token and sub-token formers belong to the owner and supply the
 * offsets.
 */
#include "text/autocorrect/AtCorrectTextReplace.h"

#include <cwctype>

#include "platform/common/ResourceStrings.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AtCorrectReplacementText.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/autocorrect/VisitorFormToken.h"
#include "text/autocorrect/VisitorFormTokensRight.h"
#include "text/autocorrect/VisitorFormWordToLeft.h"

namespace {

constexpr UINT kReplaceDescription = 1664;

// Collects the text of each glyph in the half-open range, so an empty range gives an empty string,
// which TryText rejects.
CString TextOf(Story::CStory* story, int start, int end)
{
    QString text;
    for (int p = start; p < end; ++p)
        text += story->GetState(p).GetGlyph()->GetText().ToQString();
    return CString(text);
}

bool HasUpperCase(const CString& text)
{
    for (QChar c : text.ToQString())
        if (c.isUpper())
            return true;
    return false;
}

} // namespace

bool AtCorrectTextReplace::IsEnabled() const
{
    return GetAutoCorrectOptions().GetReplaceTextAsYouType();
}

bool AtCorrectTextReplace::TryText(const CString& text, int start, int end)
{
    if (text.IsEmpty())
        return false;
    // The lookup uses a lower-case key, while the text as typed is kept for matching the case and
    // for the description.
    CString key = text;
    key.MakeLower();
    AtCorrectReplacementText entry;
    if (!GetAutoCorrectOptions().Lookup(key, entry))
        return false;
    // A plain entry without capitals follows the case of the typed text. One with a capital of its
    // own, such as "USA", or a formatted one keeps its spelling.
    if (!entry.IsFormatted() && !HasUpperCase(entry.GetText()))
        entry.SetText(MatchCase(entry.GetText(), text), true);
    SetDescription(CString(LoadResString(kReplaceDescription).ToQString() + text.ToQString()));
    ReplaceWithEntry(start, end, entry);
    return true;
}

bool AtCorrectTextReplace::Apply(char32_t character)
{
    if (!IsEnabled() || !IsTrigger(character))
        return false;
    Story::CStory* story = m_owner.GetStory();
    const int caret = m_owner.GetCaretPos();
    if (!story || caret < 0 || !m_owner.GetTokenFormer().IsAfterToken(caret))
        return false;
    int start = 0;
    int end = caret;
    CString token;
    if (!m_owner.GetTokenFormer().FormToken(start, end, token, VisitorFormToken::TextToken))
        return false;
    if (TryText(token, start, end))
        return true;
    // A token of one character has no shorter piece left to try.
    if (token.GetLength() <= 1)
        return false;

    int wordStart = 0;
    int wordEnd = m_owner.GetCaretPos();
    CString word;
    // A word equal to the token has just failed, so it is not looked up again.
    if (VisitorFormWordToLeft(m_owner).FormWord(wordStart, wordEnd, word) && word != token &&
        TryText(word, wordStart, wordEnd))
        return true;

    // The suffixes of the token, from its second sub-token on.
    int cut = 0;
    if (!m_owner.GetTokenFormer().FindWordCharLeft(end, cut))
        return false;
    VisitorFormTokensRight& subTokens = m_owner.GetSubTokenFormer();
    int s = start;
    // The first sub-token starts the whole token, already tried, so the search moves to the
    // second: in "x(tm)" from 0 to 1, which gives "(tm)".
    if (!subTokens.FirstSubToken(s, end) || !subTokens.NextSubToken(s))
        return false;
    const bool delimiterTyped = AutoCorrector::IsDelimiter(m_owner.GetLastChar());
    do {
        if (TryText(TextOf(story, s, end), s, end))
            return true;
        // After a typed delimiter the suffix is also tried up to cut only, leaving out what
        // follows it. The test against s avoids an empty or reversed range.
        if (delimiterTyped && cut > s && TryText(TextOf(story, s, cut), s, cut))
            return true;
    } while (subTokens.NextSubToken(s));
    return false;
}
