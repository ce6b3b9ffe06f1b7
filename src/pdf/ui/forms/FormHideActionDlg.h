/*
 * Declares the dialog that pairs a list of field names with a choice between showing and hiding
 * them.
 */
#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QButtonGroup;
class QListWidget;

// Fields shown or hidden.
class FormHideActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20102,
        IDC_FIELDS = 25295,
        IDC_SHOW = 26663,
        IDC_HIDE = 26664,
    };

    FormHideActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Apply reads both controls, so OnInitDialog must have run before it.
    QListWidget* m_pFields = nullptr;
    QButtonGroup* m_pShow = nullptr;
};
