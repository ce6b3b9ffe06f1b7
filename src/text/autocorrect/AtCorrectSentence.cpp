/*
 * Capitalises the word before a typed trigger character when it begins a sentence. Apply reads
 * that word, then walks left from it and sends itself as visitor to each glyph. The Visit methods
 * record in two flags whether the glyph was a separator or ended a sentence, and Apply reads the
 * flags after each visit to go on, accept or give up. Reaching the paragraph start counts as a
 * sentence start.
 */
#include "text/autocorrect/AtCorrectSentence.h"

#include "platform/common/ResourceStrings.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/autocorrect/VisitorCapsWord.h"

namespace {

constexpr UINT kCorrectDescription = 1662;
constexpr const char16_t* kAddressWords[] = {u"www", u"ftp", u"http", u"https", u"mailto"};

bool IsSeparatorChar(char32_t c)
{
    switch (c) {
    case u' ':
    case u'"':
    case u'\'':
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x2018:
    case 0x2019:
    case 0x201C:
        return true;
    default:
        return false;
    }
}

} // namespace

bool AtCorrectSentence::IsEnabled() const
{
    return GetAutoCorrectOptions().GetCapitaliseFirstLetterOfSentence();
}

void AtCorrectSentence::Separator(bool separator)
{
    m_bSeparator = separator;
}

void AtCorrectSentence::VisitGlyph(const Story::CGlyph&, const Story::CLogGlyphState&)
{
    Separator(false);
}

void AtCorrectSentence::VisitEop(const Story::CGlyphEop&, const Story::CLogGlyphState&)
{
    m_bSentenceEnd = true;
}

void AtCorrectSentence::VisitEos(const Story::CGlyphEop&, const Story::CLogGlyphState&)
{
    m_bSentenceEnd = true;
}

// The walk runs from right to left, so the old separator flag describes the glyph to the right of
// this one. A full stop ends a sentence only with a separator after it: in "Hi. then" it does, in
// "a.then" it does not. Exclamation and question marks need none.
void AtCorrectSentence::VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState&)
{
    const char32_t c = glyph.Get();
    const bool afterSeparator = m_bSeparator;
    Separator(IsSeparatorChar(c));
    if (c == u'!' || c == u'?')
        m_bSentenceEnd = true;
    else if (c == u'.')
        m_bSentenceEnd = afterSeparator;
    else
        m_bSentenceEnd = false;
}

void AtCorrectSentence::VisitTab(const Story::CGlyphTab&, const Story::CLogGlyphState&)
{
    Separator(true);
}

void AtCorrectSentence::VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState&)
{
    // A line break is passed over like a space; other breaks end the walk without a correction.
    Separator(glyph.GetBreakType() == Story::Break::Line);
}

void AtCorrectSentence::VisitIndex(Story::CGlyphIndex&, const Story::CLogGlyphState&)
{
    Separator(true);
}

void AtCorrectSentence::VisitPlaceHolder(Story::CGlyphPlaceHolder&, const Story::CLogGlyphState&)
{
    Separator(true);
}

bool AtCorrectSentence::Apply(char32_t character)
{
    if (!IsEnabled())
        return false;
    Story::CStory* story = m_owner.GetStory();
    const int caret = m_owner.GetCaretPos();
    if (!story || caret <= 0)
        return false;
    // The typed character stands left of the caret, and the word ends one further left. With "then
    // " and the caret at 5, trigger is 4 and the word is read back from 3.
    const int trigger = caret - 1;
    if (!IsTrigger(character) || !m_owner.GetWordReader().IsWordCharBefore(trigger))
        return false;
    int start = 0;
    CString word;
    m_owner.GetWordReader().ReadWordLeft(start, trigger - 1, word);
    const QString text = word.ToQString();
    if (text.isEmpty() || !text[0].isLower())
        return false;
    // Compares the whole word, ignoring case, so "http" is left alone but a longer word that
    // begins with it is not.
    for (const char16_t* address : kAddressWords)
        if (word.CompareNoCase(CString(address)) == 0)
            return false;

    // The flags outlive a call and must be cleared first. A stale separator would let a full stop
    // directly before the word pass as a sentence end.
    m_bSeparator = false;
    m_bSentenceEnd = false;
    bool correct = true;
    // Stops once p + 1 starts the paragraph, so glyphs of the paragraph before are not visited. If
    // the loop runs out this way, or never starts because the word is first, correct stays true.
    for (int p = start - 1; p >= 0 && !ApplyAutoCorrectVisitor::IsParagraphStart(story, p + 1); --p) {
        story->GetState(p).Accept(*this);
        if (m_bSentenceEnd && !m_bSeparator)
            break;
        if (!m_bSeparator) {
            correct = false;
            break;
        }
    }
    if (!correct)
        return false;
    SetDescription(LoadResString(kCorrectDescription));
    // Only the first letter is replaced: "then" at 10 changes just the range from 10 to 11.
    Correct(start, start + 1, MapCase(word.Left(1), true));
    return true;
}
