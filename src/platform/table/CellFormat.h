#pragma once

#include <array>
#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CTableFormat.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace Table {

class CCell;

// A named cell style of a table format: what it gives the cells it is
// applied to. It has no archive form of its own.
class CellFormat : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNCREATE(CellFormat)

public:
    CellFormat() = default;
    explicit CellFormat(const CString& name) : m_strName(name) {}
    CellFormat(const CellFormat&) = default;
    CellFormat& operator=(const CellFormat&) = default;
    CellFormat(CellFormat&&) noexcept = default;
    CellFormat& operator=(CellFormat&&) noexcept = default;
    ~CellFormat() override = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const VorelGDI::CFill* GetBrushFill() const { return m_brushFill.get(); }
    // A fill that paints nothing is not kept.
    void SetBrushFill(const VorelGDI::CFill* fill) { m_brushFill.reset(CopyFill(fill).release()); }
    const VorelGDI::CFill* GetBrushTransparency() const { return m_brushTransparency.get(); }
    void SetBrushTransparency(const VorelGDI::CFill* transparency)
    {
        m_brushTransparency.reset(CopyFill(transparency).release());
    }
    // Left, top, right, bottom; the lines the style draws round a cell.
    const CCellBorder& GetBorder(int side) const { return m_borders[side & 3]; }
    CCellBorder& GetBorder(int side) { return m_borders[side & 3]; }
    // Null leaves the cells' number formats alone.
    const CTableFormat* GetNumberFormat() const { return m_numberFormat.get(); }
    void SetNumberFormat(const CTableFormat* format);
    const CRect& GetMargin() const { return m_margins; }
    void SetMargin(const CRect& margins) { m_margins = margins; }

    // Fill, transparency, number format, margins and the left and top borders (the right
    // and bottom ones are the neighbours').
    void ApplyTo(CCell& cell) const;
    // Whether the cell looks as ApplyTo leaves it.
    bool Matches(const CCell& cell) const;

    // Loading replaces the style only when every value is accepted; what a
    // read does not name is empty, except the margins, which stay.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<CellFormat>& GetAttributeTable();

private:
    CString m_strName;
    Kernel::ClonePtr<VorelGDI::CFill> m_brushFill;
    Kernel::ClonePtr<VorelGDI::CFill> m_brushTransparency;
    std::array<CCellBorder, 4> m_borders;
    Kernel::ClonePtr<CTableFormat> m_numberFormat;
    CRect m_margins;
};

} // namespace Table
