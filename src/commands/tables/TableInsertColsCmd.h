#pragma once

#include "commands/tables/TableInsertDeleteColsCmd.h"

// Inserts columns before or after the selected cells (position -1) or at a
// position; undo takes the very same columns out again.
class TableInsertColsCmd : public TableInsertDeleteColsCmd
{
    DECLARE_DYNAMIC(TableInsertColsCmd)

public:
    TableInsertColsCmd(int count, int position, bool insertBefore);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    // False once the count has dropped to nothing: the tool then drops it.
    bool DecreaseCount() { return --m_nCount > 0; }
};
