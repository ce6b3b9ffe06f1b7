/*
 * Declares the category for a field without formatting, which has no controls and therefore keeps
 * no state.
 */
#pragma once

#include "pdf/ui/forms/FormFormatDlg.h"


// No format: OK removes both scripts.
class FormFormatNoneDlg : public FormFormatDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20119,
    };

    FormFormatNoneDlg();

    BOOL CreateChild(QWidget* page, IFormFormatHost* host) override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
};
