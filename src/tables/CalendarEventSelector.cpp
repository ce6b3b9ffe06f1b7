/*
 * Recognises event fields by run-time type, so glyphs of derived types match too.
 */
#include "tables/CalendarEventSelector.h"

#include "model/tables/GlyphFieldCalendarEvent.h"

bool CalendarEventSelector::Takes(const Story::CGlyphField& glyph) const
{
    return dynamic_cast<const GlyphFieldCalendarEvent*>(&glyph) != nullptr;
}
