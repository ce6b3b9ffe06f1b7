#pragma once

#include "commands/tables/TableInsertDeleteRowsCmd.h"

// Deletes rows: the selected ones (count and position -1) or those
// given; undo puts the very same cells back.
class TableDeleteRowsCmd : public TableInsertDeleteRowsCmd
{
    DECLARE_DYNAMIC(TableDeleteRowsCmd)

public:
    // The third argument is not used.
    TableDeleteRowsCmd(int count, int position, bool unused = false);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
    void DecreaseCount() { --m_nCount; }
    void IncreasePosition() { ++m_nPosition; }
    void DecreasePosition() { --m_nPosition; }
};
