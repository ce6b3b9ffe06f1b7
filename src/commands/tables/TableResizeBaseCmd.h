#pragma once

#include <vector>

#include "commands/tables/TableCellStateCmd.h"

// Base of the commands that change the widths of a range's columns or the
// heights of its rows. The sizes saved at the first Do serve every Undo.
class TableResizeBaseCmd : public TableCellStateCmd
{
    DECLARE_DYNAMIC(TableResizeBaseCmd)

public:
    TableResizeBaseCmd(bool columns, const Table::CRange& range);
    ~TableResizeBaseCmd() override;

    void Undo() override;

protected:
    void SaveSizes();
    // The range's first and end column (or row).
    void GetSpan(int& first, int& end) const;
    int GetSize(int index) const;
    void SetSize(int index, int size);
    // Hint 6; the relayout and hints 7 and 17.
    void Before();
    void After();

    bool m_bColumns;

private:
    std::vector<int> m_savedSizes;
    bool m_bSaved = false;
};
