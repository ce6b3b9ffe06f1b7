#pragma once

#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/table/CCell.h"

class TableObject;

// The program's table cell: the engine's cell, shown by the table object
// that is its table's frame, with a name of its own and the HTML code items
// the web export writes before, in and after the cell.
class TableCellProxy : public Table::CCell, public HTMLAnnotationListOwner
{
public:
    explicit TableCellProxy(Table::CTable* table);
    // A copy keeps the cell's code items: tables are copied for undo.
    TableCellProxy(const TableCellProxy& other) = default;
    ~TableCellProxy() override = default;

    Kernel::CPtr<Table::CCell> Clone() const override;

    // The table object, so that the cell's column finds the text object it
    // is shown in.
    Story::CFrame* GetParentFrame() const override;
    TableObject* GetTableObject() const;
    // "<table name> <cell tag>", the tag alone for a table without a name.
    CString GetDisplayName() const;
    // The display name.
    void GetAnnotationOwnerDescription(CString& text) const override;
};
