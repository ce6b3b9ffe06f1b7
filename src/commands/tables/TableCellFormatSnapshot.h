#pragma once

#include "commands/tables/TableCellAttributeList.h"

// What a table format command puts back on Undo: the cells' formatting and,
// when asked, the table object's own fill.
class TableCellFormatSnapshot
{
public:
    // Replaces the record with the formatting of every cell of the range.
    void Save(const TableObject& object, const Table::CRange& range, bool takeTableFill, bool setAllBorders)
    {
        m_cells.Capture(object, range, takeTableFill, setAllBorders);
    }
    void Restore(TableObject& object) const { m_cells.Restore(object); }

private:
    TableCellAttributeList m_cells;
};
