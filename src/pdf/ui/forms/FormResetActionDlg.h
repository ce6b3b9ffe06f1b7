#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QButtonGroup;
class QListWidget;

// The fields set back to their default values: all, or those selected.
class FormResetActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20107,
        IDC_ALL = 25252,
        IDC_SELECTED = 25253,
        IDC_FIELDS = 25295,
    };

    FormResetActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    QListWidget* m_pFields = nullptr;
    QButtonGroup* m_pWhich = nullptr;
};
