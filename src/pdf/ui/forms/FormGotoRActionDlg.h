#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QCheckBox;
class QLineEdit;

// A page of another PDF file, in this window or a new one.
class FormGotoRActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20101,
        IDC_PAGE = 25948,
        IDC_NEW_WINDOW = 25810,
        IDS_BAD_PAGE = 2635,
        IDS_BAD_FILE = 2429,
        IDS_FILTER = 1072,
    };

    FormGotoRActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    QLineEdit* m_pPage = nullptr;
    QLineEdit* m_pFile = nullptr;
    QCheckBox* m_pNewWindow = nullptr;
};
