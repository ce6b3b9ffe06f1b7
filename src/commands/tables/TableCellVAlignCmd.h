#pragma once

#include "commands/tables/TableCellAttributeCmd.h"


// Aligns the text of every cell of the range vertically.
class TableCellVAlignCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellVAlignCmd)

public:
    TableCellVAlignCmd(int value, const Table::CRange& range) : TableCellAttributeCmd(range), m_value(value) {}

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    int m_value;
};
