#pragma once

#include "platform/table/CCell.h"

class TableObject;

// The program's table cell: the engine's cell, shown by the table object
// that is its table's frame, with a name of its own for the HTML code
// items of its column.
class TableCellProxy : public Table::CCell
{
public:
    explicit TableCellProxy(Table::CTable* table) : Table::CCell(table) {}
    TableCellProxy(const TableCellProxy& other) = default;
    ~TableCellProxy() override = default;

    Kernel::CPtr<Table::CCell> Clone() const override;

    // The table object, so that the cell's column finds the text object it
    // is shown in.
    Story::CFrame* GetParentFrame() const override;
    TableObject* GetTableObject() const;
    // "<table name> <cell tag>", the tag alone for a table without a name.
    CString GetDisplayName() const;
};
