#pragma once

#include "platform/table/CVisitorLayout.h"

class HTMLExportVisitor;
class TableObject;
namespace Table {
class CCell;
} // namespace Table

// Writes each cell's text of a table object as its own positioned text
// column (the object writer's column writer with the text frame writer);
// no HTML table is written. The table engine calls VisitCell for every
// cell; cells inside merges write nothing.
class HTMLExportTableVisitor : public Table::CVisitorLayout
{
public:
    HTMLExportTableVisitor(HTMLExportVisitor& visitor, TableObject& table);

    void VisitCell(Table::CCell& cell) override;

private:
    HTMLExportVisitor& m_visitor;
    TableObject& m_table;
};
