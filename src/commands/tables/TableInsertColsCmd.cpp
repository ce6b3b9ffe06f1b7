/*
 * Inserts columns through the base class's line handling. Only Do calls InsertLines; Undo takes
 * the columns out with RemoveLines, and Redo puts those back with ReinsertLines rather than
 * inserting new ones.
 */
#include "commands/tables/TableInsertColsCmd.h"

#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableInsertColsCmd, TableInsertDeleteColsCmd)

TableInsertColsCmd::TableInsertColsCmd(int count, int position, bool insertBefore)
    : TableInsertDeleteColsCmd(count, position, insertBefore)
{
}

CString TableInsertColsCmd::GetDescription(int) const
{
    return LoadResString(1627);
}

void TableInsertColsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    InsertLines(true);
}

void TableInsertColsCmd::Undo()
{
    RemoveLines(false);
}

void TableInsertColsCmd::Redo()
{
    ReinsertLines();
}
