#pragma once

#include "commands/tables/TableInsertDeleteRowsCmd.h"

// Inserts rows before or after the selected cells (position -1) or at a
// position; undo takes the very same rows out again.
class TableInsertRowsCmd : public TableInsertDeleteRowsCmd
{
    DECLARE_DYNAMIC(TableInsertRowsCmd)

public:
    TableInsertRowsCmd(int count, int position, bool insertBefore);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    // False once the count has dropped to nothing: the tool then drops it.
    bool DecreaseCount() { return --m_nCount > 0; }
};
