/*
 * Lays out, paints and tracks a column of cells with differing heights. No row positions are
 * stored: painting, hit tests and rectangles each add up the cells' heights and subtract the
 * scroll bar's value, so a changed height takes effect at once but the scroll range needs
 * ReMeasureItems. Mouse events go through HitTest to SetCurSel or SetHot and then to SendNotify.
 */
#include "platform/ui/grids/VUIListBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/ui/grids/VUIListBoxCell.h"

VUIListBox::VUIListBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking, moves would arrive only while a button is down and the hot row would not
    // follow the pointer.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(20);
}

VUIListBox::~VUIListBox() = default;

bool VUIListBox::Create(DWORD, const QRect& rect, QWidget* parent, UINT id)
{
    if (parent)
        setParent(parent);
    setGeometry(rect);
    m_nID = id;
    setObjectName(QString::number(id));
    show();
    return true;
}

int VUIListBox::AddCell(VUIListBoxCell* cell)
{
    // The list deletes the cell later, so it must come from new and have no other owner.
    cell->SetList(this);
    m_cells.emplace_back(cell);
    // Each update of the scroll bar adds up all heights; turning redraw off around a refill leaves
    // one such pass for the end.
    if (m_bRedraw) {
        UpdateScrollBar();
        viewport()->update();
    }
    return int(m_cells.size()) - 1;
}

void VUIListBox::RemoveAll()
{
    m_cells.clear();
    // The indexes are reset directly, so no NotifyHotLeft is sent; the next move over a row
    // reports that row as newly hot.
    m_nSelected = -1;
    m_nHot = -1;
    m_nForcedHot = -1;
    if (m_bRedraw) {
        UpdateScrollBar();
        viewport()->update();
    }
}

VUIListBoxCell* VUIListBox::GetCell(int index) const
{
    return index >= 0 && index < GetCount() ? m_cells[size_t(index)].get() : nullptr;
}

int VUIListBox::RowTop(int index) const
{
    int top = 0;
    // An index past the end stops at the last cell, and TotalHeight relies on the full sum. With
    // heights 20, 30 and 40, RowTop(2) is 50 and the total is 90.
    for (int i = 0; i < index && i < GetCount(); ++i)
        top += m_cells[size_t(i)]->GetHeight();
    return top;
}

int VUIListBox::TotalHeight() const
{
    return RowTop(GetCount());
}

QRect VUIListBox::GetItemRect(int index) const
{
    const VUIListBoxCell* cell = GetCell(index);
    if (!cell)
        return QRect();
    return QRect(0, RowTop(index) - verticalScrollBar()->value(), viewport()->width(), cell->GetHeight());
}

int VUIListBox::HitTest(const QPoint& point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return -1;
    int top = -verticalScrollBar()->value();
    for (int i = 0; i < GetCount(); ++i) {
        const int height = m_cells[size_t(i)]->GetHeight();
        // The bottom edge belongs to the next row. With heights 20 and 30 and a scroll value of
        // 25, row 1 covers y from -5 to 24.
        if (point.y() >= top && point.y() < top + height)
            return i;
        top += height;
    }
    return -1;
}

void VUIListBox::SetCurSel(int index)
{
    if (VUIListBoxCell* old = GetCell(m_nSelected))
        old->SetSelected(false);
    // An index without a cell clears the selection. The owner is not notified from here; only a
    // click does that.
    m_nSelected = GetCell(index) ? index : -1;
    if (VUIListBoxCell* cell = GetCell(m_nSelected))
        cell->SetSelected(true);
    viewport()->update();
}

void VUIListBox::ForceHot(int index)
{
    m_nForcedHot = GetCell(index) ? index : -1;
    viewport()->update();
}

void VUIListBox::SetRedraw(bool redraw)
{
    m_bRedraw = redraw;
    if (redraw) {
        UpdateScrollBar();
        viewport()->update();
    }
}

void VUIListBox::ReMeasureItems()
{
    UpdateScrollBar();
    viewport()->update();
}

int VUIListBox::SendNotify(int code, int index)
{
    return m_notify ? m_notify(code, index) : 0;
}

void VUIListBox::UpdateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    // With 90 pixels of rows in a viewport of 60 the range is 0 to 30; rows that fit give 0 to 0.
    bar->setRange(0, std::max(0, TotalHeight() - viewport()->height()));
}

void VUIListBox::paintEvent(QPaintEvent*)
{
    if (!m_bRedraw)
        return;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    int top = -verticalScrollBar()->value();
    const int shownHot = m_nForcedHot >= 0 ? m_nForcedHot : m_nHot;
    for (int i = 0; i < GetCount() && top < viewport()->height(); ++i) {
        VUIListBoxCell& cell = *m_cells[size_t(i)];
        const int height = cell.GetHeight();
        if (top + height > 0) {
            // A cell may change the pen, font or clipping; restoring the painter keeps that from
            // the cells after it.
            painter.save();
            cell.Draw({painter, QRect(0, top, viewport()->width(), height), i == shownHot});
            painter.restore();
        }
        top += height;
    }
}

void VUIListBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
}

void VUIListBox::scrollContentsBy(int, int)
{
    viewport()->update();
}

void VUIListBox::SetHot(int index)
{
    if (index == m_nHot)
        return;
    // Stored before the notification, so a handler that calls GetHotIndex sees the new row.
    m_nHot = index;
    viewport()->update();
    if (index < 0)
        SendNotify(NotifyHotLeft, -1);
    else
        SendNotify(NotifyHotChanged, index);
}

void VUIListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = HitTest(event->position().toPoint());
    if (index < 0)
        return;
    SetCurSel(index);
    SendNotify(NotifyClick, index);
}

void VUIListBox::mouseMoveEvent(QMouseEvent* event)
{
    SetHot(HitTest(event->position().toPoint()));
}

void VUIListBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The press did the work; the release is the list's all the same.
    event->accept();
}

void VUIListBox::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    SetHot(-1);
}

void VUIListBox::contextMenuEvent(QContextMenuEvent* event)
{
    const int index = HitTest(viewport()->mapFrom(this, event->pos()));
    if (index >= 0)
        SendNotify(NotifyContextMenu, index);
}
