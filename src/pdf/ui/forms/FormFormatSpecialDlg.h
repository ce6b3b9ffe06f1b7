#pragma once

#include "pdf/ui/forms/FormFormatDlg.h"


// Special formats: nothing is read or written here.
class FormFormatSpecialDlg : public FormFormatDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20122,
    };

    FormFormatSpecialDlg();

    BOOL CreateChild(QWidget* page, IFormFormatHost* host) override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
};
