#pragma once

#include "dialogs/SortOptionsPage.h"

// The table sort sheet's "Options" page: case, numbers as text and the
// order of the first key, returned as the text of the chosen order.
class SortOptionsDlg : public SortOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20447,
        IDC_ORDER = 25334,
        IDS_ORDER_LABEL = 26740,
    };

    SortOptionsDlg();
};
