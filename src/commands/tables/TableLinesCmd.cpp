/*
 * Inserts, removes and puts back whole rows or columns, with m_bColumns choosing the axis. A
 * change is bracketed by the BeforeChange and AfterChange hints, and After also fits the object to
 * the table. A position or count worked out from the selection is kept in the command, so later
 * runs work on the same lines. ReinsertLines depends on RemoveLines having filled m_connections.
 */
#include "commands/tables/TableLinesCmd.h"

#include <algorithm>

#include "commands/SelectionHints.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableLinesCmd, TableSelectionCmd)

TableLinesCmd::TableLinesCmd(bool columns, int count, int position, bool insertBefore)
    : m_nCount(count), m_nPosition(position), m_bInsertBefore(insertBefore), m_bColumns(columns)
{
}

TableLinesCmd::~TableLinesCmd() = default;

void TableLinesCmd::After(bool hint)
{
    RelayoutTable();
    if (hint)
        SendRangeHint(Table::CRange(m_activeCell));
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void TableLinesCmd::InsertLines(bool sendHint)
{
    UpdateViews(SelectionHint::BeforeChange);
    CTableProxy* table = GetTable();
    if (!table || m_nCount <= 0) {
        // The views have already been told that a change is starting, so the early exit still
        // sends the closing hint.
        UpdateViews(SelectionHint::AfterChange);
        return;
    }
    m_activeCell = GetActiveCell();
    if (m_nPosition < 0) {
        // A merged cell counts as one: insert beyond its outermost line.
        const Table::CRange range = GetCellRange();
        const int x = std::max(range.GetX1(), 0), y = std::max(range.GetY1(), 0);
        int end = m_bColumns ? x : y;
        // Columns look towards side 0 (before) or 3 (after), rows towards side 1 (before) or 2
        // (after).
        const int side = m_bColumns ? (m_bInsertBefore ? 0 : 3) : (m_bInsertBefore ? 1 : 2);
        table->GetBreakEnd(end, x, y, side);
        // Inserting after a merge whose last row is 4 gives position 5; inserting before one that
        // starts at row 2 gives 2.
        m_nPosition = m_bInsertBefore ? end : end + 1;
    }
    // The line count itself is allowed and appends: with 3 columns, position 7 becomes 3.
    m_nPosition = std::clamp(m_nPosition, 0, m_bColumns ? table->GetColumnCount() : table->GetRowCount());
    (m_bColumns ? m_activeCell.x : m_activeCell.y) = m_nPosition;
    if (m_bColumns) {
        table->InsX(m_nCount, m_nPosition);
    } else {
        table->InsY(m_nCount, m_nPosition);
        table->AllowForGrowthY(m_nPosition, m_nPosition + m_nCount);
    }
    After(sendHint);
}

void TableLinesCmd::RemoveLines(bool fromSelection)
{
    UpdateViews(SelectionHint::BeforeChange);
    CTableProxy* table = GetTable();
    if (fromSelection && table) {
        m_activeCell = GetActiveCell();
        const Table::CRange range = GetCellRange();
        if (m_nPosition < 0)
            m_nPosition = m_bColumns ? range.GetX1() : range.GetY1();
        if (m_nCount < 0)
            m_nCount = m_bColumns ? range.GetWidth() : range.GetHeight();
    }
    if (!table || m_nCount <= 0 || m_nPosition < 0) {
        UpdateViews(SelectionHint::AfterChange);
        return;
    }
    // The engine splits merges reaching into the lines first.
    m_connections.Disconnect(*table, m_bColumns, m_nCount, m_nPosition);
    // The active cell may have lain in the removed lines: with 3 rows left, row 4 becomes 2. An
    // emptied table gives 0.
    if (GetUpdateViews()) {
        CPoint cell = m_activeCell;
        cell.x = std::clamp<int>(cell.x, 0, std::max(table->GetColumnCount() - 1, 0));
        cell.y = std::clamp<int>(cell.y, 0, std::max(table->GetRowCount() - 1, 0));
        m_activeCell = cell;
    }
    // An emptied table has no cell to select, so the range hint is left out.
    After(GetUpdateViews() && !table->IsEmpty());
}

void TableLinesCmd::ReinsertLines()
{
    UpdateViews(SelectionHint::BeforeChange);
    CTableProxy* table = GetTable();
    if (table)
        m_connections.Reconnect(*table);
    After(table && GetUpdateViews());
}
