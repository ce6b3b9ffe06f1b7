#include "ui/controls/TransSwatch.h"

#include "platform/gdi/CFill.h"
#include "platform/gdi/CFillSolid.h"
#include "ui/controls/TransSwatchCell.h"

TransSwatch::TransSwatch(QWidget* parent) : FillOrTranSwatch(parent)
{
    SetMaskMode(0);
    SetVUIBroadcast(0);
}

TransSwatch::~TransSwatch() = default;

int TransSwatch::DelCell(int position)
{
    return DeleteAndRenumber(position);
}

void TransSwatch::RenumberFrom(int position)
{
    for (int i = position; i < GetCellCount(); ++i)
        if (auto* cell = dynamic_cast<TransSwatchCell*>(CellFromIndex(i)))
            cell->SetIndex(i);
}

void TransSwatch::PaintBorder(QPainter&, const QRect&, VUISwatchCell&)
{
}

void TransSwatch::OnContextMenu(const QPoint& client, const QPoint& screen)
{
    ShowContextMenu(client, screen);
}

void TransSwatch::ShowContextMenu(const QPoint& client, const QPoint& screen)
{
    std::vector<UINT> greyed;
    if (!GetInContextCell())
        greyed = {ID_DELETE, ID_EDIT};
    const auto* cell = dynamic_cast<const TransSwatchCell*>(CellFromPoint(client));
    // A flat transparency is made in the panel, not added or edited here.
    if (cell && dynamic_cast<const VorelGDI::CFillSolid*>(&cell->GetFill())) {
        greyed.push_back(ID_ADD);
        greyed.push_back(ID_EDIT);
    }
    TrackMenu(u"DornelTransSwatch", greyed, screen);
}

long TransSwatch::SendCmd(int code, VUISwatchCell* cell)
{
    if (!GetBroadcast())
        return FillOrTranSwatch::SendCmd(code, cell);
    long answer = 1;
    if (auto* pressed = dynamic_cast<TransSwatchCell*>(GetRecordedCell(kCurrent)))
        SendSwatchNotify(code, &pressed->GetFill(), &answer);
    return answer;
}

int TransSwatch::FindFill(const VorelGDI::CFill& fill) const
{
    for (int i = 0; i < GetCellCount(); ++i)
        if (const auto* cell = dynamic_cast<const TransSwatchCell*>(CellFromIndex(i)); cell && cell->GetFill() == fill)
            return i;
    return -1;
}

VUISwatchCell* TransSwatch::CreateCell(int index, const VorelGDI::CFill& fill) const
{
    return new TransSwatchCell(index, fill);
}
