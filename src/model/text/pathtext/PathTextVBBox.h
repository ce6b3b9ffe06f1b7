#pragma once

#include "platform/mfc/CRect.h"
#include "platform/story/visitors/CVisitorLayout.h"

class PathTextCurve;

// Collects the area a range of path text covers, column by column. Every
// line of a column set along a curve stands for the whole curve's area (a
// glyph's place on the page follows the curve, not the line); a column of
// another layout gives its lines' own boxes. Overflow columns are skipped.
class PathTextVBBox : public Story::CVisitorLayout
{
public:
    explicit PathTextVBBox(void* view = nullptr) : view(view) {}

    void VisitColumn(Story::CColumn& column) override;
    void VisitLine(const Story::CLinePart& line, int first, int end) override;
    void VisitRange(const Story::CLayPos& from, const Story::CLayPos& to) override;

    // The union of the visited lines' areas in the column last visited.
    const CRect& GetRect() const { return rect; }

protected:
    // A column's area is complete: it joins the column's invalid area and
    // the drawable showing it is redrawn there.
    virtual void ColumnDone(Story::CColumn& column, const CRect& area);

    void* view;
    CRect rect;

private:
    void StartColumn(Story::CColumn& column);
    void AddArea(const CRect& area);

    // The curve that carries the column being visited, or null.
    PathTextCurve* curve = nullptr;
    bool empty = true;
};
