#pragma once

#include <QPoint>

#include "platform/ui/grids/VUITreeCtrl.h"

class QMimeData;

// A tree whose rows may be dragged, within it or out of it, and dropped on
// its rows, and whose rows may have their children made on demand: such a
// row asks HasChildren whether to show an expand button, and is filled by
// OnExpanding the first time it opens after being inserted or collapsed.
class VUIDragDropTreeCtrl : public VUITreeCtrl
{
    Q_OBJECT

public:
    // What a drag over a row allows.
    enum DropEffect : int
    {
        DropNone = 0,
        DropCopy = 1,
        DropMove = 2,
    };

    explicit VUIDragDropTreeCtrl(QWidget* parent = nullptr);
    ~VUIDragDropTreeCtrl() override;

    // A row whose children are asked for: its button follows HasChildren.
    void SetChildrenCallback(QTreeWidgetItem* item);
    // Asks HasChildren again for the row's button.
    void RefreshChildIndicator(QTreeWidgetItem* item);
    // Whether the row was filled since it was inserted or last collapsed.
    static bool IsExpandedOnce(const QTreeWidgetItem* item);
    static void SetExpandedOnce(QTreeWidgetItem* item, bool once);

    // The row under a point of the viewport, or null.
    QTreeWidgetItem* HitTestItem(const QPoint& point) const { return itemAt(point); }

protected:
    // Virtual operations, in slot order.
    virtual bool HasChildren(QTreeWidgetItem* /*item*/) { return false; }
    // Fills the row (expanding) or empties it (collapsing).
    virtual void OnExpanding(QTreeWidgetItem* /*item*/, bool /*expand*/) {}
    // The data of a drag of the rows starting; false cancels the drag.
    virtual bool OnBeginDrag(QTreeWidgetItem* /*item*/, QMimeData& /*data*/) { return false; }
    // The effect of the data over a row (null: empty tree space).
    virtual int OnDragOver(QTreeWidgetItem* /*item*/, const QMimeData* /*data*/) { return DropNone; }
    virtual bool OnDrop(QTreeWidgetItem* /*item*/, const QMimeData* /*data*/, int /*effect*/) { return false; }

    // The press that may start a drag, and the move that starts it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Remembers a press on a row as the start of a possible drag.
    void BeginPress(const QPoint& point, Qt::MouseButtons buttons);

private:
    void OnItemExpanded(QTreeWidgetItem* item);
    void OnItemCollapsed(QTreeWidgetItem* item);

    QPoint m_pressPoint;
    QTreeWidgetItem* m_pPressItem = nullptr;
    bool m_bFilling = false;
};
