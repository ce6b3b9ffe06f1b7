/*
 * Declares the dialog for a jump within the document, which holds just the page box and refuses an
 * invalid number.
 */
#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QLineEdit;

// A page of this document.
class FormGotoActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20100,
        IDC_PAGE = 25948,
        IDS_BAD_PAGE = 2635,
    };

    FormGotoActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    QLineEdit* m_pPage = nullptr;
};
