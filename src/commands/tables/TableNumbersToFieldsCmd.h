#pragma once

#include "commands/tables/TableCellAttributeCmd.h"

// Turns the plain numbers typed into cells of the range into formulas of
// the same number, which show the value through the cell's number format.
class TableNumbersToFieldsCmd : public TableCellAttributeCmd
{
    DECLARE_DYNAMIC(TableNumbersToFieldsCmd)

public:
    explicit TableNumbersToFieldsCmd(const Table::CRange& range) : TableCellAttributeCmd(range) { SetSavesInput(true); }

    CString GetDescription(int maxLength) const override;

    // A cell holding a plain number and no formula; its number out.
    static bool IsPlainNumber(const Table::CCell& cell, double& number);
    // The formula standing for the number.
    static CString FormulaFor(double number);

protected:
    void Apply(Table::CCell& cell) override;
};
