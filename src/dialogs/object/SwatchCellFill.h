#pragma once

#include "platform/ui/swatches/VUISwatchWnd.h"
#include "ui/controls/FillSwatchCell.h"
#include "ui/controls/TransSwatchCell.h"

// The fill or transparency of a swatch grid's cell; null for none.
inline const VorelGDI::CFill* SwatchCellFill(const VUISwatchWnd& swatch, int position)
{
    const VUISwatchCell* cell = swatch.CellFromIndex(position);
    if (const auto* fill = dynamic_cast<const FillSwatchCell*>(cell))
        return &fill->GetFill();
    if (const auto* transparency = dynamic_cast<const TransSwatchCell*>(cell))
        return &transparency->GetFill();
    return nullptr;
}
