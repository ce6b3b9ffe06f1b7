/*
 * Measures in two passes before any size is set: single cells give each column or row its minimum,
 * then merged blocks raise the minimums of the lines they span. The results are written at the end
 * through SetSize. Both passes use the same code for columns and rows by exchanging the axes.
 */
#include "commands/tables/TableAutofitCellsCmd.h"

#include <algorithm>
#include <vector>

#include "model/tables/CTableProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableAutofitCellsCmd, TableResizeBaseCmd)

TableAutofitCellsCmd::TableAutofitCellsCmd(bool columns, const Table::CRange& range)
    : TableResizeBaseCmd(columns, range)
{
}

CString TableAutofitCellsCmd::GetDescription(int) const
{
    return LoadResString(m_bColumns ? 1532 : 1533);
}

void TableAutofitCellsCmd::Redo()
{
    Before();
    CTableProxy* table = GetTable();
    // After is called on this path too, to match the Before above.
    if (!table) {
        After();
        return;
    }
    SaveSizes();
    const Table::CRange range = GetRange();
    int first = 0, end = 0;
    GetSpan(first, end);
    // Along: the lines being fitted; across: the other axis of the range.
    const int acrossFirst = std::max(m_bColumns ? range.GetY1() : range.GetX1(), 0);
    const int acrossEnd = std::min(m_bColumns ? range.GetY2() : range.GetX2(),
                                   m_bColumns ? table->GetRowCount() : table->GetColumnCount());
    const int count = m_bColumns ? table->GetColumnCount() : table->GetRowCount();
    // The side facing the next line: 3 is the right side, 2 the bottom. A break there means the
    // cell is merged with the one after it.
    const int side = m_bColumns ? 3 : 2;
    const auto cellAt = [&](int along, int across) {
        return m_bColumns ? table->GetCell(along, across) : table->GetCell(across, along);
    };
    const auto minimum = [&](const Table::CCell* cell) {
        return m_bColumns ? cell->GetMinCellWidth() : cell->GetMinCellHeight();
    };
    // Indexed from the first fitted line, so line i is at i - first; an empty span gives an empty
    // list.
    std::vector<int> needed(size_t(std::max(end - first, 0)), 0);
    // Single cells.
    for (int across = acrossFirst; across < acrossEnd; ++across)
        for (int along = first; along < end; ++along) {
            const Table::CCell* cell = cellAt(along, across);
            if (!cell)
                continue;
            if (cell->GetBreak(side)) {
                // Stops on the block's last cell, which has no break on this side; the loop's own
                // increment then steps past it, so no cell of the block counts as single.
                while (along < count && cellAt(along, across) && cellAt(along, across)->GetBreak(side))
                    ++along;
                continue;
            }
            needed[size_t(along - first)] = std::max(needed[size_t(along - first)], minimum(cell));
        }
    // Merged cells: what they need beyond their lines is shared out.
    for (int across = acrossFirst; across < acrossEnd; ++across)
        for (int along = first; along < end; ++along) {
            const Table::CCell* cell = cellAt(along, across);
            if (!cell || !cell->GetBreak(side))
                continue;
            const int blockFirst = along;
            int largest = 0;
            while (along < count && cellAt(along, across) && cellAt(along, across)->GetBreak(side)) {
                largest = std::max(largest, minimum(cellAt(along, across)));
                ++along;
            }
            // A block that runs to the table's edge leaves along at count, one past the last line.
            const int blockLast = std::min(along, count - 1);
            long long sum = 0;
            // Lines of the block beyond the fitted span count with their present size.
            for (int i = blockFirst; i <= blockLast; ++i)
                sum += i < end ? needed[size_t(i - first)] : GetSize(i);
            if (sum < largest) {
                // Two columns needing 100 and 200 under a merged cell needing 360 are 60 short, so
                // each gets 30 more: 130 and 230.
                const int share = int((largest - sum) / (blockLast - blockFirst + 1));
                // Lines past the span have no entry in the list and keep their size.
                for (int i = blockFirst; i <= std::min(blockLast, end - 1); ++i)
                    needed[size_t(i - first)] += share;
            }
        }
    for (int along = first; along < end; ++along)
        SetSize(along, needed[size_t(along - first)]);
    After();
}
