#pragma once

#include <QListWidget>

#include "platform/mfc/CRect.h"
#include "tables/ui/TableFormatPage.h"

// Selects the cell style and applies it to the block of the sample, as the
// user does with the list and the grid.
inline void PaintRegion(TableFormatPage& page, const CRect& block, int style)
{
    page.OnGridSelection({block});
    page.GetStyleList()->setCurrentRow(style);
    page.GetStyleList()->item(style)->setSelected(true);
    page.OnApply();
}
