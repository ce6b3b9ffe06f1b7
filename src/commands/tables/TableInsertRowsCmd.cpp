/*
 * Inserts rows through the line handling of TableLinesCmd. Redo puts back the lines that Undo
 * stored instead of making new empty ones.
 */
#include "commands/tables/TableInsertRowsCmd.h"

#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableInsertRowsCmd, TableInsertDeleteRowsCmd)

TableInsertRowsCmd::TableInsertRowsCmd(int count, int position, bool insertBefore)
    : TableInsertDeleteRowsCmd(count, position, insertBefore)
{
}

CString TableInsertRowsCmd::GetDescription(int) const
{
    return LoadResString(1628);
}

void TableInsertRowsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    InsertLines(GetUpdateViews());
}

void TableInsertRowsCmd::Undo()
{
    // False: the position and count settled by Do are used as they stand, without reading the
    // selection.
    RemoveLines(false);
}

void TableInsertRowsCmd::Redo()
{
    ReinsertLines();
}
