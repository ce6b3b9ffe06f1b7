#pragma once

#include <memory>

#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CCell.h"
#include "platform/table/CUndoCells.h"

namespace Table {
class TableFormat;
}

// Gives a table another named table format; undo brings back the old
// format and the cells as they were.
class ChangeTableFormatCmd : public TableSelectionCmd
{
    DECLARE_DYNAMIC(ChangeTableFormatCmd)

public:
    // Null: no format. With apply the cells take the format's styles.
    ChangeTableFormatCmd(const Table::TableFormat* format, bool apply);
    ~ChangeTableFormatCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    void Exchange(const Table::TableFormat* format);

    std::unique_ptr<Table::TableFormat> m_newFormat;
    std::unique_ptr<Table::TableFormat> m_oldFormat;
    bool m_bApply;
    Table::CRange m_range;
    Table::CUndoCells m_snapshot;
};
