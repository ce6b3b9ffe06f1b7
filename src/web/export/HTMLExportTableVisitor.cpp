/*
 * Hands the text column of each visited cell to the page visitor, along with the table.
 */
#include "web/export/HTMLExportTableVisitor.h"

#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "web/export/HTMLExportVisitor.h"

HTMLExportTableVisitor::HTMLExportTableVisitor(HTMLExportVisitor& visitor, TableObject& table)
    : m_visitor(visitor), m_table(table)
{
}

void HTMLExportTableVisitor::VisitCell(Table::CCell& cell)
{
    // Cells that report IsBrokenInto or are not a TableCellProxy write nothing.
    if (cell.IsBrokenInto() || !dynamic_cast<TableCellProxy*>(&cell))
        return;
    if (Story::CColumn* column = cell.GetColumn())
        m_visitor.WriteTextColumn(&m_table, column);
}
