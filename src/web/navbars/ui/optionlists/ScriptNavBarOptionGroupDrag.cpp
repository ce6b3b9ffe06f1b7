/*
 * Lets the user drag a group item of the tree onto another item, with the same tree as source and
 * target. CanStart records the item, MakeImage draws it, and Drop passes it with the target to the
 * handler given at construction.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionGroupDrag.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTreeWidget>

ScriptNavBarOptionGroupDrag::ScriptNavBarOptionGroupDrag(QTreeWidget& groups, IsFlat flat, DropHandler drop)
    : ScriptNavBarOptionTreeDrag(groups, groups, std::move(flat)), m_OnDrop(std::move(drop))
{
}

bool ScriptNavBarOptionGroupDrag::CanStart(const QPoint& viewPoint)
{
    // Forgets the previous drag first, so a refused start leaves no stale item behind.
    m_pDragged = nullptr;
    QTreeWidgetItem* item = Groups().itemAt(viewPoint);
    if (!item || item == Groups().topLevelItem(0))
        return false;
    m_pDragged = item;
    return true;
}

QPixmap ScriptNavBarOptionGroupDrag::MakeImage()
{
    QRect label = Groups().visualItemRect(m_pDragged);
    // Trims the picture to the text plus 8 pixels: a 200 pixel label with 52 pixels of text
    // becomes 60 wide.
    label.setWidth(std::min(label.width(), Groups().fontMetrics().horizontalAdvance(m_pDragged->text(0)) + 8));
    QPixmap image;
    // A label partly scrolled out of view is not grabbed; the text fallback below draws it whole.
    if (label.isValid() && Groups().viewport()->rect().contains(label))
        image = Groups().viewport()->grab(label);
    if (!image.isNull())
        return image;
    // The view could not give its picture of the item: its text alone, in
    // grey, over a clear ground.
    image = QPixmap(std::max(label.width(), 1), std::max(label.height(), Groups().fontMetrics().height()));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(Groups().font());
    painter.setPen(Groups().palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, m_pDragged->text(0));
    return image;
}

QCursor ScriptNavBarOptionGroupDrag::CursorOver(Qt::KeyboardModifiers) const
{
    return MoveCursor();
}

void ScriptNavBarOptionGroupDrag::Drop(QTreeWidgetItem* target, Qt::KeyboardModifiers)
{
    QTreeWidgetItem* dragged = m_pDragged;
    // Cleared before the handler runs, so GetDragged is already null there; the local copy carries
    // the item.
    m_pDragged = nullptr;
    if (dragged && target)
        m_OnDrop(dragged, target);
}
