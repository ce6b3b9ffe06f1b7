#include "platform/table/CellFormat.h"

#include "platform/table/CCell.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"

namespace Table {

void CellFormat::SetNumberFormat(const CTableFormat* format)
{
    m_numberFormat.CopyFrom(format);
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

bool CellFormat::ExchangeProperties(PropertyExchange& ex)
{
    if (ex.IsStoring())
        return ExchangeValues(ex);
    // A read starts from an empty style that keeps the margins and moves in
    // only when every value is accepted.
    CellFormat read;
    read.m_margins = m_margins;
    if (!read.ExchangeValues(ex))
        return false;
    *this = std::move(read);
    return true;
}

bool CellFormat::ExchangeValues(PropertyExchange& ex)
{
    using Kernel::Props::Exchange;
    using Kernel::Props::ExchangeObject;
    static const char16_t* const borderKeys[4] = {u"LeftBorder", u"TopBorder", u"RightBorder", u"BottomBorder"};
    int margins[4] = {m_margins.left, m_margins.top, m_margins.right, m_margins.bottom};
    std::unique_ptr<VorelGDI::CFill> fill;
    std::unique_ptr<CTableFormat> numberFormat(ex.IsStoring() && m_numberFormat ? m_numberFormat->Clone() : nullptr);
    auto none = [] { return nullptr; };
    if (!Exchange(ex, CString(u"Name"), m_strName) ||
        !ExchangeObject(ex, CString(u"Fill"), m_brushFill.get(), fill, none) ||
        !ExchangeNumberFormat(ex, numberFormat) || !Exchange(ex, CString(u"MarginLeft"), margins[0], 0) ||
        !Exchange(ex, CString(u"MarginTop"), margins[1], 0) || !Exchange(ex, CString(u"MarginRight"), margins[2], 0) ||
        !Exchange(ex, CString(u"MarginBottom"), margins[3], 0))
        return false;
    for (int side = 0; side < 4; ++side)
        if (!m_borders[side].ExchangeProperties(ex, CString(borderKeys[side])))
            return false;
    if (ex.IsStoring())
        return true;
    for (int margin : margins)
        if (margin < 0 || margin > CCell::kMaxMargin)
            return false;
    SetBrushFill(fill.get());
    m_numberFormat.reset(numberFormat.release());
    m_margins = CRect(margins[0], margins[1], margins[2], margins[3]);
    return true;
}

} // namespace Table
