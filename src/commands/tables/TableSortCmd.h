#pragma once

#include <vector>

#include "commands/tables/TableSelectionCmd.h"

class ITableSortDlg;

// Reorders a table's rows by up to three key columns, or its columns by
// up to three key rows, as the sort sheet asks; undo applies the inverse
// order.
class TableSortCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableSortCmd)

public:
    TableSortCmd();
    ~TableSortCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The sort itself, given the sheet's answers (Do asks the sheet).
    void Sort(const ITableSortDlg& choice);
    const std::vector<int>& GetOrder() const { return m_order; }
    // The selection, or the whole table for one cell, cut to the table.
    Table::CRange GetSortRange() const;

private:
    void Apply(const std::vector<int>& order);
    // Plain numbers that carry a number format become formulas showing
    // them, so that the format applies.
    void ConvertFormattedNumbers();

    std::vector<int> m_order;
    bool m_bRows = true;
    int m_nFirst = 0;
    int m_nEnd = 0;
};
