#pragma once

#include <memory>

#include "commands/ITableCellPropertiesDlg.h"
#include "platform/mfc/CObject.h"

class DornelDoc;

// The cell properties sheet as the table edit tool asks for it by name.
class TableCellPropertiesRequest : public CObject, public ITableCellPropertiesDlg
{
    DECLARE_DYNCREATE(TableCellPropertiesRequest)

public:
    TableCellPropertiesRequest();
    ~TableCellPropertiesRequest() override;

    bool Run(TableObject& object, const Table::CRange& block) override;
    const VorelGDI::CFill* GetFill() const override { return m_fill.get(); }
    const VorelGDI::CFill* GetTransparency() const override { return m_transparency.get(); }
    CRect GetMargins() const override { return m_margins; }
    BYTE GetMarginMask() const override { return m_nMarginMask; }
    int GetRotation() const override { return m_nRotation; }
    bool IsRotationChanged() const override { return m_bRotationChanged; }

private:
    std::unique_ptr<VorelGDI::CFill> m_fill;
    std::unique_ptr<VorelGDI::CFill> m_transparency;
    CRect m_margins;
    BYTE m_nMarginMask = 0;
    int m_nRotation = 0;
    bool m_bRotationChanged = false;
};
