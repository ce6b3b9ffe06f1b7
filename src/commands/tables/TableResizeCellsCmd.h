#pragma once

#include "commands/tables/TableSelectionCmd.h"

// Moves one column (or row) line of the table, as a divider drag does;
// with keepNext the line after it stays, so only its two neighbours change.
class TableResizeCellsCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableResizeCellsCmd)

public:
    TableResizeCellsCmd(bool columns, int line, int position, bool keepNext);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    void SetLine(int line, int position);

    bool m_bColumns;
    bool m_bKeepNext;
    int m_nLine;
    int m_nPosition;
    int m_nOldPosition = 0;
    int m_nOldNextPosition = 0;
};
