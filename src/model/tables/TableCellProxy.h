#pragma once

#include <memory>

#include "platform/table/CCell.h"

class NodeAnnotations;
class TableObject;

// The program's table cell: the engine's cell, shown by the table object
// that is its table's frame, with a name of its own and the HTML code items
// the web export writes before, in and after the cell.
class TableCellProxy : public Table::CCell
{
public:
    explicit TableCellProxy(Table::CTable* table);
    // A copy keeps the cell's code items: tables are copied for undo.
    TableCellProxy(const TableCellProxy& other);
    TableCellProxy& operator=(const TableCellProxy&) = delete;
    ~TableCellProxy() override;

    Kernel::CPtr<Table::CCell> Clone() const override;

    // The table object, so that the cell's column finds the text object it
    // is shown in.
    Story::CFrame* GetParentFrame() const override;
    TableObject* GetTableObject() const;
    // "<table name> <cell tag>", the tag alone for a table without a name.
    CString GetDisplayName() const;
    // The cell's code items (their description is the display name); never
    // null.
    NodeAnnotations& GetAnnotationPart() { return *m_pAnnotations; }
    const NodeAnnotations& GetAnnotationPart() const { return *m_pAnnotations; }

private:
    std::unique_ptr<NodeAnnotations> m_pAnnotations;
};
