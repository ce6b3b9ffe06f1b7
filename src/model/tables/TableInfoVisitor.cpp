/*
 * Sets the caller's flag once a cell has something to draw. The walk over the table stops there,
 * and a flag already set on entry visits no cell.
 */
#include "model/tables/TableInfoVisitor.h"

#include "platform/gdi/fills/CFill.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

void TableInfoVisitor::VisitTable(Table::CTable& table)
{
    if (table.IsEmpty())
        return;
    // Every place, for the closing row's and column's borders.
    for (auto it = table.cell_begin(); it != table.cell_end() && !m_bVisible; ++it)
        VisitCell(**it);
}

void TableInfoVisitor::VisitCell(Table::CCell& cell)
{
    CPoint from, to;
    for (int side = 0; side < 2; ++side)
        if (cell.GetBorder(side).IsVisible() && cell.GetOwnBorderLine(side, from, to))
            m_bVisible = true;
    // Borders are tested before this return because edge cells can carry them; only fill and text
    // are skipped.
    if (cell.IsHiddenEdgeCell() || cell.IsBrokenInto())
        return;
    if ((cell.GetBrushFill() && !cell.GetBrushFill()->IsNone()) || cell.HasText())
        m_bVisible = true;
}
