#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QLineEdit;
class QPlainTextEdit;

// A script, under a name that the mouse actions of other fields may share:
// actions of one name carry one script.
class FormJavaScriptActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20104,
        IDC_SCRIPT = 26606,
        IDC_NAME = 26607,
        IDS_NAME_NOT_UNIQUE = 5380,
    };

    FormJavaScriptActionDlg();

    // Also gives every other field's mouse action of the name this script,
    // each a replacement in the sheet's transaction, so that Undo takes
    // them back with the rest.
    BOOL Apply() override;
    // The name left after a change: when another field's action has it,
    // asks whether to take that action's script.
    void CheckScriptName();

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_pName = nullptr;
    QPlainTextEdit* m_pScript = nullptr;
    bool m_bNameChanged = false;
};
