#pragma once

#include "commands/tables/TableResizeBaseCmd.h"

// Fits the range's columns (or rows) to the smallest size their cells'
// contents need; merged cells share what they need beyond their columns
// among them.
class TableAutofitCellsCmd : public TableResizeBaseCmd
{
    DECLARE_DYNAMIC(TableAutofitCellsCmd)

public:
    TableAutofitCellsCmd(bool columns, const Table::CRange& range);

    CString GetDescription(int maxLength) const override;
    void Redo() override;
};
