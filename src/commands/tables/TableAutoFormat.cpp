/*
 * Works on its own clone of a table format and applies it cell by cell over a half-open range.
 * ApplyToTable works out a designation from the row, while ApplyToCalendar passes on the one the
 * cell has; both end in ApplyToCell, which puts back the fills or borders that are to be kept.
 */
#include "commands/tables/TableAutoFormat.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormat.h"

TableAutoFormat::TableAutoFormat(const Table::TableFormat& format) : m_format(format.Clone()) {}

TableAutoFormat::~TableAutoFormat() = default;

void TableAutoFormat::ApplyToCell(Table::CCell& cell, CPoint at, CSize tableSize, int designation) const
{
    // The style sets the left and top borders (the others are the
    // neighbours'), so those two are the ones to keep.
    std::unique_ptr<VorelGDI::CFill> fill = Table::CopyFill(cell.GetBrushFill());
    // Copies, not references: ApplyTo writes to the cell's own borders, and the old values are
    // needed afterwards.
    const Table::CCellBorder left = cell.GetBorder(0);
    const Table::CCellBorder top = cell.GetBorder(1);
    cell.SetDesignation(designation);
    m_format->GetCellFormatFor(at, tableSize, designation).ApplyTo(cell);
    if (m_bKeepFills)
        cell.SetBrushFill(fill.get());
    if (m_bKeepBorders) {
        cell.GetBorder(0) = left;
        cell.GetBorder(1) = top;
    }
}

void TableAutoFormat::ApplyToTable(TableObject& object, const Table::CRange& range) const
{
    CTableProxy* table = object.GetTable();
    if (!table)
        return;
    const int rows = table->GetRowCount();
    // The size and row positions are those of the whole table, even when the range is only a part
    // of it.
    const CSize size(table->GetColumnCount(), rows);
    for (int y = range.GetY1(); y < range.GetY2(); ++y) {
        int designation = Table::Designation::Body;
        // With 10 rows, one header row and one footer row, row 0 is header, rows 1 to 8 are body
        // and row 9 is footer. The header is tested first, so it wins in a table too short for
        // both.
        if (y < m_format->GetHeaderRows())
            designation = Table::Designation::Header;
        else if (y >= rows - m_format->GetFooterRows())
            designation = Table::Designation::Footer;
        for (int x = range.GetX1(); x < range.GetX2(); ++x)
            if (Table::CCell* cell = table->GetCell(x, y))
                ApplyToCell(*cell, CPoint(x, y), size, designation);
    }
}

void TableAutoFormat::ApplyToCalendar(TableObject& object, const Table::CRange& range) const
{
    CTableProxy* table = object.GetTable();
    if (!table)
        return;
    for (int y = range.GetY1(); y < range.GetY2(); ++y)
        for (int x = range.GetX1(); x < range.GetX2(); ++x)
            if (Table::CCell* cell = table->GetCell(x, y))
                ApplyToCell(*cell, CPoint(x, y), CSize(table->GetColumnCount(), table->GetRowCount()),
                            cell->GetDesignation());
}
