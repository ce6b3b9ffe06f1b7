#pragma once

#include "pdf/ui/forms/FormFormatTextDlg.h"

// A date in a format chosen or typed.
class FormFormatDateDlg : public FormFormatTextDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20118,
        IDC_FORMAT = 24602,
        IDS_NO_FORMAT = 2633,
    };

    FormFormatDateDlg();
};
