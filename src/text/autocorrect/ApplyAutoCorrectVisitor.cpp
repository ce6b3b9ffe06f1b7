/*
 * Classifies the glyph at one story offset by sending a short-lived visitor to it and handing back
 * the kind and character which that visit stored.
 */
#include "text/autocorrect/ApplyAutoCorrectVisitor.h"

#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

ApplyAutoCorrectVisitor::Glyph ApplyAutoCorrectVisitor::At(Story::CStory* story, int offset)
{
    if (!story || offset < 0 || offset >= story->size())
        return Glyph();
    ApplyAutoCorrectVisitor visitor;
    story->GetState(offset).Accept(visitor);
    return visitor.m_glyph;
}

bool ApplyAutoCorrectVisitor::IsParagraphStart(Story::CStory* story, int offset)
{
    // The glyph left of the offset decides. The first offset has none, so it is answered before At
    // is asked.
    return offset <= 0 || At(story, offset - 1).kind == ParagraphEnd;
}

void ApplyAutoCorrectVisitor::VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState&)
{
    // Only a line break gets its own kind; the other break types count as Other.
    m_glyph.kind = glyph.GetBreakType() == Story::Break::Line ? LineBreak : Other;
}

void ApplyAutoCorrectVisitor::VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState&)
{
    m_glyph.kind = Char;
    m_glyph.c = glyph.Get();
}
