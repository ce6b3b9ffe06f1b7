#pragma once

#include "commands/tables/TableSelectionCmd.h"
#include "platform/mfc/CPoint.h"
#include "platform/table/CCell.h"
#include "platform/table/CConnections.h"

// What the row and the column insert and delete commands share: the count,
// the position, the cells taken out by the last removal and the cell to
// select afterwards. `columns` says which lines the command moves.
class TableLinesCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableLinesCmd)

public:
    TableLinesCmd(bool columns, int count, int position, bool insertBefore);
    ~TableLinesCmd() override;

    int GetCount() const { return m_nCount; }
    int GetPosition() const { return m_nPosition; }
    bool IsColumns() const { return m_bColumns; }
    // The tool grows or shrinks a live command while an add button is
    // dragged: it undoes it, adjusts it and runs Do again.
    void IncreaseCount() { ++m_nCount; }

protected:
    // New empty lines at the position (worked out from the cell selection
    // when negative).
    void InsertLines(bool sendHint);
    // Takes the lines out, keeping them for ReinsertLines; a negative count
    // or position is taken from the cell selection on the first call.
    void RemoveLines(bool fromSelection);
    void ReinsertLines();

    int m_nCount;
    int m_nPosition;
    bool m_bInsertBefore;
    Table::CConnections m_connections;
    CPoint m_activeCell;

private:
    void After(bool hint);
    bool m_bColumns;
};
