#pragma once

#include <array>
#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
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
    // The lines the style draws round a cell, by the cell's sides: 0 left,
    // 1 top, 2 bottom, 3 right.
    const CCellBorder& GetBorder(int side) const { return m_borders[side & 3]; }
    CCellBorder& GetBorder(int side) { return m_borders[side & 3]; }
    // Null leaves the cells' number formats alone.
    const CTableFormat* GetNumberFormat() const { return m_numberFormat.get(); }
    void SetNumberFormat(const CTableFormat* format);
    const CRect& GetMargin() const { return m_margins; }
    void SetMargin(const CRect& margins) { m_margins = margins; }

    // The character and paragraph attributes the style gives the cells'
    // text; null gives none (an empty set is kept as one). Setting keeps a
    // frozen copy, so styles copied from one another may share it.
    const Story::CGlyphAttsDelta* GetGlyphAtts() const { return m_glyphAtts.get(); }
    void SetGlyphAtts(const Story::CGlyphAttsDelta* atts);
    const Story::CParaAttsDelta* GetParaAtts() const { return m_paraAtts.get(); }
    void SetParaAtts(const Story::CParaAttsDelta* atts);
    // The cells' vertical alignment; false when the style gives none.
    bool GetVAlign(int& align) const;
    void SetVAlign(int align) { m_nVAlign = align; }
    void ResetVAlign() { m_nVAlign = kNoVAlign; }
    static constexpr int kNoVAlign = -1;
    static constexpr int kMaxVAlign = 4;

    // Fill, transparency, number format, margins, the text's attributes,
    // the vertical alignment and the left and top borders (the right and
    // bottom ones are the neighbours').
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
    Kernel::CPtr<const Story::CGlyphAttsDelta> m_glyphAtts;
    Kernel::CPtr<const Story::CParaAttsDelta> m_paraAtts;
    int m_nVAlign = kNoVAlign;
};

} // namespace Table
