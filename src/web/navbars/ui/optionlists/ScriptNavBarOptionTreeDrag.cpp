/*
 * Turns mouse events on a view's viewport into a drag that ends on a label of the group tree.
 * eventFilter passes presses, moves and the release on to Press, Move and Release, which keep the
 * gesture in m_bPressed, m_bDragging and m_pTarget. Deriving classes decide what may start, how it
 * looks and what a drop does. End takes the gesture back to rest and runs both before a new press
 * and before a drop.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeDrag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QTreeWidget>

#include "platform/ui/commandbars/CXTPCursorManager.h"

namespace {

QCursor ProgramCursor(UINT id, Qt::CursorShape fallback)
{
    if (QFile::exists(QStringLiteral(":/cursors/%1.png").arg(id)))
        return CXTPCursorManager::LoadCursorW(id);
    return QCursor(fallback);
}

} // namespace

// The source view becomes the QObject parent and so deletes this object. The filter sits on the
// viewport because that widget, not the view itself, receives an item view's mouse events.
ScriptNavBarOptionTreeDrag::ScriptNavBarOptionTreeDrag(QAbstractItemView& source, QTreeWidget& groups, IsFlat flat)
    : QObject(&source), m_Groups(groups), m_pViewport(source.viewport()), m_IsFlat(std::move(flat))
{
    m_pViewport->installEventFilter(this);
}

// Defined here, where QLabel is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
ScriptNavBarOptionTreeDrag::~ScriptNavBarOptionTreeDrag() = default;

QCursor ScriptNavBarOptionTreeDrag::CopyCursor()
{
    return ProgramCursor(17022, Qt::DragCopyCursor);
}

QCursor ScriptNavBarOptionTreeDrag::MoveCursor()
{
    return ProgramCursor(17023, Qt::DragMoveCursor);
}

QTreeWidgetItem* ScriptNavBarOptionTreeDrag::GroupLabelAt(const QPoint& screen) const
{
    QWidget* viewport = m_Groups.viewport();
    const QPoint point = viewport->mapFromGlobal(screen);
    if (!viewport->rect().contains(point))
        return nullptr;
    QTreeWidgetItem* item = m_Groups.itemAt(point);
    if (!item)
        return nullptr;
    // The label: the item's text, not the rest of its row.
    QRect label = m_Groups.visualItemRect(item);
    // A text 40 pixels wide in an item 200 pixels wide gives a label of 48; the minimum keeps the
    // label inside a narrow item.
    label.setWidth(std::min(label.width(), m_Groups.fontMetrics().horizontalAdvance(item->text(0)) + 8));
    return label.contains(point) ? item : nullptr;
}

bool ScriptNavBarOptionTreeDrag::Press(const QPoint& screen)
{
    End();
    m_bPressed = !m_IsFlat() && CanStart(m_pViewport->mapFromGlobal(screen));
    m_PressPoint = screen;
    return m_bPressed;
}

void ScriptNavBarOptionTreeDrag::Move(const QPoint& screen, Qt::KeyboardModifiers modifiers)
{
    if (!m_bPressed)
        return;
    if (!m_bDragging) {
        // With a drag distance of 10, going 6 right and 3 down (9) is still a click, while 6 and 4
        // (10) starts the drag.
        if ((screen - m_PressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        m_bDragging = true;
        const QPixmap image = MakeImage();
        if (!image.isNull()) {
            m_pImage = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
            m_pImage->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_pImage->setAttribute(Qt::WA_ShowWithoutActivating);
            m_pImage->setPixmap(image);
            m_pImage->resize(image.size());
            m_pImage->setMask(image.mask());
            m_pImage->show();
        }
    }
    if (m_pImage)
        m_pImage->move(screen + QPoint(12, 8));
    SetTarget(GroupLabelAt(screen));
    // The source viewport holds the mouse while the button is down, so the pointer takes its
    // cursor from there even over the group tree.
    m_pViewport->setCursor(m_pTarget ? CursorOver(modifiers) : QCursor(Qt::ForbiddenCursor));
}

void ScriptNavBarOptionTreeDrag::Release(const QPoint& screen, Qt::KeyboardModifiers modifiers)
{
    // Read first because End clears it. End comes before Drop since a drop may rebuild the group
    // tree, and m_pTarget must not outlive its item.
    const bool dragging = m_bDragging;
    End();
    if (dragging)
        Drop(GroupLabelAt(screen), modifiers);
}

void ScriptNavBarOptionTreeDrag::SetTarget(QTreeWidgetItem* target)
{
    if (target == m_pTarget)
        return;
    if (m_pTarget) {
        // Invalid variants remove the two roles, so the item falls back to the view's own colours.
        m_pTarget->setData(0, Qt::BackgroundRole, QVariant());
        m_pTarget->setData(0, Qt::ForegroundRole, QVariant());
    }
    m_pTarget = target;
    if (m_pTarget) {
        const QPalette palette = m_Groups.palette();
        m_pTarget->setBackground(0, palette.brush(QPalette::Highlight));
        m_pTarget->setForeground(0, palette.brush(QPalette::HighlightedText));
    }
}

void ScriptNavBarOptionTreeDrag::End()
{
    SetTarget(nullptr);
    m_pImage.reset();
    if (m_bDragging)
        m_pViewport->unsetCursor();
    m_bPressed = false;
    m_bDragging = false;
}

bool ScriptNavBarOptionTreeDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Compared with the viewport kept at the start: the view may be half
    // destroyed when its viewport's last events come.
    if (watched != m_pViewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            Press(mouse->globalPosition().toPoint());
        return false; // the view still selects what was pressed
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_bPressed || !(mouse->buttons() & Qt::LeftButton))
            return false;
        Move(mouse->globalPosition().toPoint(), mouse->modifiers());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !m_bDragging) {
            m_bPressed = false;
            return false;
        }
        // The view does not see it either: it would select what lies under
        // the pointer.
        Release(mouse->globalPosition().toPoint(), mouse->modifiers());
        return true;
    }
    default:
        return false;
    }
}
