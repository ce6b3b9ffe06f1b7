#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItem.h"

namespace VorelGDI {
class CColour;
}

// A colour row: the cell is filled with the colour, and a click opens the
// swatch flyout. No colour is offered only when the row allows none.
class EditableListCtrlItemColour : public EditableListCtrlItem
{
public:
    static constexpr int IDS_TRANSPARENT = 5909;
    static constexpr int kFlyoutSize = 136;

    // The colour is cloned; null means none.
    EditableListCtrlItemColour(const CString& label, const VorelGDI::CColour* colour, int allowNone);
    ~EditableListCtrlItemColour() override;

    // The colour's name, or "Transparent" without one.
    virtual CString GetValue() const;
    void DrawValue(const CellPaint& paint) override;
    bool BeginEdit(int row) override;

    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    bool IsNoneAllowed() const { return m_nAllowNone != 0; }

private:
    std::unique_ptr<VorelGDI::CColour> m_pColour;
    int m_nAllowNone;
};
