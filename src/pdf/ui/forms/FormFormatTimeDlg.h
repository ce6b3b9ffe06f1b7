#pragma once

#include "pdf/ui/forms/FormFormatTextDlg.h"

// A time in a format chosen or typed.
class FormFormatTimeDlg : public FormFormatTextDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20123,
        IDC_FORMAT = 27063,
        IDS_NO_FORMAT = 2636,
    };

    FormFormatTimeDlg();
};
