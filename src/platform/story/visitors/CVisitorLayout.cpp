/*
 * Walks composed text from the layout down to runs, each level clipping its bounds and calling the
 * next. Whole layouts, ranges, selections and rectangles all come down to VisitLine, which cuts a
 * line part into runs and gives them to VisitRun, where a derived visitor does its work. Columns
 * that have no composition are passed over. Calls between levels are virtual, so an override
 * higher up decides whether the levels below it are reached.
 */
#include "platform/story/visitors/CVisitorLayout.h"

#include <algorithm>

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"

namespace Story {

void CVisitorLayout::VisitLayout(CLayout& layout)
{
    VisitClientLayout(layout);
    VisitColumn(*layout.GetOverflowColumn());
}

void CVisitorLayout::VisitClientLayout(CLayout& layout)
{
    for (int c = 0; c < layout.GetColumnCount(); ++c)
        VisitColumn(*layout.GetColumn(c));
}

void CVisitorLayout::VisitColumn(CColumn& column)
{
    const auto composed = column.GetComposed();
    if (composed)
        VisitColumn(column, 0, int(composed->lines.size()));
}

void CVisitorLayout::VisitColumn(CColumn& column, int from, int to)
{
    const auto composed = column.GetComposed();
    if (!composed)
        return;
    to = std::min(to, int(composed->lines.size()));
    for (int i = std::max(from, 0); i < to; ++i)
        VisitLine(composed->lines[size_t(i)]);
}

void CVisitorLayout::VisitLine(const CLinePart& line)
{
    VisitLine(line, line.GetFirst(), line.GetEnd());
}

void CVisitorLayout::VisitLine(const CLinePart& line, int first, int end)
{
    const CParagraph& paragraph = *line.GetParagraph();
    first = std::max(first, line.GetFirst());
    end = std::min(end, line.GetEnd());
    // Splits the glyphs where the paragraph's runs end: for glyphs 10 to 20 with a run end at 14,
    // VisitRun gets [10, 14) and then [14, 20). The loop moves on only because GetRunEnd gives an
    // index beyond the one asked about.
    while (first < end) {
        const int runEnd = std::min(paragraph.GetRunEnd(first), end);
        VisitRun(line, first, runEnd);
        first = runEnd;
    }
}

void CVisitorLayout::VisitRange(const CLayPos& from, const CLayPos& to)
{
    // The layout is taken from the first position alone, so both must belong to the same one. The
    // ends are not swapped: a range given backwards visits nothing.
    CLayout* layout = from.GetLayout();
    if (!layout || !from.HasPosition() || !to.HasPosition())
        return;
    for (int c = from.GetColumnIndex(); c <= to.GetColumnIndex(); ++c) {
        // The index one past the client columns stands for the overflow column, so a range may run
        // on into it.
        CColumn* column = layout->GetColumnOrOverflow(c);
        const auto composed = column->GetComposed();
        if (!composed || composed->lines.empty())
            continue;
        const bool startsHere = c == from.GetColumnIndex();
        const bool endsHere = c == to.GetColumnIndex();
        const int firstLine = startsHere ? from.GetLineIndex() : 0;
        const int lastLine = endsHere ? to.GetLineIndex() : int(composed->lines.size()) - 1;
        const int first = startsHere ? from.GetGlyph() : composed->lines.front().GetFirst();
        const int end = endsHere ? to.GetGlyph() : composed->lines[size_t(lastLine)].GetEnd();
        VisitColumnRange(*column, firstLine, first, lastLine, end);
    }
}

void CVisitorLayout::VisitColumnRange(CColumn& column, int firstLine, int first, int lastLine, int end)
{
    const auto composed = column.GetComposed();
    if (!composed)
        return;
    lastLine = std::min(lastLine, int(composed->lines.size()) - 1);
    for (int i = std::max(firstLine, 0); i <= lastLine; ++i) {
        const CLinePart& line = composed->lines[size_t(i)];
        // Only the first and last line take the given glyph bounds, and lines between are visited
        // whole. When both are the same line, it is cut at both ends.
        VisitLine(line, i == firstLine ? first : line.GetFirst(), i == lastLine ? end : line.GetEnd());
    }
}

void CVisitorLayout::VisitSelection(CSelection& selection, CLayout& layout)
{
    for (const CLogRange& range : selection.GetRanges()) {
        const CLayPos from = layout.MapToLayout(range.GetFrom());
        CLayPos to = layout.MapToLayout(range.GetTo());
        // A range with an end that has no place in the composition is left out whole, while the
        // other ranges are still visited.
        if (from.HasPosition() && to.HasPosition())
            VisitRange(from, to);
    }
}

void CVisitorLayout::VisitColumnRect(CColumn& column, const CRect& rect)
{
    const auto composed = column.GetComposed();
    if (!composed)
        return;
    for (const CLinePart& line : composed->lines) {
        const CRect& band = line.GetLineRect();
        // The comparisons are strict, so a band that merely touches the rectangle is left out: one
        // with bottom 20 does not meet a rectangle with top 20.
        if (band.top < rect.bottom && rect.top < band.bottom && band.left < rect.right && rect.left < band.right)
            VisitLine(line);
    }
}

} // namespace Story
