/*
 * Drags a row of the option list onto an item of the group tree. CanStart stores the row number
 * that MakeImage and Drop rely on, and Drop reports it with a copy flag.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionRowDrag.h"

#include <QPixmap>
#include <QTreeWidget>

ScriptNavBarOptionRowDrag::ScriptNavBarOptionRowDrag(QTreeWidget& list, QTreeWidget& groups, IsFlat flat,
                                                     DropHandler drop)
    : ScriptNavBarOptionTreeDrag(list, groups, std::move(flat)), m_List(list), m_OnDrop(std::move(drop))
{
}

bool ScriptNavBarOptionRowDrag::CanStart(const QPoint& viewPoint)
{
    m_nRow = -1;
    QTreeWidgetItem* item = m_List.itemAt(viewPoint);
    if (!item)
        return false;
    // Gives -1 for a nested item, so only top-level rows can be dragged.
    m_nRow = m_List.indexOfTopLevelItem(item);
    return m_nRow >= 0;
}

QPixmap ScriptNavBarOptionRowDrag::MakeImage()
{
    const QRect cell = m_List.visualItemRect(m_List.topLevelItem(m_nRow));
    // Widens the cell to the full row, then clips it to the visible area.
    const QRect row = QRect(0, cell.top(), m_List.viewport()->width(), cell.height()) & m_List.viewport()->rect();
    return row.isEmpty() ? QPixmap() : m_List.viewport()->grab(row);
}

QCursor ScriptNavBarOptionRowDrag::CursorOver(Qt::KeyboardModifiers modifiers) const
{
    return (modifiers & Qt::ControlModifier) ? CopyCursor() : MoveCursor();
}

void ScriptNavBarOptionRowDrag::Drop(QTreeWidgetItem* target, Qt::KeyboardModifiers modifiers)
{
    const int row = m_nRow;
    // Reset before the handler runs, so the drag is already over if the handler changes the list.
    m_nRow = -1;
    if (row >= 0 && target)
        m_OnDrop(row, target, (modifiers & Qt::ControlModifier) != 0);
}
