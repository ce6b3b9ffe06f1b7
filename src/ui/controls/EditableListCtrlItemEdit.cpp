/*
 * Opens the edit and returns at once; the text arrives later through OnEndLabelEdit and SetValue.
 */
#include "ui/controls/EditableListCtrlItemEdit.h"

#include "platform/ui/grids/VUIInPlaceListEdit.h"
#include "ui/controls/EditableListCtrl.h"

bool EditableListCtrlItemEdit::BeginEdit(int row)
{
    GetList()->OpenInPlaceEdit(new VUIInPlaceListEdit(row, 1, GetValue()), GetValueRect(row));
    return true;
}
