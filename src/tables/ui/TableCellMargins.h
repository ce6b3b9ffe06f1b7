#pragma once

#include <array>
#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"
#include "platform/ui/CPropertyPage.h"

class VCUnit;
class VUIUnitEdit;
class VUIUnitSpin;

// The cell properties' Margins page. A margin on which the cells of the
// block disagree starts empty and, left empty, is not written back.
class TableCellMargins : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20466,
        IDC_LEFT = 24343,
        IDC_RIGHT = 24344,
        IDC_TOP = 24345,
        IDC_BOTTOM = 24342,
        IDC_LEFT_SPIN = 26791,
        IDC_RIGHT_SPIN = 26792,
        IDC_TOP_SPIN = 26793,
        IDC_BOTTOM_SPIN = 26790,
    };
    // The mask bits of the margins to write back.
    enum : BYTE
    {
        TopBit = 0x01,
        LeftBit = 0x02,
        RightBit = 0x04,
        BottomBit = 0x08,
    };

    explicit TableCellMargins(const VCUnit& display);

    // The margins of every cell of the block (left, top, right, bottom).
    void SetMargins(const std::vector<CRect>& cells);
    // After OK.
    CRect GetMargins() const { return m_margins; }
    BYTE GetMask() const { return m_nMask; }

    VUIUnitEdit* GetEdit(int side) const { return m_edits[size_t(side)]; }

protected:
    void OnOK() override;

private:
    // Left, top, right, bottom.
    std::array<VUIUnitEdit*, 4> m_edits{};
    std::array<VUIUnitSpin*, 4> m_spins{};
    CRect m_margins;
    BYTE m_nMask = 0;
};
