/*
 * Declares a dialog that edits an action through two controls.
 */
#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QCheckBox;
class QLineEdit;

// A web address opened in the browser.
class FormURLActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20109,
        IDC_ADDRESS = 27241,
        IDC_IS_MAP = 25290,
        IDS_NO_ADDRESS = 2637,
    };

    FormURLActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Both controls are null until OnInitDialog creates them, and Apply uses them unchecked, so it
    // must run after that.
    QLineEdit* m_pAddress = nullptr;
    QCheckBox* m_pIsMap = nullptr;
};
