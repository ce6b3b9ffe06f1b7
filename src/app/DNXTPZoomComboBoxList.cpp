/*
 * Keeps a zoom code in each row's user data, ignoring rows out of range.
 */
#include "app/DNXTPZoomComboBoxList.h"

void DNXTPZoomComboBoxList::SetRowCode(int row, int code)
{
    if (row >= 0 && row < count())
        setItemData(row, code, Qt::UserRole);
}

int DNXTPZoomComboBoxList::GetRowCode(int row) const
{
    return row >= 0 && row < count() ? itemData(row, Qt::UserRole).toInt() : 0;
}
