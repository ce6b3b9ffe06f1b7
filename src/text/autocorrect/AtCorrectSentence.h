#pragma once

#include "platform/story/visitors/CVisitorGlyph.h"
#include "text/autocorrect/ApplyAutoCorrect.h"

// The first word of a sentence gets a capital: a word whose first letter is
// small, preceded since its paragraph's start, or since a full stop,
// exclamation mark or question mark, only by spaces, quotes, tabs and the
// like. Web addresses ("www", "http") are left alone.
class AtCorrectSentence : public ApplyAutoCorrect, public Story::CVisitorGlyph
{
public:
    using ApplyAutoCorrect::ApplyAutoCorrect;

    bool Apply(char32_t character) override;
    bool IsEnabled() const override;

    void VisitGlyph(const Story::CGlyph& glyph, const Story::CLogGlyphState& state) override;
    void VisitEop(const Story::CGlyphEop& glyph, const Story::CLogGlyphState& state) override;
    void VisitEos(const Story::CGlyphEop& glyph, const Story::CLogGlyphState& state) override;
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;
    void VisitTab(const Story::CGlyphTab& glyph, const Story::CLogGlyphState& state) override;
    void VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState& state) override;
    void VisitIndex(Story::CGlyphIndex& glyph, const Story::CLogGlyphState& state) override;
    void VisitPlaceHolder(Story::CGlyphPlaceHolder& glyph, const Story::CLogGlyphState& state) override;

private:
    void Separator(bool separator);

    bool m_bSeparator = false;
    bool m_bSentenceEnd = false;
};
