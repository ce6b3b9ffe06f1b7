/*
 * Default behaviour of a swatch: a white face, no texts, and events passed on to the window that
 * holds it. The cell stores no selected, pressed or hot flag; it asks the window, so these states
 * can't disagree with it. Without a parent the states are false and messages go nowhere.
 */
#include "platform/ui/swatches/VUISwatchCell.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/ui/swatches/VUISwatchWnd.h"

VUISwatchCell::VUISwatchCell() = default;

VUISwatchCell::~VUISwatchCell() = default;

void VUISwatchCell::Paint(QPainter& painter, const QRect& rect, const tagPaintInfo&)
{
    painter.fillRect(rect, Qt::white);
}

bool VUISwatchCell::ToolTip(QString&) const
{
    return false;
}

bool VUISwatchCell::StatusHint(QString&) const
{
    return false;
}

void VUISwatchCell::OnContextMenu(const QPoint& client, const QPoint& screen)
{
    if (m_pParent)
        m_pParent->ShowContextMenuAt(client, screen);
}

void VUISwatchCell::OnRButtonUp(const QPoint&)
{
    // Goes through the window's SendCmd, which calls this cell's virtual SendCmd, so an override
    // sees this code too.
    if (m_pParent)
        m_pParent->SendCmd(VUISwatchWnd::SWN_RBUTTONUP, this);
}

bool VUISwatchCell::operator==(const VUISwatchCell& other) const
{
    // Identity by default: two cells that look alike are still different.
    return this == &other;
}

long VUISwatchCell::SendCmd(int code)
{
    return m_pParent ? m_pParent->SendToOwner(code, this) : 0;
}

void VUISwatchCell::EditDragMask(QImage&, const QRect&)
{
}

bool VUISwatchCell::IsSelectedState() const
{
    return m_pParent && m_pParent->CellFromIndex(m_pParent->GetCurSel()) == this &&
           m_pParent->GetAppearance().bShowSelection;
}

bool VUISwatchCell::IsPressedState() const
{
    return m_pParent && m_pParent->GetRecordedCell(VUISwatchWnd::kCurrent) == this;
}

bool VUISwatchCell::IsHotState() const
{
    return m_pParent && m_pParent->GetRecordedCell(VUISwatchWnd::kHot) == this;
}
