/*
 * Fits the shared swatch grid to transparencies: it makes the cells, reads their fills back for
 * the base class and decides which menu entries are greyed. Commands go the base class's way
 * unless the broadcast flag is set, when the recorded cell's transparency is sent instead.
 */
#include "ui/controls/TransSwatch.h"

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "ui/controls/TransSwatchCell.h"

TransSwatch::TransSwatch(QWidget* parent) : FillOrTranSwatch(parent)
{
    InitSwatch();
}

TransSwatch::~TransSwatch() = default;

void TransSwatch::ShowContextMenu(const QPoint& client, const QPoint& screen)
{
    std::vector<UINT> greyed;
    if (!GetInContextCell())
        greyed = {ID_DELETE, ID_EDIT};
    const auto* cell = dynamic_cast<const TransSwatchCell*>(CellFromPoint(client));
    // A flat transparency is made in the panel, not added or edited here.
    if (cell && dynamic_cast<const VorelGDI::CFillSolid*>(&cell->GetFill())) {
        // Outside a context cell ID_EDIT is then listed twice.
        greyed.push_back(ID_ADD);
        greyed.push_back(ID_EDIT);
    }
    TrackMenu(u"DornelTransSwatch", greyed, screen);
}

// With the broadcast flag set the cell argument is not used: the recorded current cell supplies
// the fill. The answer stays 1 if there is no such cell or the receiver leaves it alone.
long TransSwatch::SendCmd(int code, VUISwatchCell* cell)
{
    if (!GetBroadcast())
        return FillOrTranSwatch::SendCmd(code, cell);
    long answer = 1;
    if (auto* pressed = dynamic_cast<TransSwatchCell*>(GetRecordedCell(kCurrent)))
        SendSwatchNotify(code, &pressed->GetFill(), &answer);
    return answer;
}

// The caller takes over the new cell. The cell clones the fill, so the fill need not outlive the
// call.
VUISwatchCell* TransSwatch::CreateCell(int index, const VorelGDI::CFill& fill) const
{
    return new TransSwatchCell(index, fill);
}

// The pointer belongs to the cell and lasts no longer than it. A null cell or one of another type
// gives null.
const VorelGDI::CFill* TransSwatch::FillOf(const VUISwatchCell* cell) const
{
    const auto* swatch = dynamic_cast<const TransSwatchCell*>(cell);
    return swatch ? &swatch->GetFill() : nullptr;
}

void TransSwatch::SetCellIndex(VUISwatchCell& cell, int index) const
{
    if (auto* swatch = dynamic_cast<TransSwatchCell*>(&cell))
        swatch->SetIndex(index);
}
