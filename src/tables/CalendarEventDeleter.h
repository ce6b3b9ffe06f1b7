#pragma once

#include "tables/CalendarFieldVisitor.h"

class DornelDoc;

// Deletes a cell's event fields, each with the paragraph end before it, as
// one step on the document (directly without one).
class CalendarEventDeleter : public CalendarFieldVisitor
{
public:
    void DeleteEvents(DornelDoc* document, Table::CCell* cell);

protected:
    bool Takes(const Story::CGlyphField& glyph) const override;
    bool StartsAtParagraphEnd() const override { return true; }
};
