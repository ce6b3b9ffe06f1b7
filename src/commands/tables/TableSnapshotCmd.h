#pragma once

#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CCell.h"
#include "platform/table/CUndoCells.h"

// Base of clear and fill: Do stores the range's cells and changes them;
// Undo and Redo each exchange the table's cells with the stored ones.
class TableSnapshotCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(TableSnapshotCmd)

public:
    explicit TableSnapshotCmd(const Table::CRange& range) : m_range(range) {}

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const Table::CRange& GetRange() const { return m_range; }

protected:
    virtual void Change(CTableProxy& table, const Table::CRange& range) = 0;

private:
    Table::CRange m_range;
    Table::CUndoCells m_snapshot;
};
