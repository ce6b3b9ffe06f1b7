#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/table/CVisitorLayout.h"

class HTMLExportVisitor;
class TableCellProxy;
class TableObject;
namespace Table {
class CCell;
class CCellBorder;
} // namespace Table

// Writes a table object as a real HTML table, absolutely positioned at the
// object's place: a "tr" a row and a "td" a cell (merged cells as rowspan
// and colspan), cell sizes in percent of the table, padding, borders,
// vertical alignment and backgrounds as CSS, and each cell's text through
// the simple text writer.
class HTMLExportSimpleTableVisitor : public Table::CVisitorLayout
{
public:
    // With noRows no "tr" tags are written (a single cell on its own).
    HTMLExportSimpleTableVisitor(HTMLExportVisitor& visitor, TableObject& table, bool noRows);

    // Always true.
    bool WriteTable();
    void VisitCell(Table::CCell& cell) override;

    // The CSS of a cell border: "%dpx %s #%06x"; empty when the border
    // draws nothing in whole pixels or has no solid colour.
    static CString FormatBorder(const Table::CCellBorder& border);

private:
    void WriteTableBackground();
    void WriteCellPadding(const Table::CCell& topLeft, const Table::CCell& bottomRight);
    void WriteCellBorders(const Table::CCell& topLeft, const Table::CCell& bottomRight);
    // The web path of a picture of the cell's fill; empty when none could
    // be made.
    CString RenderCellBackground(Table::CCell& cell);
    // The cell's merged area in page pixels.
    bool GetCellPixels(const Table::CCell& cell, CRect& pixels);
    void WriteCodeItems(int placement, const char16_t* prefix, const char16_t* suffix);
    void WriteCellCodeItems(const TableCellProxy& cell, int placement, const char16_t* prefix,
                            const char16_t* suffix);
    // Whether a cell starts in the row (is not covered by a merge).
    bool HasOwnCell(int row) const;
    CString GetRowId(int row) const;
    CString GetCellId(int column, int row) const;

    HTMLExportVisitor& m_visitor;
    TableObject& m_table;
    CRect m_pixels;
    bool m_bNoRows;
};
