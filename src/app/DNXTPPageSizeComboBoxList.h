#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/ui/commandbars/CXTPComboBoxWindow.h"

// The page-size box's list: each row carries its size record (-1 x -1 for
// the custom size), which goes with the row.
class DNXTPPageSizeComboBoxList : public CXTPComboBoxWindow
{
public:
    using CXTPComboBoxWindow::CXTPComboBoxWindow;

    void SetRowSize(int row, CSize size);
    // 0 x 0 for a row out of range.
    CSize GetRowSize(int row) const;
};
