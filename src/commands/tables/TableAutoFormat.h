#pragma once

#include <memory>

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CPoint.h"
#include "platform/table/CRange.h"

class TableObject;
namespace Table {
class CCell;
class TableFormat;
}

// A table format applied to a block of cells: each cell takes the cell
// style of its designation. The two options keep the cells' own fills or
// borders where the style would replace them.
class TableAutoFormat : public Kernel::CRefCount
{
public:
    explicit TableAutoFormat(const Table::TableFormat& format);
    ~TableAutoFormat() override;

    void SetKeepFills(bool keep) { m_bKeepFills = keep; }
    bool IsKeepFills() const { return m_bKeepFills; }
    void SetKeepBorders(bool keep) { m_bKeepBorders = keep; }
    bool IsKeepBorders() const { return m_bKeepBorders; }

    // An ordinary table: the cells are designated by their rows (header,
    // body, footer of the whole table) first.
    void ApplyToTable(TableObject& object, const Table::CRange& range) const;
    // A calendar's cells keep the designations its builder gave them.
    void ApplyToCalendar(TableObject& object, const Table::CRange& range) const;

    const Table::TableFormat& GetFormat() const { return *m_format; }

private:
    // The cell at that place of a table of that size.
    void ApplyToCell(Table::CCell& cell, CPoint at, CSize tableSize, int designation) const;

    std::unique_ptr<Table::TableFormat> m_format;
    bool m_bKeepFills = false;
    bool m_bKeepBorders = false;
};
