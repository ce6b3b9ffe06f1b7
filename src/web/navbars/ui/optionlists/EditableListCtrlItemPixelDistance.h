#pragma once

#include "ui/controls/EditableListCtrlItemInteger.h"

// A whole number of pixels, shown with its unit.
class EditableListCtrlItemPixelDistance : public EditableListCtrlItemInteger
{
public:
    static constexpr int IDS_PIX = 4594;

    using EditableListCtrlItemInteger::EditableListCtrlItemInteger;

    CString GetValue() const override;
};
