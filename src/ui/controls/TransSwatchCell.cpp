/*
 * A grid cell that owns a clone of its transparency and leaves painting and command sending to the
 * static helpers of FillSwatchCell, passing itself and that clone.
 */
#include "ui/controls/TransSwatchCell.h"

#include "platform/gdi/fills/CFill.h"
#include "ui/controls/FillOrTranSwatch.h"
#include "ui/controls/FillSwatchCell.h"

TransSwatchCell::TransSwatchCell(int index, const VorelGDI::CFill& transparency)
    : m_nIndex(index), m_pTransparency(transparency.Clone())
{
}

// Defined here, where CFill is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TransSwatchCell::~TransSwatchCell() = default;

void TransSwatchCell::Paint(QPainter& painter, const QRect& rect, const tagPaintInfo& info)
{
    if (GetParent())
        FillSwatchCell::PaintSwatch(painter, rect, info, *this, *m_pTransparency, true);
}

bool TransSwatchCell::ToolTip(QString&) const
{
    return false;
}

bool TransSwatchCell::StatusHint(QString&) const
{
    return false;
}

void TransSwatchCell::OnContextMenu(const QPoint& client, const QPoint& screen)
{
    if (auto* grid = dynamic_cast<FillOrTranSwatch*>(GetParent()))
        grid->ShowContextMenu(client, screen);
}

// Equality goes by the transparency alone: two cells with different indices can be equal, and a
// cell of another type never is.
bool TransSwatchCell::operator==(const VUISwatchCell& other) const
{
    const auto* cell = dynamic_cast<const TransSwatchCell*>(&other);
    return cell && *m_pTransparency == *cell->m_pTransparency;
}

long TransSwatchCell::SendCmd(int code)
{
    return FillSwatchCell::SendCmdOf(*this, code, *m_pTransparency);
}
