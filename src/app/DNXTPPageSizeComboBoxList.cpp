/*
 * Keeps each row's size as a QPoint in the item's user data, which QVariant holds directly; a row
 * without one reads 0 x 0.
 */
#include "app/DNXTPPageSizeComboBoxList.h"

#include <QPoint>

void DNXTPPageSizeComboBoxList::SetRowSize(int row, CSize size)
{
    if (row >= 0 && row < count())
        setItemData(row, QPoint(int(size.cx), int(size.cy)), Qt::UserRole);
}

CSize DNXTPPageSizeComboBoxList::GetRowSize(int row) const
{
    if (row < 0 || row >= count())
        return CSize(0, 0);
    const QPoint size = itemData(row, Qt::UserRole).toPoint();
    return CSize(size.x(), size.y());
}
