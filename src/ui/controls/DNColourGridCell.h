#pragma once

#include <memory>

#include "ui/controls/DNGridCell.h"

namespace VorelGDI {
class CColour;
}

// One colour of the colour picker's palettes: a framed swatch of its own
// copy of the colour, a white and black ring inside the frame when
// selected, and the colour's name written on it when the grid has a single
// column.
class DNColourGridCell : public DNGridCell
{
public:
    DNColourGridCell(VorelUiGdi::CGridCtrl* owner, const VorelGDI::CColour* colour);
    ~DNColourGridCell() override;

    // Null for none (the cell then draws nothing).
    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    bool IsEqual(const VorelUiGdi::CGridCell& other) const override;
    QString GetToolTip() const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    std::unique_ptr<VorelGDI::CColour> m_pColour;
};
