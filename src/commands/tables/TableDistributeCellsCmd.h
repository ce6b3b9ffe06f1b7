#pragma once

#include "commands/tables/TableResizeBaseCmd.h"

// Makes the range's columns (or rows) equal, sharing out their total; the
// remainder of the division is dropped.
class TableDistributeCellsCmd : public TableResizeBaseCmd
{
    DECLARE_DYNAMIC(TableDistributeCellsCmd)

public:
    TableDistributeCellsCmd(bool columns, const Table::CRange& range);

    CString GetDescription(int maxLength) const override;
    void Redo() override;
};
