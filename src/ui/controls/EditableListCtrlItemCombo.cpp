/*
 * Sends a click or key to one of two editors, the inherited drop-down list or an edit over the
 * text part of the cell.
 */
#include "ui/controls/EditableListCtrlItemCombo.h"

#include <QPoint>

#include "platform/ui/grids/VUIInPlaceListEdit.h"
#include "ui/controls/EditableListCtrl.h"

bool EditableListCtrlItemCombo::OnClick(int row, const QPoint& point)
{
    const QRect cell = GetValueRect(row);
    // With the cell's last pixel at x 269, 258 and beyond open the list; 257, where the edit ends,
    // still opens the edit.
    if (point.x() > cell.right() - kArrowWidth)
        BeginEdit(row);
    else
        BeginTextEdit(row);
    return true;
}

bool EditableListCtrlItemCombo::OnKeyDown(int row, int key)
{
    if (key == Qt::Key_Space) {
        BeginEdit(row);
        return true;
    }
    if (key == Qt::Key_F2) {
        BeginTextEdit(row);
        return true;
    }
    return false;
}

bool EditableListCtrlItemCombo::BeginTextEdit(int row)
{
    GetList()->OpenInPlaceEdit(new VUIInPlaceListEdit(row, 1, GetValue()),
                               GetValueRect(row).adjusted(0, 0, -kArrowWidth, 0));
    return true;
}
