#pragma once

#include "commands/tables/TableSnapshotCmd.h"

// Clears the text, or the text and formatting, of a range (the cell
// selection when empty).
class TableClearCmd : public TableSnapshotCmd
{
    DECLARE_DYNAMIC(TableClearCmd)

public:
    TableClearCmd(bool textAndFormatting, const Table::CRange& range)
        : TableSnapshotCmd(range), m_bTextAndFormatting(textAndFormatting)
    {
    }

    CString GetDescription(int maxLength) const override;

protected:
    void Change(CTableProxy& table, const Table::CRange& range) override;

private:
    bool m_bTextAndFormatting;
};
