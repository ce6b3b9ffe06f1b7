/*
 * Fits the shared swatch grid to fills and routes its events. With the broadcast flag set, SendCmd
 * finds the cell that a code concerns and hands its fill to SendSwatchNotify; otherwise the base
 * class takes the code. CreateCell, FillOf and SetCellIndex tie the shared code to FillSwatchCell,
 * and a cell of another kind is passed over.
 */
#include "ui/controls/FillSwatch.h"

#include "platform/gdi/fills/CFill.h"
#include "ui/controls/FillSwatchCell.h"

FillSwatch::FillSwatch(QWidget* parent) : FillOrTranSwatch(parent)
{
    InitSwatch();
}

FillSwatch::~FillSwatch() = default;

void FillSwatch::ShowContextMenu(const QPoint&, const QPoint& screen)
{
    // Without a cell under the menu there is nothing to delete or edit, while adding stays
    // possible.
    std::vector<UINT> greyed;
    if (!GetInContextCell())
        greyed = {ID_DELETE, ID_EDIT};
    TrackMenu(u"DornelFillSwatch", greyed, screen);
}

long FillSwatch::SendCmd(int code, VUISwatchCell* cell)
{
    // The drag cursor code goes on to the command target even without the broadcast flag.
    if (!GetBroadcast() && code != SWN_DRAGCURSOR)
        return FillOrTranSwatch::SendCmd(code, cell);
    // The grid's own record says which cell a code is about.
    VUISwatchCell* concerned = nullptr;
    switch (code) {
    case SWN_BEGINDRAG:
    case SWN_SELCHANGE:
    case SWN_DRAGCURSOR:
        concerned = GetRecordedCell(kCurrent);
        break;
    case SWN_HOTCHANGED:
    case SWN_HOTLEFT:
        concerned = GetRecordedCell(kHot);
        break;
    case SWN_CLICK:
    case SWN_DBLCLK:
        concerned = GetRecordedCell(kClicked);
        break;
    case SWN_LBUTTONDOWN:
    case SWN_LBUTTONUP:
    case SWN_RBUTTONDOWN:
    case SWN_RBUTTONUP:
    case SWN_MOUSEMOVE:
    case SWN_DROP:
        // For these codes the cell is the one under the pointer, whose screen position must first
        // be turned into viewport coordinates.
        concerned = CellFromPoint(viewport()->mapFromGlobal(GetCurrentMessagePos()));
        break;
    case SWN_DELETEKEY:
        concerned = GetRecordedCell(kInContext);
        break;
    case SWN_ENDDRAG:
        concerned = GetRecordedCell(kDragSource);
        break;
    case SWN_RETURN:
        concerned = CellFromIndex(GetCurSel());
        break;
    default:
        break;
    }
    // The answer stays 1 when no cell is concerned, when the cell is no fill swatch, or when no
    // handler changes it.
    long answer = 1;
    if (auto* swatch = dynamic_cast<FillSwatchCell*>(concerned))
        SendSwatchNotify(code, &swatch->GetFill(), &answer);
    return answer;
}

VUISwatchCell* FillSwatch::CreateCell(int index, const VorelGDI::CFill& fill) const
{
    return new FillSwatchCell(index, fill);
}

const VorelGDI::CFill* FillSwatch::FillOf(const VUISwatchCell* cell) const
{
    const auto* swatch = dynamic_cast<const FillSwatchCell*>(cell);
    return swatch ? &swatch->GetFill() : nullptr;
}

void FillSwatch::SetCellIndex(VUISwatchCell& cell, int index) const
{
    if (auto* swatch = dynamic_cast<FillSwatchCell*>(&cell))
        swatch->SetIndex(index);
}
