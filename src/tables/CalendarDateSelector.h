#pragma once

#include "tables/CalendarFieldVisitor.h"

// The date fields of a cell, each with the blanks before it.
class CalendarDateSelector : public CalendarFieldVisitor
{
protected:
    bool Takes(const Story::CGlyphField& glyph) const override;
};
