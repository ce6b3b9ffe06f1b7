#pragma once

#include "platform/story/visitors/CVisitorGlyph.h"

namespace Story {
class CStory;
}

// Tells what kind of glyph stands at a story offset: a text character (its
// visit reaches VisitChar) or something else, with the kinds the
// AutoCorrect rules tell apart.
class ApplyAutoCorrectVisitor : public Story::CVisitorGlyph
{
public:
    enum Kind
    {
        Char,
        Index,
        ParagraphEnd,
        LineBreak,
        Tab,
        PlaceHolder,
        Other,
    };
    struct Glyph
    {
        Kind kind = Other;
        char32_t c = 0;
        bool IsChar() const { return kind == Char; }
    };

    // The glyph at the offset; Other outside the story.
    static Glyph At(Story::CStory* story, int offset);
    // Whether the offset starts a paragraph (the story's first offset, or
    // one right of a paragraph end).
    static bool IsParagraphStart(Story::CStory* story, int offset);

    void VisitGlyph(const Story::CGlyph&, const Story::CLogGlyphState&) override { m_glyph.kind = Other; }
    void VisitEop(const Story::CGlyphEop&, const Story::CLogGlyphState&) override { m_glyph.kind = ParagraphEnd; }
    void VisitEos(const Story::CGlyphEop&, const Story::CLogGlyphState&) override { m_glyph.kind = ParagraphEnd; }
    void VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState& state) override;
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;
    void VisitTab(const Story::CGlyphTab&, const Story::CLogGlyphState&) override { m_glyph.kind = Tab; }
    void VisitIndex(Story::CGlyphIndex&, const Story::CLogGlyphState&) override { m_glyph.kind = Index; }
    void VisitPlaceHolder(Story::CGlyphPlaceHolder&, const Story::CLogGlyphState&) override
    {
        m_glyph.kind = PlaceHolder;
    }

private:
    Glyph m_glyph;
};
