#pragma once

#include "commands/tables/TableSnapshotCmd.h"

// Copies a range's first row down over it, or its first column right.
class TableFillCmd : public TableSnapshotCmd
{
    DECLARE_DYNAMIC(TableFillCmd)

public:
    TableFillCmd(bool down, const Table::CRange& range) : TableSnapshotCmd(range), m_bDown(down) {}

    CString GetDescription(int maxLength) const override;

protected:
    void Change(CTableProxy& table, const Table::CRange& range) override;

private:
    bool m_bDown;
};
