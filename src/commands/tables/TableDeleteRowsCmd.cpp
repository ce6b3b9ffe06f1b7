/*
 * Removes rows through the base class's line handling. Do stores any selection given and calls
 * RemoveLines with true, Redo calls it with false, and Undo brings the removed rows back with
 * ReinsertLines.
 */
#include "commands/tables/TableDeleteRowsCmd.h"

#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableDeleteRowsCmd, TableInsertDeleteRowsCmd)

TableDeleteRowsCmd::TableDeleteRowsCmd(int count, int position, bool)
    : TableInsertDeleteRowsCmd(count, position, false)
{
}

CString TableDeleteRowsCmd::GetDescription(int) const
{
    return LoadResString(1572);
}

void TableDeleteRowsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    RemoveLines(true);
}

void TableDeleteRowsCmd::Undo()
{
    ReinsertLines();
}

void TableDeleteRowsCmd::Redo()
{
    RemoveLines(false);
}
