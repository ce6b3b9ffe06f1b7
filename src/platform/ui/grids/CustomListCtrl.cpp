/*
 * Runs an icon list that handles the left button and dragging itself instead of using Qt's item
 * drag. A press picks the current item and grabs the mouse, a move turns the press into a drag
 * with the item's picture as the cursor, and the release calls Drop, which offers the item's index
 * to the widget under the pointer. m_nCurrent follows the selection, while m_nShown is independent
 * of it and only places the eye mark.
 */
#include "platform/ui/grids/CustomListCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/ui/commandbars/CommandIcons.h"

namespace {
constexpr int kMarkSize = 16;
constexpr QPoint kMarkOffset(6, 4);
} // namespace

CustomListCtrl::CustomListCtrl(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("CustomListCtrl"));
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setGridSize(QSize(kIconSpacing, kIconSpacing));
    setDragEnabled(false);
    // Keeps m_nCurrent in step when the selection changes by another way than SetCurrent, such as
    // the keyboard.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { OnItemChanged(); });
}

CustomListCtrl::~CustomListCtrl() = default;

void CustomListCtrl::OnItemChanged()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    m_nCurrent = selected.isEmpty() ? -1 : row(selected.first());
}

void CustomListCtrl::SetCurrent(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        m_nCurrent = -1;
        return;
    }
    setCurrentRow(index);
    item(index)->setSelected(true);
    scrollToItem(item(index));
    m_nCurrent = index;
}

void CustomListCtrl::SetShownItem(int index)
{
    // Stored unchecked: paintEvent leaves the mark out while the index is out of range.
    m_nShown = index;
    viewport()->update();
}

void CustomListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    QListWidgetItem* hit = itemAt(event->position().toPoint());
    if (!hit) {
        SetCurrent(-1);
        return;
    }
    SetCurrent(row(hit));
    setFocus();
    // The grab keeps the moves and the release coming here once the pointer has left the list.
    viewport()->grabMouse();
    m_PressPoint = event->position().toPoint();
    m_bPressed = true;
}

void CustomListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed)
        return;
    const QPoint delta = event->position().toPoint() - m_PressPoint;
    // The distance is a straight line, so with a limit of 1.0 a move of (0, 1) already starts the
    // drag.
    if (!m_bDragging && std::hypot(double(delta.x()), double(delta.y())) >= kDragDistance && m_nCurrent >= 0) {
        m_bDragging = true;
        const QIcon icon = item(m_nCurrent)->icon();
        const QPixmap picture = icon.pixmap(iconSize());
        // The picture follows the pointer, held a little inside its corner.
        viewport()->setCursor(picture.isNull() ? QCursor(Qt::DragCopyCursor) : QCursor(picture, 15, 3));
    }
}

void CustomListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_bDragging)
        Drop(event->globalPosition().toPoint());
    viewport()->releaseMouse();
    m_bPressed = false;
}

bool CustomListCtrl::Drop(const QPoint& globalPoint)
{
    viewport()->releaseMouse();
    viewport()->unsetCursor();
    const bool dragging = m_bDragging;
    // Cleared before the target is called, so a target that asks IsDragging or calls Drop again
    // finds no drag.
    m_bDragging = false;
    m_bPressed = false;
    if (!dragging || m_nCurrent < 0)
        return false;
    // Walks outward from the innermost widget. The first drop target found settles the result: if
    // it refuses, its parents are not asked.
    for (QWidget* under = QApplication::widgetAt(globalPoint); under; under = under->parentWidget())
        if (auto* target = dynamic_cast<CustomListDropTarget*>(under))
            return target->DropMasterPage(under->mapFromGlobal(globalPoint), m_nCurrent);
    return false;
}

void CustomListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is not called and m_bPressed stays false, so moving before the second release
    // starts no drag.
    if (QListWidgetItem* hit = itemAt(event->position().toPoint())) {
        SetCurrent(row(hit));
        emit ItemActivated(m_nCurrent);
    }
}

void CustomListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    QListWidgetItem* hit = itemAt(event->pos());
    if (hit)
        SetCurrent(row(hit));
    emit ContextMenuAt(hit ? row(hit) : -1, event->globalPos());
}

void CustomListCtrl::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (m_nShown < 0 || m_nShown >= count())
        return;
    // Opened only after the base class has finished painting, as a widget takes one active painter
    // at a time.
    QPainter painter(viewport());
    const QRect itemRect = visualItemRect(item(m_nShown));
    const QRect mark(itemRect.topLeft() + kMarkOffset, QSize(kMarkSize, kMarkSize));
    CommandIcons::IconNamed(QStringLiteral("view-visible")).paint(&painter, mark);
}
