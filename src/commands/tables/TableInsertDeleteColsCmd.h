#pragma once

#include "commands/tables/TableLinesCmd.h"

// Base of the commands that insert or delete whole columns.
class TableInsertDeleteColsCmd : public TableLinesCmd
{
    DECLARE_DYNAMIC(TableInsertDeleteColsCmd)

public:
    TableInsertDeleteColsCmd(int count, int position, bool insertBefore)
        : TableLinesCmd(true, count, position, insertBefore)
    {
    }
};
