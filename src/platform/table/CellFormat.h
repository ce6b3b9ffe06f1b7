#pragma once

#include <memory>

#include "platform/kernel/ClonePtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CTableFormat.h"

class PropertyExchange;

namespace Table {

class CCell;

// A named cell style of a table format: what it gives the cells it is
// applied to.
class CellFormat
{
public:
    CellFormat() = default;
    explicit CellFormat(const CString& name) : m_strName(name) {}
    CellFormat(const CellFormat&) = default;
    CellFormat& operator=(const CellFormat&) = default;
    CellFormat(CellFormat&&) noexcept = default;
    CellFormat& operator=(CellFormat&&) noexcept = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const VorelGDI::CFill* GetBrushFill() const { return m_brushFill.get(); }
    // A fill that paints nothing is not kept.
    void SetBrushFill(const VorelGDI::CFill* fill) { m_brushFill.reset(CopyFill(fill).release()); }
    // Left, top, right, bottom; the lines the style draws round a cell.
    const CCellBorder& GetBorder(int side) const { return m_borders[side & 3]; }
    CCellBorder& GetBorder(int side) { return m_borders[side & 3]; }
    // Null leaves the cells' number formats alone.
    const CTableFormat* GetNumberFormat() const { return m_numberFormat.get(); }
    void SetNumberFormat(const CTableFormat* format);
    const CRect& GetMargin() const { return m_margins; }
    void SetMargin(const CRect& margins) { m_margins = margins; }

    // Fill, number format, margins and the left and top borders (the right
    // and bottom ones are the neighbours').
    void ApplyTo(CCell& cell) const;

    // Loading replaces the style only when every value is accepted.
    bool ExchangeProperties(PropertyExchange& ex);

private:
    // Both directions on this style as it is.
    bool ExchangeValues(PropertyExchange& ex);

    CString m_strName;
    Kernel::ClonePtr<VorelGDI::CFill> m_brushFill;
    CCellBorder m_borders[4];
    Kernel::ClonePtr<CTableFormat> m_numberFormat;
    CRect m_margins;
};

} // namespace Table
