/*
 * Adds children made on demand and drag and drop to a tree, leaving the decisions to virtual
 * operations. Opening or closing a row leads to OnExpanding, guarded by m_bFilling and, for
 * opening, by a mark in the row's data. BeginPress remembers a pressed row, a long enough move
 * asks OnBeginDrag for the data, and drags arriving over the tree are put to OnDragOver and
 * OnDrop.
 */
#include "platform/ui/grids/VUIDragDropTreeCtrl.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Both marks are kept in column 0 of the row, so other data stored there must stay off these two
// roles.
constexpr int kChildrenCallbackRole = Qt::UserRole + 101;
constexpr int kExpandedOnceRole = Qt::UserRole + 102;

Qt::DropAction ActionOf(int effect)
{
    // Effects are single values, not flags to combine: DropCopy | DropMove is 3 and ends as
    // IgnoreAction.
    switch (effect) {
    case VUIDragDropTreeCtrl::DropCopy:
        return Qt::CopyAction;
    case VUIDragDropTreeCtrl::DropMove:
        return Qt::MoveAction;
    default:
        return Qt::IgnoreAction;
    }
}

int EffectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return VUIDragDropTreeCtrl::DropCopy;
    case Qt::MoveAction:
        return VUIDragDropTreeCtrl::DropMove;
    default:
        return VUIDragDropTreeCtrl::DropNone;
    }
}

} // namespace

VUIDragDropTreeCtrl::VUIDragDropTreeCtrl(QWidget* parent) : VUITreeCtrl(parent)
{
    setAcceptDrops(true);
    // Qt's own row drags stay off because mouseMoveEvent starts the drags.
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    connect(this, &QTreeWidget::itemExpanded, this, &VUIDragDropTreeCtrl::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &VUIDragDropTreeCtrl::OnItemCollapsed);
}

VUIDragDropTreeCtrl::~VUIDragDropTreeCtrl() = default;

void VUIDragDropTreeCtrl::SetChildrenCallback(QTreeWidgetItem* item)
{
    if (!item)
        return;
    item->setData(0, kChildrenCallbackRole, true);
    RefreshChildIndicator(item);
}

void VUIDragDropTreeCtrl::RefreshChildIndicator(QTreeWidgetItem* item)
{
    if (!item || !item->data(0, kChildrenCallbackRole).toBool())
        return;
    // HasChildren is asked only while the row has no child items.
    const bool children = item->childCount() > 0 || HasChildren(item);
    item->setChildIndicatorPolicy(children ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicator);
}

bool VUIDragDropTreeCtrl::IsExpandedOnce(const QTreeWidgetItem* item)
{
    return item && item->data(0, kExpandedOnceRole).toBool();
}

void VUIDragDropTreeCtrl::SetExpandedOnce(QTreeWidgetItem* item, bool once)
{
    if (item)
        item->setData(0, kExpandedOnceRole, once);
}

void VUIDragDropTreeCtrl::OnItemExpanded(QTreeWidgetItem* item)
{
    // m_bFilling covers the whole tree: a row opened from within OnExpanding is neither marked nor
    // filled by this handler.
    if (m_bFilling || IsExpandedOnce(item))
        return;
    m_bFilling = true;
    // Marked before the call, so an override of OnExpanding can clear the mark again. Until
    // SetExpandedOnce clears it, later openings of the row do not reach OnExpanding.
    SetExpandedOnce(item, true);
    OnExpanding(item, true);
    m_bFilling = false;
}

void VUIDragDropTreeCtrl::OnItemCollapsed(QTreeWidgetItem* item)
{
    if (m_bFilling)
        return;
    m_bFilling = true;
    OnExpanding(item, false);
    m_bFilling = false;
}

void VUIDragDropTreeCtrl::BeginPress(const QPoint& point, Qt::MouseButtons buttons)
{
    m_pPressItem = (buttons & Qt::LeftButton) ? itemAt(point) : nullptr;
    m_pressPoint = point;
}

void VUIDragDropTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    BeginPress(event->position().toPoint(), event->buttons());
    VUITreeCtrl::mousePressEvent(event);
}

void VUIDragDropTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The distance is the sum of both axes: with a start distance of 10, a move of (6, 4) starts a
    // drag and (5, 4) does not.
    if (!m_pPressItem || !(event->buttons() & Qt::LeftButton) ||
        (point - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    QTreeWidgetItem* item = m_pPressItem;
    // Forgotten before OnBeginDrag is asked, so one press leads to at most one attempt, even when
    // it is refused.
    m_pPressItem = nullptr;
    auto* data = new QMimeData;
    if (!OnBeginDrag(item, *data)) {
        delete data;
        return;
    }
    auto* drag = new QDrag(this);
    // The drag owns the data from here on; only refused data is deleted by hand.
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void VUIDragDropTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    m_pPressItem = nullptr;
    VUITreeCtrl::mouseReleaseEvent(event);
}

void VUIDragDropTreeCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering is asked the same as moving over a row.
    dragMoveEvent(event);
}

void VUIDragDropTreeCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    const int effect = OnDragOver(itemAt(event->position().toPoint()), event->mimeData());
    if (effect == DropNone) {
        event->ignore();
        return;
    }
    event->setDropAction(ActionOf(effect));
    event->accept();
}

void VUIDragDropTreeCtrl::dropEvent(QDropEvent* event)
{
    // The base class is not called, so Qt moves no rows itself and changing the tree is left to
    // OnDrop.
    if (OnDrop(itemAt(event->position().toPoint()), event->mimeData(), EffectOf(event->dropAction())))
        event->acceptProposedAction();
    else
        event->ignore();
}
