/*
 * Copies a cell's formatting into objects of its own, so later changes to the cell don't reach it,
 * and writes it back on Apply. Borders are held in the order left, top, right, bottom and
 * translated to the cell's numbering on both ways: index 2, the right border, is the cell's side
 * 3.
 */
#include "commands/tables/TableCellAttribute.h"

#include "platform/table/CCell.h"

namespace {

// Left, top, right, bottom as the cell numbers its sides.
constexpr int kCellSide[] = {0, 1, 3, 2};

bool IsNone(const VorelGDI::CFill* fill)
{
    return !fill || fill->GetKind() == VorelGDI::CFill::Kind::None;
}

bool IsNone(const VorelGDI::CLineStyle* style)
{
    return !style || style->IsNone();
}

} // namespace

TableCellAttribute::TableCellAttribute(const Table::CCell& cell, bool setAllBorders)
    : m_brushFill(Table::CopyFill(cell.GetBrushFill())),
      m_brushTransparency(Table::CopyFill(cell.GetBrushTransparency())),
      m_margins(cell.GetMargin()),
      m_nDesignation(cell.GetDesignation()),
      m_numberFormat(cell.GetFormat() ? cell.GetFormat()->Clone() : nullptr),
      m_bSetAllBorders(setAllBorders)
{
    for (int side = 0; side < kSides; ++side) {
        const Table::CCellBorder& border = cell.GetBorder(kCellSide[side]);
        m_penFills[size_t(side)] = Table::CopyFill(border.GetPenFill());
        if (const VorelGDI::CLineStyle* style = border.GetLineStyle())
            m_lineStyles[size_t(side)].reset(style->Clone());
    }
}

void TableCellAttribute::Apply(Table::CCell& cell) const
{
    cell.SetBrushFill(m_brushFill.get());
    cell.SetBrushTransparency(m_brushTransparency.get());
    for (int side = 0; side < kSides; ++side) {
        const VorelGDI::CFill* fill = m_penFills[size_t(side)].get();
        const VorelGDI::CLineStyle* style = m_lineStyles[size_t(side)].get();
        // A border needs both a fill and a line style to be visible; if either is none, the cell's
        // present border stays.
        if (!m_bSetAllBorders && (IsNone(fill) || IsNone(style)))
            continue;
        Table::CCellBorder& border = cell.GetBorder(kCellSide[side]);
        border.SetPenFill(fill);
        border.SetLineStyle(style);
    }
    // The margins are written only when they differ.
    if (cell.GetMargin() != m_margins)
        cell.SetMargin(m_margins);
    cell.SetDesignation(m_nDesignation);
    // Skipped only when neither side has a number format; a null one is still passed on when the
    // cell has gained a format since.
    if (m_numberFormat || cell.GetFormat())
        cell.SetFormat(m_numberFormat.get());
}
