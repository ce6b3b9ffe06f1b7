#pragma once

#include <memory>

#include "platform/ui/grids/CGridCell.h"

namespace VorelGDI {
class CColour;
}

// One palette colour in the palette manager's grid: its own copy of the
// colour, filled with it, its name over it in black or white.
class ColourGridCell : public VorelUiGdi::CGridCell
{
public:
    ColourGridCell(VorelUiGdi::CGridCtrl* owner, const VorelGDI::CColour* colour);
    ~ColourGridCell() override;

    // Null for none.
    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    QString GetToolTip() const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

private:
    std::unique_ptr<VorelGDI::CColour> m_pColour;
};
