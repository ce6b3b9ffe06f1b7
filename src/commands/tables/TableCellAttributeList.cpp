/*
 * Captures the formatting of a block's cells in row order, with the table's own fill if asked, and
 * puts it back later. The entries carry no positions: Restore walks the same block in the same
 * order and pairs them by count.
 */
#include "commands/tables/TableCellAttributeList.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"

void TableCellAttributeList::Capture(const TableObject& object, const Table::CRange& block, bool takeTableFill,
                                     bool setAllBorders)
{
    // Earlier contents are dropped first, so the object can be used again; without a table the
    // list stays empty.
    m_cells.clear();
    m_block = block;
    m_bTakeTableFill = takeTableFill;
    m_bSetAllBorders = setAllBorders;
    m_tableFill.reset();
    if (takeTableFill)
        m_tableFill = Table::CopyFill(object.GetBrushFill());
    const CTableProxy* table = object.GetTable();
    if (!table)
        return;
    for (int y = block.GetY1(); y < block.GetY2(); ++y)
        for (int x = block.GetX1(); x < block.GetX2(); ++x)
            if (const Table::CCell* cell = table->GetCell(x, y))
                m_cells.push_back(std::make_unique<TableCellAttribute>(*cell, setAllBorders));
}

void TableCellAttributeList::Restore(TableObject& object) const
{
    if (m_bTakeTableFill)
        object.SetBrushFill(m_tableFill.get());
    CTableProxy* table = object.GetTable();
    if (!table)
        return;
    // Missing cells took no entry in Capture and use none here, so the pairing holds while the
    // same cells exist.
    size_t next = 0;
    for (int y = m_block.GetY1(); y < m_block.GetY2(); ++y)
        for (int x = m_block.GetX1(); x < m_block.GetX2(); ++x)
            if (Table::CCell* cell = table->GetCell(x, y); cell && next < m_cells.size())
                m_cells[next++]->Apply(*cell);
}
