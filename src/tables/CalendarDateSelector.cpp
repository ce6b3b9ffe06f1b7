/*
 * Picks out calendar date fields by their runtime type, subclasses included.
 */
#include "tables/CalendarDateSelector.h"

#include "model/tables/GlyphFieldCalendarDate.h"

bool CalendarDateSelector::Takes(const Story::CGlyphField& glyph) const
{
    return dynamic_cast<const GlyphFieldCalendarDate*>(&glyph) != nullptr;
}
