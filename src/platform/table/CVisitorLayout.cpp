#include "platform/table/CVisitorLayout.h"

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

namespace Table {

void CVisitorLayout::VisitTable(CTable& table)
{
    // An empty table has nothing to draw in its cells.
    if (!table.IsEmpty())
        VisitRange(table, table.GetCellRange());
}

void CVisitorLayout::VisitRange(CTable& table, const CRange& range)
{
    CRange r = range;
    r.Clip(table.GetCellRange());
    for (int y = r.GetY1(); y < r.GetY2(); ++y)
        for (int x = r.GetX1(); x < r.GetX2(); ++x)
            VisitCell(*table.GetCell(x, y));
}

} // namespace Table
