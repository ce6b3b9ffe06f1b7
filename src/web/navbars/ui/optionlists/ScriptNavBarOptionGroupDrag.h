#pragma once

#include <functional>

#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeDrag.h"

// Dragging a group of the designer's tree (never the root item) onto
// another group's label; only in the grouped layout. The designer decides
// what the drop does.
class ScriptNavBarOptionGroupDrag : public ScriptNavBarOptionTreeDrag
{
public:
    using DropHandler = std::function<void(QTreeWidgetItem* dragged, QTreeWidgetItem* target)>;

    ScriptNavBarOptionGroupDrag(QTreeWidget& groups, IsFlat flat, DropHandler drop);

    QTreeWidgetItem* GetDragged() const { return m_pDragged; }

protected:
    bool CanStart(const QPoint& viewPoint) override;
    QPixmap MakeImage() override;
    QCursor CursorOver(Qt::KeyboardModifiers modifiers) const override;
    void Drop(QTreeWidgetItem* target, Qt::KeyboardModifiers modifiers) override;

private:
    DropHandler m_OnDrop;
    QTreeWidgetItem* m_pDragged = nullptr;
};
