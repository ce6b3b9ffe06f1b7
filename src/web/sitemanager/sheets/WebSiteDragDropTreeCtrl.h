#pragma once

#include "platform/ui/grids/VUIDragDropTreeCtrl.h"

#include <functional>

// The site structure dialog's tree: rows dragged onto another row become
// its last child, any move going through the owner, which may refuse it.
class WebSiteDragDropTreeCtrl : public VUIDragDropTreeCtrl
{
    Q_OBJECT

public:
    // Moves the item's node by the target (null: the root item); false
    // when refused.
    using Transfer = std::function<bool(QTreeWidgetItem* item, QTreeWidgetItem* target, bool asChild, bool first)>;

    explicit WebSiteDragDropTreeCtrl(QWidget* parent = nullptr);

    void SetTransfer(Transfer transfer) { m_transfer = std::move(transfer); }
    // The move a drop or a button asks for.
    bool TransferItem(QTreeWidgetItem* item, QTreeWidgetItem* target, bool asChild, bool first);
    // Whether a drag is on.
    bool IsDragging() const { return m_pDragged != nullptr; }
    void CancelDrag() { m_pDragged = nullptr; }

protected:
    bool OnBeginDrag(QTreeWidgetItem* item, QMimeData& data) override;
    int OnDragOver(QTreeWidgetItem* item, const QMimeData* data) override;
    bool OnDrop(QTreeWidgetItem* item, const QMimeData* data, int effect) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Transfer m_transfer;
    QTreeWidgetItem* m_pDragged = nullptr;
};
