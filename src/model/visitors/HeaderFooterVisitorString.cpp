/*
 * Builds a text by appending to Text for each glyph state it is shown. VisitGlyphRange drives the
 * walk: it hands the states of a range to a visitor one by one through Accept.
 */
#include "model/visitors/HeaderFooterVisitorString.h"

#include <QString>

#include "model/text/fields/GlyphFieldPageNumber.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CStory.h"

void HeaderFooterVisitorString::VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState&)
{
    const char32_t c = glyph.Get();
    Text += CString(QString::fromUcs4(&c, 1));
}

void HeaderFooterVisitorString::VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState&)
{
    if (dynamic_cast<const GlyphFieldPageNumber*>(&glyph))
        Text += CString(u"<Page Number>");
}

void HeaderFooterVisitorString::VisitGlyphRange(Story::CVisitorGlyph& visitor, const Story::CLogPos& start,
                                                const Story::CLogPos& end)
{
    Story::CStory* story = start.GetStory();
    // Offsets only compare within one story, so a range across two stories is not walked at all.
    // With offsets 3 and 6 the states 3, 4 and 5 are visited.
    if (!story || end.GetStory() != story)
        return;
    for (int offset = story->ToOffset(start), last = story->ToOffset(end); offset < last; ++offset)
        story->GetState(offset).Accept(visitor);
}
