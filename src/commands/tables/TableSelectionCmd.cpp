/*
 * Gives table commands their access to the selected table, its cells and its views. The lookups
 * start from the stored selection and return null or empty values if something is absent, so
 * callers test the result. ResizeTable runs insert and delete commands, themselves derived from
 * this class, on a copy of that selection. SwapSnapshot and RelayoutTable serve the commands once
 * cells or sizes have changed.
 */
#include "commands/tables/TableSelectionCmd.h"

#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"
#include "commands/tables/TableRangeHint.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"
#include "model/tables/TableObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/table/CSelection.h"
#include "platform/table/CUndoCells.h"

IMPLEMENT_DYNAMIC(TableSelectionCmd, SelectionCmd)

TableSelectionCmd::TableSelectionCmd() = default;
TableSelectionCmd::~TableSelectionCmd() = default;

void TableSelectionCmd::SetSelection(const Selection& selection)
{
    SelectionCmd::SetSelection(selection);
    // Works on the stored copy, so it has to follow the base call that makes it; the caller's
    // selection is not altered.
    GetSelection()->EnsureTableSelection();
}

TableObject* TableSelectionCmd::GetTableObject() const
{
    // Null unless the selection yields a single object and that object is a table.
    return dynamic_cast<TableObject*>(GetSingleObject());
}

CTableProxy* TableSelectionCmd::GetTable() const
{
    TableObject* object = GetTableObject();
    return object ? object->GetTable() : nullptr;
}

Table::CRange TableSelectionCmd::GetCellRange() const
{
    Selection* selection = GetSelection();
    if (!selection || !selection->GetTableSelection())
        return Table::CRange();
    return selection->GetTableSelection()->GetRange();
}

CPoint TableSelectionCmd::GetActiveCell() const
{
    Selection* selection = GetSelection();
    if (!selection || !selection->GetTableSelection())
        return CPoint();
    return selection->GetTableSelection()->GetCurrent();
}

void TableSelectionCmd::SendTableHint(LONG hint, CObject* object)
{
    Selection* selection = GetSelection();
    if (selection && selection->GetDocument())
        selection->GetDocument()->UpdateAllViews(nullptr, hint, object);
}

// The hint object lives on the stack for the length of this call, so a view must copy the range
// and not keep the pointer.
void TableSelectionCmd::SendRangeHint(const Table::CRange& range)
{
    TableRangeHint hint(range);
    SendTableHint(TableRangeHint::kHint, &hint);
}

void TableSelectionCmd::RelayoutTable()
{
    TableObject* object = GetTableObject();
    CTableProxy* table = GetTable();
    if (!object || !table)
        return;
    const CRect box = table->GetBBox();
    // An empty table has no useful box, so the object keeps its former size.
    if (!table->IsEmpty())
        object->SetSize(CSize(box.Width(), box.Height()));
    object->Recompose();
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    object->RecalcWrapOutline();
}

// Settles the columns first and then the rows, adding or removing at the far end. Going from 3
// columns to 5 inserts 2 at position 3; going from 5 to 3 deletes 2 from position 3 on, unless
// growOnly is set.
void TableSelectionCmd::ResizeTable(int columns, int rows, bool growOnly)
{
    Selection* selection = GetSelection();
    CTableProxy* table = GetTable();
    if (!selection || !table)
        return;
    // Run directly on a copy of the stored selection: not recorded.
    const auto run = [&](TableSelectionCmd* command) {
        Kernel::CPtr<TableSelectionCmd> held(command);
        // With the flag off the inner command does not send its range hint, so the tool's cell
        // selection is left to the calling command.
        command->SetUpdateViews(false);
        Selection copy(*selection);
        command->Do(&copy);
    };
    int current = table->GetColumnCount();
    if (current < columns)
        run(new TableInsertColsCmd(columns - current, current, false));
    else if (!growOnly && columns < current)
        run(new TableDeleteColsCmd(current - columns, columns, false));
    // From here on the variable holds the row count, read after the columns have changed.
    current = table->GetRowCount();
    if (current < rows)
        run(new TableInsertRowsCmd(rows - current, current, false));
    else if (!growOnly && rows < current)
        run(new TableDeleteRowsCmd(current - rows, rows, false));
}

// Restoring puts the cells it overwrites into replaced, which then becomes the snapshot. The same
// call therefore serves Undo and Redo in turn; an empty snapshot changes nothing.
void TableSelectionCmd::SwapSnapshot(Table::CUndoCells& snapshot)
{
    CTableProxy* table = GetTable();
    if (!table || snapshot.IsEmpty())
        return;
    Table::CUndoCells replaced;
    snapshot.RestoreCells(*table, &replaced);
    snapshot.swap(replaced);
}
