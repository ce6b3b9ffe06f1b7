#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QLineEdit;

// Form data read into the fields from an FDF file.
class FormImportDataActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20103,
        IDS_BAD_FILE = 2429,
        IDS_FILTER = 1073,
    };

    FormImportDataActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    QLineEdit* m_pFile = nullptr;
};
