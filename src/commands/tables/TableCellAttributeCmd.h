#pragma once

#include <functional>

#include "commands/tables/TableCellStateCmd.h"

namespace Table {
class CCell;
}

// Base of the commands that set one property on every cell of a range
// (vertical alignment, orientation, designation, text formatting): the
// states saved before are what Undo restores.
class TableCellAttributeCmd : public TableCellStateCmd
{
    DECLARE_DYNAMIC(TableCellAttributeCmd)

public:
    explicit TableCellAttributeCmd(const Table::CRange& range) : TableCellStateCmd(range) {}

    void Redo() override;

protected:
    virtual void Apply(Table::CCell& cell) = 0;
};
