/*
 * Declares the time format page, which holds only its combo between calls; the scripts stay with
 * the host.
 */
#pragma once

#include "pdf/ui/FormFormatDlg.h"

class QComboBox;

// A time in a format chosen or typed.
class FormFormatTimeDlg : public FormFormatDlg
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

    BOOL CreateChild(QWidget* page, IFormFormatHost* host) override;
    BOOL Validate() override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Null until OnInitDialog creates it; Validate and OnOK read it.
    QComboBox* m_pFormat = nullptr;
};
