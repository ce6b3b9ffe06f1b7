#pragma once

#include <memory>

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
    CellFormat(const CellFormat& other);
    CellFormat& operator=(const CellFormat& other);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const VorelGDI::CFill* GetBrushFill() const { return m_brushFill.get(); }
    void SetBrushFill(const VorelGDI::CFill* fill) { m_brushFill = CopyFill(fill); }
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
    CString m_strName;
    std::unique_ptr<VorelGDI::CFill> m_brushFill;
    CCellBorder m_borders[4];
    std::unique_ptr<CTableFormat> m_numberFormat;
    CRect m_margins;
};

} // namespace Table
