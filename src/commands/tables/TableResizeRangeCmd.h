#pragma once

#include "commands/tables/TableResizeBaseCmd.h"

// Gives every column (or row) of the range one width (or height).
class TableResizeRangeCmd : public TableResizeBaseCmd
{
    DECLARE_DYNAMIC(TableResizeRangeCmd)

public:
    TableResizeRangeCmd(bool columns, int size, const Table::CRange& range);

    CString GetDescription(int maxLength) const override;
    void Redo() override;

private:
    int m_nSize;
};
