#pragma once

#include <memory>
#include <vector>

#include "commands/tables/TableCellAttribute.h"
#include "platform/table/CRange.h"

class TableObject;

// The formatting of a block of cells (and, when asked, the table object's
// own fill), taken to be put back into the same cells.
class TableCellAttributeList
{
public:
    TableCellAttributeList() = default;
    TableCellAttributeList(const TableCellAttributeList&) = delete;
    TableCellAttributeList& operator=(const TableCellAttributeList&) = delete;

    // Rows outer, columns inner; places without a cell (inside merges) are
    // skipped and skipped again when put back.
    void Capture(const TableObject& object, const Table::CRange& block, bool takeTableFill, bool setAllBorders);
    void Restore(TableObject& object) const;

    const Table::CRange& GetBlock() const { return m_block; }
    bool IsEmpty() const { return m_cells.empty() && !m_bTakeTableFill; }

private:
    std::vector<std::unique_ptr<TableCellAttribute>> m_cells;
    Table::CRange m_block;
    bool m_bTakeTableFill = false;
    bool m_bSetAllBorders = false;
    std::unique_ptr<VorelGDI::CFill> m_tableFill;
};
