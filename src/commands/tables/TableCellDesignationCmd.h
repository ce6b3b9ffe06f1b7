#pragma once

#include "commands/tables/TableCellAttributeCmd.h"


// Makes every cell of the range a header or a data cell.
class TableCellDesignationCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellDesignationCmd)

public:
    TableCellDesignationCmd(int value, const Table::CRange& range) : TableCellAttributeCmd(range), m_value(value) {}

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    int m_value;
};
