#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLogical.h"

// Counts what a walk over text visits: words (or the occurrences of one
// word), characters, characters other than white space, and paragraphs
// that hold more than their end. A word is a run of letters and digits; it
// counts when the first glyph after it that is not a letter or digit comes.
class CStoryCounter : public Story::CVisitorLogical, public Story::CVisitorGlyph
{
public:
    CStoryCounter() = default;

    // Counts only this word from now on, with or without regard to case.
    void SetSearchWord(const CString& word, bool matchCase);

    int GetWords() const { return m_nWords; }
    int GetCharacters() const { return m_nCharacters; }
    int GetCharactersWithoutSpaces() const { return m_nCharactersWithoutSpaces; }
    int GetParagraphs() const { return m_nParagraphs; }

    // CVisitorLogical
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    using Story::CVisitorLogical::VisitParagraph;

    // CVisitorGlyph
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;
    void VisitGlyph(const Story::CGlyph& glyph, const Story::CLogGlyphState& state) override;

private:
    void EndWord(const Story::CGlyph& glyph);

    int m_nWords = 0;
    int m_nCharacters = 0;
    int m_nCharactersWithoutSpaces = 0;
    int m_nParagraphs = 0;
    bool m_bInWord = false;
    bool m_bSearch = false;
    bool m_bMatchCase = true;
    CString m_strSearch;
    QString m_current;
};
