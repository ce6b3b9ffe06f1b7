#pragma once

#include <QtGlobal>

#include "ui/controls/EditableListCtrlItemString.h"

class QListWidget;

// A text row chosen from a drop-down list under its value cell; the kinds
// fill the list, a pick stores the entry's text.
class EditableListCtrlItemList : public EditableListCtrlItemString
{
public:
    static constexpr int kMaxListHeight = 120;

    EditableListCtrlItemList(const CString& label, const CString& value) : EditableListCtrlItemString(label, value) {}

    void DrawValue(const CellPaint& paint) override;
    // Space and F2 open the list.
    bool OnKeyDown(int row, int key) override;
    bool BeginEdit(int row) override;

    virtual void FillList(QListWidget& list) = 0;
    virtual void OnListSelect(int row, int index, qintptr data, const CString& text);

    // Adds an entry with its item data.
    static void AddEntry(QListWidget& list, const CString& text, qintptr data = 0);
};
