#include "platform/table/CellFormat.h"

#include "platform/table/CCell.h"

namespace Table {

CellFormat::CellFormat(const CellFormat& other)
{
    *this = other;
}

CellFormat& CellFormat::operator=(const CellFormat& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_brushFill = CopyFill(other.m_brushFill.get());
    for (int side = 0; side < 4; ++side)
        m_borders[side] = other.m_borders[side];
    SetNumberFormat(other.m_numberFormat.get());
    m_margins = other.m_margins;
    return *this;
}

void CellFormat::SetNumberFormat(const CTableFormat* format)
{
    m_numberFormat.reset(format ? format->Clone() : nullptr);
}

void CellFormat::ApplyTo(CCell& cell) const
{
    cell.SetBrushFill(m_brushFill.get());
    cell.GetBorder(0) = m_borders[0];
    cell.GetBorder(1) = m_borders[1];
    cell.GetBorder(2) = m_borders[2];
    cell.GetBorder(3) = m_borders[3];
    if (m_numberFormat)
        cell.SetFormat(m_numberFormat.get());
    cell.SetMargin(m_margins);
}

} // namespace Table
