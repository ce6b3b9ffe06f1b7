#pragma once

#include "commands/tables/TableCellAttributeCmd.h"


// Turns the text of every cell of the range; the angle in hundredths of a degree.
class TableCellOrientationCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableCellOrientationCmd)

public:
    TableCellOrientationCmd(int value, const Table::CRange& range) : TableCellAttributeCmd(range), m_value(value) {}

    CString GetDescription(int maxLength) const override;

protected:
    void Apply(Table::CCell& cell) override;

private:
    int m_value;
};
