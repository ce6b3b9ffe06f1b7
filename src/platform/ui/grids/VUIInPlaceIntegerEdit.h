#pragma once

#include "platform/ui/grids/VUIInPlaceListEdit.h"

// An in-place edit that accepts only an optional minus sign and digits;
// the text it reports may still lie outside the bounds, which the owner
// checks when it stores the value.
class VUIInPlaceIntegerEdit : public VUIInPlaceListEdit
{
    Q_OBJECT

public:
    VUIInPlaceIntegerEdit(int row, int column, int minimum, int maximum, const CString& initial);

    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }

private:
    int m_nMinimum;
    int m_nMaximum;
};
