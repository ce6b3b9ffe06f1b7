/*
 * Fills a colour drop-down with a "no fill" cell followed by clones of the active document's
 * palette fills. Each size calculation rebuilds the cells, and the height of the cell area follows
 * from their count.
 */
#include "app/DNXTPControlPaletteColorSelector.h"

#include <algorithm>

#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"

namespace {
constexpr UINT kCaption = 4784;
} // namespace

DNXTPControlPaletteColorSelector::DNXTPControlPaletteColorSelector()
    : DNXTPControlColorSelector(kId, LoadResString(kCaption).ToQString())
{
}

int DNXTPControlPaletteColorSelector::GetCellAreaHeight() const
{
    // Rounds up, so a part-filled row still counts: with 8 columns, 9 cells give (9 + 7) / 8 = 2
    // rows.
    const int rows = (GetCellCount() + kColumns - 1) / kColumns;
    return std::min(rows, kMaxRows) * kCellSize + 4;
}

void DNXTPControlPaletteColorSelector::OnCalcDynamicSize()
{
    ClearCells();
    AddCell(std::make_unique<VorelGDI::CFillNone>());
    DornelDoc* document = GetActiveDocument();
    // The count includes the "no fill" cell, so the loop ends at 40 cells, which is 39 colours.
    if (FillTable* palette = document ? document->GetColourTable() : nullptr)
        for (int i = 0; i < palette->GetCount() && GetCellCount() <= kMaxPaletteColours; ++i)
            if (const VorelGDI::CFill* fill = palette->GetFill(i))
                AddCell(std::unique_ptr<VorelGDI::CFill>(fill->Clone()));
    Repaint();
}
