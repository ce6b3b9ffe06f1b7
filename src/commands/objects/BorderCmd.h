#pragma once

#include <memory>
#include <vector>

#include "commands/styles/ObjectStyleDetacher.h"
#include "commands/SelectionCmd.h"

class Border;

// Gives the selected objects a border built from corner and side pieces, or
// changes some of its properties.
class BorderCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(BorderCmd)

public:
    enum Mask : unsigned
    {
        Width = 1,
        CornerPiece = 2,
        SidePiece = 4,
        Align = 8,
        DrawnBeforeFill = 0x10,
        Scalable = 0x20,
        WholeBorder = 63,
    };

    // The border is copied; null removes the border (mask 63 or 1).
    BorderCmd(const Border* border, unsigned mask);
    ~BorderCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    // The border of every object under the selection, containers included,
    // each object before its descendants.
    std::vector<std::unique_ptr<Border>> m_SavedBorders;
    std::unique_ptr<Border> m_pBorder;
    unsigned m_nMask;
    ObjectStyleDetacher m_Detacher;
};
