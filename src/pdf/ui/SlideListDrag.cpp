/*
 * Turns press, move and release into a row drag. Press records the row, Move starts the drag and
 * draws the insert mark, and Release hands the source and target to the list's Dropped.
 */
#include "pdf/ui/SlideListDrag.h"

#include <QApplication>

#include "pdf/ui/CSelectPagesListBox.h"

void SlideListDrag::Press(const QPoint& point)
{
    const QModelIndex index = m_rList.indexAt(point);
    m_nSource = index.isValid() ? index.row() : -1;
    m_Start = point;
    m_bDragging = false;
}

bool SlideListDrag::Move(const QPoint& point)
{
    if (m_nSource < 0)
        return false;
    // The distance counts only until the drag starts; moving back near the start does not end it.
    if (!m_bDragging && (point - m_Start).manhattanLength() < QApplication::startDragDistance())
        return false;
    m_bDragging = true;
    m_rList.DrawInsert(m_rList.DropTarget(point));
    return true;
}

bool SlideListDrag::Release(const QPoint& point, bool copy)
{
    const bool dragged = m_bDragging;
    const int source = m_nSource;
    // Cleared before the list is called, so no drag is pending while Dropped runs.
    m_nSource = -1;
    m_bDragging = false;
    if (!dragged)
        return false;
    m_rList.DrawInsert(-1);
    m_rList.Dropped(source, m_rList.DropTarget(point), copy);
    return true;
}
