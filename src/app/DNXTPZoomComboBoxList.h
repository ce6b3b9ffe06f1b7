#pragma once

#include "platform/ui/commandbars/CXTPComboBoxWindow.h"

// The zoom box's list: each row carries its zoom code. The codes are
// plain numbers, so the window frees nothing when it goes; the control
// keeps its entries for the next window.
class DNXTPZoomComboBoxList : public CXTPComboBoxWindow
{
public:
    using CXTPComboBoxWindow::CXTPComboBoxWindow;

    void SetRowCode(int row, int code);
    // 0 for a row out of range.
    int GetRowCode(int row) const;
};
