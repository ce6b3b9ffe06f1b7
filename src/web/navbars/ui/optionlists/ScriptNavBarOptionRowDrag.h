#pragma once

#include <functional>

#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeDrag.h"

// Dragging an option row of the designer's list onto a group's label:
// with Ctrl held at the release a copy, otherwise a move; only in the
// grouped layout. The designer decides what the drop does.
class ScriptNavBarOptionRowDrag : public ScriptNavBarOptionTreeDrag
{
public:
    using DropHandler = std::function<void(int row, QTreeWidgetItem* target, bool copy)>;

    ScriptNavBarOptionRowDrag(QTreeWidget& list, QTreeWidget& groups, IsFlat flat, DropHandler drop);

    int GetDraggedRow() const { return m_nRow; }

protected:
    bool CanStart(const QPoint& viewPoint) override;
    QPixmap MakeImage() override;
    QCursor CursorOver(Qt::KeyboardModifiers modifiers) const override;
    void Drop(QTreeWidgetItem* target, Qt::KeyboardModifiers modifiers) override;

private:
    QTreeWidget& m_List;
    DropHandler m_OnDrop;
    int m_nRow = -1;
};
