#pragma once

#include "platform/mfc/CRect.h"

namespace Story {

class CColumn;
class CLayout;
class CLayPos;
class CLinePart;
class CSelection;

// Walks a layout's composition: layout, columns (client ones, then the
// overflow column), line parts, runs of one attribute set. Each visit's
// base calls the visits below it; a visitor overrides what it needs.
class CVisitorLayout
{
public:
    virtual ~CVisitorLayout() = default;

    virtual void VisitLayout(CLayout& layout);
    // The client columns only.
    virtual void VisitClientLayout(CLayout& layout);
    virtual void VisitColumn(CColumn& column);
    // Line parts [from, to) of the column.
    virtual void VisitColumn(CColumn& column, int from, int to);
    virtual void VisitLine(const CLinePart& line);
    virtual void VisitLine(const CLinePart& line, int first, int end);
    // Glyphs [first, last) of the part that share one attribute set.
    virtual void VisitRun(const CLinePart& line, int first, int last) {}
    // The composed glyphs between the two positions, column by column.
    virtual void VisitRange(const CLayPos& from, const CLayPos& to);
    // The part of a range in one column: from glyph `first` of line
    // `firstLine` to glyph `end` of line `lastLine` (inclusive lines).
    virtual void VisitColumnRange(CColumn& column, int firstLine, int first, int lastLine, int end);
    // Each range of the selection, mapped into the layout.
    virtual void VisitSelection(CSelection& selection, CLayout& layout);
    // The line parts of the column whose band meets the rectangle.
    virtual void VisitColumnRect(CColumn& column, const CRect& rect);
};

} // namespace Story
