#pragma once

#include "commands/SelectionCmd.h"
#include "platform/table/CRange.h"

namespace Table {
class CUndoCells;
}
class TableObject;
class CTableProxy;

// Base of every undoable change of a table's cells, rows, columns, sizes,
// formats or row order. The table, its object and the range are looked up
// afresh from the stored selection on every Do, Undo and Redo.
class TableSelectionCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(TableSelectionCmd)

public:
    TableSelectionCmd();
    ~TableSelectionCmd() override;

    // The stored copy always owns a table cell selection.
    void SetSelection(const Selection& selection) override;

    TableObject* GetTableObject() const;
    CTableProxy* GetTable() const;
    // The stored cell selection's range (empty without one).
    Table::CRange GetCellRange() const;
    // The stored cell selection's current cell.
    CPoint GetActiveCell() const;
    // To the document the stored selection names, whatever the
    // update-views flag says.
    void SendTableHint(LONG hint, CObject* object);
    // Hint 38: the tool selects the range.
    void SendRangeHint(const Table::CRange& range);
    // The object takes the table's size, is composed and redrawn.
    void RelayoutTable();
    // Brings the table to the counts with unrecorded insert and delete
    // commands; with growOnly nothing is deleted.
    void ResizeTable(int columns, int rows, bool growOnly);
    // Exchanges the table's cells with the snapshot's: what Undo and Redo
    // of the snapshot commands do.
    void SwapSnapshot(Table::CUndoCells& snapshot);
};
