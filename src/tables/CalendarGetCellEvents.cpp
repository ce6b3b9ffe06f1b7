/*
 * Walks a story glyph by glyph and collects, in story order, the text of each event field that is
 * a user event; other event fields are passed over. Texts add up over calls, so telling cells
 * apart takes one visitor for each.
 */
#include "tables/CalendarGetCellEvents.h"

#include "model/tables/GlyphFieldCalendarEvent.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

void CalendarGetCellEvents::VisitStory(const Story::CStory* story)
{
    for (int p = 0; story && p < story->GetParagraphCount(); ++p)
        for (const auto& state : *story->GetParagraph(p))
            state.Accept(*this);
}

void CalendarGetCellEvents::VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState&)
{
    const auto* event = dynamic_cast<const GlyphFieldCalendarEvent*>(&glyph);
    if (!event || !event->IsUserEvent())
        return;
    CString text = event->GetEventText();
    text.Replace(CString(u"\n"), CString(u"\r\n"));
    m_texts.push_back(text);
}
