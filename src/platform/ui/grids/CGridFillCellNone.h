#pragma once

#include "platform/ui/grids/CGridFillCell.h"

namespace VorelUiGdi {

// The "no fill" swatch that leads a gallery: the grid's first decoration
// picture (its second while selected), or white crossed out in red when
// the grid has none.
class CGridFillCellNone : public CGridFillCell
{
public:
    explicit CGridFillCellNone(CGridCtrl* owner, const VorelGDI::CFill* fill = nullptr);

protected:
    void DrawSwatch(QPainter& painter, const QRect& area, bool selected) override;
};

} // namespace VorelUiGdi
