/*
 * Two walks that hide how frames and tables store their parts: one passes a frame's columns to a
 * layout visitor, the other passes a table's cells to a callback.
 */
#include "model/text/TextLayoutWalk.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/visitors/CVisitorLayout.h"

void VisitFrameColumns(Story::CVisitorLayout& visitor, Frame& frame)
{
    for (const auto& column : frame.GetTextColumns())
        if (column)
            visitor.VisitColumn(*column);
    // A note column gives its whole layout to the visitor, while a text column above is visited by
    // itself.
    for (const auto& column : frame.GetNoteColumns())
        if (column && column->GetLayout())
            visitor.VisitLayout(*column->GetLayout());
}

void ForEachTableCell(TableObject& table, const std::function<void(Table::CCell*)>& visit)
{
    const CTableProxy* grid = table.GetTable();
    if (!grid)
        return;
    // A grid of 2 rows and 3 columns makes 6 calls, and the callback gets whatever GetCell
    // returns.
    for (int y = 0; y < grid->GetRowCount(); ++y)
        for (int x = 0; x < grid->GetColumnCount(); ++x)
            visit(grid->GetCell(x, y));
}
