/*
 * Walks stories glyph by glyph and hands each field to OnField, with the current story and
 * position kept up to date for the derived classes.
 */
#include "model/text/fields/VisitorFieldGlyph.h"

#include <algorithm>

#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

void VisitorFieldGlyph::VisitStory(Story::CStory& story)
{
    m_pStory = &story;
    Story::CVisitorLogical::VisitStory(story);
}

void VisitorFieldGlyph::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    const int index = paragraph.GetIndex();
    for (int i = std::max(first, 0); i < std::min(last, paragraph.size()); ++i) {
        // Set before the glyph is visited, since OnField overrides read it through
        // GetCurrentPosition.
        m_Position = Story::CLogPos(m_pStory, index, i);
        AcceptStates(paragraph, i, i + 1);
    }
}

void VisitorFieldGlyph::VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState&)
{
    OnField(glyph);
}
