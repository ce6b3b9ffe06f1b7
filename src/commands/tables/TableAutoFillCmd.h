#pragma once

#include <memory>

#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CCell.h"
#include "platform/table/CUndoCells.h"

// QuickFill: the source block goes on over the cell selection (the range
// the fill handle was dragged to), as a series or as copies; a smaller
// selection clears the cells it leaves out. The cell selection goes back
// to the source block.
class TableAutoFillCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableAutoFillCmd)

public:
    TableAutoFillCmd(const Table::CRange& source, bool series);
    ~TableAutoFillCmd() override;

    CString GetDescription(int maxLength) const override;
    bool CanUndo() const override { return true; }
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    Table::CRange m_source;
    bool m_bSeries;
    std::unique_ptr<Table::CUndoCells> m_pSnapshot;
};
