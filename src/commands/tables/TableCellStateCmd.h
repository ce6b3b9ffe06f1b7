#pragma once

#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellStates.h"

// Base of the table commands that undo by restoring the saved states of
// their cells. A range whose first column is negative stands for the cell
// selection stored at Do.
class TableCellStateCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableCellStateCmd)

public:
    explicit TableCellStateCmd(const Table::CRange& range);
    ~TableCellStateCmd() override;

    void Undo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    Table::CRange GetRange() const;

protected:
    void SaveStates();
    // The commands that change what cells hold save it for Undo too.
    void SetSavesInput(bool saves) { m_bSavesInput = saves; }

private:
    Table::CCellStates m_states;
    bool m_bSavesInput = false;
    Table::CRange m_range;
};
