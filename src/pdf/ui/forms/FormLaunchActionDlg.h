#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QLineEdit;

// A file opened with the program that opens its kind.
class FormLaunchActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20105,
        IDS_BAD_FILE = 2429,
        IDS_FILTER = 1112,
    };

    FormLaunchActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    QLineEdit* m_pFile = nullptr;
};
