#pragma once

#include <array>
#include <memory>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/CRect.h"
#include "platform/table/CTableFormat.h"

namespace Table {
class CCell;
}

// The formatting of one cell, taken to be put back: fill, transparency,
// the four borders, the margins, and the designation and number format an
// auto-format gives.
class TableCellAttribute
{
public:
    TableCellAttribute(const Table::CCell& cell, bool setAllBorders);
    TableCellAttribute(const TableCellAttribute&) = delete;
    TableCellAttribute& operator=(const TableCellAttribute&) = delete;

    // Borders that were invisible when taken are written back only when
    // every border is to be set.
    void Apply(Table::CCell& cell) const;

private:
    static constexpr int kSides = 4;

    std::unique_ptr<VorelGDI::CFill> m_brushFill;
    std::unique_ptr<VorelGDI::CFill> m_brushTransparency;
    std::array<std::unique_ptr<VorelGDI::CFill>, kSides> m_penFills;
    std::array<std::unique_ptr<VorelGDI::CLineStyle>, kSides> m_lineStyles;
    CRect m_margins;
    int m_nDesignation;
    std::unique_ptr<Table::CTableFormat> m_numberFormat;
    bool m_bSetAllBorders;
};
