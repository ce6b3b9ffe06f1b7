/*
 * Removes columns through the base class's line handling. Do stores any selection given and calls
 * RemoveLines with true, Redo calls it with false, and Undo brings the removed columns back with
 * ReinsertLines.
 */
#include "commands/tables/TableDeleteColsCmd.h"

#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableDeleteColsCmd, TableInsertDeleteColsCmd)

TableDeleteColsCmd::TableDeleteColsCmd(int count, int position, bool)
    : TableInsertDeleteColsCmd(count, position, false)
{
}

CString TableDeleteColsCmd::GetDescription(int) const
{
    return LoadResString(1571);
}

void TableDeleteColsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    RemoveLines(true);
}

void TableDeleteColsCmd::Undo()
{
    ReinsertLines();
}

void TableDeleteColsCmd::Redo()
{
    RemoveLines(false);
}
