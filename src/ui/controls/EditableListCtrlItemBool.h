#pragma once

#include "ui/controls/EditableListCtrlItemList.h"

// A Yes or No row.
class EditableListCtrlItemBool : public EditableListCtrlItemList
{
public:
    static constexpr int IDS_YES = 6890;
    static constexpr int IDS_NO = 3961;

    EditableListCtrlItemBool(const CString& label, bool value);

    void FillList(QListWidget& list) override;
    // Yes, ignoring case.
    virtual bool GetBool() const;
};
