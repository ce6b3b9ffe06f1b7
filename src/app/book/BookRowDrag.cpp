/*
 * Lets the user drag rows of a list with the mouse by filtering its events instead of using Qt's
 * drag and drop. A left press on a row arms the gesture, a long enough move starts it, Follow
 * marks the row under the pointer, and Finish ends it on release or Escape. While dragging, moves
 * and releases are swallowed, so the list does not act on them. The drop handler is called only
 * for a release over a row.
 */
#include "app/book/BookRowDrag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "platform/ui/commandbars/CXTPCursorManager.h"

BookRowDrag::BookRowDrag(QTreeWidget& list, Chapters selected, Drop drop)
    : QObject(&list), m_List(list), m_Selected(std::move(selected)), m_Drop(std::move(drop))
{
    // Mouse events arrive at the viewport and key presses at the list itself, so both are watched.
    m_List.viewport()->installEventFilter(this);
    m_List.installEventFilter(this);
}

BookRowDrag::~BookRowDrag() = default;

bool BookRowDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (watched != m_List.viewport())
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is still passed on, so that the list can select the row. A press on empty
        // space does not arm.
        m_bArmed = mouse->button() == Qt::LeftButton && m_List.itemAt(mouse->position().toPoint()) != nullptr;
        m_Pressed = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Either watched widget may deliver the event, so the global position is mapped to the
        // viewport, whose coordinates itemAt expects.
        const QPoint point = m_List.viewport()->mapFromGlobal(mouse->globalPosition().toPoint());
        if (m_bDragging) {
            Follow(point);
            return true;
        }
        // The button is tested again, so a move with no button held cannot start a drag from an
        // old press.
        if (m_bArmed && (mouse->buttons() & Qt::LeftButton) &&
            (point - m_Pressed).manhattanLength() >= QApplication::startDragDistance()) {
            Start();
            Follow(point);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        m_bArmed = false;
        if (!m_bDragging)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        Finish(m_List.viewport()->mapFromGlobal(mouse->globalPosition().toPoint()), true);
        return true;
    }
    case QEvent::KeyPress:
        if (m_bDragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            Finish(QPoint(), false);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BookRowDrag::Start()
{
    m_bArmed = false;
    // The press has selected its row by now: what is selected moves.
    m_Dragged = m_Selected();
    // Even with nothing to move the gesture runs to its release, so the
    // list never starts a drag of its own.
    m_bDragging = true;
    // Moves and the release keep arriving when the pointer leaves the list. Finish has to give the
    // mouse back.
    m_List.viewport()->grabMouse();
}

void BookRowDrag::Follow(const QPoint& viewPoint)
{
    QTreeWidgetItem* item = m_List.itemAt(viewPoint);
    // Without an item under the pointer the row is -1, which removes the mark.
    ShowDropRow(item ? m_List.indexOfTopLevelItem(item) : -1);
    m_List.viewport()->setCursor(item ? QCursor(Qt::DragMoveCursor) : CXTPCursorManager::LoadCursorW(kNoDropCursor));
}

void BookRowDrag::Finish(const QPoint& viewPoint, bool drop)
{
    m_bDragging = false;
    m_List.viewport()->releaseMouse();
    m_List.viewport()->unsetCursor();
    ShowDropRow(-1);
    // The rows are moved out and the drag state reset before m_Drop runs, so a handler that
    // changes the list finds no drag in progress.
    const std::vector<int> chapters = std::move(m_Dragged);
    m_Dragged.clear();
    if (!drop)
        return;
    QTreeWidgetItem* item = m_List.itemAt(viewPoint);
    if (!item)
        return;
    const QRect rect = m_List.visualItemRect(item);
    // The upper half of a row means before it and the lower half after it. For a row with top 40
    // and height 20, y 49 is before and y 50 is after.
    m_Drop(m_List.indexOfTopLevelItem(item), viewPoint.y() < rect.top() + rect.height() / 2, chapters);
}

void BookRowDrag::ShowDropRow(int row)
{
    // Moves within one row change nothing, so the backgrounds are not set again.
    if (row == m_nDropRow)
        return;
    const QPalette palette = m_List.palette();
    // Row -1 has no item, so the same code handles both the first mark and the final clearing.
    if (QTreeWidgetItem* old = m_List.topLevelItem(m_nDropRow)) {
        // An empty brush gives the cells back the list's normal background.
        for (int column = 0; column < m_List.columnCount(); ++column)
            old->setBackground(column, QBrush());
    }
    m_nDropRow = row;
    if (QTreeWidgetItem* item = m_List.topLevelItem(row)) {
        for (int column = 0; column < m_List.columnCount(); ++column)
            item->setBackground(column, palette.brush(QPalette::Inactive, QPalette::Highlight));
    }
}
