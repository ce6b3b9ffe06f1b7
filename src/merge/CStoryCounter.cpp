#include "merge/CStoryCounter.h"

#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/text/CParagraph.h"

void CStoryCounter::SetSearchWord(const CString& word, bool matchCase)
{
    m_bSearch = true;
    m_strSearch = word;
    m_bMatchCase = matchCase;
    m_current.clear();
}

void CStoryCounter::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    AcceptStates(paragraph, first, last);
    // A paragraph of its end alone is empty and not counted. Our stories
    // end in a paragraph of real text (there is no sentinel after it), so
    // the last paragraph counts like any other.
    (void)first;
    (void)last;
    if (paragraph.size() > 1)
        ++m_nParagraphs;
}

void CStoryCounter::VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state)
{
    (void)state;
    if (glyph.IsAlNum() && !m_bInWord)
        m_bInWord = true;
    EndWord(glyph);
    if (m_bInWord) {
        const char32_t c = glyph.Get();
        m_current += QString::fromUcs4(&c, 1);
    }
    ++m_nCharacters;
    if (!glyph.IsWhiteSpace())
        ++m_nCharactersWithoutSpaces;
}

void CStoryCounter::VisitGlyph(const Story::CGlyph& glyph, const Story::CLogGlyphState& state)
{
    (void)state;
    EndWord(glyph);
}

void CStoryCounter::EndWord(const Story::CGlyph& glyph)
{
    if (glyph.IsAlNum() || !m_bInWord)
        return;
    if (!m_bSearch) {
        if (!m_current.isEmpty())
            ++m_nWords;
    } else if (!m_strSearch.IsEmpty()) {
        const Qt::CaseSensitivity cs = m_bMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (m_strSearch.ToQString().compare(m_current, cs) == 0)
            ++m_nWords;
    }
    m_bInWord = false;
    m_current.clear();
}
