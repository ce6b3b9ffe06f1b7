#pragma once

#include "commands/tables/TableInsertDeleteColsCmd.h"

// Deletes columns: the selected ones (count and position -1) or those
// given; undo puts the very same cells back.
class TableDeleteColsCmd : public TableInsertDeleteColsCmd
{
    DECLARE_DYNAMIC(TableDeleteColsCmd)

public:
    // The third argument is not used.
    TableDeleteColsCmd(int count, int position, bool unused = false);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void DecreaseCount() { --m_nCount; }
    void IncreasePosition() { ++m_nPosition; }
    void DecreasePosition() { --m_nPosition; }
};
