#pragma once

#include "ui/controls/EditableListCtrlItemList.h"

// A font row: its list offers the installed fonts a page may name as they
// are (web-safe fonts), in the collection's order.
class EditableListCtrlItemFont : public EditableListCtrlItemList
{
public:
    EditableListCtrlItemFont(const CString& label, const CString& font) : EditableListCtrlItemList(label, font) {}

    void FillList(QListWidget& list) override;
};
