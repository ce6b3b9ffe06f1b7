/*
 * Relocates the cells of each table in a document. The walk hands every cell that exists to
 * VisitCell, which a derived class can override to do something else with it.
 */
#include "tables/TableRelocator.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "platform/table/CExpression.h"

TableRelocator::TableRelocator()
{
    // Done on construction, so that the locale is renewed before the first cell is relocated.
    Table::CExpression::UpdateLocale();
}

int TableRelocator::VisitTableObject(TableObject* object)
{
    CTableProxy* table = object ? object->GetTable() : nullptr;
    if (!table)
        return 0;
    for (int y = 0; y < table->GetRowCount(); ++y)
        for (int x = 0; x < table->GetColumnCount(); ++x)
            if (Table::CCell* cell = table->GetCell(x, y))
                VisitCell(*cell);
    return 0;
}

void TableRelocator::VisitCell(Table::CCell& cell)
{
    cell.Relocate();
}

void TableRelocator::RelocateDocument(IDornelDoc* document)
{
    TableRelocator relocator;
    relocator.VisitDocument(document);
}
