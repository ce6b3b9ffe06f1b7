#pragma once

#include "commands/tables/TableSelectionCmd.h"

// Puts the selected cells on the clipboard, as cells and as text.
class TableCopyCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableCopyCmd)

public:
    CString GetDescription(int maxLength) const override;
    void Undo() override {}
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
};
