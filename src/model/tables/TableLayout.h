#pragma once

#include "model/text/BaseLayout.h"

class TableObject;
namespace Table {
class CCell;
}

// The layout of a table cell's story. It knows its cell, and through the
// cell's table the table object that shows the cell's column; text that no
// longer fits asks that object to grow.
class TableLayout : public BaseLayout
{
    DECLARE_DYNAMIC(TableLayout)
public:
    // The owner is the cell the engine makes the layout for (may be null).
    explicit TableLayout(Table::CCell* owner = nullptr) : m_pCell(owner) {}
    ~TableLayout() override = default;

    Table::CCell* GetCell() const { return m_pCell; }
    void SetCell(Table::CCell* cell) { m_pCell = cell; }
    TableObject* GetTableObject() const;

    DrawObject* GetObjectForColumn(Story::CColumn* column, void* unused) override;
    // The rectangle is in the cell's text coordinates.
    void InvalidateColumnArea(void* view, int a, int b, Story::CColumn* column, const CRect& rect) override;
    // Cell text never shrinks to fit: the row grows instead.
    bool CanTextAutoFit() const override { return false; }
    void OnUncompose() override;
    void OnComposed(Story::CColumn* column) override;

private:
    Table::CCell* m_pCell;
};
