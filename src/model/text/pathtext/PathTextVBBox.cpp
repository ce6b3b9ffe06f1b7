/*
 * Works out which area of the page a stretch of path text covers and has it repainted. Whole
 * columns come in through VisitColumn and ranges through VisitRange; both reset the shared
 * rectangle with StartColumn, let VisitLine add to it and end with ColumnDone. Because of that
 * reset, the rectangle holds one column's area at a time.
 */
#include "model/text/pathtext/PathTextVBBox.h"

#include <algorithm>

#include "model/text/BaseLayout.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLinePart.h"

namespace {

// Null for a column of another kind of layout, which leaves the curve unset, so VisitLine falls
// back to the line's own box.
PathTextObject* OwnerOf(const Story::CColumn& column)
{
    auto* layout = dynamic_cast<PathTextLayout*>(column.GetLayout());
    return layout ? layout->GetOwner() : nullptr;
}

} // namespace

void PathTextVBBox::StartColumn(Story::CColumn& column)
{
    rect = CRect();
    empty = true;
    curve = nullptr;
    if (PathTextObject* owner = OwnerOf(column))
        curve = owner->GetCurve(owner->FindCurveOfColumn(&column));
}

void PathTextVBBox::AddArea(const CRect& area)
{
    if (area.IsRectEmpty())
        return;
    if (empty)
        rect = area;
    else
        rect |= area;
    empty = false;
}

void PathTextVBBox::VisitColumn(Story::CColumn& column)
{
    if (column.IsOverflow())
        return;
    StartColumn(column);
    Story::CVisitorLayout::VisitColumn(column);
    ColumnDone(column, rect);
}

void PathTextVBBox::VisitLine(const Story::CLinePart& line, int first, int end)
{
    if (!curve) {
        AddArea(line.GetBBox(first, end));
        return;
    }
    // The curve itself and the text drawn along it last.
    CRect area = curve->GetCurveBBox();
    // The ink box is joined only while it is valid; glyphs may reach beyond the box of the bare
    // curve.
    if (curve->IsInkBoxValid())
        area |= curve->GetInkBox();
    AddArea(area);
}

void PathTextVBBox::VisitRange(const Story::CLayPos& from, const Story::CLayPos& to)
{
    Story::CLayout* layout = from.GetLayout();
    if (!layout || !from.HasPosition() || !to.HasPosition())
        return;
    for (int c = from.GetColumnIndex(); c <= to.GetColumnIndex(); ++c) {
        Story::CColumn* column = layout->GetColumnOrOverflow(c);
        const auto composed = column ? column->GetComposed() : nullptr;
        // A column that is not composed has no lines to measure; it is passed over here, not
        // composed.
        if (!composed || column->IsOverflow())
            continue;
        StartColumn(*column);
        const int firstLine = c == from.GetColumnIndex() ? from.GetLineIndex() : 0;
        const int lastLine = c == to.GetColumnIndex() ? to.GetLineIndex() : int(composed->lines.size()) - 1;
        // The bounds are clamped to the lines that exist, since a position may name a line outside
        // the composed ones.
        for (int i = std::max(firstLine, 0); i <= lastLine && i < int(composed->lines.size()); ++i) {
            const Story::CLinePart& line = composed->lines[size_t(i)];
            const int first = (c == from.GetColumnIndex() && i == firstLine) ? from.GetGlyph() : line.GetFirst();
            const int end = (c == to.GetColumnIndex() && i == lastLine) ? to.GetGlyph() : line.GetEnd();
            VisitLine(line, first, end);
        }
        ColumnDone(*column, rect);
    }
}

void PathTextVBBox::ColumnDone(Story::CColumn& column, const CRect& area)
{
    column.AddInvalidArea(area);
    // The views are told now: they repaint when they next paint, and the
    // column keeps the area until it is drawn.
    if (PathTextObject* owner = OwnerOf(column))
        BaseLayout::InvalidateObjectArea(view, owner, area);
}
