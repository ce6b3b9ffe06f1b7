/*
 * Declares the dialog for a menu command, held as the position of an entry in one list.
 */
#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QComboBox;

// One of the viewer's menu commands.
class FormNamedActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20106,
        // Becomes the list's object name as a decimal string.
        IDC_COMMAND = 25607,
        IDS_NO_COMMAND = 2631,
    };

    FormNamedActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    QComboBox* m_pCommand = nullptr;
};
