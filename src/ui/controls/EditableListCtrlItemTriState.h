#pragma once

#include "ui/controls/EditableListCtrlItemList.h"

// A Yes, No or unset row: state 1, 0, or -1 for an empty value.
class EditableListCtrlItemTriState : public EditableListCtrlItemList
{
public:
    EditableListCtrlItemTriState(const CString& label, int state);

    void FillList(QListWidget& list) override;
    virtual int GetState() const;
};
