/*
 * Holds the outcome of one run of the cell properties sheet behind the dialog interface. Run fills
 * the members and the getters hand them out; the returned pointers stay owned by this object, so
 * the next accepted Run invalidates them.
 */
#pragma once

#include <array>
#include <memory>

#include "commands/tables/ITableCellPropertiesDlg.h"
#include "platform/mfc/CObject.h"

class DornelDoc;

// The cell properties sheet as the table edit tool asks for it by name.
class TableCellPropertiesRequest : public CObject, public ITableCellPropertiesDlg
{
    // Creation by class name goes through the default constructor, so the object and block are
    // passed to Run instead.
    DECLARE_DYNCREATE(TableCellPropertiesRequest)

public:
    TableCellPropertiesRequest();
    ~TableCellPropertiesRequest() override;

    bool Run(TableObject& object, const Table::CRange& block) override;
    const VorelGDI::CFill* GetFill() const override { return m_fill.get(); }
    const VorelGDI::CFill* GetTransparency() const override { return m_transparency.get(); }
    int GetBorderParts() const override { return m_nBorderParts; }
    const VorelGDI::CLineStyle* GetBorderStyle(int border) const override
    {
        return m_borderStyles[size_t(border)].get();
    }
    const VorelGDI::CFill* GetBorderFill(int border) const override { return m_borderFills[size_t(border)].get(); }
    CRect GetMargins() const override { return m_margins; }
    BYTE GetMarginMask() const override { return m_nMarginMask; }
    int GetRotation() const override { return m_nRotation; }
    bool IsRotationChanged() const override { return m_bRotationChanged; }

private:
    // Null means that the page gave no fill to apply.
    std::unique_ptr<VorelGDI::CFill> m_fill;
    std::unique_ptr<VorelGDI::CFill> m_transparency;
    int m_nBorderParts = 0;
    std::array<std::unique_ptr<VorelGDI::CLineStyle>, 6> m_borderStyles;
    std::array<std::unique_ptr<VorelGDI::CFill>, 6> m_borderFills;
    CRect m_margins;
    // Only the sides whose bit is set here have a meaningful value in m_margins.
    BYTE m_nMarginMask = 0;
    // In hundredths of a degree.
    int m_nRotation = 0;
    bool m_bRotationChanged = false;
};
