#pragma once

#include "tables/CalendarFieldVisitor.h"

// The event fields of a cell, each with the blanks before it.
class CalendarEventSelector : public CalendarFieldVisitor
{
protected:
    bool Takes(const Story::CGlyphField& glyph) const override;
};
