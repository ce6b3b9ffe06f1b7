#pragma once

#include "commands/tables/TableLinesCmd.h"

// Base of the commands that insert or delete whole rows.
class TableInsertDeleteRowsCmd : public TableLinesCmd
{
    DECLARE_DYNAMIC(TableInsertDeleteRowsCmd)

public:
    TableInsertDeleteRowsCmd(int count, int position, bool insertBefore)
        : TableLinesCmd(false, count, position, insertBefore)
    {
    }
};
