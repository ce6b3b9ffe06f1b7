#pragma once

namespace Table {

class CCell;
class CRange;
class CTable;

// Walks a table's cells for drawing and for gathering facts. VisitTable
// walks the whole grid through VisitRange, which hands every real cell of
// the range, row by row, to VisitCell; cells covered by a merge come too,
// for the visitor to skip or not.
class CVisitorLayout
{
public:
    virtual ~CVisitorLayout() = default;

    virtual void VisitTable(CTable& table);
    virtual void VisitRange(CTable& table, const CRange& range);
    virtual void VisitCell(CCell& cell) {}
};

} // namespace Table
